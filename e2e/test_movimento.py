"""A running stage as the eye sees it: a new picture every display refresh, the track
gliding a pixel or two a picture; with smooth = no, one picture a 60 ms tick as ever."""

import time
import unittest

from harness import Jogo, LARGURA
from protocolo_x import LeitorDePixels

# Rows only the track reaches (every character stands at y 240 or below it), across the
# hills, trees and houses where each column differs, and the animal's place at the start,
# where its gallop changes its picture every tick.
LINHAS_DA_PISTA = (222, 234)
ANIMAL = (50, 330, 130, 2)
SEGUNDOS = 3.0


def deslocamento(antes, depois, linhas):
    """How far the track moved left between two reads of its rows (RGBX pixels, `linhas`
    rows of the window's width): the shift, 0 to 30 px, under which the most pixels of every
    row agree; None if under none do nearly all."""
    melhor, acertos = None, 0
    colunas = LARGURA - 30
    for s in range(0, 31):
        iguais = 0
        for k in range(linhas):
            base = k * LARGURA * 4
            iguais += sum(1 for i in range(colunas)
                          if depois[base + i * 4:base + i * 4 + 3] == antes[base + (i + s) * 4:base + (i + s) * 4 + 3])
        if iguais > acertos:
            melhor, acertos = s, iguais
    return melhor if acertos >= colunas * linhas * 0.95 else None


class MovimentoTest(unittest.TestCase):

    def observar(self, jogo, retangulo, segundos=SEGUNDOS):
        """Reads one rectangle of the window as fast as the server answers for `segundos`;
        returns each distinct picture of it seen, in order. One read is one request, so no
        picture seen is half of one and half of the next."""
        leitor = LeitorDePixels(jogo.servidor.display, int(jogo.janela))
        try:
            vistos = []
            fim = time.monotonic() + segundos
            while time.monotonic() < fim:
                lido = leitor.ler(*retangulo)
                if not vistos or vistos[-1] != lido:
                    vistos.append(lido)
        finally:
            leitor.fechar()
        return vistos

    def passos_da_pista(self, jogo):
        """The track's step between each two pictures seen of its rows (read as one rectangle)."""
        de, ate = LINHAS_DA_PISTA
        vistos = self.observar(jogo, (0, de, LARGURA, ate - de + 1))
        passos = []
        for antes, depois in zip(vistos, vistos[1:]):
            s = deslocamento(antes, depois, ate - de + 1)
            self.assertIsNotNone(s, "the track changed into something that is not itself moved")
            passos.append(s)
        return passos

    def comecar(self, jogo):
        jogo.comecar_partida()
        # The stage's first tick has drawn; what follows is the running stage.
        time.sleep(0.3)

    def test_estagio_mostra_um_quadro_por_atualizacao_e_a_pista_desliza(self):
        with Jogo(self) as jogo:
            self.comecar(jogo)
            passos = self.passos_da_pista(jogo)
            jogo.guardar_tela("estagio-suave")
            self.assertGreaterEqual(len(passos) / SEGUNDOS, 50, "distinct pictures a second")
            self.assertLessEqual(max(passos), 3, "the track's largest step between two pictures")
            self.assertGreater(min(passos), 0, "a picture of the track that did not move")
            # 75 px a second, every picture a part of it.
            self.assertGreater(sum(passos), 75 * SEGUNDOS * 0.9)

    def test_sem_suavidade_um_quadro_a_cada_tick(self):
        with Jogo(self, configuracao="[video]\nsmooth = no\n") as jogo:
            self.comecar(jogo)
            # The animal's gallop changes its picture on every tick's picture.
            por_segundo = len(self.observar(jogo, ANIMAL)) / SEGUNDOS
            self.assertGreaterEqual(por_segundo, 15.5)
            self.assertLessEqual(por_segundo, 17.5)
            # The track stands, then jumps a whole logic tick's 15 px.
            self.assertEqual(set(self.passos_da_pista(jogo)), {15})


if __name__ == "__main__":
    unittest.main()
