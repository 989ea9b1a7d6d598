"""The window's size: the game's picture enlarged by a whole number, pixel for pixel."""

import time
import unittest

from harness import Jogo

# Longer than one logic tick (200 ms): a screenshot begun this long after the
# previous one was begun has a logic tick between them.
MAIS_QUE_UM_TICK = 0.3


def esconder_e_mostrar(jogo, ainda_mostra):
    """Unmaps the game's window, waits until the screen no longer shows what
    `ainda_mostra` looks for, and maps it again, as a player's desktop does when
    the window is minimised and restored."""
    jogo._x("xdotool", "windowunmap", jogo.janela)
    jogo.esperar(lambda tela: not ainda_mostra(tela), 10, "janela-escondida")
    jogo._x("xdotool", "windowmap", jogo.janela)


def pausar_vendo_o_aviso_no_tick_da_pausa(teste, jogo):
    """A tap of P pauses at the next logic tick, which stops the track; the pause text
    must be on the window by then: a screenshot after which a whole logic tick passed
    with the track still shows it."""
    jogo.apertar("p")
    limite = time.monotonic() + 10
    while time.monotonic() < limite:
        antes = jogo.tela()
        time.sleep(MAIS_QUE_UM_TICK)
        depois = jogo.tela()
        if jogo.pista(antes) == jogo.pista(depois):
            jogo.guardar_tela("pausado", depois)
            teste.assertTrue(jogo.texto_pause(depois), "the track stopped but the pause text is not shown")
            return depois
    teste.fail("the track did not stop within 10 s of P; screen %s" % jogo.guardar_tela("sem-pausa"))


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



class JanelaMostradaDeNovo(unittest.TestCase):
    """A screen that does not move sends the window nothing; whatever uncovers
    or maps the window again must find the current picture on it all the same."""

    def test_menu_volta_inteiro_depois_de_esconder_a_janela(self):
        with Jogo(self, argumentos=["--scale", "2"], escala=2, tamanho_da_tela=(1400, 1100)) as jogo:
            jogo.esperar_menu(1, prazo=60)
            jogo.mover_marcador("Right", 1, 2)
            antes = jogo.tela()
            esconder_e_mostrar(jogo, lambda tela: jogo.menu_na_entrada(tela) is not None)
            depois = jogo.esperar(lambda tela: tela.rgb == antes.rgb and tela, 10, "menu-de-volta")
            self.assertEqual(jogo.menu_na_entrada(depois), 2)

    def test_partida_pausada_volta_com_o_aviso_depois_de_esconder_a_janela(self):
        with Jogo(self) as jogo:
            jogo.comecar_partida()
            pausada = pausar_vendo_o_aviso_no_tick_da_pausa(self, jogo)
            esconder_e_mostrar(jogo, jogo.texto_pause)
            jogo.esperar(lambda tela: tela.rgb == pausada.rgb, 10, "pausa-de-volta")
            jogo.alternar_pausa(pausado_depois=False)
            jogo.apertar("q")
            self.assertEqual(jogo.esperar_fim(), 0)


if __name__ == "__main__":
    unittest.main()
