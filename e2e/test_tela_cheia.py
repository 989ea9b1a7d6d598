"""Fullscreen, the pause when the window loses the focus, and the window's icon, on a
desktop with a real window manager (openbox) that the tests start themselves."""

import os
import shutil
import subprocess
import tempfile
import threading
import time
import unittest

import harness
from harness import ALTURA, LARGURA, Jogo, ServidorX, esperar_ate
from imagens import Imagem, ler_bmp
from protocolo_x import ler_pixels

# Fullscreen on this screen is the picture at scale 2 (1280 x 960), with 160 black
# columns on each side and 20 black rows above and below; the window is at scale 1.
TELA = (1600, 1000)
ESCALA_CHEIA = 2
ESCALA_DA_JANELA = 1
# Longer than a few logic ticks (200 ms each).
VARIOS_TICKS = 1.0
PASSO_DA_PISTA = 15
# A slow press: long past the X server's first repeat of a held key.
SEGURADA = 2.0


def x(servidor, *argumentos):
    return subprocess.run(argumentos, env=servidor.ambiente(), stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=20, check=True).stdout.decode()


class Openbox:
    """A small EWMH window manager on the test's X server, ready once it names itself on the root."""

    def __init__(self, servidor):
        self.processo = subprocess.Popen(["openbox", "--sm-disable"], env=servidor.ambiente(),
                                         stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL, start_new_session=True,
                                         preexec_fn=harness._morrer_com_o_teste)
        esperar_ate(lambda: "window id" in x(servidor, "xprop", "-root", "_NET_SUPPORTING_WM_CHECK"), 20,
                    "openbox to manage the screen")

    def fechar(self):
        harness.encerrar(self.processo)


class VigiaDaJanela:
    """Counts the times a window is mapped, as the X server tells it (xev on the window's own
    structure): each switch of fullscreen unmaps the game's window and maps it again, with or
    without a window manager. Listening once a property it sets on the window has come back."""

    def __init__(self, servidor, janela):
        self.mapeamentos = 0
        self.pronto = threading.Event()
        self.processo = subprocess.Popen(["xev", "-id", janela, "-event", "structure", "-event", "property"],
                                         env=servidor.ambiente(), stdin=subprocess.DEVNULL,
                                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                         start_new_session=True, preexec_fn=harness._morrer_com_o_teste)
        self.leitor = threading.Thread(target=self._ler, daemon=True)
        self.leitor.start()
        def marcar():
            x(servidor, "xprop", "-id", janela, "-f", "_BRELUMO_TESTE", "8s", "-set", "_BRELUMO_TESTE", "vigia")
            return self.pronto.wait(0.5)
        esperar_ate(marcar, 10, "xev to listen to the game's window")

    def _ler(self):
        for linha in self.processo.stdout:
            if linha.startswith("PropertyNotify"):
                self.pronto.set()
            elif linha.startswith("MapNotify"):
                self.mapeamentos += 1

    def conferir(self, esperados, quando):
        """Exactly `esperados` maps so far, once xev has had time to tell the last one."""
        esperar_ate(lambda: self.mapeamentos >= esperados, 5, "%d switches by now" % esperados)
        if self.mapeamentos != esperados:
            raise AssertionError("%s: %d switches in all, not %d" % (quando, self.mapeamentos, esperados))

    def fechar(self):
        harness.encerrar(self.processo)
        self.leitor.join(5)
        self.processo.stdout.close()


class JogoNoDesktop(Jogo):
    """A run whose screenshots follow the window into fullscreen: there they are read off the
    whole screen, the game's picture cut from its middle, and the rest kept to check."""

    em_tela_cheia = False

    def _captura(self, k):
        if not self.em_tela_cheia:
            return super()._captura(k)
        largura, altura = TELA
        raiz = int(x(self.servidor, "xwininfo", "-root").split("Window id:")[1].split()[0], 16)
        self.tela_inteira = Imagem(largura, altura, ler_pixels(self.servidor.display, raiz, largura, altura))
        esquerda, topo = (largura - LARGURA * k) // 2, (altura - ALTURA * k) // 2
        return self.tela_inteira.recorte(esquerda, topo, LARGURA * k, ALTURA * k)

    def geometria(self):
        """The game's window: x, y, width and height on the screen."""
        texto = self._x("xwininfo", "-id", self.janela)
        valor = {nome: int(texto.split(nome)[1].split()[0]) for nome in
                 ("Absolute upper-left X:", "Absolute upper-left Y:", "Width:", "Height:")}
        return tuple(valor.values())

    def estados(self):
        return self._x("xprop", "-id", self.janela, "_NET_WM_STATE")

    def so_preto_em_volta(self):
        tela, k = self.tela_inteira, ESCALA_CHEIA
        esquerda, topo = (tela.largura - LARGURA * k) // 2, (tela.altura - ALTURA * k) // 2
        preto = bytes(tela.largura * 3)
        for y in range(tela.altura):
            if y < topo or y >= topo + ALTURA * k:
                if tela.linha(y) != preto:
                    return False
            elif tela.linha(y, 0, esquerda) != preto[:esquerda * 3] or \
                    tela.linha(y, esquerda + LARGURA * k) != preto[:esquerda * 3]:
                return False
        return True

    def esperar_tela_cheia_de_verdade(self, mostra, descricao):
        """Waits for the window to cover the screen in the manager's fullscreen state, and for
        the picture (exact k x k blocks, which the screenshot checks) to show `mostra`, centred
        on black."""
        esperar_ate(lambda: self.geometria() == (0, 0) + TELA and "FULLSCREEN" in self.estados(), 10,
                    "the window to cover the screen in the fullscreen state")
        self.em_tela_cheia, self.escala = True, ESCALA_CHEIA
        self.esperar(lambda tela: mostra(tela) and self.so_preto_em_volta(), 10, descricao)
        self.guardar_tela(descricao + "-tela-inteira", self.tela_inteira)

    def esperar_janela(self, mostra, descricao):
        tamanho = (LARGURA * ESCALA_DA_JANELA, ALTURA * ESCALA_DA_JANELA)
        esperar_ate(lambda: self.geometria()[2:] == tamanho and "FULLSCREEN" not in self.estados(), 10,
                    "the window back at its size, out of the fullscreen state")
        self.em_tela_cheia, self.escala = False, ESCALA_DA_JANELA
        self.esperar(mostra, 10, descricao)

    def rolagem(self, tela):
        return self.ler_rolagem(tela, "background.bmp")

    def placar_parado(self):
        """The score once two screenshots a few ticks apart agree on it."""
        def olhar():
            antes = self.ler_placar(self.tela())
            time.sleep(0.3)
            depois = self.ler_placar(self.tela())
            return antes if antes is not None and antes == depois else None
        return esperar_ate(olhar, 10, "the score to stand still")

    def foco(self):
        return self._x("xdotool", "getwindowfocus").strip()


class TestTelaCheia(unittest.TestCase):
    def setUp(self):
        self.pasta = tempfile.mkdtemp(prefix="brelumo-tela-cheia-")
        self.servidor = ServidorX(self.pasta, TELA)
        self.addCleanup(shutil.rmtree, self.pasta, True)
        self.addCleanup(self.servidor.fechar)
        self.gerenciador = Openbox(self.servidor)
        self.addCleanup(self.gerenciador.fechar)
        self.outras = []

    def tearDown(self):
        for processo in self.outras:
            processo.kill()
            processo.wait()

    def jogo(self, *argumentos, **opcoes):
        return JogoNoDesktop(self, argumentos=("--scale", str(ESCALA_DA_JANELA)) + argumentos,
                             tamanho_da_tela=TELA, servidor=self.servidor, com_som=False, **opcoes)

    def outra_janela_toma_o_foco(self, jogo):
        """A small window opens in a corner away from the game's, and the manager gives it the focus."""
        self.outras.append(subprocess.Popen(["xmessage", "-geometry", "90x60-0-0", "elsewhere"],
                                            env=self.servidor.ambiente(),
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        esperar_ate(lambda: jogo.foco() not in ("", jogo.janela), 10, "another window to take the focus")

    def foco_de_volta(self, jogo):
        jogo._x("xdotool", "windowactivate", "--sync", jogo.janela)
        esperar_ate(lambda: jogo.foco() == jogo.janela, 10, "the focus back on the game")

    def test_f11_no_menu_cobre_a_tela_e_volta_a_janela(self):
        with self.jogo() as jogo:
            jogo.esperar_menu(1, 60)
            jogo.apertar("F11")
            jogo.esperar_tela_cheia_de_verdade(lambda tela: jogo.menu_na_entrada(tela) == 1, "menu-em-tela-cheia")
            # The menu still answers there.
            jogo.mover_marcador("Right", 1, 2)
            jogo.apertar("F11")
            jogo.esperar_janela(lambda tela: jogo.menu_na_entrada(tela) == 2, "menu-de-volta-na-janela")

    def test_alt_enter_troca_sem_escolher_no_menu(self):
        with self.jogo() as jogo:
            jogo.esperar_menu(1, 60)
            jogo.apertar("alt+Return")
            jogo.esperar_tela_cheia_de_verdade(lambda tela: jogo.menu_na_entrada(tela) == 1, "menu-alt-enter")
            jogo.vigiar(lambda tela: jogo.menu_na_entrada(tela) != 1, lambda tela: True, 5, "menu-ainda-ali")
            time.sleep(VARIOS_TICKS)
            jogo.conferir(lambda tela: jogo.menu_na_entrada(tela) == 1, "the menu, no entry chosen by Alt+Enter")

    def test_f11_e_alt_enter_segurados_trocam_uma_vez_so(self):
        """Held for two seconds, the X server repeats the key many times, and each switch makes
        the library think it was let go: still one switch a press. Alt+Enter's Enter, repeated
        after Alt is forgotten, chooses nothing in the menu."""
        with self.jogo() as jogo:
            jogo.esperar_menu(1, 60)
            vigia = VigiaDaJanela(self.servidor, jogo.janela)
            self.addCleanup(vigia.fechar)
            jogo.apertar("F11", duracao=SEGURADA)
            jogo.esperar_tela_cheia_de_verdade(lambda tela: jogo.menu_na_entrada(tela) == 1, "f11-segurada")
            vigia.conferir(1, "F11 held %.0f s" % SEGURADA)

            # Keys pressed before the manager gives the new window the focus would go elsewhere.
            esperar_ate(lambda: jogo.foco() == jogo.janela, 10, "the focus on the game in fullscreen")
            jogo.apertar("alt+Return", duracao=SEGURADA)
            jogo.esperar_janela(lambda tela: jogo.menu_na_entrada(tela) == 1, "alt-enter-segurado")
            vigia.conferir(2, "Alt+Enter held %.0f s" % SEGURADA)
            time.sleep(VARIOS_TICKS)
            jogo.conferir(lambda tela: jogo.menu_na_entrada(tela) == 1, "the menu, no entry chosen by Enter held")
            vigia.conferir(2, "after both keys were let go")

    def test_fullscreen_desde_o_inicio(self):
        with self.jogo("--fullscreen") as jogo:
            jogo.esperar_tela_cheia_de_verdade(lambda tela: jogo.menu_na_entrada(tela) == 1, "menu-desde-o-inicio")
            jogo.apertar("F11")
            jogo.esperar_janela(lambda tela: jogo.menu_na_entrada(tela) == 1, "menu-na-janela-depois")

    def test_estagio_segue_com_placar_pista_e_pausa_atraves_de_duas_trocas(self):
        with self.jogo() as jogo:
            jogo.comecar_partida()
            # The cowgirl starts touching the animal: C held scores.
            jogo.apertar("c", duracao=0.6)
            pontos = jogo.placar_parado()
            self.assertGreater(pontos, 0)
            antes = jogo.esperar(jogo.rolagem, 5, "pista-antes")

            jogo.apertar("F11")
            jogo.esperar_tela_cheia_de_verdade(
                lambda tela: jogo.ler_placar(tela) == pontos and (jogo.rolagem(tela) or 0) > antes,
                "estagio-em-tela-cheia")
            # Replacing the window took the focus away and gave it back: no pause for that.
            agora = jogo.esperar(jogo.rolagem, 5, "pista-em-tela-cheia")
            jogo.vigiar(jogo.texto_pause, lambda tela: (jogo.rolagem(tela) or 0) >= agora + 4 * PASSO_DA_PISTA, 10,
                        "sem-pausa-pela-troca")
            jogo.apertar("c", duracao=0.6)
            mais = jogo.placar_parado()
            self.assertGreater(mais, pontos, "C scores in fullscreen too")

            jogo.alternar_pausa(True)
            parada = jogo.rolagem(jogo.tela())
            jogo.apertar("F11")
            jogo.esperar_janela(lambda tela: jogo.texto_pause(tela) and jogo.rolagem(tela) == parada and
                                jogo.ler_placar(tela) == mais, "pausa-de-volta-na-janela")
            time.sleep(VARIOS_TICKS)
            jogo.conferir(lambda tela: jogo.texto_pause(tela) and jogo.rolagem(tela) == parada,
                          "still paused at the same place")

            jogo.alternar_pausa(False)
            jogo.esperar(lambda tela: (jogo.rolagem(tela) or 0) > parada and jogo.ler_placar(tela) == mais, 5,
                         "o-estagio-segue")

    def test_f11_segurada_no_estagio_troca_uma_vez_e_o_estagio_segue(self):
        """In a stage the paint tick shows each picture while the main thread waits: both look
        at F11 held, and the X server at once; still one switch a press, and the stage runs on."""
        with self.jogo() as jogo:
            jogo.comecar_partida()
            vigia = VigiaDaJanela(self.servidor, jogo.janela)
            self.addCleanup(vigia.fechar)
            antes = jogo.esperar(jogo.rolagem, 5, "pista-antes-da-f11")
            jogo.apertar("F11", duracao=SEGURADA)
            jogo.esperar_tela_cheia_de_verdade(lambda tela: (jogo.rolagem(tela) or 0) > antes,
                                               "estagio-com-f11-segurada")
            vigia.conferir(1, "F11 held %.0f s in a stage" % SEGURADA)

            esperar_ate(lambda: jogo.foco() == jogo.janela, 10, "the focus on the game in fullscreen")
            agora = jogo.esperar(jogo.rolagem, 5, "pista-em-tela-cheia")
            jogo.apertar("F11", duracao=SEGURADA)
            jogo.esperar_janela(lambda tela: (jogo.rolagem(tela) or 0) > agora and not jogo.texto_pause(tela),
                                "estagio-de-volta-na-janela")
            vigia.conferir(2, "F11 held %.0f s again" % SEGURADA)

    def test_foco_perdido_no_estagio_pausa_e_so_p_retoma(self):
        with self.jogo() as jogo:
            jogo.comecar_partida()
            jogo.esperar(jogo.rolagem, 5, "pista")
            self.outra_janela_toma_o_foco(jogo)
            # Already gone when this screenshot is taken: at most one more tick scrolls.
            depois_da_perda = jogo.rolagem(jogo.tela())
            jogo.esperar(lambda tela: jogo.texto_pause(tela), 5, "pausado-pelo-foco")
            parada = jogo.rolagem(jogo.tela())
            self.assertIsNotNone(parada)
            if depois_da_perda is not None:
                self.assertLessEqual(parada - depois_da_perda, PASSO_DA_PISTA,
                                     "the pause came more than one logic tick after the focus went")

            self.foco_de_volta(jogo)
            time.sleep(VARIOS_TICKS)
            jogo.conferir(lambda tela: jogo.texto_pause(tela) and jogo.rolagem(tela) == parada,
                          "still paused with the focus back")
            jogo.alternar_pausa(False)
            jogo.esperar(lambda tela: (jogo.rolagem(tela) or 0) > parada, 5, "retomado-com-p")

    def test_pausa_pelo_foco_perdido_fica_na_gravacao_da_partida(self):
        """The pause the window manager caused is part of the match: its replay, played headless, pauses
        at the same tick and plays to the same score."""
        with self.jogo() as jogo:
            jogo.comecar_partida()
            jogo.apertar("c", duracao=0.6)
            self.outra_janela_toma_o_foco(jogo)
            jogo.esperar(lambda tela: jogo.texto_pause(tela), 5, "pausado-pelo-foco")
            self.foco_de_volta(jogo)
            jogo.alternar_pausa(False)
            jogo.apertar("Escape")
            jogo.esperar_resultado(1, venceu=True, prazo=5)
            jogo.apertar("Return")
            jogo.esperar(lambda tela: jogo.riders_na_largada(tela, 2), 5, "largada-estagio-2")
            jogo.esperar_resultado(2, venceu=False, prazo=45)
            jogo.apertar("Return")
            jogo.esperar_menu(1, prazo=10)
            gravacoes = jogo.gravacoes()
            self.assertEqual(len(gravacoes), 1, gravacoes)
            status, saida, erros = jogo.conferir_gravacao(os.path.join("replays", gravacoes[0]))
            self.assertEqual((status, erros), (0, ""), saida)
            self.assertRegex(saida, r"^\d+ matches\n$")
            pasta = os.environ.get("BRELUMO_GUARDAR_GRAVACOES")
            if pasta:
                shutil.copy(os.path.join(jogo.pasta, "replays", gravacoes[0]),
                            os.path.join(pasta, "pausa-pelo-foco-perdido.replay"))

    def test_foco_perdido_no_menu_nao_muda_nada(self):
        with self.jogo() as jogo:
            jogo.esperar_menu(1, 60)
            self.outra_janela_toma_o_foco(jogo)
            jogo.conferir(lambda tela: jogo.menu_na_entrada(tela) == 1, "the menu as it was")
            self.foco_de_volta(jogo)
            jogo.comecar_partida()
            # The stage runs unpaused: the track moves on over several ticks.
            inicio = jogo.esperar(jogo.rolagem, 5, "pista")
            jogo.vigiar(jogo.texto_pause, lambda tela: (jogo.rolagem(tela) or 0) >= inicio + 4 * PASSO_DA_PISTA, 10,
                        "estagio-sem-pausa")

    def test_pause_on_focus_loss_no_deixa_o_estagio_correr(self):
        with self.jogo(configuracao="[video]\npause_on_focus_loss = no\n") as jogo:
            jogo.comecar_partida()
            jogo.esperar(jogo.rolagem, 5, "pista")
            self.outra_janela_toma_o_foco(jogo)
            inicio = jogo.rolagem(jogo.tela()) or 0
            jogo.vigiar(jogo.texto_pause, lambda tela: (jogo.rolagem(tela) or 0) >= inicio + 4 * PASSO_DA_PISTA, 10,
                        "estagio-segue-sem-foco")

    def test_icone_da_janela_e_o_do_jogo(self):
        with self.jogo() as jogo:
            jogo.esperar_menu(1, 60)
            texto = jogo._x("xprop", "-id", jogo.janela, "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON")
            valores = [int(v) for v in texto.split("=", 1)[1].replace(",", " ").split()]
            icone = ler_bmp(os.path.join(harness.pasta_das_figuras(), "icone.bmp"))
            esperado = [icone.largura, icone.altura]
            for y in range(icone.altura):
                for x_ in range(icone.largura):
                    r, g, b = icone.pixel(x_, y)
                    esperado.append(0 if (r, g, b) == (255, 0, 255) else 0xFF000000 | r << 16 | g << 8 | b)
            self.assertEqual(valores[:2], [64, 64])
            # The first value that differs, rather than a diff of four thousand.
            diferente = next((i for i, (v, e) in enumerate(zip(valores, esperado)) if v != e), None)
            self.assertEqual(len(valores), len(esperado))
            self.assertIsNone(diferente, "the icon differs from icone.bmp at value %s: %s, not %s" % (
                diferente, diferente is not None and hex(valores[diferente]),
                diferente is not None and hex(esperado[diferente])))
            self.assertIn('"brelumo", "Brelumo"', jogo._x("xprop", "-id", jogo.janela, "WM_CLASS"))


class TestTelaCheiaSemGerenciador(unittest.TestCase):
    def test_sem_gerenciador_a_janela_cobre_a_tela_sozinha(self):
        with JogoNoDesktop(self, argumentos=("--scale", str(ESCALA_DA_JANELA), "--fullscreen", "--mute"),
                           tamanho_da_tela=TELA,
                           com_som=False) as jogo:
            esperar_ate(lambda: jogo.geometria() == (0, 0) + TELA, 10, "the window as big as the screen")
            jogo.em_tela_cheia, jogo.escala = True, ESCALA_CHEIA
            jogo.esperar(lambda tela: jogo.menu_na_entrada(tela) == 1 and jogo.so_preto_em_volta(), 60,
                         "menu-sem-gerenciador")
            self.assertEqual(jogo.erros(), "")

    def test_sem_gerenciador_f11_e_alt_enter_segurados_trocam_uma_vez_so(self):
        """As with a window manager; here Alt is let go before Enter, whose repeats then come
        without Alt and must still choose nothing."""
        with JogoNoDesktop(self, argumentos=("--scale", str(ESCALA_DA_JANELA), "--mute"), tamanho_da_tela=TELA,
                           com_som=False) as jogo:
            jogo.esperar_menu(1, 60)
            vigia = VigiaDaJanela(jogo.servidor, jogo.janela)
            self.addCleanup(vigia.fechar)
            jogo.apertar("F11", duracao=SEGURADA)
            esperar_ate(lambda: jogo.geometria() == (0, 0) + TELA, 10, "the window as big as the screen")
            jogo.em_tela_cheia, jogo.escala = True, ESCALA_CHEIA
            jogo.esperar(lambda tela: jogo.menu_na_entrada(tela) == 1 and jogo.so_preto_em_volta(), 10,
                         "f11-segurada-sem-gerenciador")
            vigia.conferir(1, "F11 held %.0f s" % SEGURADA)

            # Alt let go first: Enter, still held, repeats on its own.
            jogo._x("xdotool", "keydown", "--delay", "0", "alt+Return", "getdisplaygeometry",
                    "sleep", "%.3f" % (SEGURADA / 2), "keyup", "--delay", "0", "alt",
                    "sleep", "%.3f" % (SEGURADA / 2), "keyup", "--delay", "0", "Return")
            esperar_ate(lambda: jogo.geometria()[2:] == (LARGURA, ALTURA), 10, "the window at its size")
            jogo.em_tela_cheia, jogo.escala = False, ESCALA_DA_JANELA
            jogo.esperar(lambda tela: jogo.menu_na_entrada(tela) == 1, 10, "alt-enter-segurado-sem-gerenciador")
            vigia.conferir(2, "Alt+Enter held %.0f s" % SEGURADA)
            time.sleep(VARIOS_TICKS)
            jogo.conferir(lambda tela: jogo.menu_na_entrada(tela) == 1, "the menu, no entry chosen by Enter held")
            vigia.conferir(2, "after both keys were let go")


if __name__ == "__main__":
    unittest.main()
