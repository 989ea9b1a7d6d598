"""The display going away under the game: a logout, a crashed X server.

The game ends at once with one line, "brelumo: the display went away", and status 1: no
crash, no hang, nothing left running. A signal of the logout that comes with it still ends
the game its own way (SIGTERM with status 0, SIGHUP by the signal); a score being recorded
is kept whole; the seat of a remote player says goodbye on the way out.
"""

import os
import random
import re
import shutil
import signal
import tempfile
import time
import unittest

from harness import Jogo, ServidorX, esperar_ate
import test_partida
import test_rede

# The game must be gone this long after its display went.
PRAZO_DO_FIM = 3.0
# Long enough to tell a game that hangs from one that is slow to end.
PRAZO_DE_TRAVADO = 10
# A remote player's goodbye is heard by the host before the remote's game ends; a remote
# gone silent is noticed 1.5 s after its last word.
PRAZO_DA_DESPEDIDA = 1.0
LINHA = "brelumo: the display went away"
# SIGTERM ends the game with status 0 as its close button does; SIGHUP ends it by the signal.
STATUS_COM_SINAL = {None: 1, signal.SIGTERM: 0, signal.SIGINT: 0, signal.SIGHUP: -signal.SIGHUP}

# Each way the display goes: where the game stands, the signal a logout sends with it, how
# many rounds (each at its own random moment there).
MANEIRAS = [
    ("menu", None, 4),
    ("menu", signal.SIGTERM, 4),
    ("menu", signal.SIGHUP, 3),
    ("quadro", None, 1),
    ("partida", None, 2),
    ("partida", signal.SIGTERM, 2),
]


def processos_da_sessao(sessao):
    """The processes still in that session (the game starts one of its own)."""
    achados = []
    for nome in os.listdir("/proc"):
        if not nome.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % nome) as arquivo:
                campos = arquivo.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        # After the name: state, parent, group, session.
        if int(campos[3]) == sessao:
            achados.append(int(nome))
    return achados


class TelaPerdida(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.pasta = tempfile.mkdtemp(prefix="brelumo-tela-perdida-")
        # A failure names the seed; BRELUMO_SEMENTE replays the same moments.
        cls.semente = int(os.environ.get("BRELUMO_SEMENTE", time.time_ns() % 1000000))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.pasta, ignore_errors=True)

    def test_x_some_no_menu_e_na_partida_sozinho_ou_com_um_sinal(self):
        sorteio = random.Random(self.semente)
        for momento, sinal, rodadas in MANEIRAS:
            for vez in range(rodadas):
                with self.subTest(momento=momento, sinal=sinal and sinal.name, vez=vez, semente=self.semente):
                    servidor = ServidorX(self.pasta)
                    try:
                        with Jogo(self, servidor=servidor) as jogo:
                            self.chegar_ao_momento(jogo, momento, sorteio)
                            self.derrubar_o_x(jogo, servidor, sorteio, sinal)
                            # Ended mid-way: nothing printed, nothing recorded.
                            self.assertEqual(jogo.saida(), "")
                            self.assertEqual(jogo.arquivos(), [])
                    finally:
                        servidor.fechar()

    def test_x_some_nos_creditos_e_o_recorde_fica_inteiro(self):
        sorteio = random.Random(self.semente + 1)
        for vez in range(2):
            with self.subTest(vez=vez, semente=self.semente):
                servidor = ServidorX(self.pasta)
                try:
                    with Jogo(self, servidor=servidor) as jogo:
                        jogo.comecar_partida()
                        jogo.apertar("Escape")
                        jogo.esperar_resultado(1, venceu=True, prazo=5)
                        test_partida.Partida.vencer_o_segundo_estagio_pelo_relogio(jogo)
                        jogo.apertar("Return")
                        jogo.esperar(lambda tela: jogo.linha_dos_creditos(tela) is not None, 10, "creditos")
                        time.sleep(sorteio.uniform(0, 3))
                        self.derrubar_o_x(jogo, servidor, sorteio, None)
                        # The score went in before the credits, whole, and nothing after it.
                        self.assertEqual(len(test_partida.Partida.tres_linhas(jogo) or []), 3, jogo.saida())
                        pontos = jogo.arquivo("recordes.txt")
                        self.assertRegex(pontos or "", r"^-?\d+\n$")
                        self.assertEqual(jogo.arquivo("temp2.txt"), "1")
                        self.assertEqual(jogo.arquivos(), ["recordes.txt", "replays", "temp2.txt"])
                finally:
                    servidor.fechar()

    def test_x_do_remoto_some_e_o_anfitriao_o_ve_sair_x_do_anfitriao_some_e_o_remoto_ouve_tchau(self):
        sorteio = random.Random(self.semente + 2)
        for vez, de_quem in enumerate(["remoto", "anfitriao", "remoto"]):
            with self.subTest(vez=vez, de_quem=de_quem, semente=self.semente):
                porta = test_rede.porta_livre()
                servidores = {"anfitriao": ServidorX(self.pasta), "remoto": ServidorX(self.pasta)}
                try:
                    with test_rede.Anfitriao(self, argumentos=["--host", "--port", str(porta)],
                                             servidor=servidores["anfitriao"]) as anfitriao:
                        anfitriao.esperar_menu(1, 60)
                        codigo = anfitriao.codigo()
                        with Jogo(self, argumentos=["--join", "127.0.0.1:%d" % porta, "--code", codigo],
                                  servidor=servidores["remoto"]) as convidado:
                            menu = anfitriao.tela()
                            convidado.esperar(lambda tela: tela.rgb == menu.rgb, 10, "o-menu-do-anfitriao")
                            if sorteio.random() < 0.5:
                                anfitriao.jogar_com_as_teclas_de(convidado)
                                anfitriao.comecar_partida()
                            time.sleep(sorteio.uniform(0, 1.0))
                            if de_quem == "remoto":
                                fim = self.derrubar_o_x(convidado, servidores["remoto"], sorteio, None)
                                # As a remote player who quits: its goodbye reached the host before it
                                # ended. Silence would take the host 1.5 s to notice.
                                esperar_ate(lambda: "the remote player left" in anfitriao.erros(), 5,
                                            "the host to see its remote player leave")
                                self.assertLess(time.monotonic() - fim, PRAZO_DA_DESPEDIDA, anfitriao.erros())
                                self.assertTrue(anfitriao.rodando(), anfitriao.erros())
                            else:
                                self.derrubar_o_x(anfitriao, servidores["anfitriao"], sorteio, None)
                                self.assertEqual(convidado.esperar_fim(5), 0, convidado.erros())
                                self.assertIn("the host's player quit the game", convidado.erros())
                finally:
                    for servidor in servidores.values():
                        servidor.fechar()

    # ---- helpers -------------------------------------------------------------

    @staticmethod
    def chegar_ao_momento(jogo, momento, sorteio):
        """Takes the game to the moment and waits a random while within it."""
        if momento == "menu":
            # From the intro's last frames to a menu whose marker moves.
            if sorteio.random() < 0.7:
                jogo.esperar_menu(1, prazo=60)
                if sorteio.random() < 0.5:
                    jogo.apertar("Right")
            time.sleep(sorteio.uniform(0, 0.6))
            return
        if momento == "quadro":
            jogo.escolher_no_menu(2, prazo=60)
            jogo.apertar("Return")
            jogo.esperar_composicao(jogo.quadro_de_recordes([]), 10, "quadro")
            time.sleep(sorteio.uniform(0, 1.0))
            return
        jogo.comecar_partida()
        if sorteio.random() < 0.5:
            jogo.alternar_pausa(pausado_depois=True)
        else:
            jogo.segurar(*sorteio.sample(["Right", "Down", "c", "d"], 2))
        time.sleep(sorteio.uniform(0, 1.5))

    def derrubar_o_x(self, jogo, servidor, sorteio, sinal):
        """Kills the game's X server (as a crash, or as a shutdown), with the signal at the same
        moment, and checks the game ended as it must, in time, leaving nothing behind. Returns
        the moment it was seen ended."""
        # Keys held there go with it.
        jogo.teclas_seguradas = []
        como = sorteio.choice([signal.SIGKILL, signal.SIGTERM])
        # The signal first: on a busy machine this process may wait its turn between the two, and
        # a game that has already ended for its display cannot be asked to end by a signal.
        if sinal is not None:
            os.kill(jogo.processo.pid, sinal)
        servidor.processo.send_signal(como)
        comeco = time.monotonic()
        status = jogo.esperar_fim(PRAZO_DE_TRAVADO)
        fim = time.monotonic()
        decorrido = fim - comeco
        descricao = "the X server killed by %s%s (seed %d)" % (
            como.name, " with %s to the game" % sinal.name if sinal else "", self.semente)
        self.assertEqual(status, STATUS_COM_SINAL[sinal], "%s: status %s\nstderr: %s" % (
            descricao, status, jogo.erros()))
        self.assertLessEqual(decorrido, PRAZO_DO_FIM, "%s: the game took %.2f s to end" % (descricao, decorrido))
        self.assertEqual(processos_da_sessao(jogo.processo.pid), [], "%s: left running" % descricao)
        erros = jogo.erros()
        self.assertNotIn("X connection", erros)
        if sinal is None:
            self.assertEqual(erros.count(LINHA), 1, erros)
            self.assertTrue(erros.endswith(LINHA + "\n"), erros)
        self.assertFalse([n for n in jogo.arquivos() if re.match(r"core", n)], "%s: a core" % descricao)
        return fim


if __name__ == "__main__":
    unittest.main()
