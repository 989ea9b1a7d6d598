"""The high-score board, reached from the menu's second entry."""

import os
import unittest

from harness import Jogo


class QuadroDeRecordes(unittest.TestCase):

    def mostrar_quadro(self, jogo, pontos):
        jogo.escolher_no_menu(2, prazo=60)
        jogo.apertar("Return")
        jogo.esperar_composicao(jogo.quadro_de_recordes(pontos), 10, "quadro-" + "_".join(pontos))
        jogo.apertar("q")
        jogo.esperar_menu(1)

    def test_quadro_desenha_cada_algarismo_no_seu_lugar_e_q_volta_ao_menu(self):
        with Jogo(self, recordes="1200\n845\n90\n", contagem="3") as jogo:
            self.mostrar_quadro(jogo, ["1200", "845", "90"])
            # The board is read anew every time it is shown.
            jogo.escrever("recordes.txt", "9999\n0\n-40\n")
            jogo.escrever("temp2.txt", "3")
            self.mostrar_quadro(jogo, ["9999", "0", "-40"])
            self.assertEqual(jogo.arquivo("recordes.txt"), "9999\n0\n-40\n")
            self.assertEqual(jogo.arquivo("temp2.txt"), "3")
            self.assertIsNone(jogo.arquivo("temp.txt"))

    def test_esc_e_enter_saem_do_quadro_como_q(self):
        with Jogo(self, recordes="1200\n845\n", contagem="2") as jogo:
            for tecla in ("Escape", "Return"):
                jogo.escolher_no_menu(2, prazo=60)
                jogo.apertar("Return")
                jogo.esperar_composicao(jogo.quadro_de_recordes(["1200", "845"]), 10, "quadro-antes-de-" + tecla)
                jogo.apertar(tecla)
                jogo.esperar_menu(1)
            self.assertEqual(jogo.arquivo("recordes.txt"), "1200\n845\n")

    def test_sem_arquivo_de_contagem_o_quadro_mostra_a_lista(self):
        with Jogo(self, recordes="500\n") as jogo:
            self.mostrar_quadro(jogo, ["500"])
            self.assertEqual(jogo.arquivos(), ["recordes.txt"])

    def test_lista_ligada_mostra_cada_pontuacao_dela_com_a_contagem_da_pasta_curta(self):
        """Two folders link one list; the other folder recorded last, so the count beside
        this folder's link is behind the list."""
        with Jogo(self, contagem="2") as jogo:
            outra = os.path.join(jogo.raiz, "outra")
            os.mkdir(outra)
            with open(os.path.join(outra, "recordes.txt"), "w") as arquivo:
                arquivo.write("1200\n845\n90\n-40\n")
            os.symlink(os.path.join(outra, "recordes.txt"), os.path.join(jogo.pasta, "recordes.txt"))
            self.mostrar_quadro(jogo, ["1200", "845", "90", "-40"])
            self.assertEqual(jogo.arquivo("temp2.txt"), "2")

    def test_botao_de_fechar_no_quadro_encerra_com_status_0_sem_mexer_nos_recordes(self):
        with Jogo(self, recordes="1200\n845\n", contagem="2") as jogo:
            jogo.escolher_no_menu(2, prazo=60)
            jogo.apertar("Return")
            jogo.esperar_composicao(jogo.quadro_de_recordes(["1200", "845"]), 10, "quadro")
            jogo.fechar_janela()
            self.assertEqual(jogo.esperar_fim(), 0)
            self.assertEqual(jogo.saida(), "")
            self.assertEqual(jogo.erros(), "")
            self.assertEqual(jogo.arquivo("recordes.txt"), "1200\n845\n")
            self.assertEqual(jogo.arquivo("temp2.txt"), "2")
            self.assertEqual(jogo.arquivos(), ["recordes.txt", "temp2.txt"])


if __name__ == "__main__":
    unittest.main()
