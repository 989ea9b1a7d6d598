"""Just enough of the X11 wire protocol to press a window's close button.

With no window manager there is no title bar to click; what a window manager
sends when its close button is pressed is a WM_DELETE_WINDOW client message, and
that is what `pedir_fechamento` sends. xdotool of this Debian release cannot.
"""

import socket
import struct

_INTERN_ATOM = 16
_SEND_EVENT = 25
_CLIENT_MESSAGE = 33


def _ler(conexao, quantos):
    dados = b""
    while len(dados) < quantos:
        parte = conexao.recv(quantos - len(dados))
        if not parte:
            raise ConnectionError("the X server closed the connection")
        dados += parte
    return dados


def _abrir(display):
    numero = display.lstrip(":").split(".")[0]
    conexao = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    conexao.settimeout(10)
    conexao.connect("/tmp/.X11-unix/X" + numero)
    # Little-endian, protocol 11.0, no authorisation (Xvfb here runs without any).
    conexao.sendall(struct.pack("<BxHHHHxx", ord("l"), 11, 0, 0, 0))
    cabecalho = _ler(conexao, 8)
    _ler(conexao, struct.unpack_from("<H", cabecalho, 6)[0] * 4)
    if cabecalho[0] != 1:
        conexao.close()
        raise ConnectionError("the X server refused the connection")
    return conexao


def _atomo(conexao, nome):
    nome = nome.encode()
    preenchido = nome + b"\0" * (-len(nome) % 4)
    conexao.sendall(struct.pack("<BBHHxx", _INTERN_ATOM, 0, 2 + len(preenchido) // 4, len(nome)) + preenchido)
    while True:
        resposta = _ler(conexao, 32)
        if resposta[0] == 0:
            raise RuntimeError("the X server refused InternAtom(%s), error %d" % (nome.decode(), resposta[1]))
        if resposta[0] == 1:
            _ler(conexao, struct.unpack_from("<I", resposta, 4)[0] * 4)
            return struct.unpack_from("<I", resposta, 8)[0]
        # Anything else is an event; this connection selected none, but skip it anyway.


def pedir_fechamento(display, janela):
    """Sends the window WM_DELETE_WINDOW, as a window manager's close button does."""
    conexao = _abrir(display)
    try:
        protocolos = _atomo(conexao, "WM_PROTOCOLS")
        apagar = _atomo(conexao, "WM_DELETE_WINDOW")
        evento = struct.pack("<BBHII5I", _CLIENT_MESSAGE, 32, 0, janela, protocolos, apagar, 0, 0, 0, 0)
        conexao.sendall(struct.pack("<BBHII", _SEND_EVENT, 0, 11, janela, 0) + evento)
        # One more round trip: the event has been sent once its answer comes back.
        _atomo(conexao, "WM_DELETE_WINDOW")
    finally:
        conexao.close()


_GET_IMAGE = 73
_Z_PIXMAP = 2


def ler_pixels(display, janela, largura, altura):
    """The window's pixels from (0, 0), `largura` x `altura`, as RGB bytes, asked of the server
    directly (GetImage): no program to start, so many can be taken while a screen lasts. None
    when the server refuses (the window is not mapped) or does not keep them as 32-bit pixels of
    depth 24, which is what Xvfb does here."""
    conexao = _abrir(display)
    try:
        conexao.sendall(struct.pack("<BBHIhhHHI", _GET_IMAGE, _Z_PIXMAP, 5, janela, 0, 0, largura, altura,
                                    0xFFFFFFFF))
        while True:
            resposta = _ler(conexao, 32)
            if resposta[0] == 0:
                # An unmapped window has no pixels to give (BadMatch): the screen is read instead.
                return None
            if resposta[0] == 1:
                break
        dados = _ler(conexao, struct.unpack_from("<I", resposta, 4)[0] * 4)
    finally:
        conexao.close()
    if resposta[1] != 24 or len(dados) != largura * altura * 4:
        return None
    # Little-endian 32-bit pixels: blue, green, red and a spare byte.
    rgb = bytearray(largura * altura * 3)
    rgb[0::3] = dados[2::4]
    rgb[1::3] = dados[1::4]
    rgb[2::3] = dados[0::4]
    return bytes(rgb)


class LeitorDePixels:
    """Reads strips of a window again and again on one open connection, fast enough to see
    every picture a game shows at the display's rate (a few rows cost well under a
    millisecond; the whole window takes several)."""

    def __init__(self, display, janela):
        self.conexao = _abrir(display)
        self.janela = janela

    def ler(self, x, y, largura, altura):
        """The raw 32-bit pixels of that rectangle, or None when the server refuses."""
        self.conexao.sendall(struct.pack("<BBHIhhHHI", _GET_IMAGE, _Z_PIXMAP, 5, self.janela, x, y, largura,
                                         altura, 0xFFFFFFFF))
        while True:
            resposta = _ler(self.conexao, 32)
            if resposta[0] == 0:
                return None
            if resposta[0] == 1:
                break
        return _ler(self.conexao, struct.unpack_from("<I", resposta, 4)[0] * 4)

    def fechar(self):
        self.conexao.close()
