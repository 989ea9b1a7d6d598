"""Keys from the settings file, played through the keyboard."""

import os
import shutil
import tempfile
import time
import unittest

import test_partida as partida
from harness import ALTURA, ANIMAL, LARGURA, VAQUEIRA, VAQUEIRO, Composicao, Jogo, esperar_ate, figura

# The rows of the instruction picture that name the confirm key ("Press Enter").
FAIXA_DO_TITULO = (0, 426, LARGURA, ALTURA - 426)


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
            # Enter confirms no more: the menu stays as it was.
            jogo.apertar("Return")
            time.sleep(1.0)
            self.assertEqual(jogo.menu_na_entrada(jogo.tela()), 1, "Enter still confirms")

            jogo.apertar("space")
            jogo.esperar_composicao(instrucoes(FAIXA_DO_TITULO), 10, "instrucoes-com-espaco")
            # The closing title names Space now instead of Enter.
            _, y, _, altura = FAIXA_DO_TITULO
            self.assertTrue(any(jogo.ultima_tela.linha(linha) != figura("instrucoes2.bmp").linha(linha)
                                for linha in range(y, y + altura)), "the title still reads as the picture's")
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
            jogo.apertar("Escape", duracao=partida.TOQUE_LONGO)
            jogo.esperar_resultado(1, venceu=True, prazo=5)
            jogo.apertar("Return", duracao=partida.TOQUE_LONGO)
            jogo.esperar(lambda tela: jogo.riders_na_largada(tela, 2), 5, "largada-estagio-2")

            # The cowboy rides down until the animal blocks him, 32 px from it.
            partida.Partida.segurar(jogo, 1.5, "Down")
            jogo.esperar(lambda tela: jogo.mostra_cena(tela, [(VAQUEIRO[:3], 20, 290), (ANIMAL[2][:2], 50, 300),
                                                              (VAQUEIRA, 20, 340)]), 3, "vaqueiro-junto-do-boi")
            rolagem = partida.Partida.esperar_rolagem(jogo, partida.ROLAGEM_PARA_DERRUBAR,
                                                      prazo=partida.DURACAO_DO_ESTAGIO)
            self.assertLessEqual(rolagem, partida.ULTIMA_ROLAGEM_VALIDA,
                                 "the track was seen too late to topple in time")
            jogo.segurar("Down", "Right", "Control_R")
            time.sleep(0.6)
            jogo.soltar()
            jogo.guardar_tela("derrubada-com-ctrl-na-rolagem-%s" % rolagem)
            jogo.esperar_resultado(2, venceu=True, prazo=10)


if __name__ == "__main__":
    unittest.main()
