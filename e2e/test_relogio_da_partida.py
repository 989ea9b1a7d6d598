"""A whole match while the wall clock is stepped by an hour, as a time service or an
administrator may step it: the match's length, and so its score, is what was played."""

import os
import shutil
import tempfile
import time
import unittest

import test_partida
from harness import Jogo, binario_do_jogo, esperar_ate

UMA_HORA = 3600
# The test's own watch and the game's whole seconds, each read a moment apart.
FOLGA = 2


def biblioteca_do_relogio():
    """The stepped wall clock, built with the tests beside the game."""
    caminho = os.path.join(os.path.dirname(os.path.abspath(binario_do_jogo())), "librelogio_deslocado.so")
    if not os.path.exists(caminho):
        raise AssertionError("%s is missing: build the game with -DBRELUMO_TESTS=ON" % caminho)
    return caminho


class RelogioDaPartida(unittest.TestCase):

    def test_partida_com_o_relogio_de_parede_mudado_no_meio_grava_o_que_foi_jogado(self):
        for passo in (UMA_HORA, -UMA_HORA):
            with self.subTest(passo=passo):
                self.jogar_mudando_o_relogio(passo)

    def jogar_mudando_o_relogio(self, passo):
        pasta = tempfile.mkdtemp(prefix="brelumo-relogio-")
        self.addCleanup(shutil.rmtree, pasta, True)
        deslocamento = os.path.join(pasta, "deslocamento")
        with open(deslocamento, "w") as arquivo:
            arquivo.write("0")
        ambiente = {"LD_PRELOAD": biblioteca_do_relogio(), "BRELUMO_DESLOCAMENTO_DO_RELOGIO": deslocamento}
        with Jogo(self, argumentos=("--mute",), ambiente=ambiente, com_som=False) as jogo:
            # The test's own clock is not stepped: it times the match from outside.
            parede = jogo.comecar_partida()
            jogo.apertar("Escape")
            jogo.esperar_resultado(1, venceu=True, prazo=5)
            # Between the stages the machine's clock jumps.
            with open(deslocamento, "w") as arquivo:
                arquivo.write(str(passo))
            jogo.apertar("Return")
            jogo.esperar(lambda tela: jogo.riders_na_largada(tela, 2), 5, "largada-estagio-2")
            test_partida.Partida.derrubar_na_zona(jogo, "KP_Home")
            fim = time.time()
            jogo.apertar("Return")
            linhas = esperar_ate(lambda: test_partida.Partida.tres_linhas(jogo), 10,
                                 "the three lines on standard output")
            inicio, termino, decorrido = (int(v) for v in linhas)

            self.assertEqual(termino, inicio + decorrido, linhas)
            self.assertLessEqual(abs(inicio - parede), FOLGA, "start %d, Enter at %.1f" % (inicio, parede))
            jogado = fim - parede
            self.assertLessEqual(abs(decorrido - jogado), FOLGA,
                                 "the match took %.1f s and the game counts %d" % (jogado, decorrido))
            # Nobody scored: the score is the time's alone, 5 points a second under 90.
            esperado = max(-999, min(9999, 5 * (90 - decorrido)))
            jogo.apertar("Return")
            jogo.esperar_composicao(jogo.quadro_de_recordes([str(esperado)], nova=0), 30, "quadro-com-%d" % esperado)
            self.assertEqual(jogo.arquivo("recordes.txt"), "%d\n" % esperado)
            self.assertEqual(jogo.erros(), "")


if __name__ == "__main__":
    unittest.main()
