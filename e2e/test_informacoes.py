"""A player always knows what is happening: the stage's own line, results that say how the
stage ended, and a way back from the screens before a match."""

import os
import time
import unittest

from harness import Jogo, ler_letreiro

# A stage lasts 126 logic ticks of 200 ms.
DURACAO_DO_ESTAGIO = 25.2
# The track bar: its left end, width and rows, and the colours of its parts.
BARRA_X, BARRA_LARGURA, BARRA_Y = 196, 300, 8
ACIMA_DA_BARRA = BARRA_Y - 2
POSTE = (250, 248, 236)
ZONA = (250, 206, 70)
# The first stage's zone comes in at the screen's right edge once the track has
# scrolled 1844 - 640 of its 1890 pixels, and stays to the end.
ZONA_NA_BARRA = (BARRA_X + (1844 - 640) * BARRA_LARGURA // 1890, BARRA_X + BARRA_LARGURA)
BRANCO_DO_QUADRO = (250, 248, 236)
CAIXA_DO_VAQUEIRO = (20, 244, 290, 21)


def colunas_da_cor(tela, y, cor, de=BARRA_X - 4, ate=BARRA_X + BARRA_LARGURA + 4):
    return [x for x in range(de, ate) if tela.pixel(x, y) == cor]


def poste_da_barra(tela):
    """The x of the white post that marks how far the track has scrolled, or None."""
    colunas = colunas_da_cor(tela, BARRA_Y - 3, POSTE)
    return colunas[0] if len(colunas) == 1 else None


class LinhaDoEstagio(unittest.TestCase):

    def test_placar_estagio_e_barra_com_a_zona_desde_o_comeco(self):
        with Jogo(self) as jogo:
            jogo.comecar_partida()
            jogo.esperar(lambda tela: poste_da_barra(tela) is not None, 5, "linha-do-estagio")
            tela = jogo.ultima_tela
            self.assertEqual(jogo.ler_placar(tela), 0)
            self.assertEqual(jogo.ler_estagio(tela), "STAGE 1")
            self.assertEqual(ler_letreiro(tela, (0, 0, 60, 22), (208, 204, 196)), "SCORE")
            # The zone stands over the bar from the first frame, where it will come.
            zona = colunas_da_cor(tela, ACIMA_DA_BARRA, ZONA)
            self.assertTrue(zona, "no zone on the bar; screen %s" % jogo.guardar_tela("sem-zona"))
            self.assertLessEqual(abs(zona[0] - ZONA_NA_BARRA[0]), 2, zona)
            self.assertLessEqual(abs(zona[-1] - ZONA_NA_BARRA[1]), 3, zona)
            self.assertEqual(len(zona), zona[-1] - zona[0] + 1, "the zone is in one piece")
            comeco = poste_da_barra(tela)
            self.assertLessEqual(comeco - BARRA_X, 10, "the post starts at the bar's left end")
            # The post goes along with the track.
            jogo.esperar(lambda tela: (poste_da_barra(tela) or 0) >= comeco + 20, 10, "poste-andou")
            tela = jogo.ultima_tela
            rolagem = jogo.ler_rolagem(tela, "background.bmp")
            if rolagem is not None:
                self.assertLessEqual(abs(poste_da_barra(tela) - BARRA_X - rolagem * BARRA_LARGURA // 1890), 2)
            jogo.guardar_tela("linha-do-estagio")
            jogo.apertar("q")
            self.assertEqual(jogo.esperar_fim(), 0)


class ResultadosQueDizemAVerdade(unittest.TestCase):

    def test_derrubada_cedo_perde_dizendo_que_foi_fora_da_zona(self):
        with Jogo(self) as jogo:
            jogo.comecar_partida()
            # The cowboy rides down until the animal blocks him, then rides at it and topples it
            # long before the zone comes.
            jogo.segurar("Down")
            time.sleep(1.5)
            jogo.soltar()
            jogo.segurar("Down", "Right", "KP_Home")
            time.sleep(0.6)
            jogo.soltar()
            jogo.esperar_resultado(1, venceu=False, prazo=DURACAO_DO_ESTAGIO + 20)
            titulo, linhas = jogo.palavras_do_resultado(jogo.ultima_tela, 1, venceu=False)
            jogo.guardar_tela("derrubada-fora-da-zona")
            self.assertEqual(linhas, ["Toppled outside the ZONE."])
            jogo.apertar("q")
            self.assertEqual(jogo.esperar_fim(), 0)

    def test_vitoria_mostra_o_placar_e_enter_o_dobra(self):
        with Jogo(self, argumentos=["--computer", "cowboy"]) as jogo:
            jogo.esperar_menu(1, prazo=60)
            jogo.apertar("Return")
            jogo.esperar(lambda tela: ler_letreiro(tela, CAIXA_DO_VAQUEIRO, BRANCO_DO_QUADRO) == "THE COMPUTER",
                         10, "instrucoes")
            jogo.apertar("Return")
            estagio = jogo.tela_cheia("telaPrimeiroEstagio.bmp")
            jogo.confirmar_ate(estagio, lambda tela: jogo.ler_placar(tela) is not None, "partida")
            # The person rides the cowgirl into the animal and scores; the computer topples it in the zone.
            jogo.segurar("c", "d")
            time.sleep(1.5)
            jogo.soltar("d")
            jogo.segurar("Up")
            time.sleep(1.0)
            jogo.soltar("Up")
            jogo.esperar_resultado(1, venceu=True, prazo=DURACAO_DO_ESTAGIO + 20)
            jogo.soltar()
            titulo, linhas = jogo.palavras_do_resultado(jogo.ultima_tela, 1, venceu=True)
            jogo.guardar_tela("vitoria-com-placar")
            self.assertEqual(titulo, "STAGE 1 WON!")
            self.assertEqual(len(linhas), 1, linhas)
            prefixo, _, dobro = linhas[0].partition(": Enter doubles it to ")
            self.assertTrue(prefixo.startswith("Score "), linhas)
            pontos = int(prefixo[len("Score "):])
            self.assertGreater(pontos, 0)
            self.assertEqual(int(dobro), 2 * pontos)
            jogo.confirmar_ate(lambda tela: jogo.resultado(tela, 1, venceu=True),
                               lambda tela: jogo.ler_estagio(tela) == "STAGE 2", "segundo-estagio")
            self.assertEqual(jogo.ler_placar(jogo.ultima_tela), 2 * pontos)
            jogo.guardar_tela("placar-dobrado")
            jogo.apertar("q")
            self.assertEqual(jogo.esperar_fim(), 0)


class UmCaminhoDeVolta(unittest.TestCase):

    def esc_volta_ao_menu(self, jogo, telas_antes):
        jogo.esperar_menu(1, prazo=60)
        jogo.apertar("Return")
        jogo.esperar_tela_cheia("instrucoes2.bmp")
        if telas_antes > 0:
            estagio = jogo.tela_cheia("telaPrimeiroEstagio.bmp")
            jogo.confirmar_ate(jogo.tela_cheia("instrucoes2.bmp"), lambda tela: estagio.diferencas(tela)[0] == 0,
                               "telaPrimeiroEstagio.bmp")
        jogo.apertar("Escape")
        jogo.esperar_menu(1, prazo=10)

    def test_esc_nas_instrucoes_e_no_titulo_do_estagio_volta_ao_menu_sem_partida(self):
        with Jogo(self, recordes="1200\n845\n", contagem="2") as jogo:
            antes = {nome: os.stat(os.path.join(jogo.pasta, nome)).st_mtime_ns for nome in jogo.arquivos()}
            self.esc_volta_ao_menu(jogo, 0)
            self.esc_volta_ao_menu(jogo, 1)
            # No match began: nothing printed, the score files as they were.
            self.assertTrue(jogo.rodando())
            self.assertEqual(jogo.saida(), "")
            self.assertEqual(jogo.arquivo("recordes.txt"), "1200\n845\n")
            self.assertEqual(jogo.arquivo("temp2.txt"), "2")
            self.assertEqual(jogo.arquivos(), ["recordes.txt", "temp2.txt"])
            depois = {nome: os.stat(os.path.join(jogo.pasta, nome)).st_mtime_ns for nome in jogo.arquivos()}
            self.assertEqual(antes, depois)
            # And Play still plays.
            jogo.comecar_partida(prazo_do_menu=10)
            jogo.apertar("q")
            self.assertEqual(jogo.esperar_fim(), 0)


if __name__ == "__main__":
    unittest.main()
