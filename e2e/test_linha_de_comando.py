"""The command line and the folders the real program is pointed at: options that end at once, the
pictures' folder named by option or variable, and the scores' folder when the data folder cannot be made."""

import os
import subprocess
import tempfile
import unittest

from harness import Jogo, binario_do_jogo, pasta_das_figuras

TECLAS_PADRAO = """player1.up = UP
player1.down = DOWN
player1.left = LEFT
player1.right = RIGHT
player1.topple = 7_PAD RCONTROL
player2.up = W
player2.down = S
player2.left = A
player2.right = D
player2.score = C
control.confirm = ENTER
control.pause = P
control.skip = ESC
control.quit = Q
control.mute = M
riders.cowboy = player
riders.cowgirl = player
fullscreen = F11, ALT+ENTER (always these)
pad1.player = 1 (the cowboy)
pad1.topple = 0
pad1.score = 0
pad1.confirm = 0 7
pad1.pause = 7
pad1.skip = 6
pad1.deadzone = 50
pad2.player = 2 (the cowgirl)
pad2.topple = 0
pad2.score = 0
pad2.confirm = 0 7
pad2.pause = 7
pad2.skip = 6
pad2.deadzone = 50
"""


def rodar(*argumentos, saida=subprocess.PIPE, ambiente=None, pasta_de_trabalho=None):
    """Runs the game without a display, from a scratch folder (or `pasta_de_trabalho`) and a scratch HOME."""
    with tempfile.TemporaryDirectory(prefix="brelumo-linha-") as pasta:
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "BRELUMO_DATA_DIR")}
        env["HOME"] = pasta
        env.update(ambiente or {})
        return subprocess.run([binario_do_jogo()] + list(argumentos), cwd=pasta_de_trabalho or pasta, env=env,
                              stdout=saida, stderr=subprocess.PIPE, text=True, timeout=30)


def uma_linha(teste, texto):
    linhas = texto.splitlines()
    teste.assertEqual(len(linhas), 1, "expected one line: %r" % texto)
    return linhas[0]


class OpcoesQueEncerram(unittest.TestCase):

    def test_help_descreve_cada_opcao(self):
        feito = rodar("--help")
        self.assertEqual(feito.returncode, 0, feito.stderr)
        self.assertTrue(feito.stdout.startswith("Usage: brelumo [OPTION]...\n"), feito.stdout)
        for palavras in ("-h, --help", "--version", "--data-dir DIR", "load the pictures from DIR",
                         "--config FILE", "read the settings from FILE", "--scale N", "(1 to 8)", "--keys",
                         "list the keys in force", "Esc skips a stage", "$XDG_CONFIG_HOME/brelumo/brelumo.ini"):
            self.assertIn(palavras, feito.stdout)
        self.assertEqual(feito.stderr, "")

    def test_keys_lista_as_teclas_em_vigor(self):
        feito = rodar("--keys")
        self.assertEqual((feito.returncode, feito.stdout, feito.stderr), (0, TECLAS_PADRAO, ""))
        with tempfile.NamedTemporaryFile("w", suffix=".ini") as arquivo:
            arquivo.write("[player1]\ntopple = SPACE\n[control]\nconfirm = UP\n")
            arquivo.flush()
            feito = rodar("--keys", "--config", arquivo.name)
        self.assertEqual(feito.returncode, 0)
        self.assertEqual(feito.stdout, TECLAS_PADRAO.replace("topple = 7_PAD RCONTROL", "topple = SPACE"))
        # Player 1's up is read before confirm: that key would leave the menu for good.
        self.assertIn("[control] confirm: UP is also [player1] up", uma_linha(self, feito.stderr))

    def test_keys_com_um_cano_por_configuracao_nao_espera(self):
        # Opened to be read, a pipe no one writes to held the game before anything else, for good.
        with tempfile.TemporaryDirectory(prefix="brelumo-cano-") as pasta:
            cano = os.path.join(pasta, "fifo.ini")
            os.mkfifo(cano)
            feito = rodar("--keys", "--config", cano)
        self.assertEqual((feito.returncode, feito.stdout), (0, TECLAS_PADRAO))
        self.assertIn(cano + ": the whole file: is not a plain file", uma_linha(self, feito.stderr))

    def test_keys_com_latin1_nao_passa_teclas_ao_outro_jogador(self):
        # The library's reader took a Latin-1 letter for the start of a longer character and swallowed
        # the next line with it: [player2] went, and its up landed on player 1.
        with tempfile.NamedTemporaryFile("wb", suffix=".ini") as arquivo:
            arquivo.write("# à esquerda\n[player1]\ntopple = SPACE # é\n[player2]\nup = T\n".encode("latin-1"))
            arquivo.flush()
            feito = rodar("--keys", "--config", arquivo.name)
        self.assertEqual(feito.returncode, 0)
        self.assertEqual(feito.stdout, TECLAS_PADRAO.replace("player2.up = W", "player2.up = T"))
        self.assertIn(": line 3: holds the byte 0xE9", uma_linha(self, feito.stderr))

    def test_saida_que_nao_se_escreve_falha_com_uma_linha(self):
        for opcao in ("--help", "--version", "--keys"):
            with self.subTest(opcao=opcao), open("/dev/full", "w") as cheio:
                feito = rodar(opcao, saida=cheio)
                self.assertEqual(feito.returncode, 1)
                self.assertIn("cannot write", uma_linha(self, feito.stderr))

    def test_linha_de_comando_errada_sai_com_status_2(self):
        for argumentos, motivo in ((["--config="], "--config needs a non-empty FILE"),
                                   (["--data-dir="], "--data-dir needs a non-empty DIR"),
                                   (["--data-dir", ""], "--data-dir needs a non-empty DIR"),
                                   (["--", "--help"], "unexpected argument '--help'")):
            with self.subTest(argumentos=argumentos):
                feito = rodar(*argumentos)
                self.assertEqual(feito.returncode, 2)
                self.assertEqual(uma_linha(self, feito.stderr), "brelumo: %s; try 'brelumo --help'" % motivo)
        # "--" ends the options: what came before still counts.
        feito = rodar("--version", "--")
        self.assertEqual((feito.returncode, feito.stderr), (0, ""))
        self.assertRegex(feito.stdout, r"^brelumo \d+\.\d+\.\d+\n$")


class PastasDoJogo(unittest.TestCase):

    def pasta_sem(self, falta):
        """A folder with every picture of the game but `falta`."""
        pasta = tempfile.mkdtemp(prefix="brelumo-figuras-")
        self.addCleanup(lambda: subprocess.run(["rm", "-rf", pasta]))
        for nome in os.listdir(pasta_das_figuras()):
            if nome.endswith(".bmp") and nome != falta:
                os.symlink(os.path.join(pasta_das_figuras(), nome), os.path.join(pasta, nome))
        return pasta

    def test_data_dir_sem_uma_figura_diz_qual(self):
        for falta in ("touro7.bmp", "menu.bmp"):
            with self.subTest(falta=falta):
                pasta = self.pasta_sem(falta)
                feito = rodar("--data-dir", pasta)
                self.assertEqual(feito.returncode, 1)
                linha = uma_linha(self, feito.stderr)
                self.assertIn("the folder %s given with --data-dir" % pasta, linha)
                self.assertIn("(no \"%s\")" % falta, linha)

    def test_pasta_de_trabalho_sem_uma_figura_diz_qual(self):
        # The game played from its own folder, one picture deleted: no place holds them all, and the
        # player must learn which picture to put back, not only where the game looked.
        pasta = self.pasta_sem("touro7.bmp")
        # Looked at first, the variable's folder holds none: the fullest folder is named, not the first.
        feito = rodar(pasta_de_trabalho=pasta, ambiente={"BRELUMO_DATA_DIR": os.path.join(pasta, "nenhuma")})
        self.assertEqual(feito.returncode, 1)
        linha = uma_linha(self, feito.stderr)
        self.assertIn("the game's pictures are in none of these folders", linha)
        self.assertIn("the working directory (%s), which holds the most of them, lacks \"touro7.bmp\""
                      % os.path.realpath(pasta),
                      linha)

    def test_data_dir_e_brelumo_data_dir_levam_as_figuras_a_um_jogo_que_comeca_longe_delas(self):
        for argumentos, ambiente in ((["--data-dir", pasta_das_figuras()], {}),
                                     ([], {"BRELUMO_DATA_DIR": pasta_das_figuras()})):
            with self.subTest(argumentos=argumentos, ambiente=ambiente), \
                    Jogo(self, argumentos=argumentos, com_figuras=False, ambiente=ambiente) as jogo:
                jogo.esperar_menu(1, prazo=60)
                self.assertEqual(jogo.erros(), "")

    def test_variavel_sem_todas_as_figuras_cede_a_pasta_de_trabalho(self):
        # One stray picture in the variable's folder is not the game's pictures.
        with Jogo(self, ambiente={"BRELUMO_DATA_DIR": self.pasta_sem("touro7.bmp")}) as jogo:
            jogo.esperar_menu(1, prazo=60)
            self.assertEqual(jogo.erros(), "")

    def test_recordes_na_pasta_de_trabalho_quando_a_pasta_de_dados_nao_se_cria(self):
        # HOME is a file: no data folder can be made under it, nor sound settings kept in it,
        # so the game plays mute to leave the folder's line alone on standard error.
        casa = tempfile.NamedTemporaryFile(prefix="casa-que-e-arquivo-")
        self.addCleanup(casa.close)
        with Jogo(self, argumentos=["--data-dir", pasta_das_figuras(), "--mute"], com_figuras=False,
                  recordes="1200\n845\n90\n", contagem="3", ambiente={"HOME": casa.name}) as jogo:
            jogo.escolher_no_menu(2, prazo=60)
            jogo.apertar("Return")
            jogo.esperar_composicao(jogo.quadro_de_recordes(["1200", "845", "90"]), 10, "quadro-da-pasta-de-trabalho")
            linha = uma_linha(self, jogo.erros())
            self.assertIn("cannot make the folder %s/.local/share/brelumo for the high scores" % casa.name, linha)
            self.assertIn("they go to the working directory", linha)


if __name__ == "__main__":
    unittest.main()
