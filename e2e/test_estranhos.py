"""Strangers on the host's network, who do not know the join code, against a real host: whatever
they send, the real remote player still joins, and the host's memory and log stay small."""

import os
import signal
import subprocess
import time
import unittest

from harness import Jogo, binario_do_jogo, esperar_ate
from test_rede import Anfitriao, porta_livre, remoto

# What a stranger's traffic may add to the host's peak memory: far below one big packet
# (32 MiB), well above what serving a remote player costs.
MAIS_MEMORIA_KIB = 16 * 1024
# Lines the host may write during one case: the remote player's joining and leaving, and a
# few about the strangers.
MAIS_LINHAS = 12
# From the remote player's start to the host's picture in its window, at most.
PRAZO_DA_IMAGEM = 12
# (name, the stranger's way, first loopback address, how many addresses, seconds at most, and
# what the stranger must report at least, as proof its traffic reached the host)
CASOS = [
    ("eight half-open connections from one socket, again every second", "half-open", "127.0.2.1", 1, 8,
     ("requests", 8 * 8)),
    ("a 32 MiB packet from each of seven addresses", "big", "127.0.3.1", 7, 6, ("connections", 7 * 4)),
    ("hellos of another version 1 ms apart from one address", "version", "127.0.4.1", 1, 8, ("refusals", 1)),
    ("one wrong code from each of 600 addresses", "code", "127.0.5.1", 600, 30, ("refusals", 600)),
    # Let go after 2 s however fast it sends, again and again.
    ("no hello and a one-byte packet every millisecond", "flood", "127.0.6.1", 1, 10, ("disconnections", 2)),
    ("one request never completed from each of 800 addresses, 80 a second", "crowd", "127.0.7.1", 800, 12,
     ("requests", 800)),
    # The remote player's own address, as anyone can write it into a request without reading the answer.
    ("eight requests never completed from the remote player's address, again every second", "half-open",
     "127.0.0.1", 1, 8, ("requests", 8 * 8)),
    ("eight requests never completed from the remote player's address, every 2.5 s", "forged", "127.0.0.1",
     1, 12, ("requests", 8 * 3)),
    ("the code's holder joining and leaving 200 times", "storm", "127.0.8.1", 1, 20, ("seated", 200)),
]
# The ways that take the seat themselves: the remote player comes once they are over.
TOMAM_O_LUGAR = {"storm"}


def memoria_kib(pid):
    """The process's peak and present resident memory, in KiB."""
    with open("/proc/%d/status" % pid) as status:
        campos = dict(linha.split(":", 1) for linha in status if ":" in linha)
    return int(campos["VmHWM"].split()[0]), int(campos["VmRSS"].split()[0])


class Estranhos(unittest.TestCase):

    def entrar_ver_e_sair(self, anfitriao, porta, codigo):
        """The real remote player joins and shows the host's picture within PRAZO_DA_IMAGEM s of its
        start, then quits; the seat is free again."""
        saidas = anfitriao.erros().count("the remote player left")
        comeco = time.monotonic()
        with remoto(self, porta, codigo) as convidado:
            menu = anfitriao.tela()
            prazo = max(0.5, comeco + PRAZO_DA_IMAGEM - time.monotonic())
            convidado.esperar(lambda tela: tela.rgb == menu.rgb, prazo, "the host's menu at the remote")
            os.killpg(convidado.processo.pid, signal.SIGTERM)
            self.assertEqual(convidado.esperar_fim(), 0)
        esperar_ate(lambda: anfitriao.erros().count("the remote player left") > saidas, 10,
                    "the host to see the remote player leave")

    def entrar_e_sair(self, anfitriao, porta, codigo):
        """The real remote player joins within 5 s of its start, then quits; the seat is free again."""
        saidas = anfitriao.erros().count("the remote player left")
        with Jogo(self, argumentos=["--join", "127.0.0.1:%d" % porta, "--code", codigo], com_tela=False,
                  ambiente={"DISPLAY": anfitriao.servidor.display}) as convidado:
            esperar_ate(lambda: "joined the host's game" in convidado.erros() or not convidado.rodando(), 5,
                        "the remote player to join")
            self.assertIn("joined the host's game", convidado.erros())
            os.killpg(convidado.processo.pid, signal.SIGTERM)
            self.assertEqual(convidado.esperar_fim(), 0)
        esperar_ate(lambda: anfitriao.erros().count("the remote player left") > saidas, 10,
                    "the host to see the remote player leave")

    def test_estranhos_nao_tiram_o_lugar_nem_enchem_a_memoria_ou_o_registro(self):
        estranho = os.path.join(os.path.dirname(binario_do_jogo()), "estranho")
        for nome, modo, primeiro, quantos, segundos, (medida, minimo) in CASOS:
            with self.subTest(nome):
                # A host of its own for each case: what one stranger leaves behind is no part of the next.
                porta = porta_livre()
                with Anfitriao(self, argumentos=["--host", "--port", str(porta)]) as anfitriao:
                    anfitriao.esperar_menu(1, 60)
                    codigo = anfitriao.codigo()
                    # Serving a remote player once sets the memory the stranger is measured against.
                    self.entrar_e_sair(anfitriao, porta, codigo)
                    pico_inicial, _ = memoria_kib(anfitriao.processo.pid)
                    linhas = len(anfitriao.erros().splitlines())
                    with subprocess.Popen([estranho, modo, str(porta), primeiro, str(quantos), str(segundos),
                                           codigo], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                          text=True) as outro:
                        # The remote player comes while the stranger is at it, or right after.
                        self.assertEqual(outro.stdout.readline().strip(), "busy", nome)
                        if modo not in TOMAM_O_LUGAR:
                            self.entrar_ver_e_sair(anfitriao, porta, codigo)
                        saida, erros = outro.communicate(timeout=segundos + 30)
                        self.assertEqual(outro.returncode, 0, erros)
                        if modo in TOMAM_O_LUGAR:
                            self.entrar_ver_e_sair(anfitriao, porta, codigo)
                    relato = dict(linha.split(": ", 1) for linha in saida.splitlines() if ": " in linha)
                    self.assertGreaterEqual(int(relato[medida]), minimo, saida)
                    pico, atual = memoria_kib(anfitriao.processo.pid)
                    self.assertLess(pico - pico_inicial, MAIS_MEMORIA_KIB,
                                    "peak memory %d KiB, %d KiB now\n%s" % (pico, atual, saida))
                    novas = anfitriao.erros().splitlines()[linhas:]
                    self.assertLessEqual(len(novas), MAIS_LINHAS, "%d lines, the first: %s" % (
                        len(novas), "\n".join(novas[:20])))
                    self.assertTrue(anfitriao.rodando())


if __name__ == "__main__":
    unittest.main()
