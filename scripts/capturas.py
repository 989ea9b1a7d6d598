#!/usr/bin/env python3
"""Takes the README's pictures from the real game under Xvfb: the menu, and a match
with both riders after the cow and the cowgirl scoring. Run it again after the art
changes; it writes small indexed PNGs.

Usage: python3 scripts/capturas.py [build folder] [output folder]
       (defaults: build and docs, relative to the repository)
"""

import os
import struct
import sys
import time
import zlib

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(RAIZ, "e2e"))

# How long the riders chase before the picture: the cowboy has drawn clear of
# the cow, the cowgirl beside it has a score, and the track has moved on.
PERSEGUICAO = 1.0


def salvar_png_indexado(imagem, caminho):
    """A PNG with a palette, as small as zlib makes it; the game's pictures use far
    fewer than 256 colours, so nothing is lost."""
    largura, altura, rgb = imagem.largura, imagem.altura, imagem.rgb
    cores = {}
    linhas = bytearray()
    for y in range(altura):
        linhas.append(0)
        for x in range(largura):
            i = (y * largura + x) * 3
            cor = bytes(rgb[i:i + 3])
            if cor not in cores:
                if len(cores) == 256:
                    raise ValueError("more than 256 colours on screen: %s" % caminho)
                cores[cor] = len(cores)
            linhas.append(cores[cor])

    def bloco(tipo, dados):
        corpo = tipo + dados
        return struct.pack(">I", len(dados)) + corpo + struct.pack(">I", zlib.crc32(corpo) & 0xFFFFFFFF)

    with open(caminho, "wb") as arquivo:
        arquivo.write(b"\x89PNG\r\n\x1a\n")
        arquivo.write(bloco(b"IHDR", struct.pack(">IIBBBBB", largura, altura, 8, 3, 0, 0, 0)))
        arquivo.write(bloco(b"PLTE", b"".join(cores)))
        arquivo.write(bloco(b"IDAT", zlib.compress(bytes(linhas), 9)))
        arquivo.write(bloco(b"IEND", b""))
    print("%s: %d x %d, %d colours, %d bytes" % (os.path.relpath(caminho, RAIZ), largura, altura, len(cores),
                                                 os.path.getsize(caminho)))


def main():
    construcao = os.path.join(RAIZ, sys.argv[1] if len(sys.argv) > 1 else "build")
    destino = os.path.join(RAIZ, sys.argv[2] if len(sys.argv) > 2 else "docs")
    os.environ.setdefault("BRELUMO_BIN", os.path.join(construcao, "brelumo"))
    os.environ.setdefault("BRELUMO_ASSETS", os.path.join(construcao, "assets"))
    from harness import Jogo

    os.makedirs(destino, exist_ok=True)
    with Jogo(None, com_som=False, argumentos=["--mute"]) as jogo:
        jogo.esperar_menu(1, prazo=60)
        salvar_png_indexado(jogo.ultima_tela, os.path.join(destino, "menu.png"))

        jogo.comecar_partida()
        # The cowboy gallops right along his lane; the cowgirl keeps up with the
        # cow, her score key held.
        jogo.segurar("Right", "d", "c")
        time.sleep(PERSEGUICAO)
        tela = jogo.esperar(lambda t: (jogo.ler_placar(t) or 0) > 0 and t, 10, "a cowgirl that scored")
        jogo.soltar()
        salvar_png_indexado(tela, os.path.join(destino, "partida.png"))
        jogo.apertar("q")
        jogo.esperar_fim()


if __name__ == "__main__":
    main()
