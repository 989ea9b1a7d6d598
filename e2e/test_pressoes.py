"""Every press counts once: quick taps are never lost, long presses never count twice."""

import random
import time
import unittest

from harness import MAIS_QUE_UM_TICK_DO_MENU, Jogo

# The logic tick looks every 200 ms: taps land anywhere between two of its looks.
TICK_DA_LOGICA = 0.2
# A tap shorter than the time between two passes of the library's event thread, and a
# player's ordinary tap.
TOQUES_DE_P = (0.02, 0.09)
# Held across three logic ticks, and across ten.
SEGURADAS_DE_P = (0.65, 2.0)
TOQUE_DE_SETA = 0.11


class Pressoes(unittest.TestCase):

    def setUp(self):
        self.sorteio = random.Random()

    def esperar_um_momento_qualquer(self):
        """Lets a random part of a logic tick go by, so presses fall anywhere between its looks."""
        time.sleep(self.sorteio.uniform(0, TICK_DA_LOGICA))

    def conferir_pausa_que_fica(self, jogo, pausado, descricao):
        """The pause text shows (or not) and stays so over two logic ticks: a press seen
        twice would have toggled it back meanwhile."""
        jogo.esperar(lambda tela: jogo.texto_pause(tela) == pausado, 5, descricao)
        jogo.vigiar(lambda tela: jogo.texto_pause(tela) != pausado,
                    self.depois_de(2 * TICK_DA_LOGICA + 0.1), 10, descricao + "-fica")

    @staticmethod
    def depois_de(segundos):
        limite = time.monotonic() + segundos
        return lambda tela: time.monotonic() >= limite

    def test_cada_toque_de_p_alterna_a_pausa_e_segurar_alterna_uma_vez(self):
        with Jogo(self) as jogo:
            jogo.comecar_partida()
            pausado = False
            toques = [d for d in TOQUES_DE_P for _ in range(3)]
            self.sorteio.shuffle(toques)
            for i, duracao in enumerate(toques):
                self.esperar_um_momento_qualquer()
                jogo.apertar("p", duracao=duracao)
                pausado = not pausado
                self.conferir_pausa_que_fica(jogo, pausado, "toque-%d-de-%d-ms" % (i + 1, duracao * 1000))

            for duracao in SEGURADAS_DE_P:
                self.esperar_um_momento_qualquer()
                jogo.segurar("p")
                fim = time.monotonic() + duracao
                pausado = not pausado
                descricao = "segurando-p-%d-ms" % (duracao * 1000)
                # Held over many logic ticks, P toggled the pause once and no tick toggles it again.
                jogo.esperar(lambda tela: jogo.texto_pause(tela) == pausado, duracao + 1, descricao)
                jogo.vigiar(lambda tela: jogo.texto_pause(tela) != pausado,
                            lambda tela: time.monotonic() >= fim, duracao + 5, descricao)
                jogo.soltar("p")
                self.conferir_pausa_que_fica(jogo, pausado, descricao + "-solto")

            # Both holds together toggled it twice: the match runs on.
            self.assertFalse(pausado)
            antes = jogo.pista(jogo.tela())
            jogo.esperar(lambda tela: jogo.pista(tela) != antes, 5, "pista-andando")

    def test_toques_de_seta_andam_uma_entrada_cada_no_menu(self):
        with Jogo(self) as jogo:
            jogo.esperar_menu(1, prazo=60)
            entrada = 1
            for seta in ["Right"] * 4 + ["Left"] * 4:
                proxima = entrada % 3 + 1 if seta == "Right" else (entrada + 1) % 3 + 1
                time.sleep(self.sorteio.uniform(0, 0.06))
                jogo.mover_marcador(seta, entrada, proxima, duracao=TOQUE_DE_SETA)
                entrada = proxima

    def test_seta_segurada_repete_depois_de_um_momento_e_para_quando_solta(self):
        with Jogo(self) as jogo:
            jogo.esperar_menu(1, prazo=60)
            # The press moves at once; held, the arrow repeats only after 0.4 s ...
            jogo.segurar("Right")
            sem_repetir_ate = time.monotonic() + 0.3
            jogo.esperar_menu(2, prazo=5)
            jogo.vigiar(lambda tela: jogo.menu_na_entrada(tela) not in (2, None),
                        lambda tela: time.monotonic() >= sem_repetir_ate, 5, "sem-repetir-antes-de-0.4-s")
            # ... and then walks on by itself.
            jogo.esperar(lambda tela: jogo.menu_na_entrada(tela) in (1, 3), 3, "repetiu")
            jogo.soltar("Right")
            # Let go, it stops where it is.
            time.sleep(MAIS_QUE_UM_TICK_DO_MENU)
            parada = jogo.esperar(jogo.menu_na_entrada, 5, "solta")
            jogo.vigiar(lambda tela: jogo.menu_na_entrada(tela) not in (parada, None),
                        self.depois_de(1.0), 5, "parou-quando-solta")

if __name__ == "__main__":
    unittest.main()
