"""The game installed into a prefix and started from anywhere, as a player who installed it would."""

import os
import shutil
import subprocess
import tempfile
import unittest

from harness import Jogo, binario_do_jogo


def instalar(prefixo):
    """Installs the build that holds BRELUMO_BIN into `prefixo`."""
    construcao = os.path.dirname(binario_do_jogo())
    subprocess.run(["cmake", "--install", construcao, "--prefix", prefixo], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=120)


class JogoInstalado(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.raiz = tempfile.mkdtemp(prefix="brelumo-instalado-")
        cls.prefixo = os.path.join(cls.raiz, "prefixo")
        instalar(cls.prefixo)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.raiz, ignore_errors=True)

    def casa_com_recordes(self, recordes, contagem):
        """A scratch HOME whose data folder holds these score files."""
        casa = tempfile.mkdtemp(prefix="casa-", dir=self.raiz)
        pasta = os.path.join(casa, ".local", "share", "brelumo")
        os.makedirs(pasta)
        for nome, texto in (("recordes.txt", recordes), ("temp2.txt", contagem)):
            with open(os.path.join(pasta, nome), "w") as arquivo:
                arquivo.write(texto)
        return casa

    def test_ajuda_e_versao_sem_tela(self):
        binario = os.path.join(self.prefixo, "bin", "brelumo")
        ambiente = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
        for argumento, status in (("--help", 0), ("--version", 0), ("--nada", 2)):
            with self.subTest(argumento=argumento):
                feito = subprocess.run([binario, argumento], env=ambiente, cwd=self.raiz, capture_output=True,
                                       text=True, timeout=20)
                self.assertEqual(feito.returncode, status, feito.stderr)
        versao = subprocess.run([binario, "--version"], env=ambiente, capture_output=True, text=True, timeout=20)
        self.assertRegex(versao.stdout, r"^brelumo \d+\.\d+\.\d+\n$")

    def test_instalado_acha_as_figuras_e_os_recordes_do_jogador_sem_escrever_onde_comeca(self):
        casa = self.casa_com_recordes("1200\n845\n90\n", "3")
        binario = os.path.join(self.prefixo, "bin", "brelumo")
        with Jogo(self, binario=binario, com_figuras=False, ambiente={"HOME": casa}) as jogo:
            jogo.escolher_no_menu(2, prazo=60)
            jogo.apertar("Return")
            jogo.esperar_composicao(jogo.quadro_de_recordes(["1200", "845", "90"]), 10, "quadro-do-jogador")
            jogo.apertar("q")
            jogo.esperar_menu(1)
            self.assertEqual(jogo.arquivos(), [], "the game wrote into the folder it was started from")
            self.assertEqual(jogo.erros(), "")

    def test_menu_avulso_na_pasta_de_onde_comeca_nao_impede_o_jogo(self):
        # A folder (or the HOME the menu entry starts in) holding one stray menu picture.
        casa = tempfile.mkdtemp(prefix="casa-", dir=self.raiz)
        with Jogo(self, binario=os.path.join(self.prefixo, "bin", "brelumo"), com_figuras=False,
                  figuras_avulsas=["menu.bmp"], ambiente={"HOME": casa}) as jogo:
            jogo.escolher_no_menu(2, prazo=60)
            jogo.apertar("Return")
            jogo.esperar_composicao(jogo.quadro_de_recordes([]), 10, "quadro-vazio")
            self.assertEqual(jogo.erros(), "")

    def test_prefixo_movido_inteiro_ainda_joga(self):
        movido = os.path.join(self.raiz, "outro", "lugar")
        os.makedirs(os.path.dirname(movido))
        shutil.copytree(self.prefixo, movido, symlinks=True)
        casa = tempfile.mkdtemp(prefix="casa-", dir=self.raiz)
        with Jogo(self, binario=os.path.join(movido, "bin", "brelumo"), com_figuras=False,
                  ambiente={"HOME": casa}) as jogo:
            jogo.esperar_menu(1, prazo=60)
            self.assertEqual(jogo.arquivos(), [])
        # A player's first game makes the data folder, for the player alone.
        self.assertEqual(os.stat(os.path.join(casa, ".local", "share", "brelumo")).st_mode & 0o777, 0o700)
        # Without its pictures beside it, the moved game says where it looked.
        shutil.rmtree(os.path.join(movido, "share", "brelumo"))
        with Jogo(self, binario=os.path.join(movido, "bin", "brelumo"), com_figuras=False, com_tela=False,
                  ambiente={"HOME": casa, "DISPLAY": ":0"}) as jogo:
            self.assertEqual(jogo.esperar_fim(), 1)
            self.assertIn("the game's pictures are in none of these folders", jogo.erros())
            self.assertIn(os.path.join(movido, "bin", "..", "share", "brelumo"), jogo.erros())


if __name__ == "__main__":
    unittest.main()
