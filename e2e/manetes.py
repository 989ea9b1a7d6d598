"""Gamepads for the end-to-end tests, through a stand-in for the kernel's joystick devices.

    with Manetes() as manetes:
        pad = manetes.ligar(0)                        # /dev/input/js0 appears
        with Jogo(self, ambiente=manetes.ambiente()) as jogo:
            pad.apertar(BOTAO_A)                      # the records the kernel would send
            pad.eixo(EIXO_X, ESQUERDA)
            pad.desligar()                            # pulled out

The game runs with the stand-in library (e2e/manete_falsa.c, built beside the game;
BRELUMO_MANETE_FALSA names it) preloaded: its opening of /dev/input/jsN connects to
the Unix socket jsN of a scratch folder, where each pad here listens. Every
connection first gets the kernel's start-up records for every button and axis,
then every change as it happens.
"""

import fcntl
import os
import shutil
import socket
import struct
import tempfile
import termios
import threading
import time

# struct js_event: time (ms), value, type, number.
FORMATO = "<IhBB"
JS_EVENT_BUTTON = 0x01
JS_EVENT_AXIS = 0x02
JS_EVENT_INIT = 0x80

# An Xbox-style pad: the kernel's order of its buttons and axes.
BOTAO_A, BOTAO_B, BOTAO_X, BOTAO_Y, BOTAO_LB, BOTAO_RB, BOTAO_BACK, BOTAO_START = range(8)
BOTOES = 11
# Left stick x and y, left trigger, right stick x and y, right trigger, d-pad x and y.
EIXO_X, EIXO_Y, GATILHO_E, EIXO_RX, EIXO_RY, GATILHO_D, DPAD_X, DPAD_Y = range(8)
EIXOS = 8
MAXIMO = 32767
# A trigger at rest stands at one end of its travel.
EM_REPOUSO = {GATILHO_E: -MAXIMO, GATILHO_D: -MAXIMO}


def biblioteca():
    caminho = os.environ.get("BRELUMO_MANETE_FALSA")
    return os.path.abspath(caminho) if caminho else None


class Manete:
    """One pad, plugged in while its socket listens."""

    def __init__(self, pasta, numero, nome, eixos=EIXOS):
        self.caminho = os.path.join(pasta, "js%d" % numero)
        self.nome = nome
        self.botoes = [0] * BOTOES
        self.eixos = [EM_REPOUSO.get(e, 0) if eixos == EIXOS else 0 for e in range(eixos)]
        self.conexoes = []
        self.trava = threading.Lock()
        with open(self.caminho + ".txt", "w") as arquivo:
            arquivo.write("%d %d %s\n" % (eixos, BOTOES, nome))
        self.escuta = self._escutar(self.caminho)
        self.ligada = True

    def _escutar(self, caminho):
        escuta = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        escuta.bind(caminho)
        escuta.listen(8)
        threading.Thread(target=self._aceitar, args=(escuta,), daemon=True).start()
        return escuta

    @staticmethod
    def _registro(tipo, numero, valor):
        return struct.pack(FORMATO, int(time.monotonic() * 1000) & 0xFFFFFFFF, valor, tipo, numero)

    def _aceitar(self, escuta):
        while True:
            try:
                conexao, _ = escuta.accept()
            except OSError:
                return
            with self.trava:
                inicio = b"".join(
                    [self._registro(JS_EVENT_INIT | JS_EVENT_BUTTON, b, v) for b, v in enumerate(self.botoes)] +
                    [self._registro(JS_EVENT_INIT | JS_EVENT_AXIS, e, v) for e, v in enumerate(self.eixos)])
                try:
                    conexao.sendall(inicio)
                    self.conexoes.append(conexao)
                except OSError:
                    conexao.close()

    def _enviar(self, registro):
        with self.trava:
            for conexao in list(self.conexoes):
                try:
                    conexao.sendall(registro)
                except OSError:
                    # The game let go of this device (a --keys look, or a new installation).
                    self.conexoes.remove(conexao)
                    conexao.close()

    def apertar(self, botao):
        self.botoes[botao] = 1
        self._enviar(self._registro(JS_EVENT_BUTTON, botao, 1))

    def soltar(self, botao):
        self.botoes[botao] = 0
        self._enviar(self._registro(JS_EVENT_BUTTON, botao, 0))

    def tocar(self, botao, duracao):
        self.apertar(botao)
        time.sleep(duracao)
        self.soltar(botao)

    def eixo(self, numero, valor):
        self.eixos[numero] = valor
        self._enviar(self._registro(JS_EVENT_AXIS, numero, valor))

    def esperar_lido(self, prazo=10):
        """Returns once the game has read every record sent to it on each device it holds open
        (what a stream socket still holds for its reader), so the next change cannot reach it in
        the same look as the last: a release and a press read together are no press."""
        limite = time.monotonic() + prazo
        while True:
            with self.trava:
                nao_lidos = sum(self._nao_lidos(conexao) for conexao in self.conexoes)
            if nao_lidos == 0:
                return
            if time.monotonic() > limite:
                raise AssertionError("the game left %d bytes of the pad unread for %.0f s" % (nao_lidos, prazo))
            time.sleep(0.01)

    @staticmethod
    def _nao_lidos(conexao):
        try:
            return struct.unpack("i", fcntl.ioctl(conexao.fileno(), termios.TIOCOUTQ, struct.pack("i", 0)))[0]
        except OSError:
            return 0

    def centrar(self):
        for numero in range(len(self.eixos)):
            self.eixo(numero, EM_REPOUSO.get(numero, 0) if len(self.eixos) == EIXOS else 0)

    def religar(self):
        """Pulled out and plugged back faster than the game looks: what the game had open ends,
        and a new device node stands at the same path (the path itself never goes away)."""
        novo = self.caminho + ".novo"
        escuta = self._escutar(novo)
        with self.trava:
            self.escuta.close()
            for conexao in self.conexoes:
                conexao.close()
            self.conexoes = []
        os.rename(novo, self.caminho)
        self.escuta = escuta

    def desligar(self):
        """Pulled out: the device node goes and reading it ends."""
        if not self.ligada:
            return
        self.ligada = False
        os.unlink(self.caminho)
        self.escuta.close()
        with self.trava:
            for conexao in self.conexoes:
                conexao.close()
            self.conexoes = []


class Manetes:
    """The scratch folder of the stand-in devices, and the pads plugged in there."""

    def __enter__(self):
        # A socket's path must be short: the folder goes under /tmp.
        self.pasta = tempfile.mkdtemp(prefix="brelumo-js-", dir="/tmp")
        self.pads = {}
        return self

    def __exit__(self, *_):
        for pad in self.pads.values():
            pad.desligar()
        shutil.rmtree(self.pasta, ignore_errors=True)
        return False

    def ligar(self, numero, nome="Brelumo stand-in pad", eixos=EIXOS):
        self.pads[numero] = Manete(self.pasta, numero, nome, eixos)
        return self.pads[numero]

    def ambiente(self):
        return {"LD_PRELOAD": biblioteca(), "BRELUMO_MANETES_FALSAS": self.pasta}
