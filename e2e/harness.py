"""Runs the real game in its own X server and plays it through the keyboard.

    with Jogo(self) as jogo:              # Xvfb, scratch folder, the game, its window
        jogo.esperar_menu(1)              # waits for what must be on screen
        jogo.apertar("Right")             # holds a key for a moment, as a player would
        jogo.esperar_fim()                # exit status, or minus the signal number

The game runs in a scratch folder holding every picture of BRELUMO_ASSETS; its
standard output and error, its exit status and the files it leaves there are all
kept for the test. Screenshots of each step, and of the screen at any failure,
are written to the folder that `pasta_das_capturas()` names.

To run them by hand from the source folder, after a build in build/:
    BRELUMO_BIN=build/brelumo BRELUMO_ASSETS=build/assets python3 -m unittest discover -s e2e -v
"""

import array
import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time

from glifos import GLIFOS_DA_FONTE
from imagens import Composicao, Imagem, diferencas_da_figura, ler_bmp, ler_xwd, posicoes_da_janela
from protocolo_x import ler_pixels, pedir_fechamento

LARGURA, ALTURA = 640, 480
# Top-left corners of the menu marker for entries 1, 2 and 3.
MARCADOR = {1: (93, 380), 2: (322, 380), 3: (551, 380)}
# A player's tap. The game counts every press once, however short or long, on the
# screen it was made on; tests press as a player does.
TOQUE = 0.1
# Older names of a tap, from when tests had to fit presses between the game's ticks.
TOQUE_CURTO = TOQUE_DE_PAUSA = TOQUE
# Longer than one menu tick (60 ms) and shorter than an arrow's repeat (0.4 s held):
# a marker that one press moved too far has moved on by then.
MAIS_QUE_UM_TICK_DO_MENU = 0.2
# How long screenshots of an enlarged window may keep catching it between two strips of
# an update (the intro updates it without a pause).
PRAZO_DOS_BLOCOS_INTEIROS = 10.0

# Right of every character in these tests (they stay left of x 250), below the
# stage's line and clear of the pause panel's rows.
COLUNAS_DA_PISTA = (250, LARGURA)
LINHAS_DA_PISTA = [y for y in range(24, ALTURA) if not 166 <= y < 316]
ANIMAL = {1: ["malhada.bmp"] + ["malhada%d.bmp" % k for k in range(2, 10)],
          2: ["bandido.bmp"] + ["bandido%d.bmp" % k for k in range(2, 10)]}
VAQUEIRA = ["vaqueira.bmp", "vaqueira2.bmp", "vaqueira3.bmp"]
VAQUEIRO = ["vaqueiro.bmp", "vaqueiro2.bmp", "vaqueiro3.bmp", "vaqueiro4.bmp", "vaqueiro5.bmp", "vaqueiro6.bmp"]
ALGARISMO = {"0": "zero.bmp", "1": "um.bmp", "-": "menos.bmp"}
ALGARISMO.update({str(d): "%d.bmp" % d for d in range(2, 10)})
# The pause panel's title in gold, inside the panel's frame (x, y, width, height).
COR_DA_PAUSA = (250, 206, 70)
PAUSA = (153, 173, 334, 50)
# The stage's line across the top: the score in white right of its label, the stage in gold
# at the right (x, y, width, height).
COR_DO_PLACAR = (250, 248, 236)
PLACAR = (62, 0, 130, 22)
COR_DO_ESTAGIO = (250, 206, 70)
ESTAGIO = (500, 0, 140, 22)
# The struck speaker's corner (x, y, width, height): the game keeps it there over every
# screen while M has the sound off.
MARCA_DO_SILENCIO = (610, 452, 24, 22)
# The board's new row: its band between the frame's columns, and where "NEW!" stands.
DESTAQUE_X = (12, 298)
NOVO_X = 200
COR_DO_DESTAQUE = (250, 206, 70)
# The library's built-in 8 x 8 font, as far as the score and the pause text need it.
GLIFOS = {
    "-": ("........", "........", "........", ".######.", "........", "........", "........", "........"),
    "0": (".#####..", "##..###.", "##.####.", "####.##.", "###..##.", "##...##.", ".#####..", "........"),
    "1": ("..##....", ".###....", "..##....", "..##....", "..##....", "..##....", "######..", "........"),
    "2": (".####...", "##..##..", "....##..", "..###...", ".##.....", "##..##..", "######..", "........"),
    "3": (".####...", "##..##..", "....##..", "..###...", "....##..", "##..##..", ".####...", "........"),
    "4": ("...###..", "..####..", ".##.##..", "##..##..", "#######.", "....##..", "...####.", "........"),
    "5": ("######..", "##......", "#####...", "....##..", "....##..", "##..##..", ".####...", "........"),
    "6": ("..###...", ".##.....", "##......", "#####...", "##..##..", "##..##..", ".####...", "........"),
    "7": ("######..", "##..##..", "....##..", "...##...", "..##....", "..##....", "..##....", "........"),
    "8": (".####...", "##..##..", "##..##..", ".####...", "##..##..", "##..##..", ".####...", "........"),
    "9": (".####...", "##..##..", "##..##..", ".#####..", "....##..", "...##...", ".###....", "........"),
    "P": ("######..", ".##..##.", ".##..##.", ".#####..", ".##.....", ".##.....", "####....", "........"),
    "A": ("..##....", ".####...", "##..##..", "##..##..", "######..", "##..##..", "##..##..", "........"),
    "U": ("##..##..", "##..##..", "##..##..", "##..##..", "##..##..", "##..##..", "######..", "........"),
    "S": (".#####..", "##...##.", "###.....", ".####...", "....###.", "##...##.", ".#####..", "........"),
    "E": ("#######.", ".##...#.", ".##.#...", ".####...", ".##.#...", ".##...#.", "#######.", "........"),
    "D": ("#####...", ".##.##..", ".##..##.", ".##..##.", ".##..##.", ".##.##..", "#####...", "........"),
    "M": ("##...##.", "###.###.", "#######.", "#######.", "##.#.##.", "##...##.", "##...##.", "........"),
    "O": ("..###...", ".##.##..", "##...##.", "##...##.", "##...##.", ".##.##..", "..###...", "........"),
    "L": ("####....", ".##.....", ".##.....", ".##.....", ".##...#.", ".##..##.", "#######.", "........"),
    "F": ("#######.", ".##...#.", ".##.#...", ".####...", ".##.#...", ".##.....", "####....", "........"),
    "I": (".####...", "..##....", "..##....", "..##....", "..##....", "..##....", ".####...", "........"),
    "B": ("######..", ".##..##.", ".##..##.", ".#####..", ".##..##.", ".##..##.", "######..", "........"),
    "R": ("######..", ".##..##.", ".##..##.", ".#####..", ".##.##..", ".##..##.", "###..##.", "........"),
    "N": ("##...##.", "###..##.", "####.##.", "##.####.", "##..###.", "##...##.", "##...##.", "........"),
    "Y": ("##..##..", "##..##..", "##..##..", ".####...", "..##....", "..##....", ".####...", "........"),
    "K": ("###..##.", ".##..##.", ".##.##..", ".####...", ".##.##..", ".##..##.", "###..##.", "........"),
    "H": ("##..##..", "##..##..", "##..##..", "######..", "##..##..", "##..##..", "##..##..", "........"),
    "T": ("######..", "#.##.#..", "..##....", "..##....", "..##....", "..##....", ".####...", "........"),
    "C": ("..####..", ".##..##.", "##......", "##......", "##......", ".##..##.", "..####..", "........"),
    "r": ("........", "........", "##.###..", ".###.##.", ".##...#.", ".##.....", "####....", "........"),
    "e": ("........", "........", ".####...", "##..##..", "######..", "##......", ".####...", "........"),
    "s": ("........", "........", ".#####..", "##......", ".###....", "...###..", "#####...", "........"),
    " ": ("........",) * 8,
}
# Every other printable character, for the words screens write.
GLIFOS.update({c: glifo for c, glifo in GLIFOS_DA_FONTE.items() if c not in GLIFOS})
# Result screens by (stage, won): the picture, its animation frames and where they stand.
# Where the game writes a result screen's words over its picture (x, y, width, height), by
# stage and outcome: the title (gold) and the lines under it (white). They say how the
# stage ended, so the picture's check leaves them out and they are read apart.
PALAVRAS_DO_RESULTADO = {
    (1, True): {"titulo": (0, 30, 640, 60), "linhas": (0, 118, 640, 36)},
    (2, True): {"titulo": (0, 14, 640, 128), "linhas": (76, 148, 488, 90)},
    (1, False): {"linhas": (200, 190, 440, 30)},
    (2, False): {"linhas": (0, 190, 640, 30)},
}
# The first line's top and how many lines the lines' area holds, 24 px apart.
LINHAS_DO_RESULTADO = {(1, True): (120, 1), (2, True): (156, 3), (1, False): (192, 1), (2, False): (192, 1)}
COR_DO_TITULO_DO_RESULTADO = (250, 206, 70)
COR_DAS_LINHAS_DO_RESULTADO = (250, 248, 236)
RESULTADOS = {
    (1, True): ("telaParaSegundoEstagio(fundoPreto).bmp", ["touro.bmp"] + ["touro%d.bmp" % k for k in range(2, 8)],
                (405, 260)),
    (1, False): ("ZerouBoi.bmp", ["vaquinha%d.bmp" % k for k in range(1, 5)], (50, 160)),
    (2, True): ("telaValeuBoiSegundoEstagio.bmp", [], None),
    (2, False): ("ZerouBoiStage2.bmp", [], None),
}


def binario_do_jogo():
    caminho = os.environ.get("BRELUMO_BIN")
    if not caminho:
        raise RuntimeError("BRELUMO_BIN must name the built game")
    return os.path.abspath(caminho)


def pasta_das_figuras():
    caminho = os.environ.get("BRELUMO_ASSETS")
    if not caminho:
        raise RuntimeError("BRELUMO_ASSETS must name the folder of the game's pictures")
    return os.path.abspath(caminho)


def pasta_das_capturas():
    """Where screenshots go: BRELUMO_E2E_SHOTS, else e2e-shots beside the game."""
    caminho = os.environ.get("BRELUMO_E2E_SHOTS")
    if not caminho:
        caminho = os.path.join(os.path.dirname(binario_do_jogo()), "e2e-shots")
    os.makedirs(caminho, exist_ok=True)
    return caminho


_PR_SET_PDEATHSIG = 1


def _morrer_com_o_teste():
    """Run in each child before it starts: if the test runner is killed (a time-out),
    the game and its X server go with it instead of lingering."""
    ctypes.CDLL(None, use_errno=True).prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


_figuras = {}


def figura(nome):
    """One of the game's pictures, read once per test run."""
    if nome not in _figuras:
        _figuras[nome] = ler_bmp(os.path.join(pasta_das_figuras(), nome))
    return _figuras[nome]


# A paused match dims its picture: each colour channel to a quarter plus an eighth of
# itself, each rounded down.
ESCURECIMENTO_DA_PAUSA = bytes((c >> 2) + (c >> 3) for c in range(256))


def escurecida(cor):
    """A colour as a pause shows it."""
    return tuple(ESCURECIMENTO_DA_PAUSA[c] for c in cor)


def figura_escurecida(nome):
    """One of the game's pictures as a pause shows it."""
    chave = ("escurecida", nome)
    if chave not in _figuras:
        original = figura(nome)
        _figuras[chave] = Imagem(original.largura, original.altura, original.rgb.translate(ESCURECIMENTO_DA_PAUSA))
    return _figuras[chave]


_composicoes = {}


def composicao_guardada(chave, fazer):
    """Builds an expected screen once per test run: drawing one in Python takes a while."""
    if chave not in _composicoes:
        _composicoes[chave] = fazer()
    return _composicoes[chave]


def ler_texto(tela, posicao, cor, celulas=8):
    """Text written in the library's 8 x 8 font at `posicao` in colour `cor`, read up to
    the first blank cell; None when a cell holds a character not in GLIFOS."""
    texto = ""
    for celula in range(celulas):
        x0 = posicao[0] + 8 * celula
        desenho = tuple("".join("#" if tela.pixel(x0 + x, posicao[1] + y) == cor else "." for x in range(8))
                        for y in range(8))
        if "#" not in "".join(desenho):
            break
        caractere = [c for c, glifo in GLIFOS.items() if glifo == desenho]
        if not caractere:
            return None
        texto += caractere[0]
    return texto


def ler_letreiro(tela, retangulo, cor):
    """Words in the library's 8 x 8 font at any whole scale, in colour `cor`, inside `retangulo`
    (x, y, width, height), without the blanks around them. Every pixel of that colour there must
    belong to a glyph of GLIFOS, each glyph pixel an exact block; None when no placement fits."""
    x0, y0, largura, altura = retangulo
    acesos = {(x, y) for y in range(y0, y0 + altura) for x in range(x0, x0 + largura) if tela.pixel(x, y) == cor}
    if not acesos:
        return ""
    esquerda, direita = min(x for x, _ in acesos), max(x for x, _ in acesos)
    topo, base = min(y for _, y in acesos), max(y for _, y in acesos)

    def celula(x, y, escala):
        linhas = []
        for cy in range(8):
            linha = ""
            for cx in range(8):
                bloco = {(x + cx * escala + i, y + cy * escala + j) in acesos
                         for j in range(escala) for i in range(escala)}
                if len(bloco) > 1:
                    return None
                linha += "#" if bloco.pop() else "."
            linhas.append(linha)
        achados = [c for c, glifo in GLIFOS.items() if glifo == tuple(linhas)]
        return achados[0] if achados else None

    # The biggest scale first: enlarged words read at a smaller scale only when
    # every glyph is made of blocks.
    for escala in range(8, 0, -1):
        for dy in range(8):
            y = topo - dy * escala
            if base - topo >= 8 * escala or base >= y + 8 * escala:
                continue
            for dx in range(8):
                caracteres = [celula(x, y, escala) for x in range(esquerda - dx * escala, direita + 1, 8 * escala)]
                if None not in caracteres:
                    return "".join(caracteres).strip()
    return None


# These machines have no sound card: ALSA's default device becomes a WAV file. The plug
# turns the library's unsigned samples into the file's signed ones, so silence is 0.
CAPTURA_DE_SOM = """pcm.!default { type plug; slave { pcm "captura"; format S16_LE; rate 44100; channels 2 } }
pcm.captura { type file; slave.pcm "null"; file "%s"; format "wav" }
"""


def escrever_captura_de_som(casa, arquivo):
    """Writes the ALSA settings of a scratch HOME that capture the game's sound in `arquivo`."""
    with open(os.path.join(casa, ".asoundrc"), "w") as asoundrc:
        asoundrc.write(CAPTURA_DE_SOM % arquivo)


def ler_captura_de_som(arquivo):
    """The samples written so far, left and right in turn; None when there is no file. A game
    still running (or killed) has not set the header's lengths: the data runs to the file's end."""
    try:
        with open(arquivo, "rb") as captura:
            dados = captura.read()
    except OSError:
        return None
    inicio = dados.find(b"data")
    if inicio < 0:
        return []
    return array.array("h", dados[inicio + 8:len(dados) - (len(dados) - inicio - 8) % 4])


class TempoEsgotado(AssertionError):
    pass


def esperar_ate(condicao, prazo, descricao, intervalo=0.1):
    """Polls `condicao` until it returns something true; returns that value."""
    limite = time.monotonic() + prazo
    while True:
        valor = condicao()
        if valor:
            return valor
        if time.monotonic() >= limite:
            raise TempoEsgotado("waited %.1f s for %s" % (prazo, descricao))
        time.sleep(intervalo)


def encerrar(processo):
    """Asks a helper process (an X server, a window manager) to end, and makes sure it did."""
    if processo.poll() is None:
        processo.terminate()
        try:
            processo.wait(5)
        except subprocess.TimeoutExpired:
            processo.kill()
            processo.wait()


class ServidorX:
    """An Xvfb server on a display number it picks itself, with a screen of `tamanho` (width x height)."""

    def __init__(self, pasta, tamanho=(1024, 768)):
        self.log = open(os.path.join(pasta, "xvfb.log"), "wb")
        leitura, escrita = os.pipe()
        try:
            self.processo = subprocess.Popen(
                ["Xvfb", "-displayfd", str(escrita), "-screen", "0", "%dx%dx24" % tamanho, "-nolisten", "tcp",
                 "-noreset"],
                stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT,
                pass_fds=(escrita,), start_new_session=True, preexec_fn=_morrer_com_o_teste)
        finally:
            os.close(escrita)
        try:
            numero = b""
            limite = time.monotonic() + 20
            while not numero.endswith(b"\n"):
                restante = limite - time.monotonic()
                prontos, _, _ = select.select([leitura], [], [], max(0, restante))
                if not prontos:
                    raise RuntimeError("Xvfb did not start within 20 s")
                parte = os.read(leitura, 16)
                if not parte:
                    raise RuntimeError("Xvfb ended at start-up; see %s" % self.log.name)
                numero += parte
        except BaseException:
            self.fechar()
            raise
        finally:
            os.close(leitura)
        self.display = ":" + numero.decode().strip()

    def ambiente(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        return env

    def fechar(self):
        encerrar(self.processo)
        self.log.close()


class Jogo:
    """One run of the game, from start to whatever end the test gives it."""

    classe_da_janela = "Brelumo"

    def __init__(self, teste, recordes=None, contagem=None, com_tela=True, argumentos=(), escala=1,
                 tamanho_da_tela=(1024, 768), binario=None, com_figuras=True, ambiente=None, configuracao=None,
                 figuras_avulsas=(), servidor=None, com_som=True, saida_fechada=False, figuras=None, ver_abertura=False):
        """`argumentos` go to the game's command line; the window is expected `escala` times the
        game's picture, on an X screen of `tamanho_da_tela`. `binario` replaces BRELUMO_BIN;
        without `com_figuras` the game's folder starts empty; `ambiente` adds to (or, with None
        values, removes from) the game's environment. HOME is a scratch folder of the test's own
        and the XDG folders are unset, so no player's settings or scores are read; `configuracao`
        is the text of the settings file the game finds there. `figuras_avulsas` names pictures
        linked into the game's folder even without `com_figuras`. `servidor`, a ServidorX of the
        test's own, saves starting one for each of many short runs; it is left running. With
        `com_som` the ALSA settings of the game's HOME (that scratch one, or the one `ambiente`
        names) send the default sound device to a WAV file (`som_capturado()` reads it); without
        it the game finds no sound device at all. With `saida_fechada` the game's standard output
        is a pipe whose reader is already gone, as in `brelumo | head -n 0`. `figuras` names the
        folder the pictures are linked from, in place of BRELUMO_ASSETS. The intro plays for
        about 11 s: unless `ver_abertura`, a key no action uses skips it as soon as it shows, as a
        player in a hurry does."""
        self.nome = teste.id().split(".", 1)[-1] if teste is not None else "sessao"
        self.recordes = recordes
        self.contagem = contagem
        self.com_tela = com_tela
        self.argumentos = list(argumentos)
        self.escala = escala
        self.tamanho_da_tela = tamanho_da_tela
        self.binario = binario
        self.com_figuras = com_figuras
        self.ambiente_extra = dict(ambiente or {})
        self.configuracao = configuracao
        self.figuras_avulsas = list(figuras_avulsas)
        self.servidor = servidor
        self.servidor_proprio = servidor is None
        self.com_som = com_som
        self.saida_fechada = saida_fechada
        self.figuras = figuras or pasta_das_figuras()
        self.ver_abertura = ver_abertura
        self.processo = None
        self.janela = None
        self.ultima_tela = None
        self.teclas_seguradas = []
        self.passos = 0

    # ---- start and end -------------------------------------------------------

    def __enter__(self):
        self.raiz = tempfile.mkdtemp(prefix="brelumo-e2e-")
        try:
            self.pasta = os.path.join(self.raiz, "jogo")
            os.mkdir(self.pasta)
            self.casa = os.path.join(self.raiz, "casa")
            os.mkdir(self.casa)
            if self.configuracao is not None:
                os.makedirs(os.path.join(self.casa, ".config", "brelumo"))
                with open(os.path.join(self.casa, ".config", "brelumo", "brelumo.ini"), "w") as arquivo:
                    arquivo.write(self.configuracao)
            for nome in os.listdir(self.figuras) if self.com_figuras else self.figuras_avulsas:
                if nome.lower().endswith((".bmp", ".wav")):
                    os.symlink(os.path.join(self.figuras, nome), os.path.join(self.pasta, nome))
            if self.recordes is not None:
                self.escrever("recordes.txt", self.recordes)
            if self.contagem is not None:
                self.escrever("temp2.txt", self.contagem)
            self.figuras_ligadas = {n for n in os.listdir(self.pasta) if os.path.islink(os.path.join(self.pasta, n))}
            self.capturas = os.path.join(pasta_das_capturas(), re.sub(r"[^\w.-]+", "_", self.nome))
            shutil.rmtree(self.capturas, ignore_errors=True)
            os.makedirs(self.capturas)
            env = dict(os.environ)
            if self.com_tela:
                # The intro is over in well under a second: have its pictures ready.
                vazia = Imagem(LARGURA, ALTURA, bytes(LARGURA * ALTURA * 3))
                self.quadro_da_abertura(vazia)
                self.menu_na_entrada(vazia)
                self.tela_cheia("menu.bmp").diferencas(vazia)
                if self.servidor is None:
                    self.servidor = ServidorX(self.raiz, self.tamanho_da_tela)
                env = self.servidor.ambiente()
            else:
                env.pop("DISPLAY", None)
            env["HOME"] = self.casa
            for nome in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "BRELUMO_DATA_DIR"):
                env.pop(nome, None)
            for nome, valor in self.ambiente_extra.items():
                if valor is None:
                    env.pop(nome, None)
                else:
                    env[nome] = valor
            if self.com_som and os.path.isdir(env.get("HOME") or ""):
                escrever_captura_de_som(env["HOME"], os.path.join(self.raiz, "som.wav"))
            self._saida = open(os.path.join(self.raiz, "stdout.txt"), "wb")
            self._erros = open(os.path.join(self.raiz, "stderr.txt"), "wb")
            saida = self._saida
            if self.saida_fechada:
                leitura, saida = os.pipe()
                os.close(leitura)
            try:
                self.processo = subprocess.Popen(
                    [self.binario or binario_do_jogo()] + self.argumentos, cwd=self.pasta, env=env,
                    stdin=subprocess.DEVNULL, stdout=saida, stderr=self._erros, start_new_session=True,
                    preexec_fn=_morrer_com_o_teste)
            finally:
                if saida is not self._saida:
                    os.close(saida)
            if self.com_tela:
                self._achar_janela()
                if not self.ver_abertura and "--join" not in self.argumentos:
                    self._pular_abertura()
        except BaseException:
            self._encerrar(com_falha=True)
            raise
        return self

    def __exit__(self, tipo, valor, rastro):
        self._encerrar(com_falha=tipo is not None)
        return False

    def _encerrar(self, com_falha):
        try:
            if com_falha and self.servidor is not None and self.servidor.processo.poll() is None:
                try:
                    self.guardar_tela("falha")
                except Exception:
                    pass
            if com_falha:
                print("\n[e2e] %s: screenshots in %s; game folder %s" % (
                    self.nome, getattr(self, "capturas", "?"), getattr(self, "raiz", "?")))
                for titulo, texto in (("stdout", self.saida()), ("stderr", self.erros())):
                    if texto:
                        print("[e2e] game %s:\n%s" % (titulo, texto.rstrip()))
        finally:
            if self.processo is not None and self.processo.poll() is None:
                try:
                    os.killpg(self.processo.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                self.processo.wait()
            for arquivo in (getattr(self, "_saida", None), getattr(self, "_erros", None)):
                if arquivo is not None:
                    arquivo.close()
            if self.servidor is not None and self.servidor_proprio:
                self.servidor.fechar()
            if not com_falha and getattr(self, "raiz", None):
                shutil.rmtree(self.raiz, ignore_errors=True)

    def _x(self, *argumentos, checar=True):
        resultado = subprocess.run(argumentos, env=self.servidor.ambiente(), stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, timeout=20)
        if checar and resultado.returncode != 0:
            raise RuntimeError("%s failed: %s" % (" ".join(argumentos), resultado.stderr.decode().strip()))
        return resultado.stdout.decode()

    def _achar_janela(self):
        def procurar():
            if self.processo.poll() is not None:
                raise AssertionError("the game ended before opening its window (status %s)\nstderr: %s" % (
                    self.processo.returncode, self.erros()))
            # The window exists, at another size, from the library's start; it is the
            # game's once the game has set its size and shown it.
            achadas = self._x("xdotool", "search", "--onlyvisible", "--class", self.classe_da_janela,
                              checar=False).split()
            return achadas[0] if achadas else None

        self.janela = esperar_ate(procurar, 20, "the game's window", intervalo=0.02)
        geometria = self._x("xdotool", "getwindowgeometry", "--shell", self.janela)
        valores = dict(linha.split("=", 1) for linha in geometria.split() if "=" in linha)
        self.posicao_janela = (int(valores.get("X", 0)), int(valores.get("Y", 0)))
        x, y = self.posicao_janela
        self.tamanho_janela = (int(valores.get("WIDTH", 0)), int(valores.get("HEIGHT", 0)))
        # Without a window manager, key events go to the window under the pointer.
        self._x("xdotool", "mousemove", str(x + LARGURA // 2), str(y + ALTURA // 2))

    def _pular_abertura(self, prazo=10):
        """Presses Shift once the intro shows; nothing if something else shows first."""
        limite = time.monotonic() + prazo
        while time.monotonic() < limite:
            tela = self.tela()
            if self.menu_na_entrada(tela) is not None:
                return
            if self.quadro_da_abertura(tela):
                self.apertar("Shift_L")
                return
            time.sleep(0.05)

    def fechar_janela(self):
        """Presses the window's close button (what a window manager would send)."""
        pedir_fechamento(self.servidor.display, int(self.janela))

    def esperar_fim(self, prazo=15):
        """Waits for the process to end: its exit status, or minus the signal that ended it."""
        try:
            return self.processo.wait(prazo)
        except subprocess.TimeoutExpired:
            raise TempoEsgotado("the game did not end within %.0f s" % prazo) from None

    def rodando(self):
        return self.processo.poll() is None

    # ---- output and files ----------------------------------------------------

    def saida(self):
        return self._ler(os.path.join(getattr(self, "raiz", ""), "stdout.txt"))

    def erros(self):
        return self._ler(os.path.join(getattr(self, "raiz", ""), "stderr.txt"))

    def estado_do_jogo(self):
        """What a failure message adds when the game stopped answering: whether it runs, what
        each of its threads waits on, and where the pointer (and so the keyboard) is."""
        linhas = []
        if self.processo is None or self.processo.poll() is not None:
            return "the game is not running (status %s)" % (self.processo and self.processo.returncode)
        pasta = "/proc/%d/task" % self.processo.pid
        try:
            tarefas = sorted(os.listdir(pasta))
        except OSError:
            tarefas = []
        for tarefa in tarefas:
            campos = self._ler(os.path.join(pasta, tarefa, "stat")).rsplit(")", 1)[-1].split()
            espera = self._ler(os.path.join(pasta, tarefa, "wchan")) or "-"
            if campos:
                linhas.append("thread %s: state %s, waits in %s, cpu %s ticks" % (
                    tarefa, campos[0], espera, int(campos[11]) + int(campos[12])))
        linhas.append("pointer: %s; the game's window is %s at %s" % (
            self._x("xdotool", "getmouselocation", checar=False).strip(), self.janela, self.posicao_janela))
        return "\n".join(linhas)

    @staticmethod
    def _ler(caminho):
        try:
            with open(caminho, "rb") as arquivo:
                return arquivo.read().decode("utf-8", "replace")
        except OSError:
            return ""

    def som_capturado(self):
        """What the game has sent to the sound device so far, 16-bit samples with left and
        right in turn; None when it opened no device."""
        return ler_captura_de_som(os.path.join(getattr(self, "raiz", ""), "som.wav"))

    def arquivo(self, nome):
        """The text of a file in the game's folder, or None when there is none."""
        caminho = os.path.join(self.pasta, nome)
        return self._ler(caminho) if os.path.exists(caminho) else None

    def escrever(self, nome, texto):
        with open(os.path.join(self.pasta, nome), "w") as arquivo:
            arquivo.write(texto)

    def arquivos(self):
        """Every file in the game's folder besides its pictures, sorted."""
        return sorted(set(os.listdir(self.pasta)) - self.figuras_ligadas)

    def gravacoes(self):
        """The replays the game keeps beside its scores, sorted."""
        pasta = os.path.join(self.pasta, "replays")
        return sorted(os.listdir(pasta)) if os.path.isdir(pasta) else []

    def conferir_gravacao(self, caminho, prazo=30):
        """Runs `brelumo --check-replay` on a replay, from the game's folder, with no display:
        its status, standard output and standard error."""
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        env["HOME"] = self.casa
        for nome in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "BRELUMO_DATA_DIR"):
            env.pop(nome, None)
        feito = subprocess.run([self.binario or binario_do_jogo(), "--check-replay", caminho], cwd=self.pasta,
                               env=env, stdin=subprocess.DEVNULL, capture_output=True, timeout=prazo)
        return feito.returncode, feito.stdout.decode(), feito.stderr.decode()

    # ---- keys ----------------------------------------------------------------

    def segurar(self, *teclas):
        self._x("xdotool", "keydown", "--delay", "0", *teclas)
        self.teclas_seguradas += [t for t in teclas if t not in self.teclas_seguradas]

    def soltar(self, *teclas):
        teclas = teclas or tuple(self.teclas_seguradas)
        if teclas:
            self._x("xdotool", "keyup", "--delay", "0", *teclas)
        self.teclas_seguradas = [t for t in self.teclas_seguradas if t not in teclas]

    def apertar(self, *teclas, duracao=TOQUE):
        """Presses the keys together, holds them `duracao` seconds and lets them go.

        One xdotool run does all three, so starting a process cannot stretch the hold. The
        hold starts once the X server has taken the press (the screen-size query waits for its
        answer): a server that stalls would otherwise deliver press and release together. The
        query asks about the root window alone: a window under the pointer may be gone by
        then (F11 replaces the game's window), and asking about it would end the run before
        the key is let go."""
        self._x("xdotool", "keydown", "--delay", "0", *teclas, "getdisplaygeometry", "sleep", "%.3f" % duracao,
                "keyup", "--delay", "0", *teclas)

    # ---- the screen ----------------------------------------------------------

    def tela(self):
        """A screenshot of the game's window in game coordinates (640 x 480).

        An enlarged window must show every game pixel as an exact block of `escala` x `escala`
        screen pixels; the screenshot is reduced to one pixel a block. The X server may take a
        screenshot between two strips of one window update, which can split a block: such a
        screenshot is taken again, and only blocks that stay split fail the test. At scale 1
        nothing in one screenshot tells a half-updated window apart, so no check rests on a
        single screenshot: `esperar`, `conferir` and `vigiar` take them again."""
        k = self.escala
        limite = time.monotonic() + PRAZO_DOS_BLOCOS_INTEIROS
        while True:
            antes = time.time()
            janela = self._captura(k)
            # When the screen was as this screenshot shows it, in epoch seconds.
            self.instante_da_tela = (antes + time.time()) / 2
            if k == 1:
                self.ultima_tela = janela
                return janela
            reduzida = janela.reduzida(k)
            if reduzida is not None:
                self.ultima_tela = reduzida
                return reduzida
            if time.monotonic() > limite:
                caminho = os.path.join(self.capturas, "blocos-desiguais.png")
                janela.salvar_png(caminho)
                raise AssertionError("the window is not the game's picture enlarged %d times pixel for pixel "
                                     "(for %.0f s of screenshots): %s" % (k, PRAZO_DOS_BLOCOS_INTEIROS, caminho))
            time.sleep(0.05)

    def _captura(self, k):
        """The window's pixels as the screen shows them, `k` times the game's size.

        The window alone is read, straight from the server: while a match floods it with frames,
        `xwd -root` takes several logic ticks, this a fraction of one, so even the credits,
        which scroll by in well under a second, are seen. Nothing covers the window here, so
        its pixels are the screen's; `xwd` remains for a server that keeps other pixels."""
        rgb = ler_pixels(self.servidor.display, int(self.janela), LARGURA * k, ALTURA * k)
        if rgb is not None:
            return Imagem(LARGURA * k, ALTURA * k, rgb)
        dump = subprocess.run(["xwd", "-root", "-silent"], env=self.servidor.ambiente(), stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, timeout=20, check=True).stdout
        x, y = self.posicao_janela
        return ler_xwd(dump).recorte(x, y, LARGURA * k, ALTURA * k)

    def guardar_tela(self, rotulo, tela=None):
        """Saves a screenshot (the last one taken, unless given) as a numbered PNG."""
        tela = tela or self.ultima_tela or self.tela()
        self.passos += 1
        caminho = os.path.join(self.capturas, "%02d-%s.png" % (self.passos, re.sub(r"[^\w.-]+", "_", rotulo)))
        tela.salvar_png(caminho)
        return caminho

    def esperar(self, condicao, prazo, descricao, intervalo=0.1):
        """Polls fresh screenshots until `condicao(tela)` is true; returns its value.

        On time-out the last screenshot is saved and the failure names its path.
        """
        def olhar():
            if self.processo.poll() is not None:
                raise AssertionError("the game ended (status %s) while waiting for %s\nstderr: %s" % (
                    self.processo.returncode, descricao, self.erros()))
            return condicao(self.tela())

        try:
            valor = esperar_ate(olhar, prazo, descricao, intervalo)
        except TempoEsgotado as erro:
            caminho = self.guardar_tela("tempo-esgotado")
            raise TempoEsgotado("%s; last screen: %s" % (erro, caminho)) from None
        self.guardar_tela(descricao)
        return valor

    def esperar_composicao(self, composicao, prazo, descricao):
        return self.esperar(lambda tela: composicao.diferencas(tela)[0] == 0, prazo, descricao)

    def conferir(self, condicao, descricao, prazo=3):
        """A check of what the screen shows now, made on fresh screenshots for a moment so that
        one taken in the middle of a window update cannot fail it."""
        return self.esperar(condicao, prazo, descricao, intervalo=0.05)

    def vigiar(self, errado, pronto, prazo, descricao):
        """A check that something does not happen: fresh screenshots until `pronto(tela)` is true,
        which must prove the game went on running meanwhile; fails at once when `errado(tela)` is
        true, and when `pronto` never is within `prazo` seconds."""
        limite = time.monotonic() + prazo
        while True:
            if self.processo.poll() is not None:
                raise AssertionError("the game ended (status %s) while watching %s" % (
                    self.processo.returncode, descricao))
            tela = self.tela()
            if errado(tela):
                caminho = self.guardar_tela("errado-" + descricao)
                raise AssertionError("%s: screen %s" % (descricao, caminho))
            if pronto(tela):
                self.guardar_tela(descricao)
                return
            if time.monotonic() > limite:
                caminho = self.guardar_tela("sem-prova-" + descricao)
                raise TempoEsgotado("%s: the game showed no sign of running within %.0f s; screen %s" % (
                    descricao, prazo, caminho))
            time.sleep(0.02)

    # ---- what the game's screens look like ----------------------------------

    @staticmethod
    def mostra_figura(tela, nome, x, y):
        diferentes, comparados = diferencas_da_figura(tela, figura(nome), x, y)
        return comparados > 0 and diferentes == 0

    @staticmethod
    def mostra_marca_do_silencio(tela):
        return Jogo.mostra_figura(tela, "mudo.bmp", *MARCA_DO_SILENCIO[:2])

    @staticmethod
    def canto_da_marca_como(tela, nome):
        """True when the mark's corner shows the full-screen picture `nome` there, and no mark."""
        return tela.recorte(*MARCA_DO_SILENCIO).rgb == figura(nome).recorte(*MARCA_DO_SILENCIO).rgb

    def menu_na_entrada(self, tela):
        """The entry whose marker the menu shows, or None when the screen is not the menu."""
        menu = composicao_guardada("menu", lambda: Composicao().desenhar(figura("menu.bmp"), 0, 0).esquecer(
            0, 380, LARGURA, 40).esquecer(*MARCA_DO_SILENCIO))
        if menu.diferencas(tela)[0]:
            return None
        marcadas = [e for e, (x, y) in MARCADOR.items() if self.mostra_figura(tela, "logo.bmp", x, y)]
        return marcadas[0] if len(marcadas) == 1 else None

    def quadro_da_abertura(self, tela):
        """True for a frame of the intro: the intro's backdrop fills at least a quarter
        of the rows (the characters and the sliding menu cover the rest)."""
        fundo = composicao_guardada("abertura", lambda: Composicao(cor_de_fundo=(0, 0, 0)).desenhar(
            figura("backgroundAp.bmp"), 0, 0).imagem())
        iguais = sum(1 for y in range(ALTURA) if tela.linha(y) == fundo.linha(y))
        return iguais >= ALTURA // 4

    def esperar_abertura(self, prazo=60):
        """Waits for a frame of the intro; fails if the menu shows first."""
        def olhar(tela):
            if self.menu_na_entrada(tela) is not None:
                caminho = self.guardar_tela("menu-antes-da-abertura")
                raise AssertionError("the menu showed before any frame of the intro was seen; screen %s" % caminho)
            # The intro ends on the menu picture alone, before the menu draws its marker.
            return self.quadro_da_abertura(tela) or self.tela_cheia("menu.bmp").diferencas(tela)[0] == 0

        self.esperar(olhar, prazo, "abertura", intervalo=0.01)

    def esperar_menu(self, entrada, prazo=20):
        self.esperar(lambda tela: self.menu_na_entrada(tela) == entrada, prazo, "menu-entrada-%d" % entrada)

    def escolher_no_menu(self, entrada, prazo=10):
        """Walks the marker to `entrada` one step at a time, checking every step."""
        atual = self.esperar(self.menu_na_entrada, prazo, "menu")
        while atual != entrada:
            seta, proxima = ("Right", atual % 3 + 1) if (entrada - atual) % 3 == 1 else ("Left", (atual + 1) % 3 + 1)
            self.mover_marcador(seta, atual, proxima)
            atual = proxima

    def mover_marcador(self, seta, de, para, prazo=10, duracao=TOQUE):
        """One tap of an arrow in the menu, as a player makes it: the marker goes from `de` to
        `para`, one entry, and stays there."""
        self.esperar(lambda tela: self.menu_na_entrada(tela) == de, prazo, "menu-entrada-%d" % de)
        self.apertar(seta, duracao=duracao)
        self.esperar(lambda tela: self.menu_na_entrada(tela) == para, prazo, "menu-entrada-%d" % para)
        time.sleep(MAIS_QUE_UM_TICK_DO_MENU)
        self.conferir(lambda tela: self.menu_na_entrada(tela) == para, "menu-ainda-na-entrada-%d" % para)

    def esperar_tela_cheia(self, nome, prazo=10):
        return self.esperar_composicao(self.tela_cheia(nome), prazo, nome)

    def tela_cheia(self, nome):
        """A full-screen picture drawn as a sprite over whatever was there."""
        return composicao_guardada(("cheia", nome), lambda: Composicao().desenhar(figura(nome), 0, 0))

    @staticmethod
    def ler_rolagem(tela, fundo, candidatos=range(0, 1921)):
        """The track's scroll, read off the part of the screen no character reaches in
        these tests, the picture as it is or dimmed by a pause; None when no window of
        `fundo` fits there, or more than one does."""
        for pista in (figura(fundo), figura_escurecida(fundo)):
            achados = posicoes_da_janela(tela, pista, LINHAS_DA_PISTA[::8], COLUNAS_DA_PISTA, candidatos)
            if len(achados) == 1:
                return achados[0]
        return None

    @staticmethod
    def pista(tela):
        """The pixels of that part of the screen, to tell whether the track moved."""
        return b"".join(tela.linha(y, COLUNAS_DA_PISTA[0], COLUNAS_DA_PISTA[1] - COLUNAS_DA_PISTA[0])
                        for y in LINHAS_DA_PISTA)

    # ---- a match ---------------------------------------------------------------

    def comecar_partida(self, prazo_do_menu=60):
        """From the menu on entry 1 through both screens to the first frame of a match.

        Returns the epoch second at which Enter was pressed in the menu (the match's
        start time is taken right after it)."""
        self.esperar_menu(1, prazo_do_menu)
        antes = time.time()
        self.apertar("Return")
        self.esperar_tela_cheia("instrucoes2.bmp")
        estagio = self.tela_cheia("telaPrimeiroEstagio.bmp")
        self.confirmar_ate(self.tela_cheia("instrucoes2.bmp"), lambda tela: estagio.diferencas(tela)[0] == 0,
                           "telaPrimeiroEstagio.bmp")
        self.confirmar_ate(self.tela_cheia("telaPrimeiroEstagio.bmp"), self.riders_na_largada, "largada")
        return antes

    def confirmar_ate(self, tela_que_espera, condicao, descricao, prazo=10, apertar=None):
        """Once `tela_que_espera` stands on the window, presses Enter (or calls `apertar`) once
        and waits until `condicao(tela)` is true. `tela_que_espera` is that screen's picture, or
        a test of a screenshot that tells it stands."""
        ainda_na_tela = tela_que_espera if callable(tela_que_espera) else \
            (lambda tela: tela_que_espera.diferencas(tela)[0] == 0)
        self.esperar(ainda_na_tela, prazo, "antes-de-" + descricao)
        if apertar is None:
            self.apertar("Return")
        else:
            apertar()
        return self.esperar(condicao, prazo, descricao)

    def mostra_cena(self, tela, camadas):
        """True when the characters show as drawn back to front by `camadas`, a list of
        (frame names, x, y): one frame of each, in any combination, fits exactly."""
        def combinacoes(resto):
            if not resto:
                yield ()
                return
            nomes, x, y = resto[0]
            for nome in nomes:
                for depois in combinacoes(resto[1:]):
                    yield ((nome, x, y),) + depois

        for combinacao in combinacoes(list(camadas)):
            def montar(combinacao=combinacao):
                composicao = Composicao()
                for nome, x, y in combinacao:
                    composicao.desenhar(figura(nome), x, y)
                return composicao
            if composicao_guardada(("cena",) + combinacao, montar).diferencas(tela)[0] == 0:
                return True
        return False

    def riders_na_largada(self, tela, estagio=1):
        """The three characters at their start: the cowboy behind, the animal, the cowgirl in front."""
        return self.mostra_cena(tela, [(VAQUEIRO[:3], 20, 240), (ANIMAL[estagio][:2], 50, 300), (VAQUEIRA, 20, 340)])

    def resultado(self, tela, estagio, venceu):
        """True when the screen shows the result screen of that stage and outcome."""
        return self.quadro_do_resultado(tela, estagio, venceu) is not None

    def quadro_do_resultado(self, tela, estagio, venceu):
        """The animation frame the result screen of that stage and outcome shows ("" for a screen
        without animation), or None when the screen is another one."""
        fundo, animacao, posicao = RESULTADOS[(estagio, venceu)]

        def tela_de_resultado(quadro=None, sem_animacao=False):
            composicao = Composicao(cor_de_fundo=(0, 0, 0)).desenhar(figura(fundo), 0, 0)
            for area in PALAVRAS_DO_RESULTADO[(estagio, venceu)].values():
                composicao.esquecer(*area)
            if quadro is not None:
                composicao.desenhar(figura(quadro), *posicao)
            if sem_animacao:
                composicao.esquecer(posicao[0], posicao[1], figura(animacao[0]).largura, figura(animacao[0]).altura)
            return composicao

        if not animacao:
            return "" if composicao_guardada(fundo, tela_de_resultado).diferencas(tela)[0] == 0 else None
        if composicao_guardada((fundo, None), lambda: tela_de_resultado(sem_animacao=True)).diferencas(tela)[0]:
            return None
        for quadro in animacao:
            if composicao_guardada((fundo, quadro), lambda: tela_de_resultado(quadro)).diferencas(tela)[0] == 0:
                return quadro
        return None

    @staticmethod
    def palavras_do_resultado(tela, estagio, venceu):
        """(title, lines) the game wrote over the result screen of that stage and outcome; each
        line of the lines read on its own. The lost screens' title is the picture's own: None."""
        areas = PALAVRAS_DO_RESULTADO[(estagio, venceu)]
        titulo = None
        if "titulo" in areas:
            x, y, largura, altura = areas["titulo"]
            partes = [ler_letreiro(tela, (x, y + k * 60, largura, min(60, altura - k * 60)),
                                   COR_DO_TITULO_DO_RESULTADO) for k in range((altura + 59) // 60)]
            titulo = " ".join(p for p in partes if p)
        x, _, largura, _ = areas["linhas"]
        y, quantas = LINHAS_DO_RESULTADO[(estagio, venceu)]
        linhas = []
        for k in range(quantas):
            texto = ler_letreiro(tela, (x, y + 24 * k, largura, 24), COR_DAS_LINHAS_DO_RESULTADO)
            if texto:
                linhas.append(texto)
        return titulo, linhas

    def esperar_resultado(self, estagio, venceu, prazo):
        nome = "%s-estagio-%d" % ("vitoria" if venceu else "derrota", estagio)
        self.esperar(lambda tela: self.resultado(tela, estagio, venceu), prazo, nome)

    @staticmethod
    def texto_pause(tela):
        """True when the pause panel's title "PAUSED" stands in its colour."""
        return ler_letreiro(tela, PAUSA, COR_DA_PAUSA) == "PAUSED"

    def alternar_pausa(self, pausado_depois, prazo=10, apertar=None):
        """One tap of P (or a call of `apertar`), as a player makes it, pauses the match (or
        resumes it): the pause text shows (or goes)."""
        self.conferir(lambda tela: self.texto_pause(tela) != pausado_depois, "antes-de-%s" % (
            "pausar" if pausado_depois else "retomar"))
        if apertar is None:
            self.apertar("p")
        else:
            apertar()
        try:
            esperar_ate(lambda: self.texto_pause(self.tela()) == pausado_depois, prazo, "the pause to change")
        except TempoEsgotado:
            caminho = self.guardar_tela("pausa-nao-mudou")
            raise AssertionError("the press did not %s the match; screen %s\n%s" % (
                "pause" if pausado_depois else "resume", caminho, self.estado_do_jogo())) from None
        self.guardar_tela("pausado" if pausado_depois else "retomado")

    @staticmethod
    def ler_estagio(tela):
        """The stage's words on its line during a match ("STAGE 1"), or None."""
        return ler_letreiro(tela, ESTAGIO, COR_DO_ESTAGIO) or ler_letreiro(tela, ESTAGIO, escurecida(COR_DO_ESTAGIO))

    @staticmethod
    def ler_placar(tela):
        """The score on the stage's line during a match, or None when it cannot be read."""
        texto = ler_letreiro(tela, PLACAR, COR_DO_PLACAR) or ler_letreiro(tela, PLACAR, escurecida(COR_DO_PLACAR))
        try:
            return int(texto)
        except (TypeError, ValueError):
            return None

    def quadro_de_recordes(self, pontos, nova=None):
        """The board as it must look with these score texts, best first. Row `nova` (the score a
        match just put there) stands out: its band is checked apart, by `destaca_linha`, all
        but its digits."""
        composicao = Composicao().desenhar(figura("recordes.bmp"), 0, 0)
        for linha, texto in enumerate(pontos):
            if linha == nova:
                y = 88 + 27 * linha
                composicao.esquecer(DESTAQUE_X[0], y - 5, DESTAQUE_X[1] - DESTAQUE_X[0] + 1, 27)
            for coluna, caractere in enumerate(texto):
                composicao.desenhar(figura(ALGARISMO[caractere]), 80 + 16 * coluna, 88 + 27 * linha)
        return composicao

    @staticmethod
    def destaca_linha(tela, linha):
        """True when the board's row `linha` stands out as the new one: framed and marked "NEW!"."""
        y = 88 + 27 * linha
        return (ler_letreiro(tela, (NOVO_X - 4, y - 3, DESTAQUE_X[1] - NOVO_X, 22), COR_DO_DESTAQUE) == "NEW!"
                and tela.pixel(DESTAQUE_X[0], y) == COR_DO_DESTAQUE)

    def linha_dos_creditos(self, tela):
        """The row of the credits picture at the top of the screen, or None when the screen shows
        no window of it. The credits scroll without a pause, so a screenshot often catches the
        window between two of their frames: a screen whose rows all come from one or two
        windows of the credits counts, and the top row's window is returned."""
        creditos = figura("creditos.bmp")
        ultima = creditos.altura - ALTURA

        def linhas_por_conteudo():
            indice = {}
            for r in range(creditos.altura):
                indice.setdefault(creditos.linha(r), []).append(r)
            return indice

        indice = composicao_guardada("linhas dos creditos", linhas_por_conteudo)
        janelas = []
        for y in range(0, ALTURA, 20):
            possiveis = {r - y for r in indice.get(tela.linha(y), []) if 0 <= r - y <= ultima}
            if not possiveis:
                return None
            janelas.append(possiveis)
        for primeira in sorted(janelas[0]):
            resto = [possiveis for possiveis in janelas if primeira not in possiveis]
            if not resto or set.intersection(*resto):
                return primeira
        return None
