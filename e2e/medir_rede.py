"""The network's budgets over loopback, measured, not tested: what the host sends to its remote
player while the menu stands still and while a match runs, the host's CPU with and without
a remote seated, and how long a key pressed at the remote takes to move its rider in the
remote's window. Prints a table; exits non-zero when a budget breaks.

    BRELUMO_BIN=build/brelumo BRELUMO_ASSETS=build/assets python3 e2e/medir_rede.py
"""

import os
import random
import socket
import statistics
import struct
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import LARGURA, Jogo  # noqa: E402
from protocolo_x import _abrir, _ler  # noqa: E402
from retransmissor import Retransmissor  # noqa: E402
from test_rede import Anfitriao, porta_livre, remoto  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")
LIMITE_PARADO_KBIT = 16
# Every picture of a smooth stage, changed rows only.
LIMITE_PARTIDA_KBIT = 4000
LIMITE_CPU = 1.3
# One paint tick plus 20 ms.
LIMITE_ATRASO_MS = 80
# Presses of the remote's ride keys timed: few enough to end well before the first stage's track runs
# out (about 27 s here), after which the riders no longer move.
VEZES = 20
# On a busy machine the looks take longer, and the presses stop this long after the match
# began, however many were timed (at least MENOS_VEZES), so none falls after the track's end.
FIM_DAS_PRESSOES_S = 21
MENOS_VEZES = 10
# The rows and columns of the cowgirl's horse's legs at a stage's start, below the animal's (her
# frames are drawn at x 20, y 340). The ground scrolls under her and her frames go round in
# place, so only the horse's own pixels (white, grey and its dark outline; the ground is tan
# and green) are looked at: she moved when they make a shape none of her frames at rest made.
FAIXA_DA_VAQUEIRA = (415, 45)
COLUNAS_DA_VAQUEIRA = (20, 220)
# How long a look at her at rest lasts; two looks in a row that give no new shape end it.
OLHADA_S = 0.25
CINZA = 20
# The rules read the riders' keys every 60 ms.
PERIODO_DO_PASSO_S = 0.06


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


class ServidorX:
    """One connection to an X server held open, so that a key goes down and a band of a window
    is read with no program started: XTEST's FakeInput (what xdotool sends) and GetImage, each
    followed by its answer, so the time taken around them brackets when the server did it."""

    _QUERY_EXTENSION = 98
    _GET_KEYBOARD_MAPPING = 101
    _GET_INPUT_FOCUS = 43
    _GET_IMAGE = 73
    _KEY_PRESS = 2
    _KEY_RELEASE = 3

    def __init__(self, display):
        numero = display.lstrip(":").split(".")[0]
        self.conexao = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.conexao.settimeout(10)
        self.conexao.connect("/tmp/.X11-unix/X" + numero)
        self.conexao.sendall(struct.pack("<BxHHHHxx", ord("l"), 11, 0, 0, 0))
        cabecalho = _ler(self.conexao, 8)
        corpo = _ler(self.conexao, struct.unpack_from("<H", cabecalho, 6)[0] * 4)
        self.menor_tecla = corpo[26]
        self.xtest = self._extensao(b"XTEST")

    def fechar(self):
        self.conexao.close()

    def _resposta(self):
        while True:
            resposta = _ler(self.conexao, 32)
            if resposta[0] == 0:
                raise RuntimeError("the X server answered error %d" % resposta[1])
            if resposta[0] == 1:
                return resposta + _ler(self.conexao, struct.unpack_from("<I", resposta, 4)[0] * 4)

    def _extensao(self, nome):
        preenchido = nome + b"\0" * (-len(nome) % 4)
        self.conexao.sendall(struct.pack("<BxHHxx", self._QUERY_EXTENSION, 2 + len(preenchido) // 4, len(nome))
                             + preenchido)
        resposta = self._resposta()
        if not resposta[8]:
            raise RuntimeError("the X server has no XTEST")
        return resposta[9]

    def codigo_da_tecla(self, simbolo):
        quantas = 255 - self.menor_tecla + 1
        self.conexao.sendall(struct.pack("<BxHBBxx", self._GET_KEYBOARD_MAPPING, 2, self.menor_tecla, quantas))
        resposta = self._resposta()
        por_tecla = resposta[1]
        simbolos = struct.unpack_from("<%dI" % (quantas * por_tecla), resposta, 32)
        return self.menor_tecla + simbolos.index(ord(simbolo)) // por_tecla

    def tecla(self, codigo, descendo):
        """Sends the key and waits for the server's answer to the next request: the key has
        been taken by then. Returns the times before and after."""
        antes = time.monotonic()
        tipo = self._KEY_PRESS if descendo else self._KEY_RELEASE
        self.conexao.sendall(struct.pack("<BBHBBxxIIxxxxxxxxhhxxxxxxxB", self.xtest, 2, 9, tipo, codigo, 0, 0, 0,
                                         0, 0) + struct.pack("<BBH", self._GET_INPUT_FOCUS, 0, 1))
        self._resposta()
        return antes, time.monotonic()

    def faixa(self, janela, y, altura, x=0, largura=LARGURA):
        """The window's rows y .. y + altura from column x, as the server's raw pixels (blue, green,
        red, spare)."""
        self.conexao.sendall(struct.pack("<BBHIhhHHI", self._GET_IMAGE, 2, 5, janela, x, y, largura, altura,
                                         0xFFFFFFFF))
        return self._resposta()[32:]


def forma(pixels):
    """Which pixels are the horse's: those about as red as green as blue."""
    return bytes(abs(r - g) < CINZA and abs(g - b) < CINZA
                 for b, g, r in zip(pixels[0::4], pixels[1::4], pixels[2::4]))


def borda_esquerda(formas):
    """The leftmost column of the horse in any of its shapes."""
    largura = COLUNAS_DA_VAQUEIRA[1]
    return min(i % largura for f in formas for i, dela in enumerate(f) if dela)


def ler_vaqueira(x, janela):
    return forma(x.faixa(janela, *FAIXA_DA_VAQUEIRA, *COLUNAS_DA_VAQUEIRA))


def olhar(x, janela):
    comeco = time.monotonic()
    vistas = set()
    while time.monotonic() - comeco < OLHADA_S:
        vistas.add(ler_vaqueira(x, janela))
    return vistas


def parada(x, janela, prazo=10):
    """The pictures of the cowgirl's rows while she stands: looks until one look gives none new.
    The looks before that one may hold the last of a ride gliding to its end, one pixel from
    where she stands; a press that moves her a pixel would look like one of them. So only that
    look is kept."""
    limite = time.monotonic() + prazo
    vistas = set()
    while time.monotonic() < limite:
        novas = olhar(x, janela)
        if vistas and novas <= vistas:
            return novas
        vistas = novas
    raise RuntimeError("the cowgirl never stood still")


def atrasos_da_tecla(jogo, ate=None):
    """From a ride key going down at `jogo`'s X server to the first picture in its window in
    which the cowgirl's rows show none of her shapes at rest, VEZES times (right, then back
    left): the rows are read back to back while the key is held. For each, in ms: the press sent
    to the answer of the read that saw the move; the same to that read's request; the press's
    own round trip; the time since the read before, which had not seen it. Also the cost of
    one read alone (GetImage, request to answer), which the first figure holds more than the
    second."""
    jogo.esperar(jogo.riders_na_largada, 10, "largada")
    x = ServidorX(jogo.servidor.display)
    janela = int(jogo.janela)
    teclas = [x.codigo_da_tecla("d"), x.codigo_da_tecla("a")]
    medidas = []
    try:
        for vez in range(VEZES):
            if ate is not None and time.monotonic() > ate:
                break
            paradas = parada(x, janela)
            # She cannot ride back past her start: right from there, else back left.
            borda = borda_esquerda(paradas)
            largada = borda if vez == 0 else largada
            codigo = teclas[1] if borda > largada + 2 else teclas[0]
            # Looks take the same time each round and would press at the same moment of the
            # 60 ms tick every time: a random wait spreads the presses over the tick as a player's are.
            time.sleep(random.uniform(0, PERIODO_DO_PASSO_S))
            antes, depois = x.tecla(codigo, True)
            pedido = depois
            try:
                while True:
                    anterior, pedido = pedido, time.monotonic()
                    if ler_vaqueira(x, janela) not in paradas:
                        visto = time.monotonic()
                        break
                    if pedido - antes > 2:
                        raise RuntimeError("the cowgirl did not move within 2 s of press %d (key %d)" % (vez, codigo))
            finally:
                x.tecla(codigo, False)
            medidas.append(((visto - antes) * 1000, (pedido - antes) * 1000, (depois - antes) * 1000,
                            (pedido - anterior) * 1000))
        if len(medidas) < MENOS_VEZES:
            raise RuntimeError("only %d presses timed before the stage's track ran out" % len(medidas))
        custo = []
        for _ in range(50):
            comeco = time.monotonic()
            x.faixa(janela, *FAIXA_DA_VAQUEIRA, *COLUNAS_DA_VAQUEIRA)
            custo.append((time.monotonic() - comeco) * 1000)
    finally:
        x.fechar()
    return medidas, custo


class Medida(unittest.TestCase):
    def runTest(self):
        pass


def medir():
    teste = Medida()
    linhas = []
    with Anfitriao(teste, argumentos=["--host", "--port", str(porta_livre())]) as sozinho:
        sozinho.comecar_partida()
        inicio = time.monotonic()
        cpu_sozinho = cpu_da_partida(sozinho, 10)
        # The same key at the host's own window, for the figure above to be read against.
        locais, _ = atrasos_da_tecla(sozinho, inicio + FIM_DAS_PRESSOES_S)
    # The yardstick: the same with a picture a 60 ms tick, as the game first drew its stages.
    with Anfitriao(teste, argumentos=["--host", "--port", str(porta_livre())],
                   configuracao="[video]\nsmooth = no\n") as classico:
        classico.comecar_partida()
        classicos, _ = atrasos_da_tecla(classico, time.monotonic() + FIM_DAS_PRESSOES_S)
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
                inicio = time.monotonic()
                # The same seconds of the stage as the host alone was measured in, the track
                # scrolling: by the end of the presses the stage may be over and its screen still.
                antes_do_remoto = cpu(convidado.processo)
                bytes_antes = rede.bytes_do_anfitriao
                cpu_com_remoto = cpu_da_partida(anfitriao, 10)
                cpu_do_remoto = (cpu(convidado.processo) - antes_do_remoto) / 10
                partida = (rede.bytes_do_anfitriao - bytes_antes) * 8 / 1000 / 10
                medidas, custo = atrasos_da_tecla(convidado, inicio + FIM_DAS_PRESSOES_S)
    linhas.append(("sent by the host, menu standing still (kbit/s)", parado, LIMITE_PARADO_KBIT))
    linhas.append(("sent by the host, during a match (kbit/s)", partida, LIMITE_PARTIDA_KBIT))
    razao = cpu_com_remoto / cpu_sozinho if cpu_sozinho else float("inf")
    linhas.append(("host CPU in a match, with a remote / alone", razao, LIMITE_CPU))
    # The remote only shows and plays what it is sent: it may cost at most what the host does.
    linhas.append(("remote CPU in a match / the host's beside it", cpu_do_remoto / cpu_com_remoto
                   if cpu_com_remoto else float("inf"), 1.0))
    falhou = False
    for nome, valor, limite in linhas:
        marca = "ok" if valor <= limite else "OVER"
        falhou |= valor > limite
        print("%-50s %10.2f   (budget %g) %s" % (nome, valor, limite, marca))
    # The picture with the moved cowgirl was in the window before the screenshot that saw it
    # answered, and after the one before it was asked for: the figure held to the budget is
    # the press to the request of the screenshot that saw it, the screenshot's own cost apart.
    ate_o_pedido = [m[1] for m in medidas]
    ate_a_resposta = [m[0] for m in medidas]
    idas = [m[2] for m in medidas]
    intervalos = [m[3] for m in medidas]
    linhas_do_atraso = [
        ("key at the remote to its rider moving, median (ms)", statistics.median(ate_o_pedido), LIMITE_ATRASO_MS),
        ("key at the remote to its rider moving, max (ms)", max(ate_o_pedido), LIMITE_ATRASO_MS),
    ]
    for nome, valor, limite in linhas_do_atraso:
        marca = "ok" if valor <= limite else "OVER"
        falhou |= valor > limite
        print("%-50s %10.2f   (budget %g) %s" % (nome, valor, limite, marca))
    print("%-50s %10.2f   (max %.2f; %d presses)" % ("  same, to the screenshot's answer, median (ms)",
                                                      statistics.median(ate_a_resposta), max(ate_a_resposta),
                                                      len(medidas)))
    print("%-50s %10.2f   (max %.2f)" % ("  the screenshot's own cost, median (ms)", statistics.median(custo),
                                         max(custo)))
    print("%-50s %10.2f   (max %.2f)" % ("  the press's own round trip, median (ms)",
                                         statistics.median(idas), max(idas)))
    print("%-50s %10.2f   (max %.2f)" % ("  between two reads of her rows, median (ms)", statistics.median(intervalos),
                                         max(intervalos)))
    locais = [m[1] for m in locais]
    print("%-50s %10.2f   (max %.2f; %d presses)" % ("key at the host to its rider moving, median (ms)",
                                                      statistics.median(locais), max(locais), len(locais)))
    classicos = [m[1] for m in classicos]
    print("%-50s %10.2f   (max %.2f; %d presses)" % ("  same with smooth = no, median (ms)",
                                                      statistics.median(classicos), max(classicos), len(classicos)))
    print("%-50s %10.2f" % ("host CPU alone in a match (s per s)", cpu_sozinho))
    print("%-50s %10.2f" % ("host CPU with a remote in a match (s per s)", cpu_com_remoto))
    print("%-50s %10.2f" % ("remote CPU in that match (s per s)", cpu_do_remoto))
    return 1 if falhou else 0


if __name__ == "__main__":
    sys.exit(medir())
