"""The game's sound, caught by an ALSA device that writes everything the game mixes to a WAV file.

The capture runs ahead of the clock (the file device takes sound as fast as it is given), so it
tells which sounds played and in what order, not when."""

import array
import operator
import os
import shutil
import signal
import tempfile
import time
import unittest
import wave

from harness import MARCA_DO_SILENCIO, TOQUE, Jogo, escrever_captura_de_som, esperar_ate, pasta_das_figuras
import test_opcoes as opcoes
import test_rede as rede
import test_partida as partida

TAXA_DA_CAPTURA = 44100
# A sound is heard when the whole of it is there, whatever else plays with it (a hoofbeat over
# the start of a jingle, the tail of a tune). It is first looked for by one 20 ms slice of it, at
# every eighth sample of the capture (each eight averaged), taken past its first 40 ms so that a
# sound starting with it does not hide it; where that slice looks promising, the whole sound (its
# first 400 ms at most) is matched sample by sample.
COMPARADOS = TAXA_DA_CAPTURA // 50
INICIO_DA_FATIA = TAXA_DA_CAPTURA * 40 // 1000
MAIOR_MOLDE = TAXA_DA_CAPTURA * 400 // 1000
PASSO = 8
PROMISSOR = 0.6
SEMELHANCA = 0.85
# How much sound the device must take in while a negative check watches: about a second.
UM_SEGUNDO_DE_CAPTURA = 2 * TAXA_DA_CAPTURA
SEM_MUSICA = "[sound]\nmusic = 0\n"
# The first 40 ms of a step, in frames: the next menu tick comes 60 ms after it.
INICIO_DE_UM_PASSO = TAXA_DA_CAPTURA * 40 // 1000


def canal(captura, qual):
    return captura[qual::2]


def mono(captura):
    return array.array("i", map(operator.add, canal(captura, 0), canal(captura, 1)))


def molde(nome):
    """One of the game's sounds at the capture's rate (the library's mixer doubles the game's
    22 050 Hz by straight lines between samples), its first 400 ms at most."""
    with wave.open(os.path.join(pasta_das_figuras(), nome)) as arquivo:
        amostras = array.array("h", arquivo.readframes(arquivo.getnframes()))
    dobrado = []
    for a, b in zip(amostras, amostras[1:]):
        dobrado += [a, (a + b) / 2]
    return dobrado[:MAIOR_MOLDE]


def reduzido(sinal):
    return [sum(sinal[i:i + PASSO]) for i in range(0, len(sinal) - PASSO + 1, PASSO)]


def semelhanca(a, b):
    energia = (sum(map(operator.mul, a, a)) * sum(map(operator.mul, b, b))) ** 0.5
    return sum(map(operator.mul, a, b)) / energia if energia else 0.0


def fatia(m):
    """Where in the sound `m` the slice that is looked for first starts: past its first 40 ms
    where it is long enough, its very start where it is not."""
    return max(0, min(INICIO_DA_FATIA, len(m) - COMPARADOS))


def aparece(sinal, curto, m):
    """True when the whole sound `m` plays somewhere in `sinal` (`curto` is `sinal` reduced)."""
    deslocamento = fatia(m)
    mc = reduzido(m[deslocamento:deslocamento + COMPARADOS])
    n = len(mc)
    energia_m = sum(map(operator.mul, mc, mc)) ** 0.5
    quadrados = [0]
    for v in curto:
        quadrados.append(quadrados[-1] + v * v)
    for j in range(len(curto) - n + 1):
        energia = (quadrados[j + n] - quadrados[j]) ** 0.5 * energia_m
        if energia == 0 or sum(map(operator.mul, curto[j:j + n], mc)) < PROMISSOR * energia:
            continue
        for i in range(max(0, j * PASSO - PASSO - deslocamento), j * PASSO + PASSO - deslocamento):
            trecho = sinal[i:i + len(m)]
            if i >= 0 and len(trecho) == len(m) and semelhanca(trecho, m) >= SEMELHANCA:
                return True
    return False


def sons_ouvidos(captura, nomes):
    """Which of the named sound files play somewhere in the capture."""
    sinal = mono(captura)
    curto = reduzido(sinal)
    return {nome for nome in nomes if aparece(sinal, curto, molde(nome))}


def nivel(amostras):
    return max(map(abs, amostras), default=0)


class Som(unittest.TestCase):

    def esperar_captura(self, jogo, condicao, prazo, descricao):
        return esperar_ate(lambda: condicao(jogo.som_capturado() or array.array("h")), prazo, descricao)

    def conferir_silencio_depois(self, jogo, inicio, motivo):
        """The device takes in a second more, all of it silent."""
        captura = self.esperar_captura(jogo, lambda c: len(c) >= inicio + UM_SEGUNDO_DE_CAPTURA and c, 10,
                                       "a second more of sound taken by the device")
        self.assertEqual(nivel(captura[inicio:]), 0, motivo)
        return len(captura)

    def test_o_menu_toca_sua_musica(self):
        with Jogo(self) as jogo:
            jogo.esperar_menu(1, prazo=60)
            captura = self.esperar_captura(jogo, lambda c: nivel(c) > 1000 and c, 10, "the menu's tune")
            self.assertGreater(nivel(canal(captura, 0)), 1000)
            self.assertGreater(nivel(canal(captura, 1)), 1000)
            self.assertEqual(jogo.erros(), "")

    def test_sem_musica_o_menu_cala_ate_o_marcador_andar_e_o_passo_soa_onde_ele_vai(self):
        with Jogo(self, configuracao=SEM_MUSICA) as jogo:
            jogo.esperar_menu(1, prazo=60)
            visto = self.conferir_silencio_depois(jogo, 0, "the menu made a sound with music = 0")

            # Entry 3 is at the picture's right: the step is heard mostly on the right.
            jogo.mover_marcador("Left", 1, 3)
            captura = self.esperar_captura(jogo, lambda c: nivel(c[visto:]) > 0 and c, 10, "the marker's step")
            passo = captura[visto:]
            self.assertIn("marcador.wav", sons_ouvidos(passo, ["marcador.wav"]))
            # A press two ticks saw walks the marker on to entry 2 and back, a step each: the
            # first step alone, over before the next tick's, tells where the marker went.
            inicio = next(i for i, amostra in enumerate(passo) if amostra) // 2 * 2
            primeiro = passo[inicio:inicio + 2 * INICIO_DE_UM_PASSO]
            self.assertGreater(nivel(canal(primeiro, 1)), 2 * nivel(canal(primeiro, 0)),
                               "the step is not heard on the right")

    def test_m_cala_todo_som_e_m_de_novo_o_traz_de_volta(self):
        with Jogo(self, configuracao=SEM_MUSICA) as jogo:
            jogo.esperar_menu(1, prazo=60)
            jogo.apertar("m")
            visto = len(self.esperar_captura(jogo, lambda c: len(c) > 0 and c, 10, "the device to take sound"))
            jogo.mover_marcador("Right", 1, 2)
            visto = self.conferir_silencio_depois(jogo, visto, "the marker's step was heard after M")

            jogo.apertar("m")
            jogo.mover_marcador("Right", 2, 3)
            self.esperar_captura(jogo, lambda c: nivel(c[visto:]) > 0, 10, "the marker's step after M again")

    def test_m_poe_a_marca_do_silencio_no_canto_de_cada_tela_e_m_de_novo_a_tira(self):
        """At scale 2, so the mark is seen in whole blocks like the rest. The menu and the board
        stand still between presses: the mark must come and go without them drawn again."""
        with Jogo(self, argumentos=["--scale", "2"], escala=2, tamanho_da_tela=(1600, 1200),
                  recordes="1200\n845\n90\n", contagem="3") as jogo:
            jogo.esperar(lambda tela: jogo.menu_na_entrada(tela) == 1 and jogo.canto_da_marca_como(tela, "menu.bmp"),
                         60, "menu-sem-a-marca")
            jogo.apertar("m")
            jogo.esperar(lambda tela: jogo.menu_na_entrada(tela) == 1 and jogo.mostra_marca_do_silencio(tela), 5,
                         "menu-com-a-marca")
            # Past the window's resending of a still screen, the mark is still there.
            time.sleep(2.5)
            jogo.conferir(jogo.mostra_marca_do_silencio, "menu-ainda-com-a-marca")
            jogo.apertar("m")
            jogo.esperar(lambda tela: jogo.menu_na_entrada(tela) == 1 and jogo.canto_da_marca_como(tela, "menu.bmp"),
                         5, "menu-sem-a-marca-de-novo")

            jogo.apertar("m")
            jogo.esperar(jogo.mostra_marca_do_silencio, 5, "menu-com-a-marca-de-novo")
            jogo.escolher_no_menu(2)
            jogo.apertar("Return")
            quadro = jogo.quadro_de_recordes(["1200", "845", "90"]).esquecer(*MARCA_DO_SILENCIO)
            jogo.esperar(lambda tela: quadro.diferencas(tela)[0] == 0 and jogo.mostra_marca_do_silencio(tela), 10,
                         "quadro-com-a-marca")
            jogo.apertar("m")
            jogo.esperar(lambda tela: quadro.diferencas(tela)[0] == 0 and jogo.canto_da_marca_como(tela, "recordes.bmp"),
                         5, "quadro-sem-a-marca")
            jogo.apertar("m")
            jogo.esperar(lambda tela: quadro.diferencas(tela)[0] == 0 and jogo.mostra_marca_do_silencio(tela), 5,
                         "quadro-com-a-marca-de-novo")
            jogo.apertar("Escape")
            jogo.esperar(lambda tela: jogo.menu_na_entrada(tela) == 1 and jogo.mostra_marca_do_silencio(tela), 10,
                         "menu-com-a-marca-depois-do-quadro")
            jogo.apertar("o")
            jogo.esperar(lambda tela: opcoes.linha_marcada(tela) == opcoes.linha_na_tela(0)
                         and jogo.mostra_marca_do_silencio(tela), 10, "opcoes-com-a-marca")

    def test_a_marca_do_silencio_e_de_cada_computador_o_remoto_nao_ve_a_do_anfitriao(self):
        """Each game has its own sound, and its own M: the host's mark never reaches the remote
        player's window, even on a screen sent whole, and the remote's own mark shows over the
        host's picture."""
        porta = rede.porta_livre()
        with rede.Anfitriao(self, argumentos=["--host", "--port", str(porta)]) as anfitriao:
            anfitriao.esperar_menu(1, 60)
            with rede.remoto(self, porta, anfitriao.codigo()) as convidado:
                def no_menu(jogo, entrada, marca):
                    return lambda tela: (anfitriao.menu_na_entrada(tela) == entrada
                                         and jogo.mostra_marca_do_silencio(tela) == marca)
                quadro = anfitriao.quadro_de_recordes([]).esquecer(*MARCA_DO_SILENCIO)

                def no_quadro(jogo, marca):
                    return lambda tela: quadro.diferencas(tela)[0] == 0 and (
                        jogo.mostra_marca_do_silencio(tela) if marca else jogo.canto_da_marca_como(tela, "recordes.bmp"))
                convidado.esperar(no_menu(convidado, 1, False), 10, "o-menu-do-anfitriao")
                anfitriao.apertar("m")
                anfitriao.esperar(no_menu(anfitriao, 1, True), 5, "anfitriao-com-a-marca")
                anfitriao.mover_marcador("Right", 1, 2)
                anfitriao.apertar("Return")
                anfitriao.esperar(no_quadro(anfitriao, True), 10, "anfitriao-no-quadro-com-a-marca")
                convidado.esperar(no_quadro(convidado, False), 10, "remoto-no-quadro-sem-a-marca-do-anfitriao")
                convidado.apertar("m")
                convidado.esperar(no_quadro(convidado, True), 5, "remoto-com-a-sua-marca")
                anfitriao.apertar("m")
                anfitriao.esperar(no_quadro(anfitriao, False), 5, "anfitriao-sem-a-marca")
                anfitriao.apertar("Escape")
                convidado.esperar(no_menu(convidado, 1, True), 10, "remoto-ainda-com-a-sua-marca")

    def test_uma_partida_tem_cascos_derrubada_e_pontos(self):
        with Jogo(self, configuracao=SEM_MUSICA) as jogo:
            jogo.comecar_partida()
            # The cowgirl starts touching the animal: holding C scores on every paint tick.
            jogo.segurar("c")
            time.sleep(1.0)
            jogo.soltar("c")
            jogo.esperar(lambda tela: jogo.ler_placar(tela) not in (None, 0), 5, "pontos")
            # The cowboy rides down against the animal, then right into reach, and topples it.
            jogo.segurar("Down")
            time.sleep(1.0)
            jogo.segurar("Right", "KP_Home")
            time.sleep(0.6)
            jogo.soltar()
            time.sleep(1.0)
            jogo.apertar("q")
            self.assertEqual(jogo.esperar_fim(), 0)
            ouvidos = sons_ouvidos(jogo.som_capturado(), ["casco1.wav", "casco2.wav", "ponto.wav", "derrubada.wav"])
            self.assertEqual(ouvidos, {"casco1.wav", "casco2.wav", "ponto.wav", "derrubada.wav"})
            self.assertEqual(jogo.erros(), "")

    def test_estagio_perdido_toca_derrota_e_cala_a_musica_do_estagio(self):
        with Jogo(self) as jogo:
            jogo.comecar_partida()
            jogo.esperar_resultado(1, venceu=False, prazo=partida.DURACAO_DO_ESTAGIO + 20)
            visto = len(jogo.som_capturado())
            # The device takes sound ahead of the clock: three seconds of it past the lost screen
            # are well past the jingle, and the stage's tune must be over by then.
            captura = self.esperar_captura(jogo, lambda c: len(c) >= visto + 3 * UM_SEGUNDO_DE_CAPTURA and c, 20,
                                           "three seconds of sound past the lost screen")
            depois = captura[visto + 2 * UM_SEGUNDO_DE_CAPTURA:visto + 3 * UM_SEGUNDO_DE_CAPTURA]
            self.assertEqual(nivel(depois), 0, "the stage's tune goes on over the lost screen")
            perto = captura[max(0, visto - 10 * UM_SEGUNDO_DE_CAPTURA):visto + 2 * UM_SEGUNDO_DE_CAPTURA]
            self.assertEqual(sons_ouvidos(perto, ["derrota.wav", "vitoria.wav"]), {"derrota.wav"})
            self.assertEqual(jogo.erros(), "")

    def test_segundo_estagio_vencido_toca_vitoria_e_o_pulo_se_ouve_sobre_o_casco(self):
        """Also, having a match won at hand: SIGTERM while the credits roll ends the game at
        once with status 0, its score already recorded."""
        with Jogo(self, configuracao=SEM_MUSICA) as jogo:
            jogo.comecar_partida()
            # The skip's jingle starts in the tick that plays a hoofbeat.
            jogo.apertar("Escape", duracao=TOQUE)
            jogo.esperar_resultado(1, venceu=True, prazo=10)
            pulado = len(jogo.som_capturado())
            jogo.apertar("Return", duracao=TOQUE)
            jogo.esperar(lambda tela: jogo.riders_na_largada(tela, 2), 10, "largada-estagio-2")
            partida.Partida.derrubar_na_zona(jogo, "KP_Home")
            vencido = len(jogo.som_capturado())
            captura = self.esperar_captura(jogo, lambda c: len(c) >= vencido + UM_SEGUNDO_DE_CAPTURA and c, 20,
                                           "a second of sound past the won screen")
            self.assertIn("pulo.wav", sons_ouvidos(captura[:pulado + UM_SEGUNDO_DE_CAPTURA], ["pulo.wav"]))
            # The device runs ahead of the clock: the won screen was seen some seconds of sound late.
            fim = captura[max(0, vencido - 20 * UM_SEGUNDO_DE_CAPTURA):]
            self.assertEqual(sons_ouvidos(fim, ["vitoria.wav", "derrota.wav"]), {"vitoria.wav"})

            jogo.apertar("Return", duracao=TOQUE)
            jogo.esperar(lambda tela: jogo.linha_dos_creditos(tela) is not None, 20, "creditos")
            jogo.processo.send_signal(signal.SIGTERM)
            encerrado = time.monotonic()
            self.assertEqual(jogo.esperar_fim(), 0)
            self.assertLess(time.monotonic() - encerrado, 5, "SIGTERM waited for the credits")
            self.assertEqual(len(jogo.arquivo("recordes.txt").split()), 1)
            self.assertEqual(jogo.erros(), "")

    def test_dispositivo_que_falha_toda_escrita_da_uma_linha_e_o_jogo_segue_calado(self):
        """An ALSA device whose every write fails (its file is /dev/full): the library's module
        would print a line for each; the game closes the sound after the first with one line."""
        casa = tempfile.mkdtemp(prefix="brelumo-som-")
        self.addCleanup(shutil.rmtree, casa, True)
        escrever_captura_de_som(casa, "/dev/full")
        with Jogo(self, com_som=False, ambiente={"HOME": casa}) as jogo:
            jogo.esperar_menu(1, prazo=60)
            esperar_ate(lambda: "no sound" in jogo.erros(), 10, "the line that the sound is gone")
            jogo.mover_marcador("Right", 1, 2)
            time.sleep(2.0)
            linhas = jogo.erros().splitlines()
            self.assertEqual(len(linhas), 1, jogo.erros()[:500])
            self.assertIn("the sound device failed (Input/output error)", linhas[0])
            self.assertTrue(jogo.rodando())

    def test_mute_nao_abre_o_dispositivo(self):
        with Jogo(self, argumentos=["--mute"]) as jogo:
            jogo.esperar_menu(1, prazo=60)
            jogo.mover_marcador("Right", 1, 2)
            # The menu is listening; a device opened at start-up would have its file by now.
            time.sleep(1.0)
            self.assertTrue(jogo.som_capturado() is None, "--mute opened the sound device")
            self.assertEqual(jogo.erros(), "")

    def test_sem_dispositivo_de_som_o_jogo_chega_ao_menu_e_joga_com_no_maximo_uma_linha_de_erro(self):
        with Jogo(self, com_som=False) as jogo:
            jogo.comecar_partida()
            jogo.esperar(lambda tela: jogo.ler_rolagem(tela, "background.bmp") not in (None, 0), 5, "pista-andando")
            jogo.apertar("q")
            self.assertEqual(jogo.esperar_fim(), 0)
            linhas = jogo.erros().splitlines()
            self.assertLessEqual(len(linhas), 1, jogo.erros())
            for linha in linhas:
                self.assertIn("no sound", linha)


if __name__ == "__main__":
    unittest.main()
