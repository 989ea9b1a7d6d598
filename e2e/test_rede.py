"""Two games over loopback, each in its own X server: the host (--host) and its remote player (--join)."""

import os
import re
import signal
import socket
import subprocess
import time
import unittest

from harness import LARGURA, MARCA_DO_SILENCIO, Jogo, TempoEsgotado, binario_do_jogo, esperar_ate
from imagens import Composicao
from harness import composicao_guardada, figura
from retransmissor import Retransmissor
import test_partida

# The host's menu adds one line under the picture: the command to join it.
LINHA_DO_CONVITE = (460, 20)


def porta_livre():
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Anfitriao(Jogo):
    """The host's game; its menu is the menu but for the line of how to join."""

    def menu_na_entrada(self, tela):
        menu = composicao_guardada("menu-do-anfitriao", lambda: Composicao().desenhar(figura("menu.bmp"), 0, 0)
                                   .esquecer(0, 380, LARGURA, 40).esquecer(0, LINHA_DO_CONVITE[0], LARGURA,
                                                                            LINHA_DO_CONVITE[1])
                                   .esquecer(*MARCA_DO_SILENCIO))
        if menu.diferencas(tela)[0]:
            return None
        from harness import MARCADOR
        marcadas = [e for e, (x, y) in MARCADOR.items() if self.mostra_figura(tela, "logo.bmp", x, y)]
        return marcadas[0] if len(marcadas) == 1 else None

    def codigo(self):
        achado = esperar_ate(lambda: re.search(r"--join 127\.0\.0\.1:(\d+) --code (\w+)", self.erros()), 20,
                             "the host's line of how to join")
        return achado.group(2)

    def jogar_com_as_teclas_de(self, remoto):
        """Every key the host's helpers press is pressed at the remote player's keyboard."""
        self.apertar, self.segurar, self.soltar = remoto.apertar, remoto.segurar, remoto.soltar


def remoto(teste, porta, codigo, *extra, anfitriao=None):
    """The remote player's game; one that must be refused (no window) is given the host's
    game, whose X server it may reach while it asks for the seat."""
    if anfitriao is None:
        return Jogo(teste, argumentos=["--join", "127.0.0.1:%d" % porta, "--code", codigo, *extra])
    return Jogo(teste, argumentos=["--join", "127.0.0.1:%d" % porta, "--code", codigo, *extra], com_tela=False,
                ambiente={"DISPLAY": anfitriao.servidor.display})


def matar(jogo):
    os.killpg(jogo.processo.pid, signal.SIGKILL)
    jogo.processo.wait()


class Rede(unittest.TestCase):

    def test_remoto_entra_ve_ouve_cavalga_pontua_cai_e_volta(self):
        porta = porta_livre()
        with Anfitriao(self, argumentos=["--host", "--port", str(porta)]) as anfitriao:
            anfitriao.esperar_menu(1, 60)
            codigo = anfitriao.codigo()
            with remoto(self, porta, codigo) as convidado:
                menu = anfitriao.tela()
                convidado.esperar(lambda tela: tela.rgb == menu.rgb, 10, "o-menu-do-anfitriao")
                anfitriao.jogar_com_as_teclas_de(convidado)
                anfitriao.comecar_partida()
                anfitriao.conferir(lambda tela: anfitriao.ler_placar(tela) == 0, "a score of 0 at the start")
                test_partida.Partida.segurar(convidado, 1.0, "c")
                pontos = test_partida.Partida.placar_parado(anfitriao)
                self.assertGreater(pontos, 0, "C held at the remote earned nothing on the host")
                # The cowgirl rides right and down: she leaves her start on the host.
                test_partida.Partida.segurar(convidado, 1.0, "d", "s")
                anfitriao.esperar(lambda tela: not anfitriao.riders_na_largada(tela), 5, "vaqueira-andou")
                # The remote shows the host's picture: a frame the host showed within a moment.
                def igual_ao_anfitriao(tela):
                    return tela.rgb == anfitriao.tela().rgb
                convidado.esperar(igual_ao_anfitriao, 10, "a-mesma-pista")
                som = convidado.som_capturado()
                self.assertTrue(som is not None and any(som), "the remote played none of the host's sounds")

                matar(convidado)
                comeco = time.monotonic()
                anfitriao.esperar(anfitriao.texto_pause, 5, "pausa-sem-o-remoto")
                self.assertLess(time.monotonic() - comeco, 2.5, "the host paused too late")
                self.assertIn("the remote player left", anfitriao.erros())
            with remoto(self, porta, codigo) as de_volta:
                anfitriao.jogar_com_as_teclas_de(de_volta)
                anfitriao.alternar_pausa(False)
                Jogo.apertar(anfitriao, "q")
                self.assertEqual(de_volta.esperar_fim(), 0)
                self.assertIn("the host's player quit the game", de_volta.erros())
            self.assertEqual(anfitriao.esperar_fim(), 0)

    def test_codigo_errado_e_jogo_cheio_recusados_com_uma_linha(self):
        porta = porta_livre()
        with Anfitriao(self, argumentos=["--host", "--port", str(porta)]) as anfitriao:
            anfitriao.esperar_menu(1, 60)
            codigo = anfitriao.codigo()
            errado = "".join("2" if c != "2" else "3" for c in codigo)
            with remoto(self, porta, errado, anfitriao=anfitriao) as intruso:
                self.assertEqual(intruso.esperar_fim(), 1)
                self.assertIn("refused the join code", intruso.erros())
            self.assertIn("wrong join code", anfitriao.erros())
            with remoto(self, porta, codigo.lower()):
                with remoto(self, porta, codigo, anfitriao=anfitriao) as segundo:
                    self.assertEqual(segundo.esperar_fim(), 1)
                    self.assertIn("the game is full", segundo.erros())
            self.assertIn("the game is full", anfitriao.erros())
            anfitriao.esperar_menu(1, 5)

    def test_remoto_de_outra_versao_recusado_com_uma_linha(self):
        porta = porta_livre()
        with Anfitriao(self, argumentos=["--host", "--port", str(porta)]) as anfitriao:
            anfitriao.esperar_menu(1, 60)
            codigo = anfitriao.codigo()
            menu = anfitriao.tela()
            # A remote one protocol version up, with the right code: only its version is wrong.
            cliente = os.path.join(os.path.dirname(binario_do_jogo()), "convidado_de_outra_versao")
            outra = subprocess.run([cliente, str(porta), codigo], capture_output=True, text=True, timeout=30)
            self.assertIn("refused: another version; the host speaks version", outra.stdout)
            self.assertIn("disconnected", outra.stdout)
            self.assertEqual(outra.returncode, 0, outra.stdout)
            erros = anfitriao.erros()
            self.assertEqual(erros.count("refused"), 1, erros)
            self.assertIn("was refused: its game is of another version", erros)
            self.assertNotIn("joined", erros)
            anfitriao.esperar(lambda tela: tela.rgb == menu.rgb, 5, "o-menu-sem-mudanca")
            # The seat is still free, and the code still good, for a remote of this version.
            with remoto(self, porta, codigo) as convidado:
                convidado.esperar(lambda tela: tela.rgb == menu.rgb, 10, "o-menu-do-anfitriao")
            self.assertIn("joined", anfitriao.erros())

    def test_cinco_codigos_errados_calam_o_endereco(self):
        porta = porta_livre()
        with Anfitriao(self, argumentos=["--host", "--port", str(porta)]) as anfitriao:
            anfitriao.esperar_menu(1, 60)
            codigo = anfitriao.codigo()
            errado = "".join("2" if c != "2" else "3" for c in codigo)
            for _ in range(5):
                with remoto(self, porta, errado, anfitriao=anfitriao) as intruso:
                    self.assertEqual(intruso.esperar_fim(), 1)
            # Even the right code is not heard from that address now.
            with remoto(self, porta, codigo, anfitriao=anfitriao) as certo:
                self.assertEqual(certo.esperar_fim(20), 1)
                self.assertNotIn("joined", certo.erros())
            # One line a minute for an address and its reason.
            self.assertEqual(anfitriao.erros().count("wrong join code"), 1)
            self.assertNotIn("joined", anfitriao.erros())

    def test_enter_do_remoto_em_sair_nao_encerra_o_jogo_do_anfitriao(self):
        porta = porta_livre()
        with Anfitriao(self, argumentos=["--host", "--port", str(porta)]) as anfitriao:
            anfitriao.esperar_menu(1, 60)
            codigo = anfitriao.codigo()
            with remoto(self, porta, codigo, "--rider", "cowboy") as convidado:
                menu = anfitriao.tela()
                convidado.esperar(lambda tela: tela.rgb == menu.rgb, 10, "o-menu-do-anfitriao")
                anfitriao.jogar_com_as_teclas_de(convidado)
                # The remote's Left wraps the marker to Quit, and its Enter there does nothing: the
                # host's game goes on taking the remote's presses.
                anfitriao.mover_marcador("Left", 1, 3)
                convidado.apertar("Return")
                anfitriao.mover_marcador("Right", 3, 1)
                anfitriao.mover_marcador("Left", 1, 3)
                # The remote's own Q leaves the remote's own game.
                convidado.apertar("q")
                self.assertEqual(convidado.esperar_fim(), 0)
                self.assertIn("left the host's game", convidado.erros())
            esperar_ate(lambda: "the remote player left" in anfitriao.erros(), 10, "the host to see the remote leave")
            self.assertTrue(anfitriao.rodando())
            # The host's own Enter on Quit ends the host's game, by the hang-up the Quit entry sends.
            anfitriao.esperar_menu(3, 5)
            Jogo.apertar(anfitriao, "Return")
            self.assertEqual(anfitriao.esperar_fim(), -signal.SIGHUP)

    def test_com_atraso_e_perda_o_remoto_vence_um_estagio(self):
        porta = porta_livre()
        with Anfitriao(self, argumentos=["--host", "--port", str(porta)]) as anfitriao:
            anfitriao.esperar_menu(1, 60)
            codigo = anfitriao.codigo()
            with Retransmissor(("127.0.0.1", porta), atraso=0.1, variacao=0.01, perda=0.05, duplicacao=0.02) as rede:
                with remoto(self, rede.porta, codigo, "--rider", "cowboy") as convidado:
                    # The player presses once the host's menu is on the remote's screen.
                    menu = anfitriao.tela()
                    convidado.esperar(lambda tela: tela.rgb == menu.rgb, 20, "o-menu-do-anfitriao")
                    anfitriao.jogar_com_as_teclas_de(convidado)
                    anfitriao.comecar_partida()
                    # To stage 2 by a skip, then a toppling in its zone.
                    anfitriao.apertar("Escape", duracao=0.3)
                    anfitriao.esperar_resultado(1, venceu=True, prazo=10)
                    anfitriao.apertar("Return", duracao=0.3)
                    anfitriao.esperar(lambda tela: anfitriao.riders_na_largada(tela, 2), 10, "largada-estagio-2")
                    test_partida.Partida.derrubar_na_zona(anfitriao, "Control_R")
            self.assertGreater(rede.perdidos, 0)


if __name__ == "__main__":
    unittest.main()
