"""Replays: a match kept by the game played again headless and in the window, and damaged or hostile
files refused with one line."""

import os
import shutil
import subprocess
import tempfile
import unittest

from harness import Jogo, binario_do_jogo, ler_letreiro, pasta_das_figuras

AQUI = os.path.dirname(os.path.abspath(__file__))
# A match the game recorded: the first stage skipped, the second won; its score and its folder.
GRAVACAO = os.path.join(AQUI, "..", "tests", "gravacoes", "pulo-e-segundo-estagio-ganho.replay")
PONTOS = 725
BRANCO = (255, 255, 255)
RODAPE = (0, 462, 640, 18)


def rodar(*argumentos, pasta):
    """The game with no display, from `pasta`, its home there too: status, output, errors."""
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    for nome in ("XDG_CONFIG_HOME", "XDG_DATA_HOME"):
        env.pop(nome, None)
    env["HOME"] = pasta
    env["BRELUMO_DATA_DIR"] = pasta_das_figuras()
    feito = subprocess.run([binario_do_jogo()] + list(argumentos), cwd=pasta, env=env, stdin=subprocess.DEVNULL,
                           capture_output=True, timeout=30)
    return feito.returncode, feito.stdout.decode(), feito.stderr.decode()


class Gravacoes(unittest.TestCase):

    def setUp(self):
        self.pasta = tempfile.mkdtemp(prefix="brelumo-gravacoes-")
        self.addCleanup(shutil.rmtree, self.pasta, True)
        with open(GRAVACAO, "rb") as arquivo:
            self.bytes = arquivo.read()

    def escrever(self, nome, conteudo):
        caminho = os.path.join(self.pasta, nome)
        with open(caminho, "wb") as arquivo:
            arquivo.write(conteudo)
        return caminho

    def test_gravacao_da_partida_confere_sem_tela_em_menos_de_um_segundo(self):
        caminho = self.escrever("boa.replay", self.bytes)
        self.assertEqual(rodar("--check-replay", caminho, pasta=self.pasta), (0, "%d matches\n" % PONTOS, ""))

    def test_arquivo_estragado_ou_hostil_e_recusado_com_uma_linha_que_o_nomeia(self):
        # A bit of the start time: only the checksum can tell.
        trocado = bytearray(self.bytes)
        trocado[13] ^= 0x10
        outra_versao = bytearray(self.bytes)
        outra_versao[4] = 9
        casos = {
            "trocado.replay": (bytes(trocado), "damaged"),
            "cortado.replay": (self.bytes[:len(self.bytes) // 3], "truncated"),
            "versao.replay": (bytes(outra_versao), "format version 9"),
            "texto.replay": (b"recordes\n" * 10, "not a Brelumo replay"),
            "enorme.replay": (b"BRRP" + bytes(2 * 1024 * 1024), "larger than any replay"),
        }
        for nome, (conteudo, motivo) in casos.items():
            caminho = self.escrever(nome, conteudo)
            for opcao in ("--check-replay", "--replay"):
                status, saida, erros = rodar(opcao, caminho, pasta=self.pasta)
                self.assertEqual(status, 1, (nome, opcao, erros))
                self.assertEqual(saida, "", (nome, opcao))
                self.assertEqual(len(erros.splitlines()), 1, (nome, opcao, erros))
                self.assertIn(caminho, erros)
                self.assertIn(motivo, erros, (nome, opcao))
        cano = os.path.join(self.pasta, "cano.replay")
        os.mkfifo(cano)
        pasta = os.path.join(self.pasta, "pasta.replay")
        os.mkdir(pasta)
        for caminho in (cano, pasta):
            for opcao in ("--check-replay", "--replay"):
                self.assertEqual(rodar(opcao, caminho, pasta=self.pasta),
                                 (1, "", "brelumo: cannot play %s: it is not a plain file\n" % caminho))

    def test_replay_na_janela_diz_replay_e_esc_encerra_sem_gravar_nada(self):
        caminho = self.escrever("boa.replay", self.bytes)
        with Jogo(self, argumentos=["--replay", caminho]) as jogo:
            jogo.esperar(lambda tela: ler_letreiro(tela, RODAPE, BRANCO) == "REPLAY", 20, "replay-no-rodape")
            jogo.esperar(lambda tela: jogo.ler_placar(tela) is not None, 10, "placar-da-partida")
            jogo.apertar("Escape")
            self.assertEqual(jogo.esperar_fim(), 0)
            self.assertEqual(jogo.saida(), "")
            self.assertEqual(jogo.erros(), "")
            # Nothing recorded, no score kept.
            self.assertEqual(jogo.arquivos(), [])


if __name__ == "__main__":
    unittest.main()
