#!/usr/bin/env python3
"""Measures what the real game costs the machine and checks it against its budgets.

The game runs in its own Xvfb server (the end-to-end harness of e2e/ starts it,
presses its keys and reads its screen). The script plays one session:

  start-up -> menu (resident memory, CPU over the window)
  -> 30 passes of the main loop: Right, Enter on the high-score board, Q back to
     the menu (CPU on the board during the first one; resident memory after all)
  -> a match left alone: CPU while the track scrolls, the wall time of its
     126 logic ticks up to the lost-stage screen, then CPU on that screen -> Q.

and then short ones in a window enlarged twice (--scale 2, on a larger X
screen) and four times (--scale 4, on a 3840 x 2160 X screen): CPU at the menu,
on the board and in a running match; and one with two gamepads plugged in (the
tests' stand-in for the kernel's joystick devices, libmanete_falsa.so beside
the game or $BRELUMO_MANETE_FALSA): CPU at the menu and in a running match; and
one in fullscreen (--fullscreen on a 3840 x 2160 X screen, no window manager, so
the game makes its window as big as the screen itself; the picture at scale 4 in
its middle): CPU at the menu and in a running match, held to the budgets of the
window at scale 4.

All play with their sound on: the harness gives every run a HOME whose ALSA
default device writes what the game mixes to a file, and each session checks
that sound reached it. That device takes sound as fast as it is given, so a
stand-in preloaded into the game (libplaca_de_som_falsa.so beside the game or
$BRELUMO_PLACA_DE_SOM_FALSA) paces it as a sound card would: the game mixes in
real time, no more. The memory the sounds take is their samples as loaded
(16 bits each, as in the WAV files beside the pictures).

Beside every session runs the library's bare window (janela_de_referencia
beside the game or $BRELUMO_JANELA_DE_REFERENCIA): the same library started
the same way, at the same scale, on an X screen of its own, with its sound
device open through the same stand-in, drawing and playing nothing. What it
costs is the floor: the library's own threads (its X event thread, which also
mixes the sound). A still screen's CPU window measures the game and the bare
window over the same seconds, so a busy or slow moment of the machine weighs
on both.

CPU is the whole process (every thread): utime + stime from /proc/<pid>/stat
over a window of wall time, as a share of one core. Memory is VmRSS from
/proc/<pid>/status. Every figure is read off the running game; the screen is
checked before and after each window, so a figure always belongs to the screen
it is printed for.

Budgets: screens that do not move (menu, board, lost-stage screen) at most
1 point of a core above the bare window measured beside them, at every scale
and with two pads; a running match at most 10 %, and at scale 4 at most
1.5 times the same match at scale 1; resident memory growth over the 30
passes at most 1 MiB. With --limites-grosseiros only breaches that a busy or
slow machine cannot explain fail the run: an idle screen above 25 % of a
core, or growth above 16 MiB (the match's figures are only reported).

Exit status: 0 when every budget holds, 1 on a breach, 2 when something could
not be measured (the game ended, a screen never came, no X tools).
"""

import argparse
import os
import subprocess
import sys
import time

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(RAIZ, "e2e"))
# The harness is only borrowed: leave no compiled files in the source tree.
sys.dont_write_bytecode = True

# Ten seconds are a thousand clock ticks of the kernel's: a figure to a tenth of a point.
JANELA_DE_CPU = 10.0
# Lets a screen settle (first frames, page faults of a newly loaded picture)
# before its window starts.
ACOMODACAO = 1.0
PASSES_DO_LACO = 30
TICKS_DO_ESTAGIO = 126
PERIODO_DA_LOGICA = 0.2
ESTAGIO_NOMINAL = TICKS_DO_ESTAGIO * PERIODO_DA_LOGICA
# The match's CPU window starts this long after the Enter that starts it and
# lasts most of the stage, ending well before its track does: the match at
# scale 4 is held to a ratio of two such figures, and a longer window halves
# what a busy moment of the machine does to each.
INICIO_DA_JANELA_DA_PARTIDA = 2.0
JANELA_DA_PARTIDA = 18.0
# Screenshots are cheap to skip while the stage cannot be over; near its end
# they are taken as fast as the tools allow, which sets the timing's precision.
MARGEM_ANTES_DO_FIM = 3.0
RECORDES = "1200\n845\n90\n"
CONTAGEM = "3"
PONTOS_NO_QUADRO = ["1200", "845", "90"]
# The enlarged windows measured, each on an X screen it fits: twice the game's
# size, and four times (the scale a 4K desktop gets).
TELAS_AMPLIADAS = {2: (1400, 1100), 4: (3840, 2160)}
# Fullscreen on a 4K screen: the picture at scale 4, as the window x4 shows it.
TELA_CHEIA, ESCALA_NA_TELA_CHEIA = (3840, 2160), 4

KIB = 1024

# "acima_do_piso": points of a core a still screen may cost above the bare
# window beside it; "ocioso": percent of a core it may cost in all.
# "suave_sobre_classica": a match drawn at the display's rate over the same match
# with [video] smooth = no (a picture a 60 ms tick), measured in one run.
LIMITES_FINOS = {"acima_do_piso": 1.0, "ocioso": None, "partida": 10.0, "partida_x4_sobre_x1": 1.5,
                 "suave_sobre_classica": 2.0, "crescimento_kib": 1 * KIB}
LIMITES_GROSSEIROS = {"acima_do_piso": None, "ocioso": 25.0, "partida": None, "partida_x4_sobre_x1": None,
                      "suave_sobre_classica": None, "crescimento_kib": 16 * KIB}

# The capture device's stereo frames a second; the sound mixed may run ahead of
# the clock by the device's buffer, no more.
TAXA_DA_CAPTURA = 44100
FOLGA_DO_RITMO = 1.1

# The tests' stand-ins the script needs, found beside the game unless named.
PLACA_DE_SOM = ("BRELUMO_PLACA_DE_SOM_FALSA", "libplaca_de_som_falsa.so")
JANELA_DE_REFERENCIA = ("BRELUMO_JANELA_DE_REFERENCIA", "janela_de_referencia")


class FalhaDeMedida(Exception):
    """Something the script needed to see did not happen: nothing was measured."""


# ---- the process, through /proc ---------------------------------------------

def ticks_de_cpu(pid):
    """utime + stime of the whole process (all its threads), in clock ticks."""
    with open("/proc/%d/stat" % pid) as arquivo:
        texto = arquivo.read()
    # The command name may hold spaces and parentheses: fields count from its end.
    campos = texto[texto.rindex(")") + 2:].split()
    return int(campos[11]) + int(campos[12])


def memoria_residente_kib(pid):
    with open("/proc/%d/status" % pid) as arquivo:
        for linha in arquivo:
            if linha.startswith("VmRSS:"):
                return int(linha.split()[1])
    raise FalhaDeMedida("no VmRSS in /proc/%d/status" % pid)


def medir_cpu(jogo, referencia=None, duracao=JANELA_DE_CPU):
    """Percent of one core the game used over `duracao` seconds of wall time; with
    `referencia`, the pair (game, bare window) over the same seconds."""
    processos = [jogo] if referencia is None else [jogo, referencia]
    por_segundo = os.sysconf("SC_CLK_TCK")
    antes, comeco = [ticks_de_cpu(p.processo.pid) for p in processos], time.monotonic()
    time.sleep(duracao)
    depois, final = [ticks_de_cpu(p.processo.pid) for p in processos], time.monotonic()
    for processo, nome in zip(processos, ("the game", "the bare window")):
        if not processo.rodando():
            raise FalhaDeMedida("%s ended during a CPU window (status %s)" % (nome, processo.processo.returncode))
    cpu = [100.0 * (d - a) / por_segundo / (final - comeco) for a, d in zip(antes, depois)]
    return cpu[0] if referencia is None else tuple(cpu)


# ---- what is on screen -------------------------------------------------------

class Sessao:
    """Stands in for the unittest case the harness names its screenshots after."""

    @staticmethod
    def id():
        return "recursos.recursos"


def exigir(jogo, condicao, descricao):
    """Fails unless the screen shows what `condicao` looks for right now."""
    tela = jogo.tela()
    if not condicao(tela):
        caminho = jogo.guardar_tela("nao-e-" + descricao, tela)
        raise FalhaDeMedida("the screen is not %s; screen %s" % (descricao, caminho))


def cpu_na_tela(jogo, referencia, condicao, descricao):
    """CPU of the game and of the bare window over one window, with the game's
    screen checked on both sides of it."""
    time.sleep(ACOMODACAO)
    exigir(jogo, condicao, descricao)
    cpu = medir_cpu(jogo, referencia)
    exigir(jogo, condicao, descricao)
    jogo.guardar_tela(descricao + "-depois-da-janela")
    return cpu


def ambiente_com(preloads, ambiente=None):
    """`ambiente` with these libraries preloaded as well."""
    ambiente = dict(ambiente or {})
    ambiente["LD_PRELOAD"] = " ".join(filter(None, [ambiente.get("LD_PRELOAD")] + list(preloads)))
    return ambiente


class Referencia:
    """Stands in for the unittest case the harness names the bare window's screenshots after."""

    @staticmethod
    def id():
        return "recursos.janela-de-referencia"


def janela_de_referencia(escala=1, tamanho_da_tela=(1024, 768)):
    """The library's bare window, in an X server of its own, as the harness runs the game."""
    import harness

    class JanelaDeReferencia(harness.Jogo):
        classe_da_janela = "Referencia"

    return JanelaDeReferencia(Referencia(), argumentos=["--scale", str(escala)], escala=escala,
                              tamanho_da_tela=tamanho_da_tela, com_figuras=False,
                              binario=os.environ[JANELA_DE_REFERENCIA[0]],
                              ambiente=ambiente_com([os.environ[PLACA_DE_SOM[0]]]))


class TelaDeDerrota:
    """A quick look for the first stage's lost-stage screen: the picture over black,
    sampled on every fourth row, the little cow's corner and the words the game
    writes left out. The harness's full comparison confirms what this one finds."""

    def __init__(self, harness):
        from imagens import Composicao
        fundo, animacao, (x, y) = harness.RESULTADOS[(1, False)]
        vaquinha = harness.figura(animacao[0])
        esperado = Composicao(cor_de_fundo=(0, 0, 0)).desenhar(harness.figura(fundo), 0, 0)
        largura = harness.LARGURA
        fora = [(x, y, vaquinha.largura, vaquinha.altura)] + list(harness.PALAVRAS_DO_RESULTADO[(1, False)].values())
        self.trechos = []
        for linha in range(0, harness.ALTURA, 4):
            cortes = sorted((ax, ax + al) for ax, ay, al, aa in fora if ay <= linha < ay + aa)
            inicio = 0
            partes = []
            for de, ate in cortes:
                if de > inicio:
                    partes.append((inicio, de))
                inicio = max(inicio, ate)
            if inicio < largura:
                partes.append((inicio, largura))
            for de, ate in partes:
                comeco = 3 * (linha * largura + de)
                pixels = bytes(esperado.rgb[comeco:comeco + 3 * (ate - de)])
                self.trechos.append((linha, de, ate - de, pixels))

    def aparece(self, tela):
        return all(tela.linha(linha, inicio, largura) == pixels for linha, inicio, largura, pixels in self.trechos)


# ---- the session -------------------------------------------------------------

class Medidas:
    """Every figure of the run; None until measured."""

    def __init__(self):
        self.cpu = {"menu": None, "quadro": None, "derrota": None, "partida": None}
        for escala in TELAS_AMPLIADAS:
            for tela in ("menu", "quadro", "partida"):
                self.cpu["%s_x%d" % (tela, escala)] = None
        self.cpu["menu_manetes"] = None
        self.cpu["partida_manetes"] = None
        self.cpu["menu_tela_cheia"] = None
        self.cpu["partida_tela_cheia"] = None
        self.cpu["partida_classica"] = None
        self.cpu["partida_classica_x2"] = None
        # What the bare window cost over each still screen's window.
        self.piso = {}
        self.memoria_inicial = None
        self.memoria_um_passe = None
        self.memoria_final = None
        self.passes = 0
        self.estagio = None  # (seconds, plus or minus)

    def partida_x4_sobre_x1(self, chave="partida_x4"):
        if self.cpu["partida"] is None or self.cpu[chave] is None or self.cpu["partida"] <= 0:
            return None
        return self.cpu[chave] / self.cpu["partida"]

    def crescimento(self):
        if self.memoria_inicial is None or self.memoria_final is None:
            return None
        return self.memoria_final - self.memoria_inicial


def guardar_tela_parada(medidas, chave, cpu):
    medidas.cpu[chave], medidas.piso[chave] = cpu


def um_passe_pelo_quadro(jogo, quadro, medidas=None, chave="quadro", referencia=None):
    """Menu -> entry 2 -> board -> Q -> menu on a new world; with `medidas`, the
    board's CPU (and the bare window's) goes under `chave`."""
    import harness
    # One tap a step, as a player walks the menu: each press moves the marker one entry.
    jogo.escolher_no_menu(2)
    jogo.apertar("Return", duracao=harness.TOQUE)
    jogo.esperar_composicao(quadro, 20, "quadro")
    if medidas is not None:
        guardar_tela_parada(medidas, chave,
                            cpu_na_tela(jogo, referencia, lambda tela: quadro.diferencas(tela)[0] == 0, chave))
    jogo.apertar("q", duracao=harness.TOQUE)
    jogo.esperar_menu(1, prazo=20)


def medir_passes(jogo, medidas, referencia):
    quadro = jogo.quadro_de_recordes(PONTOS_NO_QUADRO)
    for passe in range(1, PASSES_DO_LACO + 1):
        um_passe_pelo_quadro(jogo, quadro, medidas if passe == 1 else None, referencia=referencia)
        medidas.passes = passe
        if passe == 1:
            medidas.memoria_um_passe = memoria_residente_kib(jogo.processo.pid)
    time.sleep(ACOMODACAO)
    exigir(jogo, lambda tela: jogo.menu_na_entrada(tela) == 1, "menu")
    medidas.memoria_final = memoria_residente_kib(jogo.processo.pid)


def tirar_tela(jogo):
    """A screenshot with the moments its tool started and returned."""
    antes = time.monotonic()
    tela = jogo.tela()
    return tela, antes, time.monotonic()


def medir_partida(jogo, medidas, derrota, referencia):
    """Starts a match, measures it running, times its stage up to the lost-stage screen."""
    import harness
    jogo.esperar_menu(1, prazo=20)
    jogo.apertar("Return")
    jogo.esperar_tela_cheia("instrucoes2.bmp", prazo=20)
    jogo.apertar("Return")
    jogo.esperar_tela_cheia("telaPrimeiroEstagio.bmp", prazo=20)
    jogo.segurar("Return")
    largada = time.monotonic()
    try:
        time.sleep(harness.TOQUE)
    finally:
        jogo.soltar("Return")
    jogo.esperar(jogo.riders_na_largada, 20, "largada", intervalo=0.05)

    espera = largada + INICIO_DA_JANELA_DA_PARTIDA - time.monotonic()
    if espera > 0:
        time.sleep(espera)
    antes = jogo.tela()
    if derrota.aparece(antes) or jogo.texto_pause(antes):
        raise FalhaDeMedida("the match was not running when its CPU window began; screen %s" %
                            jogo.guardar_tela("partida-parada", antes))
    medidas.cpu["partida"] = medir_cpu(jogo, duracao=JANELA_DA_PARTIDA)
    depois = jogo.tela()
    jogo.guardar_tela("partida-depois-da-janela", depois)
    if derrota.aparece(depois) or jogo.pista(antes) == jogo.pista(depois):
        raise FalhaDeMedida("the track did not scroll across the match's CPU window; screen %s" %
                            jogo.guardar_tela("partida-parada", depois))

    # The lost-stage screen appeared after the last screenshot without it began
    # and before the first one with it returned.
    fim_esperado = largada + ESTAGIO_NOMINAL
    prazo = fim_esperado + 30
    ultimo_sem = time.monotonic()
    while True:
        if not jogo.rodando():
            raise FalhaDeMedida("the game ended during the match (status %s)" % jogo.processo.returncode)
        tela, comeco, final = tirar_tela(jogo)
        if derrota.aparece(tela) and jogo.resultado(tela, 1, venceu=False):
            break
        ultimo_sem = comeco
        if final > prazo:
            raise FalhaDeMedida("no lost-stage screen %.0f s after the match began; screen %s" % (
                prazo - largada, jogo.guardar_tela("sem-derrota", tela)))
        if final < fim_esperado - MARGEM_ANTES_DO_FIM:
            time.sleep(0.25)
    jogo.guardar_tela("derrota-estagio-1", tela)
    cedo, tarde = ultimo_sem - largada, final - largada
    medidas.estagio = ((cedo + tarde) / 2, (tarde - cedo) / 2)

    guardar_tela_parada(medidas, "derrota",
                        cpu_na_tela(jogo, referencia, lambda t: jogo.resultado(t, 1, venceu=False), "derrota"))
    jogo.apertar("q", duracao=harness.TOQUE)
    status = jogo.esperar_fim(20)
    if status != 0:
        raise FalhaDeMedida("Q on the lost-stage screen ended the game with status %s, not 0" % status)


def medir_partida_correndo(jogo):
    """CPU over one window of a match that was just started, the track checked to scroll across it."""
    time.sleep(INICIO_DA_JANELA_DA_PARTIDA)
    antes = jogo.tela()
    cpu = medir_cpu(jogo, duracao=JANELA_DA_PARTIDA)
    depois = jogo.tela()
    jogo.guardar_tela("partida-depois-da-janela", depois)
    if jogo.pista(antes) == jogo.pista(depois) or jogo.texto_pause(depois):
        raise FalhaDeMedida("the track did not scroll across the match's CPU window; screen %s" %
                            jogo.guardar_tela("partida-parada", depois))
    return cpu


def sessao_ampliada(medidas, escala):
    """The menu, the board and a match in a window `escala` times the game's size."""
    import harness
    sufixo = "_x%d" % escala
    inicio = time.monotonic()
    with janela_de_referencia(escala, TELAS_AMPLIADAS[escala]) as referencia, \
            harness.Jogo(Sessao(), recordes=RECORDES, contagem=CONTAGEM, argumentos=["--scale", str(escala)],
                         escala=escala, tamanho_da_tela=TELAS_AMPLIADAS[escala],
                         ambiente=ambiente_com([os.environ[PLACA_DE_SOM[0]]])) as jogo:
        jogo.esperar_menu(1, prazo=90)
        guardar_tela_parada(medidas, "menu" + sufixo,
                            cpu_na_tela(jogo, referencia, lambda tela: jogo.menu_na_entrada(tela) == 1,
                                        "menu" + sufixo))
        um_passe_pelo_quadro(jogo, jogo.quadro_de_recordes(PONTOS_NO_QUADRO), medidas, "quadro" + sufixo,
                             referencia)
        jogo.comecar_partida()
        medidas.cpu["partida" + sufixo] = medir_partida_correndo(jogo)
        com_som(jogo, referencia, inicio)
        jogo.apertar("q", duracao=harness.TOQUE)
        jogo.esperar_fim(20)


def sessao_sem_suavidade(medidas, escala):
    """A match with [video] smooth = no, a picture a tick as the game first drew: the yardstick
    of the smooth match's cost."""
    import harness
    sufixo = "" if escala == 1 else "_x%d" % escala
    with harness.Jogo(Sessao(), configuracao="[video]\nsmooth = no\n", argumentos=["--scale", str(escala)],
                      escala=escala, tamanho_da_tela=TELAS_AMPLIADAS.get(escala, (1024, 768)),
                      ambiente=ambiente_com([os.environ[PLACA_DE_SOM[0]]])) as jogo:
        jogo.comecar_partida()
        medidas.cpu["partida_classica" + sufixo] = medir_partida_correndo(jogo)
        jogo.apertar("q", duracao=harness.TOQUE)
        jogo.esperar_fim(20)


def sessao_com_manetes(medidas):
    """The menu and a match with two pads connected: reading them must cost no busy loop."""
    import harness
    import manetes
    if not manetes.biblioteca():
        return
    with manetes.Manetes() as pads:
        pads.ligar(0)
        pads.ligar(1)
        with janela_de_referencia() as referencia, \
                harness.Jogo(Sessao(), ambiente=ambiente_com([os.environ[PLACA_DE_SOM[0]]], pads.ambiente())) as jogo:
            medir_com_manetes(jogo, medidas, referencia)


def medir_com_manetes(jogo, medidas, referencia):
    import harness
    jogo.esperar_menu(1, prazo=90)
    guardar_tela_parada(medidas, "menu_manetes",
                        cpu_na_tela(jogo, referencia, lambda tela: jogo.menu_na_entrada(tela) == 1, "menu-manetes"))
    # The instruction screen names the pads' buttons: it is told by the menu going away.
    jogo.apertar("Return", duracao=harness.TOQUE)
    jogo.esperar(lambda tela: jogo.menu_na_entrada(tela) is None, 10, "instrucoes-com-manetes")
    jogo.apertar("Return", duracao=harness.TOQUE)
    jogo.esperar_tela_cheia("telaPrimeiroEstagio.bmp")
    jogo.apertar("Return", duracao=harness.TOQUE)
    jogo.esperar(jogo.riders_na_largada, 10, "largada")
    medidas.cpu["partida_manetes"] = medir_partida_correndo(jogo)
    jogo.apertar("q", duracao=harness.TOQUE)
    jogo.esperar_fim(20)


def sessao_em_tela_cheia(medidas):
    """The menu and a match in fullscreen on a 4K screen, the picture at scale 4 in its middle."""
    import harness
    from imagens import Imagem
    from protocolo_x import ler_pixels

    class JogoEmTelaCheia(harness.Jogo):
        def _captura(self, k):
            largura, altura = self.tamanho_da_tela
            rgb = ler_pixels(self.servidor.display, int(self.janela), largura, altura)
            if rgb is None:
                return super()._captura(k)
            esquerda, topo = (largura - harness.LARGURA * k) // 2, (altura - harness.ALTURA * k) // 2
            return Imagem(largura, altura, rgb).recorte(esquerda, topo, harness.LARGURA * k, harness.ALTURA * k)

    inicio = time.monotonic()
    with janela_de_referencia(ESCALA_NA_TELA_CHEIA, TELA_CHEIA) as referencia, \
            JogoEmTelaCheia(Sessao(), argumentos=["--fullscreen"], escala=ESCALA_NA_TELA_CHEIA,
                            tamanho_da_tela=TELA_CHEIA,
                            ambiente=ambiente_com([os.environ[PLACA_DE_SOM[0]]])) as jogo:
        jogo.esperar_menu(1, prazo=90)
        guardar_tela_parada(medidas, "menu_tela_cheia",
                            cpu_na_tela(jogo, referencia, lambda tela: jogo.menu_na_entrada(tela) == 1,
                                        "menu-tela-cheia"))
        jogo.comecar_partida()
        medidas.cpu["partida_tela_cheia"] = medir_partida_correndo(jogo)
        com_som(jogo, referencia, inicio)
        jogo.apertar("q", duracao=harness.TOQUE)
        jogo.esperar_fim(20)


def sessao(medidas):
    import harness
    derrota = TelaDeDerrota(harness)
    inicio = time.monotonic()
    with janela_de_referencia() as referencia, \
            harness.Jogo(Sessao(), recordes=RECORDES, contagem=CONTAGEM,
                         ambiente=ambiente_com([os.environ[PLACA_DE_SOM[0]]])) as jogo:
        jogo.esperar_menu(1, prazo=90)
        time.sleep(ACOMODACAO)
        exigir(jogo, lambda tela: jogo.menu_na_entrada(tela) == 1, "menu")
        medidas.memoria_inicial = memoria_residente_kib(jogo.processo.pid)
        guardar_tela_parada(medidas, "menu",
                            cpu_na_tela(jogo, referencia, lambda tela: jogo.menu_na_entrada(tela) == 1, "menu"))
        medir_passes(jogo, medidas, referencia)
        medir_partida(jogo, medidas, derrota, referencia)
        com_som(jogo, referencia, inicio)
        return jogo.capturas


def com_som(jogo, referencia, inicio):
    """The figures count the sound's cost only if the game really played through the capture
    device, at a sound card's pace (no more sound than the seconds since `inicio` hold), and
    the floor only if the bare window had its sound device open as well."""
    limite = FOLGA_DO_RITMO * (time.monotonic() - inicio)
    for processo, nome in ((jogo, "the game"), (referencia, "the bare window")):
        amostras = processo.som_capturado()
        if not amostras:
            raise FalhaDeMedida("%s sent no sound to the capture device" % nome)
        segundos = len(amostras) / 2 / TAXA_DA_CAPTURA
        if segundos > limite:
            raise FalhaDeMedida("%s mixed %.0f s of sound in %.0f s: the sound card's pace did not hold" % (
                nome, segundos, time.monotonic() - inicio))


def memoria_dos_sons_kib(pasta):
    """Every sound's samples, which the game keeps loaded from start to end."""
    cabecalho = 44
    return sum(os.path.getsize(os.path.join(pasta, nome)) - cabecalho
               for nome in os.listdir(pasta) if nome.endswith(".wav")) // KIB


# ---- the table ---------------------------------------------------------------

def avaliar(medidas, limites):
    """Rows of (measure, figure, budget, verdict) and whether any budget broke."""
    linhas = []
    estourou = False

    def linha(nome, valor, formato, limite, unidade):
        nonlocal estourou
        figura = "not measured" if valor is None else formato % valor
        if limite is None:
            linhas.append((nome, figura, "-", "info"))
            return
        orcamento = "<= %g %s" % (limite, unidade)
        if valor is None:
            veredito = "NOT MEASURED"
        elif valor > limite:
            veredito = "OVER BUDGET"
            estourou = True
        else:
            veredito = "ok"
        linhas.append((nome, figura, orcamento, veredito))

    def parada(nome, chave):
        """A still screen: held to the bare window beside it, or with coarse limits to a share of a core."""
        nonlocal estourou
        cpu, piso = medidas.cpu[chave], medidas.piso.get(chave)
        if cpu is None or piso is None:
            linhas.append((nome, "not measured", "-", "NOT MEASURED"))
            return
        figura = "%.1f %% of a core (bare window %.1f %%, %+.1f)" % (cpu, piso, cpu - piso)
        if limites["acima_do_piso"] is not None:
            valor, limite, orcamento = cpu - piso, limites["acima_do_piso"], \
                "<= bare window + %g point" % limites["acima_do_piso"]
        else:
            valor, limite, orcamento = cpu, limites["ocioso"], "<= %g %%" % limites["ocioso"]
        veredito = "OVER BUDGET" if valor > limite else "ok"
        estourou = estourou or valor > limite
        linhas.append((nome, figura, orcamento, veredito))

    parada("CPU, menu", "menu")
    parada("CPU, high-score board", "quadro")
    parada("CPU, lost-stage screen", "derrota")
    linha("CPU, running match", medidas.cpu["partida"], "%.1f %% of a core", limites["partida"], "%")
    for escala in TELAS_AMPLIADAS:
        sufixo = "_x%d" % escala
        parada("CPU, menu, window x%d" % escala, "menu" + sufixo)
        parada("CPU, high-score board, window x%d" % escala, "quadro" + sufixo)
        linha("CPU, running match, window x%d" % escala, medidas.cpu["partida" + sufixo], "%.1f %% of a core",
              limites["partida"], "%")
    linha("Running match, window x4 over x1", medidas.partida_x4_sobre_x1(), "%.2f times",
          limites["partida_x4_sobre_x1"], "times")
    for sufixo, onde in (("", "x1"), ("_x2", "x2")):
        classica, suave = medidas.cpu["partida_classica" + sufixo], medidas.cpu["partida" + sufixo]
        linha("CPU, running match, smooth = no, window %s" % onde, classica, "%.1f %% of a core",
              limites["partida"], "%")
        linha("Running match, smooth over smooth = no, window %s" % onde,
              suave / classica if suave is not None and classica else None, "%.2f times",
              limites["suave_sobre_classica"], "times")
    parada("CPU, menu, fullscreen 3840x2160 (x4)", "menu_tela_cheia")
    linha("CPU, running match, fullscreen", medidas.cpu["partida_tela_cheia"], "%.1f %% of a core",
          limites["partida"], "%")
    linha("Running match, fullscreen over window x1", medidas.partida_x4_sobre_x1("partida_tela_cheia"),
          "%.2f times", limites["partida_x4_sobre_x1"], "times")
    parada("CPU, menu, two pads", "menu_manetes")
    linha("CPU, running match, two pads", medidas.cpu["partida_manetes"], "%.1f %% of a core", limites["partida"],
          "%")
    linha("VmRSS at the menu after start-up", medidas.memoria_inicial, "%d KiB", None, "")
    linha("of it, every sound's samples", memoria_dos_sons_kib(os.environ["BRELUMO_ASSETS"]), "%d KiB", None, "")
    linha("VmRSS after 1 pass", medidas.memoria_um_passe, "%d KiB", None, "")
    linha("VmRSS after %d passes" % PASSES_DO_LACO, medidas.memoria_final, "%d KiB", None, "")
    linha("VmRSS growth over %d passes" % PASSES_DO_LACO, medidas.crescimento(), "%+d KiB",
          limites["crescimento_kib"], "KiB")
    if medidas.estagio is None:
        estagio = "not measured"
    else:
        estagio = "%.2f s +- %.2f" % medidas.estagio
    linhas.append(("Stage wall time, %d logic ticks" % TICKS_DO_ESTAGIO, estagio,
                   "nominal %.1f s" % ESTAGIO_NOMINAL, "info"))
    return linhas, estourou


def imprimir(linhas, titulo):
    cabecalho = ("measure", "figure", "budget", "result")
    larguras = [max(len(str(l[k])) for l in linhas + [cabecalho]) for k in range(4)]
    print(titulo)
    for linha in [cabecalho, tuple("-" * n for n in larguras)] + linhas:
        print("  ".join(str(c).ljust(n) for c, n in zip(linha, larguras)).rstrip())


def argumentos():
    analisador = argparse.ArgumentParser(
        description="Runs the game under Xvfb and checks its CPU use, memory growth and stage timing.",
        epilog="Budgets, in windows of the game's size and enlarged 2 and 4 times: menu, high-score board and "
               "lost-stage screen at most %g point of one core above the library's bare window, measured beside "
               "them over the same seconds; a running match at most 10 %%, and enlarged 4 times at most 1.5 times "
               "the match at the game's size; resident memory growth over %d passes of the main loop (menu -> "
               "board -> menu) at most 1 MiB. The stage's wall time is printed next to its nominal %.1f s. Exit "
               "status: 0 every budget holds, 1 a budget is broken, 2 a figure could not be measured. Needs Xvfb, "
               "xdotool and xwd, and the tests' build beside the game (the bare window, the sound card's pace); "
               "screenshots go to BRELUMO_E2E_SHOTS (default: e2e-shots beside the game)."
               % (LIMITES_FINOS["acima_do_piso"], PASSES_DO_LACO, ESTAGIO_NOMINAL))
    analisador.add_argument("jogo", nargs="?", help="the built game (default: $BRELUMO_BIN)")
    analisador.add_argument("--figuras", help="the folder of the game's pictures (default: $BRELUMO_ASSETS, "
                                              "else assets/ beside the game)")
    analisador.add_argument("--limites-grosseiros", action="store_true",
                            help="fail only on a breach that machine noise cannot cause: a still screen above "
                                 "25 %% of a core, or memory growth above 16 MiB (the match's CPU and its x4 over "
                                 "x1 are only reported); the table is printed with those limits")
    analisador.add_argument("--so-tela-cheia", action="store_true",
                            help="measure only the fullscreen session (menu and match on a 3840 x 2160 screen); "
                                 "its ratio to the match at scale 1 is then not measured")
    return analisador.parse_args()


def main():
    opcoes = argumentos()
    jogo = opcoes.jogo or os.environ.get("BRELUMO_BIN")
    if not jogo:
        print("recursos: name the game: recursos.py path/to/brelumo (or set BRELUMO_BIN)", file=sys.stderr)
        return 2
    jogo = os.path.abspath(jogo)
    figuras = opcoes.figuras or os.environ.get("BRELUMO_ASSETS") or os.path.join(os.path.dirname(jogo), "assets")
    if not os.access(jogo, os.X_OK) or not os.path.isdir(figuras):
        print("recursos: no game at %s or no pictures in %s" % (jogo, figuras), file=sys.stderr)
        return 2
    os.environ["BRELUMO_BIN"] = jogo
    os.environ["BRELUMO_ASSETS"] = os.path.abspath(figuras)
    manete_falsa = os.path.join(os.path.dirname(jogo), "libmanete_falsa.so")
    if "BRELUMO_MANETE_FALSA" not in os.environ and os.path.exists(manete_falsa):
        os.environ["BRELUMO_MANETE_FALSA"] = manete_falsa
    for variavel, nome in (PLACA_DE_SOM, JANELA_DE_REFERENCIA):
        caminho = os.path.abspath(os.environ.get(variavel) or os.path.join(os.path.dirname(jogo), nome))
        if not os.path.exists(caminho):
            print("recursos: no %s beside the game or in $%s: build with -DBRELUMO_TESTS=ON" % (nome, variavel),
                  file=sys.stderr)
            return 2
        os.environ[variavel] = caminho

    limites = LIMITES_GROSSEIROS if opcoes.limites_grosseiros else LIMITES_FINOS
    medidas = Medidas()
    falha = None
    comeco = time.monotonic()
    try:
        if opcoes.so_tela_cheia:
            capturas = None
            sessao_em_tela_cheia(medidas)
        else:
            capturas = sessao(medidas)
            for escala in TELAS_AMPLIADAS:
                sessao_ampliada(medidas, escala)
            for escala in (1, 2):
                sessao_sem_suavidade(medidas, escala)
            sessao_com_manetes(medidas)
            sessao_em_tela_cheia(medidas)
    except (FalhaDeMedida, AssertionError, RuntimeError, OSError, subprocess.SubprocessError) as erro:
        falha = erro
        capturas = None

    linhas, estourou = avaliar(medidas, limites)
    imprimir(linhas, "Brelumo resources: %s (%s limits, %.0f s CPU windows, %.0f s in a match, %d clock ticks/s, "
                     "run took %.0f s)" % (
        jogo, "coarse" if opcoes.limites_grosseiros else "strict", JANELA_DE_CPU, JANELA_DA_PARTIDA,
        os.sysconf("SC_CLK_TCK"),
        time.monotonic() - comeco))
    if capturas:
        print("screenshots: %s" % capturas)
    if falha is not None:
        print("recursos: measuring failed after %d passes: %s" % (medidas.passes, falha), file=sys.stderr)
        return 2
    if estourou:
        print("recursos: a budget is broken", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
