"""The options screen: opened from the menu with O or a pad's Back, every change made on it
saved to the player's settings file with everything else in that file kept."""

import fcntl
import os
import shutil
import signal
import tempfile
import time
import unittest

import manetes
from harness import (ALTURA, LARGURA, TOQUE, VAQUEIRO, Composicao, Jogo, ServidorX, binario_do_jogo,
                     composicao_guardada, esperar_ate, figura, ler_letreiro, pasta_das_figuras)
from manetes import BOTAO_A, BOTAO_B, BOTAO_BACK, DPAD_Y, MAXIMO, Manetes
from test_rede import Anfitriao, porta_livre, remoto
from test_tela_cheia import TELA, JogoNoDesktop, Openbox

# The list: rows of 24 pixels from y 78 inside the panel; the entry under the marker is
# painted gold across the row.
LISTA_X, LISTA_Y, ALTURA_DA_LINHA, LINHAS = 24, 78, 24, 13
OURO = (250, 206, 70)
CINZA_DO_TITULO = (140, 134, 130)
# The news between the panel and the foot, in orange: two lines at most.
AVISO = (0, 400, LARGURA, 36)
LARANJA = (240, 128, 40)
# Entries by position: effects volume first, then the video ones, the riders, the keys of player 1.
EFEITOS, TELA_CHEIA, ESCALA, P1_CIMA, P1_BAIXO, PAD1_DERRUBAR = 0, 2, 3, 8, 9, 24
# Entries under each heading, in order: Sound, Video, Riders, Player 1, Player 2, Control; then
# the pads' (while one is connected), then the last two under a blank line.
GRUPOS = [2, 4, 2, 5, 5, 5]
PASSO = 5
NOBODY = 65534


def titulo_das_opcoes():
    """The options picture above the panel, which the game never writes over."""
    composicao = Composicao().desenhar(figura("opcoes.bmp"), 0, 0)
    composicao.esquecer(0, 66, LARGURA, ALTURA - 66)
    return composicao


def empurrar(pad, eixo, valor):
    pad.eixo(eixo, valor)
    time.sleep(TOQUE)
    pad.eixo(eixo, 0)


def copia_ao_alcance_de_todos(teste):
    """The game and its pictures copied into a scratch folder under /tmp that every user may
    read: a clone in a folder only its owner enters (root's home) holds them out of another
    user's reach. Returns the game's path and its pictures' folder."""
    pasta = tempfile.mkdtemp(prefix="brelumo-de-todos-", dir="/tmp")
    teste.addCleanup(shutil.rmtree, pasta, True)
    figuras = os.path.join(pasta, "figuras")
    os.mkdir(figuras)
    for nome in os.listdir(pasta_das_figuras()):
        if nome.lower().endswith((".bmp", ".wav")):
            shutil.copyfile(os.path.join(pasta_das_figuras(), nome), os.path.join(figuras, nome))
            os.chmod(os.path.join(figuras, nome), 0o644)
    binario = os.path.join(pasta, "brelumo")
    shutil.copyfile(binario_do_jogo(), binario)
    os.chmod(binario, 0o755)
    os.chmod(figuras, 0o755)
    os.chmod(pasta, 0o755)
    return binario, figuras


def segurar_ate(jogo, pad, botao, mostra, prazo, descricao):
    """Holds the pad's button until the screen shows what it does, then lets go, as a player
    on a busy machine would: the game may look at the pad less often than a quick tap lasts.
    Returns once the game has read the release, which a next press must not fall in with."""
    pad.apertar(botao)
    try:
        return jogo.esperar(mostra, prazo, descricao)
    finally:
        pad.soltar(botao)
        pad.esperar_lido()


def linha_marcada(tela):
    """The row of the list under the marker, or None when the options are not on screen."""
    if titulo_das_opcoes().diferencas(tela)[0] != 0:
        return None
    marcadas = [r for r in range(LINHAS) if tela.pixel(LISTA_X + 1, LISTA_Y + r * ALTURA_DA_LINHA + 1) == OURO]
    return marcadas[0] if len(marcadas) == 1 else None


def ler(caminho):
    with open(caminho) as arquivo:
        return arquivo.read()


def pixels_da_linha(tela, linha):
    """The pixels of one row of the list, its name and its value, enough to tell a value changed."""
    y0 = LISTA_Y + linha * ALTURA_DA_LINHA
    return tuple(tela.pixel(x, y) for y in range(y0 + 2, y0 + ALTURA_DA_LINHA - 2, 2)
                 for x in range(LISTA_X, LARGURA - LISTA_X, 2))


def linha_da_lista(entrada):
    """The line of the whole list an entry stands on, below the headings before it."""
    titulos, inicio = 1, 0
    for quantas in GRUPOS:
        if entrada < inicio + quantas:
            break
        inicio += quantas
        titulos += 1
    return entrada + titulos


def linha_na_tela(entrada):
    """The panel's row the marker stands on once walked down to `entrada` from the first entry:
    the list scrolls to keep the marker two lines from the top and three from the foot."""
    primeira = 0
    for e in range(entrada + 1):
        v = linha_da_lista(e)
        if v < primeira + 2:
            primeira = max(0, v - 2)
        elif v + 3 > primeira + LINHAS:
            primeira = v + 3 - LINHAS
    return linha_da_lista(entrada) - primeira


def ha_aviso(tela):
    x0, y0, largura, altura = AVISO
    return any(tela.pixel(x, y) == LARANJA for y in range(y0, y0 + altura) for x in range(x0, x0 + largura, 2))


def altura_do_vaqueiro(tela):
    """Where the cowboy's sprite stands, read off his hat and head, which nothing covers near
    his start; None when he is not there."""
    for y in range(240, 340, PASSO):
        for nome in VAQUEIRO:
            cabeca = composicao_guardada(("cabeca", nome, y), lambda nome=nome, y=y: Composicao().desenhar(
                figura(nome).recorte(0, 0, 130, 50), 20, y))
            if cabeca.diferencas(tela)[0] == 0:
                return y
    return None


class Opcoes(unittest.TestCase):

    @staticmethod
    def abrir(jogo, apertar=lambda jogo: jogo.apertar("o")):
        jogo.esperar_menu(1, prazo=60)
        apertar(jogo)
        jogo.esperar(lambda tela: linha_marcada(tela) == linha_na_tela(0), 10, "opcoes-abertas")

    @staticmethod
    def descer_ate(jogo, entrada, descer=lambda jogo: jogo.apertar("Down")):
        """Down one entry at a time from the first; the list scrolls once the marker is ten rows down."""
        atual = 0
        while atual < entrada:
            descer(jogo)
            atual += 1
            linha = linha_na_tela(atual)
            jogo.esperar(lambda tela, linha=linha: linha_marcada(tela) == linha, 5, "opcoes-entrada-%d" % atual)

    @staticmethod
    def arquivo(jogo):
        caminho = os.path.join(jogo.casa, ".config", "brelumo", "brelumo.ini")
        with open(caminho) as arquivo:
            return arquivo.read()

    def test_o_abaixa_os_efeitos_e_o_arquivo_guarda_o_comentario(self):
        antes = "# Quiet evenings: the music low, the rest as it comes.\n[sound]\nmusic = 30\n\n[mods]\nhat = big\n"
        with Jogo(self, configuracao=antes) as jogo:
            self.abrir(jogo)
            jogo.guardar_tela("opcoes")
            jogo.apertar("Left")
            jogo.apertar("Escape")
            jogo.esperar_menu(1, 10)
            depois = esperar_ate(lambda: "effects" in self.arquivo(jogo) and self.arquivo(jogo), 5, "the file saved")
            self.assertEqual(depois, "# Quiet evenings: the music low, the rest as it comes.\n[sound]\nmusic = 30\n"
                                     "effects = 90\n\n[mods]\nhat = big\n")
            # The menu goes on as before: its arrows and its entries.
            jogo.mover_marcador("Right", 1, 2)
            self.assertNotIn("effects", jogo.erros())

    def test_titulos_teclas_como_no_teclado_e_recusa_em_palavras_na_escala_1(self):
        with Jogo(self, configuracao="") as jogo:
            self.abrir(jogo)
            tela = jogo.ultima_tela
            for linha, titulo in ((0, "Sound"), (3, "Video"), (8, "Riders"), (11, "Player 1")):
                y = LISTA_Y + linha * ALTURA_DA_LINHA
                self.assertEqual(ler_letreiro(tela, (28, y, 16 * len(titulo) + 6, ALTURA_DA_LINHA), CINZA_DO_TITULO),
                                 titulo, "line %d" % linha)
            self.descer_ate(jogo, P1_BAIXO)
            jogo.apertar("Return")
            jogo.apertar("w")
            jogo.esperar(ha_aviso, 5, "aviso-de-tecla-em-uso")
            self.assertEqual(ler_letreiro(jogo.ultima_tela, AVISO, LARANJA), "W is already player 2's Up: Down kept")
            jogo.apertar("Escape")
            jogo.esperar_menu(1, 10)

    def test_tecla_nova_do_vaqueiro_e_tecla_em_uso_recusada(self):
        with Jogo(self, configuracao="# mine\n") as jogo:
            self.abrir(jogo)
            self.descer_ate(jogo, P1_CIMA)
            jogo.apertar("Return")
            jogo.apertar("i")
            # W rides the cowgirl: refused for the cowboy's down, with a line saying so.
            jogo.apertar("Down")
            jogo.esperar(lambda tela: linha_marcada(tela) == linha_na_tela(P1_BAIXO), 5, "opcoes-p1-baixo")
            jogo.apertar("Return")
            jogo.apertar("w")
            jogo.esperar(ha_aviso, 5, "aviso-de-tecla-em-uso")
            jogo.guardar_tela("tecla-recusada")
            jogo.apertar("Escape")
            jogo.esperar_menu(1, 10)
            self.assertEqual(esperar_ate(lambda: "up" in self.arquivo(jogo) and self.arquivo(jogo), 5, "the file"),
                             "# mine\n\n[player1]\nup = I\n")

            jogo.apertar("Return")
            jogo.esperar(lambda tela: jogo.menu_na_entrada(tela) is None, 10, "instrucoes")
            jogo.apertar("Return")
            jogo.esperar_tela_cheia("telaPrimeiroEstagio.bmp")
            jogo.apertar("Return")
            jogo.esperar(jogo.riders_na_largada, 10, "largada")
            # Down (still his) takes the cowboy off the fence; Up rides him no more; I rides him up.
            # Read once he stands still: the pause dims the picture his sprite is read from.
            jogo.apertar("Down", duracao=0.4)
            embaixo = self.altura_parada(jogo)
            self.assertGreater(embaixo or 0, 240, "Down did not ride the cowboy down")
            jogo.apertar("Up", duracao=0.4)
            self.assertEqual(self.altura_parada(jogo), embaixo, "Up still rides the cowboy")
            jogo.apertar("i", duracao=0.3)
            self.assertLess(self.altura_parada(jogo) or 999, embaixo, "I did not ride the cowboy up")

    @staticmethod
    def altura_parada(jogo):
        """The cowboy's height once two screenshots a tick apart agree on it."""
        vistas = []

        def parada():
            vistas.append(altura_do_vaqueiro(jogo.tela()))
            return len(vistas) >= 2 and vistas[-1] is not None and vistas[-1] == vistas[-2]

        esperar_ate(parada, 5, "the cowboy to stand still", intervalo=0.25)
        return vistas[-1]

    @unittest.skipUnless(manetes.biblioteca(), "BRELUMO_MANETE_FALSA must name the stand-in pad library")
    def test_back_da_manete_abre_as_opcoes(self):
        abertas = lambda tela: linha_marcada(tela) == linha_na_tela(0)
        with Manetes() as pads:
            pad = pads.ligar(0)
            with Jogo(self, ambiente=pads.ambiente()) as jogo:
                menu = lambda tela: jogo.menu_na_entrada(tela) == 1
                jogo.esperar_menu(1, prazo=60)
                segurar_ate(jogo, pad, BOTAO_BACK, abertas, 10, "aberta-pela-manete")
                # Back leaves them too, and nothing changed is nothing written.
                segurar_ate(jogo, pad, BOTAO_BACK, menu, 10, "menu-pela-manete")
                self.assertFalse(os.path.exists(os.path.join(jogo.casa, ".config", "brelumo", "brelumo.ini")))

                # Down the list with the d-pad to the pad's topple; A waits for a button, B is it.
                segurar_ate(jogo, pad, BOTAO_BACK, abertas, 10, "aberta-de-novo")
                self.descer_ate(jogo, PAD1_DERRUBAR, lambda jogo: empurrar(pad, DPAD_Y, MAXIMO))
                segurar_ate(jogo, pad, BOTAO_A, ha_aviso, 5, "esperando-o-botao")
                segurar_ate(jogo, pad, BOTAO_B, lambda tela: not ha_aviso(tela) and linha_marcada(tela) == linha_na_tela(PAD1_DERRUBAR),
                            5, "botao-dado")
                segurar_ate(jogo, pad, BOTAO_BACK, menu, 10, "menu-depois-do-botao")
                self.assertEqual(esperar_ate(lambda: os.path.exists(
                    os.path.join(jogo.casa, ".config", "brelumo", "brelumo.ini")) and self.arquivo(jogo), 5,
                    "the file"), "[pad1]\ntopple = 1\n")

    def test_pasta_so_de_leitura_e_dita_e_o_jogo_segue(self):
        pasta = tempfile.mkdtemp(prefix="brelumo-opcoes-")
        self.addCleanup(shutil.rmtree, pasta, True)
        os.chmod(pasta, 0o755)
        os.mkdir(os.path.join(pasta, "brelumo"))
        antes = "# read-only\n[sound]\neffects = 100\n"
        with open(os.path.join(pasta, "brelumo", "brelumo.ini"), "w") as arquivo:
            arquivo.write(antes)
        os.chmod(os.path.join(pasta, "brelumo"), 0o555)
        self.addCleanup(os.chmod, os.path.join(pasta, "brelumo"), 0o755)
        # Root writes into a read-only folder: the game runs as nobody, from a copy it can reach.
        argumentos = ["--mute"]
        binario = figuras = None
        if os.geteuid() == 0:
            jogo_de_nobody, figuras = copia_ao_alcance_de_todos(self)
            binario = shutil.which("setpriv")
            argumentos = ["--reuid=%d" % NOBODY, "--regid=%d" % NOBODY, "--clear-groups", jogo_de_nobody, "--mute"]
        with Jogo(self, ambiente={"XDG_CONFIG_HOME": pasta}, binario=binario, argumentos=argumentos,
                  com_som=False, figuras=figuras) as jogo:
            self.abrir(jogo)
            jogo.apertar("Left")
            jogo.apertar("Escape")
            linha = esperar_ate(lambda: jogo.erros(), 10, "the line on standard error")
            self.assertEqual(len(linha.splitlines()), 1, linha)
            self.assertIn(os.path.join(pasta, "brelumo", "brelumo.ini"), linha)
            self.assertIn("Permission denied", linha)
            jogo.esperar(ha_aviso, 5, "aviso-na-tela")
            jogo.guardar_tela("nao-salvo")
            jogo.apertar("Return")
            jogo.esperar_menu(1, 10)
            with open(os.path.join(pasta, "brelumo", "brelumo.ini")) as arquivo:
                self.assertEqual(arquivo.read(), antes)
            self.assertEqual(os.listdir(os.path.join(pasta, "brelumo")), ["brelumo.ini"])
            # The game goes on: a match starts.
            jogo.comecar_partida()


    def mudar_a_linha(self, jogo, seta, entrada):
        """The arrow pressed on the entry under the marker, and its new value seen on screen."""
        linha = linha_na_tela(entrada)
        antes = pixels_da_linha(jogo.tela(), linha)
        jogo.apertar(seta)
        jogo.esperar(lambda tela: linha_marcada(tela) == linha and pixels_da_linha(tela, linha) != antes, 5,
                     "opcoes-linha-%d-mudada" % entrada)

    def test_fechar_ou_sigterm_nas_opcoes_salva_antes_de_terminar(self):
        fins = {"close button": lambda jogo: jogo.fechar_janela(),
                "SIGTERM": lambda jogo: jogo.processo.send_signal(signal.SIGTERM)}
        for nome, terminar in fins.items():
            with self.subTest(nome), Jogo(self, configuracao="[sound]\nmusic = 30\n", com_som=False) as jogo:
                self.abrir(jogo)
                self.mudar_a_linha(jogo, "Left", EFEITOS)
                terminar(jogo)
                self.assertEqual(jogo.esperar_fim(), 0, jogo.erros())
                self.assertEqual(self.arquivo(jogo), "[sound]\nmusic = 30\neffects = 90\n")

    def test_tela_que_some_durante_a_gravacao_deixa_a_gravacao_terminar(self):
        pasta = tempfile.mkdtemp(prefix="brelumo-opcoes-")
        self.addCleanup(shutil.rmtree, pasta, True)
        servidor = ServidorX(pasta)
        self.addCleanup(servidor.fechar)
        with Jogo(self, servidor=servidor, configuracao="[sound]\nmusic = 30\n", com_som=False) as jogo:
            self.abrir(jogo)
            self.mudar_a_linha(jogo, "Left", EFEITOS)
            # Another game is saving in the same folder: this one's save waits its turn, its folder open.
            configuracoes = os.path.join(jogo.casa, ".config", "brelumo")
            outro = os.open(configuracoes, os.O_RDONLY | os.O_DIRECTORY)
            try:
                fcntl.flock(outro, fcntl.LOCK_EX)
                jogo.apertar("Escape")

                def pasta_aberta():
                    descritores = os.path.join("/proc", str(jogo.processo.pid), "fd")
                    for nome in os.listdir(descritores):
                        try:
                            if os.readlink(os.path.join(descritores, nome)) == configuracoes:
                                return True
                        except OSError:
                            pass
                    return False
                esperar_ate(pasta_aberta, 10, "the save to wait for the other game")
                jogo.teclas_seguradas = []
                servidor.processo.send_signal(signal.SIGKILL)
                # The game's end waits for the save under way.
                time.sleep(0.5)
                self.assertTrue(jogo.rodando(), jogo.erros())
            finally:
                os.close(outro)
            self.assertEqual(jogo.esperar_fim(10), 1, jogo.erros())
            self.assertIn("the display went away", jogo.erros())
            self.assertEqual(self.arquivo(jogo), "[sound]\nmusic = 30\neffects = 90\n")
            self.assertEqual(os.listdir(configuracoes), ["brelumo.ini"])

    def test_gravacao_que_passaria_do_tamanho_lido_e_recusada(self):
        # 16,370 bytes of the player's notes and one key: one entry more would pass the 16 KiB read.
        entrada = "[player1]\nup = I\n"
        nota = "# my notes on the keys, kept as written\n"
        antes = (nota * 500)[:16370 - len(entrada) - 1] + "\n" + entrada
        with Jogo(self, configuracao=antes, com_som=False) as jogo:
            self.abrir(jogo)
            self.mudar_a_linha(jogo, "Left", EFEITOS)
            jogo.apertar("Escape")
            linha = esperar_ate(lambda: "settings" in jogo.erros() and jogo.erros(), 10, "the line on standard error")
            self.assertIn("the settings cannot be saved", linha)
            self.assertIn("16 KiB", linha)
            jogo.esperar(ha_aviso, 5, "aviso-na-tela")
            jogo.guardar_tela("grande-demais")
            jogo.apertar("Return")
            jogo.esperar_menu(1, 10)
            self.assertTrue(self.arquivo(jogo) == antes, "the file changed")
            self.assertEqual(os.listdir(os.path.join(jogo.casa, ".config", "brelumo")), ["brelumo.ini"])

    def test_mudanca_que_nao_se_salvou_vai_na_proxima_gravacao(self):
        pasta = tempfile.mkdtemp(prefix="brelumo-opcoes-")
        self.addCleanup(shutil.rmtree, pasta, True)
        # Where the settings folder should be, a file: no save gets through until it goes.
        no_caminho = os.path.join(pasta, "brelumo")
        with open(no_caminho, "w") as arquivo:
            arquivo.write("in the way\n")
        with Jogo(self, ambiente={"XDG_CONFIG_HOME": pasta}, com_som=False) as jogo:
            self.abrir(jogo)
            self.mudar_a_linha(jogo, "Left", EFEITOS)
            jogo.apertar("Escape")
            linha = esperar_ate(lambda: "settings" in jogo.erros() and jogo.erros(), 10, "the line on standard error")
            self.assertIn("its folder %s cannot be made" % no_caminho, linha)
            jogo.esperar(ha_aviso, 5, "aviso-na-tela")
            jogo.apertar("Return")
            jogo.esperar_menu(1, 10)

            os.remove(no_caminho)
            self.abrir(jogo)
            self.descer_ate(jogo, EFEITOS + 1)
            self.mudar_a_linha(jogo, "Left", EFEITOS + 1)
            jogo.apertar("Escape")
            jogo.esperar_menu(1, 10)
            caminho = os.path.join(no_caminho, "brelumo.ini")
            depois = esperar_ate(lambda: os.path.exists(caminho) and ler(caminho), 5, "the file saved")
            self.assertEqual(depois, "[sound]\neffects = 90\nmusic = 90\n")
            self.assertEqual(len([l for l in jogo.erros().splitlines() if "settings" in l]), 1, jogo.erros())


class OpcoesComRemoto(unittest.TestCase):
    def test_remoto_sentado_nao_tem_opcoes_e_o_assento_segue(self):
        porta = porta_livre()
        with Anfitriao(self, argumentos=["--host", "--port", str(porta)], configuracao="") as anfitriao:
            anfitriao.esperar_menu(1, 60)
            codigo = anfitriao.codigo()
            # The host's player is on the options when a remote player joins: the seat is taken,
            # the remote sees the host's picture, and its Enter and Esc have no say there.
            anfitriao.apertar("o")
            anfitriao.esperar(lambda tela: linha_marcada(tela) == linha_na_tela(0), 10, "opcoes-do-anfitriao")
            with remoto(self, porta, codigo) as convidado:
                convidado.esperar(lambda tela: linha_marcada(tela) == linha_na_tela(0), 20, "opcoes-no-remoto")
                convidado.apertar("Escape")
                convidado.apertar("Return")
                anfitriao.apertar("Down")
                anfitriao.vigiar(lambda tela: linha_marcada(tela) is None, lambda tela: linha_marcada(tela) == linha_na_tela(1), 10,
                                 "opcoes-so-do-anfitriao")
                convidado.esperar(lambda tela: linha_marcada(tela) == linha_na_tela(1), 10, "opcoes-no-remoto-depois")

                # Back on the menu, O opens nothing while the remote is seated.
                anfitriao.apertar("Escape")
                anfitriao.esperar_menu(1, 10)
                anfitriao.apertar("o")
                anfitriao.mover_marcador("Right", 1, 2)
                anfitriao.mover_marcador("Left", 2, 1)
                # The seat works: the remote's Enter starts the match on the host.
                convidado.apertar("Return")
                anfitriao.esperar_tela_cheia("instrucoes2.bmp")
                self.assertEqual(Opcoes.arquivo(anfitriao), "")


class OpcoesNoDesktop(unittest.TestCase):
    def test_tela_cheia_pela_tela_de_opcoes(self):
        pasta = tempfile.mkdtemp(prefix="brelumo-opcoes-cheia-")
        self.addCleanup(shutil.rmtree, pasta, True)
        servidor = ServidorX(pasta, TELA)
        self.addCleanup(servidor.fechar)
        gerenciador = Openbox(servidor)
        self.addCleanup(gerenciador.fechar)
        with JogoNoDesktop(self, argumentos=("--scale", "1"), tamanho_da_tela=TELA, servidor=servidor,
                           com_som=False, configuracao="") as jogo:
            Opcoes.abrir(jogo)
            Opcoes.descer_ate(jogo, TELA_CHEIA)
            jogo.apertar("Return")
            jogo.esperar_tela_cheia_de_verdade(lambda tela: linha_marcada(tela) == linha_na_tela(TELA_CHEIA), "opcoes-em-tela-cheia")
            jogo.apertar("Right")
            jogo.esperar_janela(lambda tela: linha_marcada(tela) == linha_na_tela(TELA_CHEIA), "opcoes-na-janela")
            # The next entry makes the window twice as big, at once.
            jogo.apertar("Down")
            jogo.esperar(lambda tela: linha_marcada(tela) == linha_na_tela(ESCALA), 5, "opcoes-escala")
            jogo.apertar("Right")
            esperar_ate(lambda: jogo.geometria()[2:] == (2 * LARGURA, 2 * ALTURA), 10, "the window at scale 2")
            jogo.escala = 2
            jogo.esperar(lambda tela: linha_marcada(tela) == linha_na_tela(ESCALA), 10, "opcoes-na-escala-2")
            jogo.apertar("Escape")
            jogo.esperar_menu(1, 10)
            # Fullscreen switched twice is as it was: only the scale is written.
            self.assertEqual(esperar_ate(lambda: Opcoes.arquivo(jogo), 5, "the file"), "[display]\nscale = 2\n")


if __name__ == "__main__":
    unittest.main()
