"""Starting the game, its menu, and the two ways it ends outside a match."""

import signal
import time
import unittest

from harness import Jogo


class Inicio(unittest.TestCase):

    def test_abertura_termina_no_menu_e_as_setas_andam_com_volta(self):
        with Jogo(self, ver_abertura=True) as jogo:
            jogo.esperar_abertura()
            inicio = time.monotonic()
            jogo.esperar_menu(1, prazo=60)
            # One frame a display refresh: about 11 s at 60 Hz, never the blink it was.
            self.assertGreater(time.monotonic() - inicio, 8)
            jogo.mover_marcador("Right", 1, 2)
            jogo.mover_marcador("Left", 2, 1)
            jogo.mover_marcador("Left", 1, 3)
            jogo.mover_marcador("Right", 3, 1)

    def test_uma_tecla_pula_a_abertura_direto_para_o_menu(self):
        with Jogo(self, ver_abertura=True) as jogo:
            jogo.esperar_abertura()
            time.sleep(2)
            jogo.conferir(jogo.quadro_da_abertura, "abertura-ainda-na-tela")
            antes = time.monotonic()
            jogo.apertar("space")
            jogo.esperar_menu(1, prazo=3)
            self.assertLess(time.monotonic() - antes, 2)
            # The key that skipped it does nothing on the menu.
            time.sleep(0.3)
            jogo.conferir(lambda tela: jogo.menu_na_entrada(tela) == 1, "menu-na-entrada-1")

    def test_entrada_3_encerra_o_processo_pelo_sinal_de_desligamento(self):
        with Jogo(self) as jogo:
            jogo.escolher_no_menu(3, prazo=60)
            jogo.apertar("Return")
            self.assertEqual(jogo.esperar_fim(), -signal.SIGHUP, "the game must end by the hang-up signal")
            self.assertEqual(jogo.saida(), "")
            self.assertEqual(jogo.arquivos(), [])

    def test_botao_de_fechar_da_janela_encerra_com_status_0(self):
        with Jogo(self) as jogo:
            jogo.esperar_menu(1, prazo=60)
            jogo.fechar_janela()
            self.assertEqual(jogo.esperar_fim(), 0)
            self.assertEqual(jogo.arquivos(), [])

    def test_botao_de_fechar_durante_a_abertura_encerra_com_status_0(self):
        with Jogo(self, ver_abertura=True) as jogo:
            jogo.esperar_abertura()
            jogo.fechar_janela()
            self.assertEqual(jogo.esperar_fim(), 0)
            self.assertEqual(jogo.saida(), "")
            self.assertEqual(jogo.erros(), "")
            self.assertEqual(jogo.arquivos(), [])

    def test_sem_tela_sai_com_status_1_e_uma_linha_de_erro(self):
        with Jogo(self, com_tela=False) as jogo:
            self.assertEqual(jogo.esperar_fim(), 1)
            linhas = jogo.erros().splitlines()
            self.assertEqual(len(linhas), 1, "stderr: %r" % jogo.erros())
            self.assertTrue(linhas[0].strip())
            self.assertEqual(jogo.saida(), "")


if __name__ == "__main__":
    unittest.main()
