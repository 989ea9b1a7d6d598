"""Pictures for the end-to-end tests: reading the game's BMP files and X screen
dumps, comparing them pixel by pixel, and writing PNG files a person can look at.

Only the standard library is used, so the tests run wherever Python 3 does.
"""

import struct
import zlib

MAGENTA = (255, 0, 255)
_MAGENTA_BYTES = bytes(MAGENTA)


class Imagem:
    """An RGB picture: `rgb` holds 3 bytes per pixel, rows top to bottom."""

    def __init__(self, largura, altura, rgb):
        if len(rgb) != largura * altura * 3:
            raise ValueError("picture data does not fit %dx%d" % (largura, altura))
        self.largura = largura
        self.altura = altura
        self.rgb = bytes(rgb)

    def pixel(self, x, y):
        i = (y * self.largura + x) * 3
        return tuple(self.rgb[i:i + 3])

    def linha(self, y, x=0, largura=None):
        """The bytes of row y from column x, `largura` pixels long (clipped)."""
        if largura is None:
            largura = self.largura - x
        fim = min(self.largura, x + largura)
        inicio = (y * self.largura + x) * 3
        return self.rgb[inicio:inicio + (fim - x) * 3]

    def recorte(self, x, y, largura, altura):
        largura = min(largura, self.largura - x)
        altura = min(altura, self.altura - y)
        partes = [self.linha(y + j, x, largura) for j in range(altura)]
        return Imagem(largura, altura, b"".join(partes))

    def reduzida(self, k):
        """One pixel of every k x k block, or None when some block is not all one colour."""
        largura, altura = self.largura // k, self.altura // k
        if largura * k != self.largura or altura * k != self.altura:
            return None
        passo = self.largura * 3
        linhas = []
        for j in range(altura):
            linha = self.rgb[j * k * passo:(j * k + 1) * passo]
            for r in range(1, k):
                if self.rgb[(j * k + r) * passo:(j * k + r + 1) * passo] != linha:
                    return None
            pixels = [linha[i * k * 3:i * k * 3 + 3] for i in range(largura)]
            if b"".join(p * k for p in pixels) != linha:
                return None
            linhas.append(b"".join(pixels))
        return Imagem(largura, altura, b"".join(linhas))

    def salvar_png(self, caminho):
        linhas = bytearray()
        passo = self.largura * 3
        for y in range(self.altura):
            linhas.append(0)
            linhas += self.rgb[y * passo:(y + 1) * passo]

        def bloco(tipo, dados):
            corpo = tipo + dados
            return struct.pack(">I", len(dados)) + corpo + struct.pack(">I", zlib.crc32(corpo) & 0xFFFFFFFF)

        cabecalho = struct.pack(">IIBBBBB", self.largura, self.altura, 8, 2, 0, 0, 0)
        with open(caminho, "wb") as arquivo:
            arquivo.write(b"\x89PNG\r\n\x1a\n")
            arquivo.write(bloco(b"IHDR", cabecalho))
            arquivo.write(bloco(b"IDAT", zlib.compress(bytes(linhas), 1)))
            arquivo.write(bloco(b"IEND", b""))


def ler_bmp(caminho):
    """Reads an uncompressed Windows BMP (8, 24 or 32 bits per pixel)."""
    with open(caminho, "rb") as arquivo:
        dados = arquivo.read()
    if dados[:2] != b"BM":
        raise ValueError("%s is not a BMP file" % caminho)
    inicio_pixels = struct.unpack_from("<I", dados, 10)[0]
    tamanho_cabecalho = struct.unpack_from("<I", dados, 14)[0]
    largura, altura, _, bits = struct.unpack_from("<iiHH", dados, 18)
    compressao = struct.unpack_from("<I", dados, 30)[0] if tamanho_cabecalho >= 40 else 0
    if compressao not in (0, 3):
        raise ValueError("%s: compressed BMP files are not read here" % caminho)
    de_baixo_pra_cima = altura > 0
    altura = abs(altura)
    passo = ((largura * bits + 31) // 32) * 4
    paleta = []
    if bits <= 8:
        cores = struct.unpack_from("<I", dados, 46)[0] if tamanho_cabecalho >= 40 else 0
        cores = cores or (1 << bits)
        base = 14 + tamanho_cabecalho
        for k in range(cores):
            b, g, r = dados[base + 4 * k:base + 4 * k + 3]
            paleta.append(bytes((r, g, b)))
    saida = bytearray(largura * altura * 3)
    for linha in range(altura):
        origem = inicio_pixels + linha * passo
        y = altura - 1 - linha if de_baixo_pra_cima else linha
        destino = y * largura * 3
        if bits == 24:
            bruto = dados[origem:origem + largura * 3]
            saida[destino:destino + largura * 3:3] = bruto[2::3]
            saida[destino + 1:destino + largura * 3:3] = bruto[1::3]
            saida[destino + 2:destino + largura * 3:3] = bruto[0::3]
        elif bits == 32:
            bruto = dados[origem:origem + largura * 4]
            saida[destino:destino + largura * 3:3] = bruto[2::4]
            saida[destino + 1:destino + largura * 3:3] = bruto[1::4]
            saida[destino + 2:destino + largura * 3:3] = bruto[0::4]
        elif bits == 8:
            bruto = dados[origem:origem + largura]
            saida[destino:destino + largura * 3] = b"".join(paleta[i] for i in bruto)
        else:
            raise ValueError("%s: %d bits per pixel are not read here" % (caminho, bits))
    return Imagem(largura, altura, saida)


def ler_xwd(dados):
    """Reads the dump written by `xwd` (a 24 or 32 bits per pixel TrueColor screen)."""
    campos = struct.unpack_from(">25I", dados, 0)
    tamanho_cabecalho = campos[0]
    largura, altura = campos[4], campos[5]
    ordem_bytes = campos[7]
    bits = campos[11]
    passo = campos[12]
    mascaras = campos[14:17]
    cores = campos[19]
    inicio = tamanho_cabecalho + cores * 12
    if bits not in (24, 32):
        raise ValueError("screen dumps of %d bits per pixel are not read here" % bits)
    tamanho = bits // 8
    # Where red, green and blue sit inside one pixel, as byte offsets.
    deslocamentos = []
    for mascara in mascaras:
        desvio = (mascara & -mascara).bit_length() - 1
        byte = desvio // 8
        deslocamentos.append(byte if ordem_bytes == 0 else tamanho - 1 - byte)
    saida = bytearray(largura * altura * 3)
    for y in range(altura):
        bruto = dados[inicio + y * passo:inicio + y * passo + largura * tamanho]
        destino = y * largura * 3
        for canal, desvio in enumerate(deslocamentos):
            saida[destino + canal:destino + largura * 3:3] = bruto[desvio::tamanho]
    return Imagem(largura, altura, saida)


class Composicao:
    """What a screen must show: pictures laid out the way the game draws them.

    Pixels nobody drew stay unknown and are not compared, which is how a sprite's
    magenta (transparent) pixels over an unknown backdrop are left out.
    """

    def __init__(self, largura=640, altura=480, cor_de_fundo=None):
        self.largura = largura
        self.altura = altura
        self.rgb = bytearray(largura * altura * 3)
        self.conhecido = bytearray(largura * altura)
        self._trechos = None
        if cor_de_fundo is not None:
            self.rgb[:] = bytes(cor_de_fundo) * (largura * altura)
            self.conhecido[:] = b"\x01" * (largura * altura)

    def _recortar(self, figura, x, y, fx, fy, largura, altura):
        """Clips a rectangle of `figura` (from fx, fy) placed at (x, y) to this frame."""
        if x < 0:
            fx, largura, x = fx - x, largura + x, 0
        if y < 0:
            fy, altura, y = fy - y, altura + y, 0
        largura = min(largura, self.largura - x, figura.largura - fx)
        altura = min(altura, self.altura - y, figura.altura - fy)
        return x, y, fx, fy, largura, altura

    def desenhar(self, figura, x, y):
        """A sprite: every pixel but magenta replaces what lies beneath."""
        self._trechos = None
        x, y, fx, fy, largura, altura = self._recortar(figura, x, y, 0, 0, figura.largura, figura.altura)
        for j in range(altura):
            origem = figura.linha(fy + j, fx, largura)
            base = (y + j) * self.largura + x
            for i in range(largura):
                pixel = origem[3 * i:3 * i + 3]
                if pixel != _MAGENTA_BYTES:
                    self.rgb[3 * (base + i):3 * (base + i) + 3] = pixel
                    self.conhecido[base + i] = 1
        return self

    def esquecer(self, x, y, largura, altura):
        """Marks a rectangle as unknown (something drawn there is checked apart)."""
        self._trechos = None
        for j in range(max(0, y), min(self.altura, y + altura)):
            base = j * self.largura
            inicio = base + max(0, x)
            fim = base + min(self.largura, x + largura)
            if fim > inicio:
                self.conhecido[inicio:fim] = bytes(fim - inicio)
        return self

    def _trechos_conhecidos(self):
        if self._trechos is None:
            trechos = []
            for y in range(self.altura):
                linha = self.conhecido[y * self.largura:(y + 1) * self.largura]
                x = 0
                while x < self.largura:
                    inicio = linha.find(1, x)
                    if inicio < 0:
                        break
                    fim = linha.find(0, inicio)
                    fim = self.largura if fim < 0 else fim
                    trechos.append((y, inicio, fim))
                    x = fim
            self._trechos = trechos
        return self._trechos

    def diferencas(self, tela, dx=0, dy=0):
        """(pixels that differ, pixels compared) against `tela`, this frame at (dx, dy)."""
        diferentes = 0
        comparados = 0
        for y, inicio, fim in self._trechos_conhecidos():
            esperado = self.rgb[3 * (y * self.largura + inicio):3 * (y * self.largura + fim)]
            visto = tela.linha(y + dy, inicio + dx, fim - inicio)
            comparados += fim - inicio
            if esperado != visto:
                for i in range(0, len(visto), 3):
                    if esperado[i:i + 3] != visto[i:i + 3]:
                        diferentes += 1
                diferentes += (len(esperado) - len(visto)) // 3
        return diferentes, comparados

    def imagem(self):
        """The expected picture; unknown pixels are shown as magenta."""
        rgb = bytearray(self.rgb)
        for i, sabido in enumerate(self.conhecido):
            if not sabido:
                rgb[3 * i:3 * i + 3] = _MAGENTA_BYTES
        return Imagem(self.largura, self.altura, rgb)


def diferencas_da_figura(tela, figura, x, y):
    """(differing, compared) non-magenta pixels of a sprite drawn at (x, y)."""
    return Composicao(tela.largura, tela.altura).desenhar(figura, x, y).diferencas(tela)


def posicoes_da_janela(tela, fundo, linhas, colunas, candidatos):
    """The columns x of `fundo` whose window, shown from the screen's left edge, matches
    the screen on every row of `linhas` within the screen columns `colunas` (first, end)."""
    primeira, fim = colunas
    largura = fim - primeira
    vistas = [tela.linha(y, primeira, largura) for y in linhas]
    achados = []
    for x in candidatos:
        if x < 0 or x + fim > fundo.largura:
            continue
        if all(vista == fundo.linha(y, x + primeira, largura) for y, vista in zip(linhas, vistas)):
            achados.append(x)
    return achados
