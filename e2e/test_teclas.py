"""Keys from the settings file, played through the keyboard."""

import os
import shutil
import tempfile
import unittest

import test_partida as partida
from harness import ALTURA, LARGURA, Composicao, Jogo, esperar_ate, figura, ler_letreiro

# The rows of the instruction picture that name the confirm key ("Press Enter"), and the
# gold of its letters.
FAIXA_DO_TITULO = (0, 426, LARGURA, ALTURA - 426)
OURO = (250, 206, 70)


def instrucoes(*esquecidos):
    """The instruction picture, leaving out the rectangles the game may write keys over."""
    composicao = Composicao().desenhar(figura("instrucoes2.bmp"), 0, 0)
    for retangulo in esquecidos:
        composicao.esquecer(*retangulo)
    return composicao


class Teclas(unittest.TestCase):

    def arquivo_de_configuracao(self, texto):
        """A settings file outside the game's scratch home, to be named with --config."""
        pasta = tempfile.mkdtemp(prefix="brelumo-teclas-")
        self.addCleanup(shutil.rmtree, pasta, True)
        caminho = os.path.join(pasta, "teclas.ini")
        with open(caminho, "w") as arquivo:
            arquivo.write(texto)
        return caminho

    def test_confirmar_no_espaco_leva_do_menu_as_instrucoes_com_espaco(self):
        caminho = self.arquivo_de_configuracao("# Space confirms\n[control]\nconfirm = SPACE\n")
        with Jogo(self, argumentos=["--config", caminho]) as jogo:
            jogo.esperar_menu(1, prazo=60)
            # Enter confirms no more: after it the menu still answers the arrows, and shows
            # nothing else on the way.
            jogo.apertar("Return")
            jogo.mover_marcador("Right", 1, 2)
            jogo.mover_marcador("Left", 2, 1)

            jogo.apertar("space")
            jogo.esperar_composicao(instrucoes(FAIXA_DO_TITULO), 10, "instrucoes-com-espaco")
            # The closing title names Space now instead of Enter.
            jogo.conferir(lambda tela: ler_letreiro(tela, FAIXA_DO_TITULO, OURO) == "Press Space",
                          "the title reading Press Space")
            jogo.apertar("space")
            jogo.esperar_tela_cheia("telaPrimeiroEstagio.bmp")
            self.assertEqual(jogo.erros(), "")

    def test_entrada_errada_da_uma_linha_e_o_padrao_vale(self):
        with Jogo(self, configuracao="[control]\nconfirm = SPCAE\n") as jogo:
            arquivo = os.path.join(jogo.casa, ".config", "brelumo", "brelumo.ini")
            jogo.esperar_menu(1, prazo=60)
            linhas = esperar_ate(lambda: jogo.erros().splitlines(), 5, "the line on standard error")
            self.assertEqual(len(linhas), 1, jogo.erros())
            self.assertIn(arquivo, linhas[0])
            self.assertIn("[control] confirm", linhas[0])
            self.assertIn("SPCAE", linhas[0])

            # Enter, the default, confirms; with every key at its default the picture is untouched.
            jogo.apertar("Return")
            jogo.esperar_tela_cheia("instrucoes2.bmp")
            jogo.apertar("Return")
            jogo.esperar_tela_cheia("telaPrimeiroEstagio.bmp")
            self.assertEqual(len(jogo.erros().splitlines()), 1, jogo.erros())

    def test_ctrl_direito_derruba_e_vence_o_estagio(self):
        """A keyboard without a keypad wins a stage: Right Ctrl topples by default."""
        with Jogo(self) as jogo:
            jogo.comecar_partida()
            jogo.apertar("Escape")
            jogo.esperar_resultado(1, venceu=True, prazo=5)
            jogo.apertar("Return")
            jogo.esperar(lambda tela: jogo.riders_na_largada(tela, 2), 5, "largada-estagio-2")
            partida.Partida.derrubar_na_zona(jogo, "Control_R")


if __name__ == "__main__":
    unittest.main()
