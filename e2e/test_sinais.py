"""The game as the desktop sees it: the window it manages, and the signals it sends.

SIGTERM (a logout, a player's kill) and SIGINT (Ctrl+C in a terminal) end the game
the way its close button does: status 0, at once, nothing recorded mid-match.
"""

import os
import random
import re
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

from harness import Jogo, ServidorX

# How long the game may take to end once a signal has asked it to.
PRAZO_DO_FIM = 1.0
# Long enough to tell a game that hangs from one that is slow to end.
PRAZO_DE_TRAVADO = 10
ENTRADA_DO_MENU = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "dist",
                               "io.github.brelumo.Brelumo.desktop")
# Where each signal lands, how many times: the intro and the menu, the screens before
# a match, a match with keys held, a paused match.
MOMENTOS_DO_SIGTERM = ["abertura"] * 4 + ["menu"] * 4 + ["instrucoes"] * 2 + ["partida"] * 7 + ["pausa"] * 3
MOMENTOS_DO_SIGINT = ["abertura", "menu", "partida"]


class Sinais(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        # Many short runs share one X server.
        cls.pasta = tempfile.mkdtemp(prefix="brelumo-sinais-")
        cls.servidor = ServidorX(cls.pasta)
        # A failure names the seed; BRELUMO_SEMENTE replays the same moments.
        cls.semente = int(os.environ.get("BRELUMO_SEMENTE", time.time_ns() % 1000000))

    @classmethod
    def tearDownClass(cls):
        cls.servidor.fechar()
        shutil.rmtree(cls.pasta, ignore_errors=True)

    def test_janela_de_cima_tem_a_classe_da_entrada_do_menu(self):
        with Jogo(self, servidor=self.servidor) as jogo:
            jogo.esperar_menu(1, prazo=60)
            classes = [self.classe(janela) for janela in self.janelas_de_cima()]
        # The window the desktop manages is the one whose parent is the root.
        self.assertEqual(classes, [("brelumo", "Brelumo")])
        self.assertEqual(self.classe_da_entrada_do_menu(), "Brelumo")

    def test_sigterm_em_momentos_ao_acaso_encerra_com_status_0(self):
        self.encerrar_em_momentos(signal.SIGTERM, MOMENTOS_DO_SIGTERM)

    def test_sigint_encerra_com_status_0(self):
        self.encerrar_em_momentos(signal.SIGINT, MOMENTOS_DO_SIGINT)

    # ---- helpers -------------------------------------------------------------

    def encerrar_em_momentos(self, sinal, momentos):
        sorteio = random.Random(self.semente)
        for vez, momento in enumerate(momentos):
            with self.subTest(sinal=sinal.name, vez=vez, momento=momento, semente=self.semente):
                with Jogo(self, servidor=self.servidor) as jogo:
                    try:
                        self.chegar_ao_momento(jogo, momento, sorteio)
                        os.kill(jogo.processo.pid, sinal)
                        enviado = time.monotonic()
                        status = jogo.esperar_fim(PRAZO_DE_TRAVADO)
                        decorrido = time.monotonic() - enviado
                    finally:
                        # The X server outlives this game: no key may stay down for the next one.
                        jogo.soltar()
                    self.assertEqual(status, 0, "%s in the %s ended the game with status %s (seed %d)\nstderr: %s" % (
                        sinal.name, momento, status, self.semente, jogo.erros()))
                    self.assertLessEqual(decorrido, PRAZO_DO_FIM, "%s in the %s took %.2f s to end the game" % (
                        sinal.name, momento, decorrido))
                    # Ended mid-way: nothing printed, nothing recorded.
                    self.assertEqual(jogo.saida(), "")
                    self.assertEqual(jogo.arquivos(), [])

    @staticmethod
    def chegar_ao_momento(jogo, momento, sorteio):
        """Takes the game to the moment and waits a random while within it."""
        if momento == "abertura":
            # The intro is over in well under a second; the menu follows.
            time.sleep(sorteio.uniform(0, 0.8))
            return
        if momento == "menu":
            jogo.esperar_menu(1, prazo=60)
            if sorteio.random() < 0.5:
                jogo.apertar("Right")
            time.sleep(sorteio.uniform(0, 0.5))
            return
        if momento == "instrucoes":
            jogo.esperar_menu(1, prazo=60)
            jogo.apertar("Return")
            jogo.esperar_tela_cheia("instrucoes2.bmp")
            time.sleep(sorteio.uniform(0, 0.3))
            return
        jogo.comecar_partida()
        if momento == "pausa":
            jogo.alternar_pausa(pausado_depois=True)
        else:
            jogo.segurar(*sorteio.sample(["Right", "Down", "c", "d"], 2))
        time.sleep(sorteio.uniform(0, 2.0))

    def janelas_de_cima(self):
        arvore = subprocess.run(["xwininfo", "-root", "-children"], env=self.servidor.ambiente(),
                                stdout=subprocess.PIPE, check=True, timeout=20).stdout.decode()
        return re.findall(r"^\s+(0x[0-9a-f]+)\s", arvore, re.MULTILINE)

    def classe(self, janela):
        """WM_CLASS of a window: its instance and class names."""
        propriedade = subprocess.run(["xprop", "-id", janela, "WM_CLASS"], env=self.servidor.ambiente(),
                                     stdout=subprocess.PIPE, check=True, timeout=20).stdout.decode()
        return tuple(re.findall(r'"([^"]*)"', propriedade))

    @staticmethod
    def classe_da_entrada_do_menu():
        with open(ENTRADA_DO_MENU) as arquivo:
            return re.search(r"^StartupWMClass=(.*)$", arquivo.read(), re.MULTILINE).group(1).strip()


if __name__ == "__main__":
    unittest.main()
