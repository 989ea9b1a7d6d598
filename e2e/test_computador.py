"""One person and the computer: the computer rides the rider nobody plays, and an idle menu
plays a demo match of the computer alone."""

import os
import subprocess
import time
import unittest

from harness import Jogo, binario_do_jogo, ler_letreiro

# A stage lasts 126 logic ticks of 200 ms.
DURACAO_DO_ESTAGIO = 25.2
ESPERA_DA_DEMONSTRACAO = 30
BRANCO_DO_QUADRO = (250, 248, 236)
BRANCO = (255, 255, 255)
RODAPE = (0, 462, 640, 18)
CAIXA = {"cowboy": (20, 244, 290, 21), "cowgirl": (330, 244, 290, 21)}


def demonstrando(tela):
    return ler_letreiro(tela, RODAPE, BRANCO) == "DEMO - PRESS ANY KEY"


class ComputadorNaPartida(unittest.TestCase):

    def ate_a_partida(self, jogo, computador, pessoa):
        """From the menu through the instruction screen, which says who rides what, to the match."""
        jogo.esperar_menu(1, prazo=60)
        jogo.apertar("Return")
        def instrucoes(tela):
            return ler_letreiro(tela, CAIXA[computador], BRANCO_DO_QUADRO) == "THE COMPUTER"

        jogo.esperar(instrucoes, 10, "instrucoes-com-o-computador")
        jogo.conferir(lambda tela: ler_letreiro(tela, CAIXA[pessoa], BRANCO_DO_QUADRO) != "THE COMPUTER",
                      "a-outra-caixa-tem-as-teclas")
        estagio = jogo.tela_cheia("telaPrimeiroEstagio.bmp")
        jogo.confirmar_ate(instrucoes, lambda tela: estagio.diferencas(tela)[0] == 0, "telaPrimeiroEstagio.bmp")
        # The computer moves from the first frame on: the match shows by its score.
        jogo.confirmar_ate(estagio, lambda tela: jogo.ler_placar(tela) is not None, "partida")

    def test_vaqueiro_do_computador_vence_o_primeiro_estagio_com_a_vaqueira_nas_teclas(self):
        with Jogo(self, argumentos=["--computer", "cowboy"]) as jogo:
            self.ate_a_partida(jogo, "cowboy", "cowgirl")
            # The person rides the cowgirl and scores now and then; the arrows, his keys, are not his.
            jogo.segurar("c", "d")
            time.sleep(1.5)
            jogo.soltar("d")
            jogo.segurar("Up")
            time.sleep(1.0)
            jogo.soltar("Up")
            jogo.esperar_resultado(1, venceu=True, prazo=DURACAO_DO_ESTAGIO + 20)
            jogo.soltar()
            jogo.confirmar_ate(lambda tela: jogo.resultado(tela, 1, venceu=True),
                               lambda tela: jogo.ler_placar(tela) is not None, "segundo-estagio")
            jogo.apertar("q")
            self.assertEqual(jogo.esperar_fim(), 0)

    def test_vaqueira_do_computador_pontua_sem_tecla_nenhuma(self):
        with Jogo(self, argumentos=["--computer", "cowgirl"]) as jogo:
            self.ate_a_partida(jogo, "cowgirl", "cowboy")
            comeco = time.monotonic()
            jogo.esperar(lambda tela: (jogo.ler_placar(tela) or 0) >= 100, DURACAO_DO_ESTAGIO,
                         "a-vaqueira-pontua")
            self.assertLess(time.monotonic() - comeco, DURACAO_DO_ESTAGIO)
            jogo.apertar("q")
            self.assertEqual(jogo.esperar_fim(), 0)


class Demonstracao(unittest.TestCase):

    def test_menu_parado_mostra_a_demonstracao_que_acaba_com_o_estagio_ou_com_uma_tecla(self):
        recordes, contagem = "1200\n845\n", "2"
        with Jogo(self, recordes=recordes, contagem=contagem) as jogo:
            jogo.esperar_menu(1, prazo=60)
            jogo.mover_marcador("Right", 1, 2)
            parado_desde = time.monotonic()
            jogo.esperar(demonstrando, ESPERA_DA_DEMONSTRACAO + 20, "demonstracao")
            self.assertGreaterEqual(time.monotonic() - parado_desde, ESPERA_DA_DEMONSTRACAO - 1)
            # A match of the computer alone: the riders leave their start and the score reads.
            jogo.esperar(lambda tela: demonstrando(tela) and jogo.ler_placar(tela) is not None, 5, "placar-da-demo")
            # Left alone it ends with its first stage, no result screen between it and the menu.
            comeco = time.monotonic()
            jogo.vigiar(lambda tela: jogo.resultado(tela, 1, True) or jogo.resultado(tela, 1, False),
                        lambda tela: jogo.menu_na_entrada(tela) == 2, DURACAO_DO_ESTAGIO + 10, "fim-da-demo")
            self.assertLess(time.monotonic() - comeco, DURACAO_DO_ESTAGIO + 10)
            # The wait begins again; this time Enter ends the demo at once and does nothing
            # else: the menu, its marker where it was.
            jogo.esperar(demonstrando, ESPERA_DA_DEMONSTRACAO + 20, "outra-demonstracao")
            jogo.apertar("Return")
            jogo.esperar_menu(2, prazo=2)
            time.sleep(1.0)
            jogo.conferir(lambda tela: jogo.menu_na_entrada(tela) == 2, "menu-fica-na-entrada-2")
            jogo.fechar_janela()
            self.assertEqual(jogo.esperar_fim(), 0)
            self.assertEqual(jogo.saida(), "")
            self.assertEqual(jogo.arquivos(), ["recordes.txt", "temp2.txt"])
            self.assertEqual((jogo.arquivo("recordes.txt"), jogo.arquivo("temp2.txt")), (recordes, contagem))

    def test_uma_tecla_segurada_no_menu_nao_o_deixa_parado(self):
        with Jogo(self) as jogo:
            jogo.esperar_menu(1, prazo=60)
            # Shift makes no menu move, but someone holds it: past the wait, and more, no demo.
            jogo.segurar("Shift_L")
            fim = time.monotonic() + ESPERA_DA_DEMONSTRACAO + 4
            jogo.vigiar(demonstrando, lambda tela: time.monotonic() > fim and jogo.menu_na_entrada(tela) == 1,
                        ESPERA_DA_DEMONSTRACAO + 20, "shift-segurado-sem-demonstracao")
            # Let go, the wait begins there.
            jogo.soltar("Shift_L")
            solta = time.monotonic()
            jogo.esperar(demonstrando, ESPERA_DA_DEMONSTRACAO + 20, "demonstracao-depois-de-soltar")
            self.assertGreaterEqual(time.monotonic() - solta, ESPERA_DA_DEMONSTRACAO - 1)
            jogo.apertar("Return")
            jogo.esperar_menu(1, prazo=2)
            jogo.fechar_janela()
            self.assertEqual(jogo.esperar_fim(), 0)


class LinhaDeComando(unittest.TestCase):

    def test_os_dois_cavaleiros_no_computador_sao_recusados_com_status_2(self):
        feito = subprocess.run([binario_do_jogo(), "--computer", "cowboy", "--computer", "cowgirl"],
                               capture_output=True, text=True, timeout=30,
                               env={k: v for k, v in os.environ.items() if k != "DISPLAY"})
        self.assertEqual(feito.returncode, 2)
        self.assertEqual(feito.stdout, "")
        self.assertEqual(feito.stderr.count("\n"), 1, feito.stderr)
        self.assertIn("the computer rides one rider at most", feito.stderr)


if __name__ == "__main__":
    unittest.main()
