"""Replays: a match kept by the game played again headless and in the window, and damaged or hostile
files refused with one line."""

import os
import shutil
import subprocess
import tempfile
import time
import unittest

import test_partida
from harness import (ANIMAL, TOQUE, VAQUEIRA, VAQUEIRO, Jogo, binario_do_jogo, esperar_ate, ler_letreiro,
                     pasta_das_figuras)

AQUI = os.path.dirname(os.path.abspath(__file__))
# A match the game recorded: the first stage skipped, the second won; its score and its folder.
GRAVACAO = os.path.join(AQUI, "..", "tests", "gravacoes", "pulo-e-segundo-estagio-ganho.replay")
PONTOS = 725
BRANCO = (255, 255, 255)
RODAPE = (0, 462, 640, 18)
BRANCO_DO_QUADRO = (250, 248, 236)
CAIXA_DO_VAQUEIRO = (20, 244, 290, 21)
AVISO_DO_QUADRO = (0, 368, 640, 14)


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


# A stage lasts 126 logic ticks of 200 ms.
DURACAO_DO_ESTAGIO = 25.2
ESPERA_DA_DEMONSTRACAO = 30


def guardar_para_a_suite(jogo, nome):
    """With BRELUMO_GUARDAR_GRAVACOES naming a folder, the match's replay is copied there as
    NOME.replay: how the replays the suite keeps are recorded anew, by the game itself."""
    pasta = os.environ.get("BRELUMO_GUARDAR_GRAVACOES")
    if pasta:
        shutil.copy(os.path.join(jogo.pasta, "replays", jogo.gravacoes()[0]), os.path.join(pasta, nome + ".replay"))


class PartidasGravadas(unittest.TestCase):
    """Matches played with real key presses: each leaves one replay, which plays again headless to the
    match's own score."""

    def conferir_a_gravacao(self, jogo, nome):
        gravacoes = jogo.gravacoes()
        self.assertEqual(len(gravacoes), 1, gravacoes)
        status, saida, erros = jogo.conferir_gravacao(os.path.join("replays", gravacoes[0]))
        self.assertEqual((status, erros), (0, ""), saida)
        self.assertRegex(saida, r"^-?\d+ matches\n$")
        partes = gravacoes[0][:-len(".replay")].split("-", 1)
        if len(partes) == 2:
            # A finished match: the score in its name is the one the board got.
            self.assertEqual(saida, "%s matches\n" % partes[1])
        guardar_para_a_suite(jogo, nome)
        return saida

    def test_pausa_retomada_pulo_e_segundo_estagio_perdido(self):
        with Jogo(self) as jogo:
            jogo.comecar_partida()
            jogo.segurar("c", "s")
            time.sleep(1.0)
            jogo.soltar()
            jogo.alternar_pausa(pausado_depois=True)
            time.sleep(0.5)
            jogo.alternar_pausa(pausado_depois=False)
            jogo.segurar("Right", "d")
            time.sleep(0.8)
            jogo.soltar()
            jogo.apertar("Escape")
            jogo.esperar_resultado(1, venceu=True, prazo=5)
            jogo.apertar("Return")
            jogo.esperar(lambda tela: jogo.riders_na_largada(tela, 2), 5, "largada-estagio-2")
            jogo.segurar("c")
            time.sleep(0.7)
            jogo.soltar()
            jogo.esperar_resultado(2, venceu=False, prazo=DURACAO_DO_ESTAGIO + 20)
            jogo.apertar("Return")
            jogo.esperar_menu(1, prazo=10)
            self.assertEqual(jogo.arquivos(), ["replays"])
            self.conferir_a_gravacao(jogo, "pausa-pulo-e-segundo-estagio-perdido")

    def test_vaqueiro_do_computador_ao_lado_da_vaqueira_nas_teclas(self):
        with Jogo(self, argumentos=["--computer", "cowboy"]) as jogo:
            # The instruction screen says who rides what: the computer's box is not the plain picture.
            jogo.esperar_menu(1, prazo=60)
            jogo.apertar("Return")
            jogo.esperar(lambda tela: ler_letreiro(tela, CAIXA_DO_VAQUEIRO, BRANCO_DO_QUADRO) == "THE COMPUTER", 10,
                         "instrucoes-com-o-computador")
            estagio = jogo.tela_cheia("telaPrimeiroEstagio.bmp")
            jogo.confirmar_ate(lambda tela: ler_letreiro(tela, CAIXA_DO_VAQUEIRO, BRANCO_DO_QUADRO) == "THE COMPUTER",
                               lambda tela: estagio.diferencas(tela)[0] == 0, "telaPrimeiroEstagio.bmp")
            jogo.confirmar_ate(estagio, lambda tela: jogo.ler_placar(tela) is not None, "partida")
            jogo.segurar("c", "d")
            time.sleep(1.5)
            jogo.soltar()
            jogo.esperar_resultado(1, venceu=True, prazo=DURACAO_DO_ESTAGIO + 20)
            jogo.confirmar_ate(lambda tela: jogo.resultado(tela, 1, venceu=True),
                               lambda tela: jogo.ler_placar(tela) is not None, "segundo-estagio")
            jogo.segurar("c")
            time.sleep(1.0)
            jogo.soltar()
            jogo.esperar(lambda tela: jogo.resultado(tela, 2, venceu=True) or jogo.resultado(tela, 2, venceu=False),
                         DURACAO_DO_ESTAGIO + 20, "fim-do-segundo-estagio")
            if jogo.resultado(jogo.ultima_tela, 2, venceu=True):
                jogo.apertar("Return")
                esperar_ate(lambda: len(jogo.saida().splitlines()) == 3, 30, "the three lines of a finished match")
                # Past the credits, the board with the match's score, kept before it shows.
                pontos = jogo.gravacoes()[0][:-len(".replay")].split("-", 1)[1]
                jogo.esperar_composicao(jogo.quadro_de_recordes([pontos], nova=0), 40, "quadro")
                jogo.apertar("q")
            else:
                jogo.apertar("Return")
            jogo.esperar_menu(1, prazo=30)
            self.conferir_a_gravacao(jogo, "vaqueiro-do-computador")


    def test_dois_jogadores_vencem_os_dois_estagios(self):
        with Jogo(self) as jogo:
            jogo.esperar_menu(1, prazo=60)
            jogo.apertar("Return")
            jogo.esperar_tela_cheia("instrucoes2.bmp")
            estagio = jogo.tela_cheia("telaPrimeiroEstagio.bmp")
            jogo.confirmar_ate(jogo.tela_cheia("instrucoes2.bmp"), lambda tela: estagio.diferencas(tela)[0] == 0,
                               "telaPrimeiroEstagio.bmp")
            self.vencer_pelo_relogio(jogo, 1, lambda enter: jogo.confirmar_ate(
                estagio, jogo.riders_na_largada, "largada", apertar=enter))
            jogo.esperar_resultado(1, venceu=True, prazo=20)
            self.vencer_pelo_relogio(jogo, 2, lambda enter: jogo.confirmar_ate(
                lambda tela: jogo.resultado(tela, 1, venceu=True), lambda tela: jogo.riders_na_largada(tela, 2),
                "largada-estagio-2", apertar=enter))
            jogo.esperar_resultado(2, venceu=True, prazo=20)
            jogo.apertar("Return")
            esperar_ate(lambda: len(jogo.saida().splitlines()) == 3, 30, "the three lines of a finished match")
            # Past the credits, the board with the match's score, kept before it shows.
            pontos = jogo.gravacoes()[0][:-len(".replay")].split("-", 1)[1]
            jogo.esperar_composicao(jogo.quadro_de_recordes([pontos], nova=0), 40, "quadro")
            self.assertEqual(jogo.arquivo("recordes.txt"), pontos + "\n")
            jogo.apertar("q")
            jogo.esperar_menu(1, prazo=30)
            self.conferir_a_gravacao(jogo, "dois-jogadores-dois-estagios-ganhos")

    @staticmethod
    def vencer_pelo_relogio(jogo, estagio, comecar):
        """Starts a stage with `comecar`, given the Enter to press, and plays it to its toppling.
        The first logic tick after Enter starts the stage, so the scroll is known by the clock
        within one tick from then on. The cowgirl, touching the animal from her start, holds C
        while the cowboy rides down until the animal blocks him; he topples it in the middle of
        the scoring zone."""
        momento = []

        def enter():
            momento.append(time.monotonic())
            jogo.apertar("Return", duracao=TOQUE)

        comecar(enter)
        jogo.segurar("Down", "c")
        time.sleep(1.5)
        jogo.soltar()
        jogo.esperar(lambda tela: jogo.mostra_cena(tela, [(VAQUEIRO[:3], 20, 290), (ANIMAL[estagio][:2], 50, 300),
                                                          (VAQUEIRA, 20, 340)]), 10, "vaqueiro-junto-do-boi")
        test_partida.Partida.derrubar_no_meio_da_zona(jogo, momento[0])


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


class AssistirDoQuadro(unittest.TestCase):
    """The board's rows watched again: Down chooses a row, Enter plays its replay, Esc brings the board back."""

    def test_enter_na_linha_assiste_a_partida_e_linha_sem_gravacao_diz_que_nao_tem(self):
        with Jogo(self, recordes="900\n%d\n" % PONTOS, contagem="2") as jogo:
            os.mkdir(os.path.join(jogo.pasta, "replays"))
            shutil.copy(GRAVACAO, os.path.join(jogo.pasta, "replays", "1799094054-%d.replay" % PONTOS))
            jogo.esperar_menu(1, prazo=60)
            jogo.escolher_no_menu(2)
            jogo.apertar("Return")
            quadro = jogo.quadro_de_recordes(["900", str(PONTOS)])
            jogo.esperar_composicao(quadro, 10, "quadro")
            # The first row's match was never recorded here.
            jogo.apertar("Down")
            jogo.apertar("Return")
            jogo.esperar(lambda tela: ler_letreiro(tela, AVISO_DO_QUADRO, BRANCO) == "NO REPLAY OF THIS MATCH", 10,
                         "sem-gravacao")
            # The second row's is there: it plays, and Esc goes back to the board.
            jogo.apertar("Down")
            jogo.apertar("Return")
            jogo.esperar(lambda tela: ler_letreiro(tela, RODAPE, BRANCO) == "REPLAY", 20, "replay-no-rodape")
            # The match's own result screens: its first stage skipped, then, Right held to run it
            # four times as fast, its second stage won.
            jogo.esperar(lambda tela: jogo.resultado(tela, 1, venceu=True), 20, "replay-estagio-1")
            jogo.segurar("Right")
            comeco = time.monotonic()
            jogo.esperar(lambda tela: jogo.resultado(tela, 2, venceu=True), 40, "replay-estagio-2")
            jogo.soltar()
            self.assertLess(time.monotonic() - comeco, DURACAO_DO_ESTAGIO / 2, "Right held runs it faster")
            jogo.apertar("Escape")
            # The board again, its chosen row framed: only the frame differs from the board alone.
            jogo.esperar(lambda tela: 0 < quadro.diferencas(tela)[0] < 2500, 10, "quadro-de-volta")
            jogo.apertar("q")
            jogo.esperar_menu(1, prazo=10)
            self.assertEqual(jogo.arquivo("recordes.txt"), "900\n%d\n" % PONTOS)
            self.assertEqual(jogo.saida(), "")


class DemonstracaoDoCampeao(unittest.TestCase):

    def test_menu_parado_mostra_a_partida_do_melhor_do_quadro_e_uma_tecla_volta(self):
        with Jogo(self, recordes="%d\n" % PONTOS, contagem="1") as jogo:
            os.mkdir(os.path.join(jogo.pasta, "replays"))
            shutil.copy(GRAVACAO, os.path.join(jogo.pasta, "replays", "1799094054-%d.replay" % PONTOS))
            jogo.esperar_menu(1, prazo=60)
            linha = "DEMO - BEST SCORE %d - PRESS ANY KEY" % PONTOS
            jogo.esperar(lambda tela: ler_letreiro(tela, RODAPE, BRANCO) == linha, ESPERA_DA_DEMONSTRACAO + 15,
                         "demo-do-campeao")
            jogo.apertar("x")
            jogo.esperar_menu(1, prazo=10)
            self.assertEqual(jogo.arquivo("recordes.txt"), "%d\n" % PONTOS)
            self.assertEqual(jogo.gravacoes(), ["1799094054-%d.replay" % PONTOS])
            self.assertEqual(jogo.saida(), "")


if __name__ == "__main__":
    unittest.main()
