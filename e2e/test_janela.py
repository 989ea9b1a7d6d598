"""The window's size: the game's picture enlarged by a whole number, pixel for pixel."""

import unittest

from harness import Jogo


class JanelaAmpliada(unittest.TestCase):

    def test_scale_2_amplia_menu_e_partida_pixel_por_pixel(self):
        # On this screen the game alone would choose 1: the option decides.
        with Jogo(self, argumentos=["--scale", "2"], escala=2, tamanho_da_tela=(1400, 1100)) as jogo:
            self.assertEqual(jogo.tamanho_janela, (1280, 960))
            # Every screenshot below is checked block by block before it is compared.
            jogo.comecar_partida()
            jogo.alternar_pausa(pausado_depois=True)
            jogo.alternar_pausa(pausado_depois=False)
            jogo.apertar("q")
            self.assertEqual(jogo.esperar_fim(), 0)

    def test_tela_grande_escolhe_a_maior_escala_que_cabe(self):
        with Jogo(self, escala=2, tamanho_da_tela=(1600, 1200)) as jogo:
            self.assertEqual(jogo.tamanho_janela, (1280, 960))
            jogo.esperar_menu(1, prazo=60)

    def test_escala_maior_que_a_tela_baixa_para_a_maior_que_cabe_com_uma_linha(self):
        for argumentos, configuracao, pedida in ((["--scale", "3"], None, 3), ([], "[display]\nscale = 8\n", 8)):
            with self.subTest(argumentos=argumentos, configuracao=configuracao), \
                    Jogo(self, argumentos=argumentos, configuracao=configuracao, escala=2,
                         tamanho_da_tela=(1400, 1100)) as jogo:
                self.assertEqual(jogo.tamanho_janela, (1280, 960))
                jogo.esperar_menu(1, prazo=60)
                self.assertEqual(jogo.erros(), "brelumo: a window at scale %d does not fit the 1400x1100 desktop; "
                                               "using scale 2\n" % pedida)

    def test_escala_do_arquivo_de_configuracao_vale_sem_a_opcao_e_a_opcao_vale_sobre_ele(self):
        with Jogo(self, tamanho_da_tela=(1600, 1200), configuracao="[display]\nscale = 1\n") as jogo:
            self.assertEqual(jogo.tamanho_janela, (640, 480))
            jogo.esperar_menu(1, prazo=60)
        with Jogo(self, argumentos=["--scale", "2"], escala=2, tamanho_da_tela=(1400, 1100),
                  configuracao="[display]\nscale = 3\n") as jogo:
            self.assertEqual(jogo.tamanho_janela, (1280, 960))
            jogo.esperar_menu(1, prazo=60)


if __name__ == "__main__":
    unittest.main()
