"""Strangers on the host's network, who do not know the join code, against a real host: whatever
they send, the real remote player still joins, and the host's memory and log stay small."""

import os
import signal
import subprocess
import time
import unittest

from harness import Jogo, binario_do_jogo, esperar_ate
from test_rede import Anfitriao, porta_livre

# What a stranger's traffic may add to the host's peak memory: far below one big packet
# (32 MiB), well above what serving a remote player costs.
MAIS_MEMORIA_KIB = 16 * 1024
# Lines the host may write during one case: the remote player's joining and leaving, and a
# few about the strangers.
MAIS_LINHAS = 12
# (name, the stranger's way, first loopback address, how many addresses, seconds at most, and
# what the stranger must report at least, as proof its traffic reached the host)
CASOS = [
    ("eight half-open connections from one socket, again every second", "half-open", "127.0.2.1", 1, 8,
     ("requests", 8 * 8)),
    ("a 32 MiB packet from each of seven addresses", "big", "127.0.3.1", 7, 6, ("connections", 7 * 4)),
    ("hellos of another version 1 ms apart from one address", "version", "127.0.4.1", 1, 8, ("refusals", 1)),
    ("one wrong code from each of 600 addresses", "code", "127.0.5.1", 600, 30, ("refusals", 600)),
]


def memoria_kib(pid):
    """The process's peak and present resident memory, in KiB."""
    with open("/proc/%d/status" % pid) as status:
        campos = dict(linha.split(":", 1) for linha in status if ":" in linha)
    return int(campos["VmHWM"].split()[0]), int(campos["VmRSS"].split()[0])


class Estranhos(unittest.TestCase):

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
                    with subprocess.Popen([estranho, modo, str(porta), primeiro, str(quantos), str(segundos)],
                                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True) as outro:
                        # The remote player comes while the stranger is at it.
                        self.assertEqual(outro.stdout.readline().strip(), "busy", nome)
                        self.entrar_e_sair(anfitriao, porta, codigo)
                        saida, erros = outro.communicate(timeout=segundos + 30)
                        self.assertEqual(outro.returncode, 0, erros)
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
