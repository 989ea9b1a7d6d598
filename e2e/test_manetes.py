"""Gamepads beside the keyboard, through the stand-in for the kernel's joystick devices."""

import time
import unittest

import manetes
import test_partida as partida
from harness import ANIMAL, MAIS_QUE_UM_TICK_DO_MENU, TOQUE, VAQUEIRA, VAQUEIRO, Jogo, esperar_ate
from manetes import BOTAO_A, BOTAO_BACK, BOTAO_START, DPAD_X, EIXO_X, EIXO_Y, MAXIMO, Manetes

# A plugged pad is taken up within two seconds; one more for a slow screenshot.
PRAZO_PARA_LIGAR = 3.0
# The cowboy topples in the middle of stage 2's scoring zone (scroll 1770 to 1830).
ROLAGEM_LIDA = 1650
ROLAGEM_ALVO = 1785
# A quick tap of a pad's button, seen by a handful of the game's 10 ms polls.
TOQUE_RAPIDO = 0.06
# Shorter than the game's look at the pads: the press and its release reach it together.
TOQUE_DE_UM_INSTANTE = 0.002


@unittest.skipUnless(manetes.biblioteca(), "BRELUMO_MANETE_FALSA must name the stand-in pad library")
class Manetes_(unittest.TestCase):

    @staticmethod
    def empurrar(pad, eixo, valor, duracao=TOQUE):
        pad.eixo(eixo, valor)
        time.sleep(duracao)
        pad.eixo(eixo, 0)

    @staticmethod
    def mover_marcador(jogo, empurrar, de, para, prazo=10):
        """One push in the menu, as a player makes it: the marker goes one entry and stays."""
        jogo.esperar(lambda tela: jogo.menu_na_entrada(tela) == de, prazo, "menu-entrada-%d" % de)
        empurrar()
        jogo.esperar(lambda tela: jogo.menu_na_entrada(tela) == para, prazo, "menu-entrada-%d" % para)
        time.sleep(MAIS_QUE_UM_TICK_DO_MENU)
        jogo.conferir(lambda tela: jogo.menu_na_entrada(tela) == para, "menu-ainda-na-entrada-%d" % para)

    def comecar_com_a(self, jogo, pad):
        """Menu entry 1, both screens before the match, all with the pad's A."""
        jogo.esperar_menu(1, prazo=60)
        pad.tocar(BOTAO_A, TOQUE)
        titulo = jogo.tela_cheia("telaPrimeiroEstagio.bmp")

        # The instructions name the pad's buttons over the picture: told apart from the menu
        # and the title screen.
        def nas_instrucoes(tela):
            return jogo.menu_na_entrada(tela) is None and titulo.diferencas(tela)[0] > 0 and \
                not jogo.riders_na_largada(tela)

        jogo.esperar(nas_instrucoes, 10, "instrucoes")
        jogo.confirmar_ate(nas_instrucoes, lambda tela: titulo.diferencas(tela)[0] == 0, "titulo",
                           apertar=lambda: pad.tocar(BOTAO_A, TOQUE))
        jogo.confirmar_ate(titulo, jogo.riders_na_largada, "largada",
                           apertar=lambda: pad.tocar(BOTAO_A, TOQUE))

    @staticmethod
    def ver_a_pista_andar(jogo):
        antes = jogo.pista(jogo.tela())
        jogo.esperar(lambda tela: jogo.pista(tela) != antes, 5, "pista-andando")

    @staticmethod
    def alternar_pausa(jogo, pad, pausado_depois, duracao=TOQUE):
        """One tap of Start pauses the match, or resumes it."""
        jogo.alternar_pausa(pausado_depois, apertar=lambda: pad.tocar(BOTAO_START, duracao))

    def test_direcional_das_duas_manetes_move_o_menu_e_a_confirma(self):
        with Manetes() as pads:
            cowboy = pads.ligar(0)
            cowgirl = pads.ligar(1)
            with Jogo(self, ambiente=pads.ambiente()) as jogo:
                jogo.esperar_menu(1, prazo=60)
                self.mover_marcador(jogo, lambda: self.empurrar(cowboy, EIXO_X, MAXIMO), 1, 2)
                self.mover_marcador(jogo, lambda: self.empurrar(cowgirl, DPAD_X, -MAXIMO), 2, 1)
                # Pad 2 rides the cowgirl: her stick is no arrow of the cowboy's.
                self.mover_marcador(jogo, lambda: self.empurrar(cowgirl, EIXO_X, -MAXIMO), 1, 3)
                self.mover_marcador(jogo, lambda: self.empurrar(cowboy, EIXO_X, MAXIMO), 3, 1)
                cowboy.tocar(BOTAO_A, TOQUE)
                # The instruction screen names the pad's buttons over the picture.
                jogo.esperar(lambda tela: jogo.menu_na_entrada(tela) is None and
                             0 < jogo.tela_cheia("instrucoes2.bmp").diferencas(tela)[0], 10, "instrucoes")
                jogo.guardar_tela("instrucoes-com-manetes")
                # Start confirms too.
                cowgirl.tocar(BOTAO_START, TOQUE)
                jogo.esperar_tela_cheia("telaPrimeiroEstagio.bmp")
                self.assertEqual(jogo.erros(), "")

    def test_estagio_vencido_so_com_manetes(self):
        with Manetes() as pads:
            cowboy = pads.ligar(0)
            cowgirl = pads.ligar(1)
            with Jogo(self, ambiente=pads.ambiente()) as jogo:
                self.comecar_com_a(jogo, cowboy)

                # Stage 1: the cowgirl, at her start, touches the animal and scores with her A.
                cowgirl.tocar(BOTAO_A, 1.0)
                pontos = partida.Partida.placar_parado(jogo)
                self.assertGreater(pontos, 0, "holding the cowgirl's A while she touches the animal earned nothing")
                self.assertEqual(pontos % partida.PONTOS_POR_TICK, 0, pontos)
                # Back skips the stage.
                cowboy.tocar(BOTAO_BACK, TOQUE)
                jogo.esperar_resultado(1, venceu=True, prazo=5)
                cowboy.tocar(BOTAO_A, TOQUE)
                jogo.esperar(lambda tela: jogo.riders_na_largada(tela, 2), 5, "largada-estagio-2")

                # Stage 2: the cowboy's stick takes him down until the animal blocks him.
                cowboy.eixo(EIXO_Y, MAXIMO)
                time.sleep(1.5)
                cowboy.eixo(EIXO_Y, 0)
                jogo.esperar(lambda tela: jogo.mostra_cena(tela, [(VAQUEIRO[:3], 20, 290), (ANIMAL[2][:2], 50, 300),
                                                                  (VAQUEIRA, 20, 340)]), 3, "vaqueiro-junto-do-boi")
                # The track is read well before the scoring zone and the toppling timed from the
                # screenshot's end (the track was there or further then), so one slow screenshot
                # near the zone cannot make it late, nor this one make it early.
                rolagem, _ = partida.Partida.esperar_rolagem(jogo, ROLAGEM_LIDA, prazo=partida.DURACAO_DO_ESTAGIO)
                self.assertLess(rolagem, ROLAGEM_ALVO, "the track was seen too late to topple in time")
                time.sleep((ROLAGEM_ALVO - rolagem) / partida.PASSO_DA_PISTA * partida.TICK_DA_PISTA)
                # Down and right on the stick with A: the combined code, as two arrows and keypad 7.
                cowboy.eixo(EIXO_X, MAXIMO)
                cowboy.eixo(EIXO_Y, MAXIMO)
                cowboy.apertar(BOTAO_A)
                time.sleep(0.6)
                cowboy.soltar(BOTAO_A)
                cowboy.centrar()
                jogo.guardar_tela("derrubada-depois-da-rolagem-%s" % rolagem)
                jogo.esperar_resultado(2, venceu=True, prazo=10)
                # The win waits for a press: A held through the toppling did not confirm it.
                time.sleep(0.6)
                self.assertTrue(jogo.resultado(jogo.tela(), 2, venceu=True), "the won screen went by itself")
                self.assertEqual(jogo.saida(), "")
                # The credits' rows are indexed on the first look, which takes seconds: not while they roll.
                jogo.linha_dos_creditos(jogo.tela())
                cowgirl.tocar(BOTAO_A, TOQUE)
                esperar_ate(lambda: partida.Partida.tres_linhas(jogo), 30, "the three lines of a finished match")
                # The credits roll for 16.5 s; a new press of A skips them to the board.
                jogo.esperar(lambda tela: jogo.linha_dos_creditos(tela) is not None, 10, "creditos")
                pulados = time.monotonic()
                cowgirl.tocar(BOTAO_A, TOQUE)
                pontos = jogo.arquivo("recordes.txt").split()
                jogo.esperar_composicao(jogo.quadro_de_recordes(pontos, nova=0), 20, "quadro")
                self.assertLess(time.monotonic() - pulados, 5, "the credits were not skipped")

    def test_start_pausa_e_retoma(self):
        with Manetes() as pads:
            cowboy = pads.ligar(0)
            with Jogo(self, ambiente=pads.ambiente()) as jogo:
                self.comecar_com_a(jogo, cowboy)
                self.ver_a_pista_andar(jogo)
                self.alternar_pausa(jogo, cowboy, pausado_depois=True)
                parada = jogo.pista(jogo.tela())
                time.sleep(1.0)
                self.assertTrue(jogo.texto_pause(jogo.tela()), "the pause text went while paused")
                self.assertEqual(jogo.pista(jogo.ultima_tela), parada, "the track moved while paused")
                self.alternar_pausa(jogo, cowboy, pausado_depois=False)
                jogo.esperar(lambda tela: jogo.pista(tela) != parada, 5, "pista-andando-de-novo")
                # And again with quick taps, shorter than a third of a logic tick: a resumed
                # stage pauses as the first time, and each tap counts once.
                self.alternar_pausa(jogo, cowboy, pausado_depois=True, duracao=TOQUE_RAPIDO)
                self.alternar_pausa(jogo, cowboy, pausado_depois=False, duracao=TOQUE_RAPIDO)
                # A press let go before the game looks at the pad still counts once.
                for pausado in (True, False, True, False):
                    self.alternar_pausa(jogo, cowboy, pausado_depois=pausado, duracao=TOQUE_DE_UM_INSTANTE)

    def test_manete_desligada_no_estagio_pausa(self):
        with Manetes() as pads:
            cowboy = pads.ligar(0)
            with Jogo(self, ambiente=pads.ambiente()) as jogo:
                self.comecar_com_a(jogo, cowboy)
                self.ver_a_pista_andar(jogo)
                # Also once the stage has been paused and resumed.
                jogo.alternar_pausa(pausado_depois=True)
                jogo.alternar_pausa(pausado_depois=False)
                cowboy.desligar()
                jogo.esperar(jogo.texto_pause, PRAZO_PARA_LIGAR, "pausa-com-a-manete-desligada")
                parada = jogo.pista(jogo.ultima_tela)
                time.sleep(1.0)
                self.assertEqual(jogo.pista(jogo.tela()), parada, "the track moved while paused")
                # The keyboard plays on alone: P resumes.
                jogo.alternar_pausa(pausado_depois=False)
                jogo.esperar(lambda tela: jogo.pista(tela) != parada, 5, "pista-andando-de-novo")
                self.assertEqual(jogo.erros(), "")

    def test_manete_ligada_depois_da_abertura_e_tomada(self):
        with Manetes() as pads:
            with Jogo(self, ambiente=pads.ambiente()) as jogo:
                jogo.esperar_menu(1, prazo=60)
                # No pad at all: the keyboard alone, and no message.
                jogo.mover_marcador("Right", 1, 2)
                cowboy = pads.ligar(0)
                cowboy.apertar(BOTAO_A)
                ligada = time.monotonic()
                jogo.esperar(lambda tela: jogo.menu_na_entrada(tela) is None, PRAZO_PARA_LIGAR, "pad-tomado")
                self.assertLessEqual(time.monotonic() - ligada, PRAZO_PARA_LIGAR)
                cowboy.soltar(BOTAO_A)
                # Menu entry 2 is the board.
                jogo.esperar_composicao(jogo.quadro_de_recordes([]), 10, "quadro")
                self.assertEqual(jogo.erros(), "")

    def test_manete_tirada_e_religada_entre_duas_olhadas_volta_a_funcionar(self):
        with Manetes() as pads:
            cowboy = pads.ligar(0)
            with Jogo(self, ambiente=pads.ambiente()) as jogo:
                jogo.esperar_menu(1, prazo=60)
                self.mover_marcador(jogo, lambda: self.empurrar(cowboy, EIXO_X, MAXIMO), 1, 2)
                # The device's path never goes away: only the node behind it is new.
                cowboy.religar()
                # A player pushes once the pad works again: the game has opened the new node.
                esperar_ate(lambda: cowboy.conexoes, PRAZO_PARA_LIGAR, "the game to open the pad again")
                self.mover_marcador(jogo, lambda: self.empurrar(cowboy, EIXO_X, MAXIMO), 2, 3)
                self.assertEqual(jogo.erros(), "")

    def test_cruz_de_manete_de_sete_eixos_move_o_menu(self):
        """X, Y, Z, Rx, Rz and the hat, as many cheap pads report: the hat is the last two axes."""
        with Manetes() as pads:
            cowboy = pads.ligar(0, eixos=7)
            with Jogo(self, ambiente=pads.ambiente()) as jogo:
                jogo.esperar_menu(1, prazo=60)
                self.mover_marcador(jogo, lambda: self.empurrar(cowboy, 5, MAXIMO), 1, 2)
                self.mover_marcador(jogo, lambda: self.empurrar(cowboy, 5, -MAXIMO), 2, 1)
                self.assertEqual(jogo.erros(), "")

    def test_keys_lista_as_manetes_achadas_e_seus_botoes(self):
        with Manetes() as pads:
            pads.ligar(0, "Cowboy Pad")
            pads.ligar(1, "Cowgirl Pad")
            configuracao = "[pad1]\nplayer = 2\nscore = 1 3\n[pad2]\ndeadzone = 101\n"
            with Jogo(self, com_tela=False, argumentos=["--keys"], ambiente=pads.ambiente(),
                      configuracao=configuracao) as jogo:
                self.assertEqual(jogo.esperar_fim(), 0)
                linhas = jogo.saida().splitlines()
                self.assertIn("pad1 found: /dev/input/js0, Cowboy Pad, 11 buttons, 8 axes", linhas)
                self.assertIn("pad2 found: /dev/input/js1, Cowgirl Pad, 11 buttons, 8 axes", linhas)
                for linha in ("pad1.player = 2 (the cowgirl)", "pad1.score = 1 3", "pad1.confirm = 0 7",
                              "pad2.player = 2 (the cowgirl)",
                              "pad2.pause = 7", "pad2.skip = 6", "pad2.deadzone = 50"):
                    self.assertIn(linha, linhas)
                # The bad dead zone is reported like any bad entry, and its default kept.
                self.assertIn("[pad2] deadzone", jogo.erros())
                self.assertEqual(len(jogo.erros().splitlines()), 1, jogo.erros())

    def test_keys_sem_manete_so_lista_os_botoes(self):
        with Manetes() as pads:
            with Jogo(self, com_tela=False, argumentos=["--keys"], ambiente=pads.ambiente()) as jogo:
                self.assertEqual(jogo.esperar_fim(), 0)
                self.assertNotIn("found", jogo.saida())
                self.assertIn("pad1.topple = 0\n", jogo.saida())
                self.assertEqual(jogo.erros(), "")


if __name__ == "__main__":
    unittest.main()
