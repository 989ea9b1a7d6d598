"""Matches played through the keyboard, from the menu to their ends."""

import collections
import os
import time
import unittest

from harness import ANIMAL, TOQUE, VAQUEIRA, VAQUEIRO, Jogo, TempoEsgotado, esperar_ate

# The track scrolls 15 px every 200 ms and a stage ends at 1890.
PASSO_DA_PISTA = 15
TICK_DA_PISTA = 0.2
FIM_DA_PISTA = 1890
DURACAO_DO_ESTAGIO = FIM_DA_PISTA / PASSO_DA_PISTA * TICK_DA_PISTA
# A paint tick every 60 ms; the cowgirl scores 5 points per tick while C is held.
TICK_DE_PINTURA = 0.06
PONTOS_POR_TICK = 5
# With the animal at its start (x 50), a toppling counts in stage 2 when the
# scroll lies between 1756 and 1837 (its centre 115 + scroll + 15 in 1886..1967),
# that is at the scroll positions 1770 to 1830.
ROLAGEM_PARA_DERRUBAR = 1770
ULTIMA_ROLAGEM_VALIDA = 1830
# The middle of that zone, for a toppling timed by the clock alone.
ROLAGEM_ALVO = 1785
# The credits roll by the clock to their row 1650 at 100 rows a second.
ULTIMA_LINHA_DOS_CREDITOS = 1650
LINHAS_DOS_CREDITOS_POR_SEGUNDO = 100
CREDITOS = ULTIMA_LINHA_DOS_CREDITOS / LINHAS_DOS_CREDITOS_POR_SEGUNDO
Creditos = collections.namedtuple("Creditos", "comeco fim")

class Partida(unittest.TestCase):

    def test_q_na_partida_sai_com_status_0_sem_imprimir_nem_gravar(self):
        with Jogo(self) as jogo:
            jogo.comecar_partida()
            jogo.apertar("q")
            self.assertEqual(jogo.esperar_fim(), 0)
            self.assertEqual(jogo.saida(), "")
            self.assertEqual(jogo.erros(), "")
            self.assertEqual(jogo.arquivos(), [])

    def test_botao_de_fechar_na_partida_sai_com_status_0_sem_imprimir_nem_gravar(self):
        with Jogo(self) as jogo:
            jogo.comecar_partida()
            antes = jogo.pista(jogo.ultima_tela)
            jogo.esperar(lambda tela: jogo.pista(tela) != antes, 5, "pista-andando")
            jogo.fechar_janela()
            self.assertEqual(jogo.esperar_fim(), 0)
            self.assertEqual(jogo.saida(), "")
            self.assertEqual(jogo.erros(), "")
            self.assertEqual(jogo.arquivos(), [])

    def test_sem_as_figuras_do_bandido_o_segundo_estagio_sai_com_status_1_e_uma_linha(self):
        """The second stage's animal is loaded by the logic tick, on the timer's thread, when
        the stage starts: a missing picture still ends the game the one way, naming it."""
        with Jogo(self) as jogo:
            jogo.comecar_partida()
            os.remove(os.path.join(jogo.pasta, "bandido.bmp"))
            jogo.apertar("Escape")
            jogo.esperar_resultado(1, venceu=True, prazo=5)
            jogo.apertar("Return")
            self.assertEqual(jogo.esperar_fim(), 1)
            linhas = jogo.erros().splitlines()
            self.assertEqual(len(linhas), 1, jogo.erros())
            self.assertIn('"bandido.bmp" from %s' % jogo.pasta, linhas[0])
            self.assertIn("--data-dir", linhas[0])
            self.assertEqual(jogo.saida(), "")
            self.assertEqual(jogo.arquivos(), [])

    def test_p_congela_a_pista_com_o_aviso_e_p_de_novo_retoma(self):
        with Jogo(self) as jogo:
            jogo.comecar_partida()
            antes = jogo.pista(jogo.tela())
            jogo.esperar(lambda tela: jogo.pista(tela) != antes, 5, "pista-andando")

            jogo.alternar_pausa(pausado_depois=True)
            parada = jogo.ultima_tela
            self.assertTrue(jogo.texto_pause(parada))
            # Five logic ticks' worth of screenshots, at least ten of them, all the same frame;
            # then P must still resume the match, so the game was running all along.
            olhadas = []
            comeco = time.monotonic()
            jogo.vigiar(lambda tela: tela.rgb != parada.rgb,
                        lambda tela: olhadas.append(tela) or (len(olhadas) >= 10 and
                                                              time.monotonic() - comeco >= 5 * TICK_DA_PISTA),
                        prazo=30, descricao="a-tela-mudou-em-pausa")

            jogo.alternar_pausa(pausado_depois=False)
            jogo.esperar(lambda tela: jogo.pista(tela) != jogo.pista(parada), 5, "pista-andando-de-novo")

    def test_pista_acaba_sem_derrubada_valida_e_enter_volta_ao_menu(self):
        with Jogo(self) as jogo:
            jogo.comecar_partida()
            prazo = DURACAO_DO_ESTAGIO + 20
            jogo.esperar_resultado(1, venceu=False, prazo=prazo)
            # The lost screen stays until Enter, while its little cow swings through three frames.
            vistos = set()
            jogo.vigiar(lambda tela: not jogo.resultado(tela, 1, venceu=False),
                        lambda tela: vistos.add(jogo.quadro_do_resultado(tela, 1, venceu=False)) or len(vistos) >= 3,
                        prazo=30, descricao="a-tela-de-derrota-sumiu-sozinha")
            jogo.apertar("Return")
            # A new pass of the main loop begins at once, and Enter still down then is no
            # press on its menu: the menu stays, on entry 1 of the new world.
            jogo.esperar_menu(1, prazo=10)
            time.sleep(1.0)
            jogo.conferir(lambda tela: jogo.menu_na_entrada(tela) == 1, "menu-fica")
            self.assertEqual(jogo.saida(), "")
            # No score; only the lost match's replay, which still plays to its score of 0.
            self.assertEqual(jogo.arquivos(), ["replays"])
            gravacoes = jogo.gravacoes()
            self.assertEqual(len(gravacoes), 1, gravacoes)
            self.assertRegex(gravacoes[0], r"^\d+\.replay$")
            self.assertEqual(jogo.conferir_gravacao(os.path.join("replays", gravacoes[0])), (0, "0 matches\n", ""))

    def test_segundo_estagio_perdido_e_q_na_tela_de_derrota_sai_com_status_0(self):
        with Jogo(self) as jogo:
            jogo.comecar_partida()
            jogo.apertar("Escape")
            jogo.esperar_resultado(1, venceu=True, prazo=5)
            jogo.apertar("Return")
            jogo.esperar(lambda tela: jogo.riders_na_largada(tela, 2), 5, "largada-estagio-2")
            prazo = DURACAO_DO_ESTAGIO + 20
            jogo.esperar_resultado(2, venceu=False, prazo=prazo)
            jogo.apertar("q")
            self.assertEqual(jogo.esperar_fim(), 0)
            self.assertEqual(jogo.saida(), "")
            # The match was played to its loss: its replay stays, and no score.
            self.assertEqual(jogo.arquivos(), ["replays"])
            self.assertEqual(len(jogo.gravacoes()), 1, jogo.gravacoes())

    def test_partida_inteira_pula_o_primeiro_estagio_e_vence_o_segundo(self):
        with Jogo(self) as jogo:
            menu_confirmado = jogo.comecar_partida()
            jogo.conferir(lambda tela: jogo.ler_placar(tela) == 0, "a score of 0 at the start")

            # Stage 1: the cowgirl, at her start, already touches the animal.
            segundos = self.segurar(jogo, 1.0, "c")
            primeiro = self.placar_parado(jogo)
            self.conferir_pontos_de_c(primeiro, segundos)
            jogo.apertar("Escape")
            jogo.esperar_resultado(1, venceu=True, prazo=5)
            jogo.apertar("Return")
            jogo.esperar(lambda tela: jogo.riders_na_largada(tela, 2), 5, "largada-estagio-2")
            jogo.conferir(lambda tela: jogo.ler_rolagem(tela, "background2.bmp") is not None,
                          "stage 2 showing its own track")
            jogo.conferir(lambda tela: jogo.ler_placar(tela) == primeiro,
                          "the score of stage 1, not doubled by the skip (%d)" % primeiro)

            # Stage 2: the cowboy rides down until the animal blocks him, while the cowgirl scores.
            segundos = self.segurar(jogo, 1.5, "Down", "c")
            segundo = self.placar_parado(jogo)
            self.conferir_pontos_de_c(segundo - primeiro, segundos)
            # Toppling earns nothing: the recorded score below is twice this one, plus the time's.
            self.derrubar_na_zona(jogo, "KP_Home")
            creditos = self.confirmar_e_acompanhar_creditos(jogo)
            linhas = esperar_ate(lambda: self.tres_linhas(jogo), 10, "the three lines on standard output")

            inicio, fim, decorrido = (int(v) for v in linhas)
            self.assertEqual(decorrido, fim - inicio)
            self.assertLessEqual(abs(inicio - menu_confirmado), 2, "start time %d, Enter at %.1f" % (
                inicio, menu_confirmado))
            # The match's clock stops as the credits begin: their time is no part of the score.
            self.assertLessEqual(abs(fim - creditos.comeco), 2, "end time %d, credits began at %.1f" % (
                fim, creditos.comeco))

            # The won stage doubles the score; then 5 points per second under 90.
            esperado = min(9999, 2 * segundo + 5 * (90 - decorrido))
            # The score is recorded before the credits; the files are read once the board is up.
            jogo.esperar_composicao(jogo.quadro_de_recordes([str(esperado)], nova=0), 10, "quadro-com-%d" % esperado)
            self.assertTrue(jogo.destaca_linha(jogo.ultima_tela, 0), "the new score does not stand out")
            self.assertEqual(jogo.arquivo("recordes.txt"), "%d\n" % esperado)
            self.assertEqual(jogo.arquivo("temp2.txt"), "1")
            self.assertIsNone(jogo.arquivo("temp.txt"))
            self.assertEqual(jogo.arquivos(), ["recordes.txt", "replays", "temp2.txt"])
            # The match's replay, named after its start and score, plays again to the same score.
            self.assertEqual(jogo.gravacoes(), ["%d-%d.replay" % (inicio, esperado)])
            self.assertEqual(jogo.conferir_gravacao(os.path.join("replays", jogo.gravacoes()[0])),
                             (0, "%d matches\n" % esperado, ""))
            jogo.apertar("q")
            jogo.esperar_menu(1)
            self.assertEqual(len(jogo.saida().splitlines()), 3)
            # Shown again from the menu, the board marks nothing as new any more.
            jogo.escolher_no_menu(2)
            jogo.apertar("Return")
            jogo.esperar_composicao(jogo.quadro_de_recordes([str(esperado)]), 10, "quadro-de-novo")

    def test_saida_fechada_partida_vencida_em_janela_4_vezes_maior_grava_e_mostra_o_quadro(self):
        """Standard output a pipe nobody reads any more: the score is still recorded and the
        board shown. At scale 4 the credits roll at the same pace as at the game's size."""
        with Jogo(self, saida_fechada=True, argumentos=["--scale", "4"], escala=4,
                  tamanho_da_tela=(2600, 2000)) as jogo:
            jogo.comecar_partida()
            jogo.apertar("Escape", duracao=TOQUE)
            jogo.esperar_resultado(1, venceu=True, prazo=10)
            self.vencer_o_segundo_estagio_pelo_relogio(jogo)
            self.confirmar_e_acompanhar_creditos(jogo)

            pontos = esperar_ate(lambda: jogo.arquivo("recordes.txt"), 10, "the score recorded").split()
            self.assertEqual(len(pontos), 1, pontos)
            jogo.esperar_composicao(jogo.quadro_de_recordes(pontos, nova=0), 20, "quadro-com-%s" % pontos[0])
            self.assertTrue(jogo.rodando(), "the game ended when its output was closed")
            self.assertEqual(jogo.arquivo("temp2.txt"), "1")
            jogo.apertar("q")
            jogo.esperar_menu(1, prazo=30)
            self.assertEqual(jogo.erros(), "")

    @staticmethod
    def vencer_o_segundo_estagio_pelo_relogio(jogo):
        """From a waiting skip screen of stage 1 to stage 2's won screen, with screenshots too slow
        to time a toppling by (a large window): Enter starts stage 2 at the first logic tick that
        sees it, so its scroll is known from then on by the clock within one tick. The cowboy rides
        down against the animal, and topples it in the middle of the scoring zone."""
        antes = time.monotonic()
        jogo.apertar("Return", duracao=TOQUE)
        jogo.esperar(lambda tela: jogo.riders_na_largada(tela, 2), 10, "largada-estagio-2")
        Partida.segurar(jogo, 1.5, "Down")
        jogo.esperar(lambda tela: jogo.mostra_cena(tela, [(VAQUEIRO[:3], 20, 290), (ANIMAL[2][:2], 50, 300),
                                                          (VAQUEIRA, 20, 340)]), 10, "vaqueiro-junto-do-boi")
        # The stage began within one tick after `antes`; the scroll is then at the target or a tick on.
        Partida.derrubar_no_meio_da_zona(jogo, antes)
        jogo.esperar_resultado(2, venceu=True, prazo=20)

    @staticmethod
    def derrubar_no_meio_da_zona(jogo, comeco):
        """With the cowboy against the animal, topples it when the track of a stage that began at
        `comeco` (monotonic, within one tick) stands in the middle of the scoring zone."""
        alvo = comeco + (ROLAGEM_ALVO / PASSO_DA_PISTA + 1) * TICK_DA_PISTA
        restante = alvo - time.monotonic()
        if restante < 0:
            raise AssertionError("the screenshots took too long to topple in time (%.1f s late)" % -restante)
        time.sleep(restante)
        jogo.segurar("Down", "Right", "KP_Home")
        time.sleep(0.6)
        jogo.soltar()

    @staticmethod
    def derrubar_na_zona(jogo, tecla_de_derrubar, tentativas=3):
        """From the start of stage 2 to its won screen: the cowboy rides down until the animal
        blocks him at (20, 290) (he may be there already), 32 px from it so that it does not flee; once the track shows the
        scoring zone he rides right and topples at once with `tecla_de_derrubar`.

        The zone is open for four logic ticks. A screenshot read too late to topple within them
        (a busy machine) cannot win the stage: the stage is then skipped, confirmed (which starts
        stage 2 again without changing the score) and ridden anew."""
        for tentativa in range(1, tentativas + 1):
            # Already blocked by the animal, he stays where he is.
            Partida.segurar(jogo, 1.5, "Down")
            jogo.esperar(lambda tela: jogo.mostra_cena(tela, [(VAQUEIRO[:3], 20, 290), (ANIMAL[2][:2], 50, 300),
                                                              (VAQUEIRA, 20, 340)]), 3, "vaqueiro-junto-do-boi")
            rolagem, instante = Partida.esperar_rolagem(jogo, ROLAGEM_PARA_DERRUBAR, prazo=DURACAO_DO_ESTAGIO)
            # Where the track may be once the keys are down: it went on while the screenshot
            # was read, and the keys need a tick of their own.
            ticks = (time.monotonic() - instante) / TICK_DA_PISTA + 1
            if rolagem + PASSO_DA_PISTA * ticks <= ULTIMA_ROLAGEM_VALIDA:
                jogo.segurar("Down", "Right", tecla_de_derrubar)
                time.sleep(0.6)
                jogo.soltar()
                jogo.guardar_tela("derrubada-com-%s-na-rolagem-%s" % (tecla_de_derrubar, rolagem))
                jogo.esperar_resultado(2, venceu=True, prazo=10)
                return
            jogo.guardar_tela("zona-vista-tarde-na-rolagem-%s-tentativa-%d" % (rolagem, tentativa))
            jogo.apertar("Escape")
            jogo.esperar_resultado(2, venceu=True, prazo=5)
            jogo.apertar("Return")
            jogo.esperar(lambda tela: jogo.riders_na_largada(tela, 2), 5, "largada-estagio-2-de-novo")
        raise AssertionError("the scoring zone was seen too late %d times running" % tentativas)

    def conferir_pontos_de_c(self, pontos, segundos):
        """Points earned while C was held that long: 5 per paint tick, some ticks at least."""
        self.assertEqual(pontos % PONTOS_POR_TICK, 0, pontos)
        self.assertGreater(pontos, 0, "holding C while touching the animal earned nothing")
        self.assertLessEqual(pontos, PONTOS_POR_TICK * (segundos / TICK_DE_PINTURA + 2))

    @staticmethod
    def placar_parado(jogo):
        """The score once it has stopped changing (the last tick of a key may still count)."""
        anterior = None
        limite = time.monotonic() + 5
        while time.monotonic() < limite:
            atual = jogo.ler_placar(jogo.tela())
            if atual is not None and atual == anterior:
                return atual
            anterior = atual
            time.sleep(0.3)
        raise TempoEsgotado("the score did not settle; last screen %s" % jogo.guardar_tela("placar"))

    @staticmethod
    def segurar(jogo, segundos, *teclas):
        jogo.segurar(*teclas)
        comeco = time.monotonic()
        try:
            time.sleep(segundos)
        finally:
            jogo.soltar(*teclas)
        return time.monotonic() - comeco

    @staticmethod
    def esperar_rolagem(jogo, alvo, prazo):
        """Reads the track's scroll off the screen until it reaches `alvo`; returns it and the
        moment just before its screenshot was taken. The scroll only grows, so each reading
        looks for the track from the last one on."""
        limite = time.monotonic() + prazo
        desde = 0
        while time.monotonic() < limite:
            instante = time.monotonic()
            rolagem = jogo.ler_rolagem(jogo.tela(), "background2.bmp", range(desde, FIM_DA_PISTA + 31))
            if rolagem is not None:
                if rolagem >= alvo:
                    return rolagem, instante
                desde = rolagem
            time.sleep(0.02)
        raise TempoEsgotado("the track did not reach %d; last screen %s" % (alvo, jogo.guardar_tela("pista")))

    def confirmar_e_acompanhar_creditos(self, jogo):
        """Presses Enter on the won screen and watches the credits roll until they are over.
        They roll by the clock to their row 1650 at 100 rows a second, 16.5 s at any scale:
        checked by when they end and, at the game's size (where screenshots are quick and the X
        server keeps up with the window), by their rows against the moments of the screenshots.
        Returns when they began and ended, in epoch seconds."""
        vistos = []
        # The credits' rows are indexed on the first look, which takes seconds: not while they roll.
        jogo.linha_dos_creditos(jogo.tela())
        comeco = time.time()
        jogo.apertar("Return", duracao=TOQUE)
        limite = time.monotonic() + CREDITOS + 30
        while True:
            linha = jogo.linha_dos_creditos(jogo.tela())
            if linha is not None and linha < ULTIMA_LINHA_DOS_CREDITOS:
                if len(vistos) % 20 == 0:
                    jogo.guardar_tela("creditos-na-linha-%d" % linha)
                vistos.append((jogo.instante_da_tela, linha))
            elif vistos and linha is None:
                break
            if not jogo.rodando():
                self.fail("the game ended (status %s) as the credits were due\nstderr: %s" % (
                    jogo.esperar_fim(), jogo.erros()))
            if time.monotonic() > limite:
                raise TempoEsgotado("the credits did not end; last screen %s" % jogo.guardar_tela("creditos"))
        fim = jogo.instante_da_tela
        # A logic tick sees Enter within 0.2 s; a screenshot of a large window takes a second or more.
        self.assertGreaterEqual(fim - comeco, CREDITOS - 0.5, "the credits took %.1f s: %s" % (fim - comeco, vistos))
        self.assertLessEqual(fim - comeco, CREDITOS + 3, "the credits took %.1f s: %s" % (fim - comeco, vistos))
        if jogo.escala == 1:
            self.assertGreaterEqual(vistos[-1][0] - vistos[0][0], CREDITOS / 2,
                                    "the credits were seen for %.1f s only: %s" % (vistos[-1][0] - vistos[0][0], vistos))
            # At 100 rows a second every screenshot tells the same start. A screenshot caught
            # between two frames may be read by its top row alone, and a row of sky matches many
            # rows of sky further up: a reading behind one already made is such a one.
            adiante = [(t, linha) for i, (t, linha) in enumerate(vistos)
                       if linha >= max(l for _, l in vistos[:i + 1])]
            comecos = sorted(t - linha / LINHAS_DOS_CREDITOS_POR_SEGUNDO for t, linha in adiante)
            mediana = comecos[len(comecos) // 2]
            de_acordo = [c for c in comecos if abs(c - mediana) <= 0.3]
            self.assertGreaterEqual(len(de_acordo), 0.8 * len(comecos),
                                    "the credits' rows do not follow 100 a second: %s" % vistos)
            self.assertLessEqual(abs(mediana - comeco), 1.0, "the credits began at %.1f, Enter at %.1f" % (
                mediana, comeco))
        return Creditos(comeco, fim)

    @staticmethod
    def tres_linhas(jogo):
        linhas = jogo.saida().split("\n")
        if len(linhas) == 4 and linhas[3] == "" and all(l.lstrip("-").isdigit() for l in linhas[:3]):
            return linhas[:3]
        return None


if __name__ == "__main__":
    unittest.main()
