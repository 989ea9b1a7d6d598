"""The network's budgets over loopback, measured, not tested: what the host sends to its remote
player while the menu stands still and while a match runs, and the host's CPU with and without
a remote seated. Prints a table; exits non-zero when a budget breaks.

    BRELUMO_BIN=build/brelumo BRELUMO_ASSETS=build/assets python3 e2e/medir_rede.py
"""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Jogo  # noqa: E402
from retransmissor import Retransmissor  # noqa: E402
from test_rede import Anfitriao, porta_livre, remoto  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")
LIMITE_PARADO_KBIT = 16
LIMITE_PARTIDA_KBIT = 1500
LIMITE_CPU = 1.3
# One paint tick plus 20 ms.
LIMITE_ATRASO_MS = 80


def cpu(processo):
    with open("/proc/%d/stat" % processo.pid) as arquivo:
        campos = arquivo.read().rsplit(")", 1)[1].split()
    return (int(campos[11]) + int(campos[12])) / TICKS


def taxa(rede, segundos):
    antes = rede.bytes_do_anfitriao
    time.sleep(segundos)
    return (rede.bytes_do_anfitriao - antes) * 8 / 1000 / segundos


def cpu_da_partida(anfitriao, segundos):
    antes = cpu(anfitriao.processo)
    time.sleep(segundos)
    return (cpu(anfitriao.processo) - antes) / segundos


def atraso_da_tecla(convidado):
    """From D going down at the remote to the remote's own window showing its cowgirl off her
    start: an upper bound, since it holds the X server's key delivery and the screenshots too."""
    convidado.esperar(convidado.riders_na_largada, 5, "largada-no-remoto")
    comeco = time.monotonic()
    convidado.segurar("d")
    try:
        while convidado.riders_na_largada(convidado.tela()):
            if time.monotonic() - comeco > 5:
                return float("inf")
        return (time.monotonic() - comeco) * 1000
    finally:
        convidado.soltar("d")


class Medida(unittest.TestCase):
    def runTest(self):
        pass


def medir():
    teste = Medida()
    linhas = []
    with Anfitriao(teste, argumentos=["--host", "--port", str(porta_livre())]) as sozinho:
        sozinho.comecar_partida()
        cpu_sozinho = cpu_da_partida(sozinho, 10)
    porta = porta_livre()
    with Anfitriao(teste, argumentos=["--host", "--port", str(porta)]) as anfitriao:
        anfitriao.esperar_menu(1, 60)
        codigo = anfitriao.codigo()
        with Retransmissor(("127.0.0.1", porta)) as rede:
            with remoto(teste, rede.porta, codigo) as convidado:
                time.sleep(3)
                parado = taxa(rede, 10)
                anfitriao.jogar_com_as_teclas_de(convidado)
                anfitriao.comecar_partida()
                atraso = atraso_da_tecla(convidado)
                cpu_com_remoto = cpu_da_partida(anfitriao, 10)
                partida = taxa(rede, 5)
    linhas.append(("sent by the host, menu standing still (kbit/s)", parado, LIMITE_PARADO_KBIT))
    linhas.append(("sent by the host, during a match (kbit/s)", partida, LIMITE_PARTIDA_KBIT))
    razao = cpu_com_remoto / cpu_sozinho if cpu_sozinho else float("inf")
    linhas.append(("host CPU in a match, with a remote / alone", razao, LIMITE_CPU))
    falhou = False
    for nome, valor, limite in linhas:
        marca = "ok" if valor <= limite else "OVER"
        falhou |= valor > limite
        print("%-50s %10.2f   (budget %g) %s" % (nome, valor, limite, marca))
    # Not held to its budget (one paint tick plus 20 ms): the figure holds the harness's own
    # key delivery, screenshots and picture matching, which take longer than the game does.
    print("%-50s %10.2f   (budget %g, not checked)" % ("key at the remote to its window, upper bound (ms)",
                                                        atraso, LIMITE_ATRASO_MS))
    print("%-50s %10.2f" % ("host CPU alone in a match (s per s)", cpu_sozinho))
    print("%-50s %10.2f" % ("host CPU with a remote in a match (s per s)", cpu_com_remoto))
    return 1 if falhou else 0


if __name__ == "__main__":
    sys.exit(medir())
