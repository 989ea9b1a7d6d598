#include "Temporizador.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>
#include <gtest/gtest.h>

#include "Ambiente.h"
#include "Boi.h"
#include "Estado.h"
#include "Letras.h"
#include "Letreiro.h"
#include "PainelDaPausa.h"
#include "Saida.h"
#include "Vaqueira.h"
#include "Vaqueiro.h"

namespace {

// How often the library's timer calls this callback, in milliseconds, as the
// game installed it; 0 when it is not installed.
long periodoInstalado(void (*callback)())
{
    for (int i = 0; i < MAX_TIMERS; i++) {
        if (_timer_queue[i].proc == callback) {
            return _timer_queue[i].speed / (TIMERS_PER_SECOND / 1000);
        }
    }
    return 0;
}

// Runs the logic tick by hand. The tick installs itself and the paint tick
// again; they are taken away at once so that only the test drives the world.
class LogicaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        soltarTodasAsTeclas();
        comecarSaida();
        estado = saida->estado;
    }
    void TearDown() override
    {
        remove_int(gox);
        remove_int(rodarJogo);
        delete saida;
        saida = nullptr;
        soltarTodasAsTeclas();
    }
    void tick()
    {
        gox();
        remove_int(gox);
        remove_int(rodarJogo);
    }
    // Logic ticks, run by hand, until the track ends.
    int ticksAteOFimDaPista()
    {
        int ticks = 0;
        while (Temporizador::olharFimDoEstagio() == FimDoEstagio::EM_CURSO && ticks < 1000) {
            tick();
            ticks++;
        }
        return ticks;
    }
    // The stage-1 won screen with its bull on the given step.
    bool mostraGanhouPrimeiro(int quadroDoTouro,
                              PalavrasDoResultado::ComoAcabou como = PalavrasDoResultado::ComoAcabou::Ganhou)
    {
        BITMAP* tela = telaDeResultado(saida->telasEstagio[0], saida->touro[quadroDoTouro], 405, 260, 0,
                                       fimDoEstagio(1, como, saida->vaqueira->pontuacao));
        bool igual = mesmosPixels(screen, tela);
        destroy_bitmap(tela);
        return igual;
    }

    DiretorioTemporario diretorio;
    Estado* estado = nullptr;
};

}  // namespace

TEST_F(LogicaTest, PistaChegaAoFimNoTickCentoEVinteESeis)
{
    for (int i = 0; i < 125; i++) {
        tick();
    }
    EXPECT_EQ(fundoX, 1875);
    tick();
    EXPECT_EQ(fundoX, 1890);
    EXPECT_EQ(saida->x, 1890);
    EXPECT_EQ(saida->boi->pos, 1890);
    // Not toppled: the logic tick leaves a lost stage to the main loop.
    EXPECT_TRUE(estado->getPintar());
    EXPECT_EQ(estado->getEstado(), 1);
}

TEST_F(LogicaTest, EstagioGanhoEsperaEnterNaTelaDoResultado)
{
    fundoX = 1875;
    saida->boi->valeu = true;
    saida->vaqueiro->posX = 300;
    saida->vaqueira->posY = 250;
    tick();
    EXPECT_FALSE(estado->getPintar());
    EXPECT_EQ(estado->getEstado(), 1);
    EXPECT_TRUE(mostraGanhouPrimeiro(0));
    EXPECT_EQ(saida->vaqueiro->getX(), 20);
    EXPECT_EQ(saida->vaqueira->getY(), 340);
    // The screen waits, and the scroll goes on underneath it.
    tick();
    EXPECT_EQ(fundoX, 1905);
    EXPECT_EQ(estado->getEstado(), 1);
}

TEST_F(LogicaTest, EnterNoPrimeiroEstagioGanhoDobraEComecaOSegundo)
{
    fundoX = 1875;
    saida->boi->valeu = true;
    saida->vaqueira->pontuacao = 35;
    saida->vaqueiro->posX = 300;
    // Enter pressed during the stage belongs to it: the won screen comes all the same ...
    segurar({KEY_ENTER});
    tick();
    EXPECT_TRUE(mostraGanhouPrimeiro(0));
    EXPECT_EQ(saida->vaqueiro->getX(), 20);
    // ... and held on, it is no press there.
    tick();
    EXPECT_EQ(estado->getEstado(), 1);
    EXPECT_EQ(saida->vaqueira->pontuacao, 35);
    segurar({});
    segurar({KEY_ENTER});
    tick();
    EXPECT_EQ(saida->vaqueira->pontuacao, 70);
    EXPECT_EQ(estado->getEstado(), 2);
    EXPECT_TRUE(estado->getPintar());
    EXPECT_EQ(fundoX, 0);
    EXPECT_EQ(saida->x, 0);
    EXPECT_EQ(saida->boi->pos, 15);
    EXPECT_EQ(saida->boi->tipo, 2);
    EXPECT_FALSE(saida->boi->valeu);
}

TEST_F(LogicaTest, EnterNoSegundoEstagioGanhoDobraEDeixaOsCreditosAoLacoPrincipal)
{
    estado->setEstado(2);
    saida->boi->setBoi(2);
    fundoX = 1875;
    saida->boi->valeu = true;
    saida->vaqueira->pontuacao = 70;
    tick();
    segurar({KEY_ENTER});
    BITMAP* antes = create_bitmap(screen->w, screen->h);
    blit(screen, antes, 0, 0, 0, 0, screen->w, screen->h);
    gox();
    EXPECT_EQ(saida->vaqueira->pontuacao, 140);
    EXPECT_TRUE(estado->getVoltar());
    EXPECT_FALSE(estado->getPintar());
    // The tick returns at once, its ticks gone, the screen as it was: the
    // main loop stops the match's clock and rolls the credits itself.
    EXPECT_EQ(periodoInstalado(gox), 0);
    EXPECT_EQ(periodoInstalado(rodarJogo), 0);
    EXPECT_TRUE(mesmosPixels(screen, antes));
    destroy_bitmap(antes);
}

TEST_F(LogicaTest, EscPulaOEstagioSemDobrarEEnterLevaAoSegundo)
{
    saida->vaqueira->pontuacao = 35;
    segurar({KEY_ESC});
    tick();
    EXPECT_TRUE(saida->boi->valeu);
    EXPECT_FALSE(estado->getNaoApertouEsc());
    EXPECT_FALSE(estado->getPintar());
    EXPECT_TRUE(mostraGanhouPrimeiro(0, PalavrasDoResultado::ComoAcabou::Pulou));
    soltarTodasAsTeclas();
    tick();
    EXPECT_EQ(estado->getEstado(), 1);
    segurar({KEY_ENTER});
    tick();
    EXPECT_EQ(estado->getEstado(), 2);
    EXPECT_TRUE(estado->getNaoApertouEsc());
    EXPECT_TRUE(estado->getPintar());
    EXPECT_EQ(fundoX, 0);
    EXPECT_EQ(saida->vaqueira->pontuacao, 35);
}

TEST_F(LogicaTest, EscNoSegundoEstagioRecomecaOSegundo)
{
    estado->setEstado(2);
    saida->boi->setBoi(2);
    fundoX = 900;
    segurar({KEY_ESC});
    tick();
    BITMAP* tela = telaDeResultado(saida->telasEstagio[1], nullptr, 0, 0, 1,
                                   fimDoEstagio(2, PalavrasDoResultado::ComoAcabou::Pulou, saida->vaqueira->pontuacao));
    EXPECT_TRUE(mesmosPixels(screen, tela));
    destroy_bitmap(tela);
    segurar({KEY_ENTER});
    tick();
    EXPECT_EQ(estado->getEstado(), 2);
    EXPECT_EQ(fundoX, 0);
    EXPECT_FALSE(estado->getVoltar());
}

TEST_F(LogicaTest, EscNaTelaDeGanhoViraPuloSemDobrar)
{
    fundoX = 1875;
    saida->boi->valeu = true;
    saida->vaqueira->pontuacao = 35;
    tick();
    segurar({KEY_ESC});
    tick();
    segurar({KEY_ENTER});
    tick();
    EXPECT_EQ(estado->getEstado(), 2);
    EXPECT_EQ(saida->vaqueira->pontuacao, 35);
}

TEST_F(LogicaTest, PausaParaAPistaEEscreveNaTela)
{
    tick();
    clear_to_color(screen, makecol(0, 0, 0));
    // The match's last frame, which the pause dims to three eighths of each channel.
    clear_to_color(saida->buffer, makecol(200, 101, 7));
    segurar({KEY_P});
    tick();
    EXPECT_TRUE(estado->getPausado());
    EXPECT_EQ(getpixel(screen, 5, 470), makecol(75, 37, 1));
    EXPECT_EQ(getpixel(screen, 630, 5), makecol(75, 37, 1));
    EXPECT_TRUE(estado->getPintar());
    EXPECT_EQ(fundoX, 15);
    // The panel over the frozen picture says so, and which keys resume and quit.
    EXPECT_EQ(lerTexto(screen, PainelDaPausa::X0, PainelDaPausa::Y0, PainelDaPausa::X1, PainelDaPausa::TITULO_Y + 40,
                       Letras::valor(Letras::OURO)),
              "PAUSED");
    EXPECT_EQ(lerTexto(screen, PainelDaPausa::X0, PainelDaPausa::TITULO_Y + 44, PainelDaPausa::X1,
                       PainelDaPausa::TITULO_Y + 70, Letras::valor(Letras::BRANCO)),
              "P to resume");
    EXPECT_EQ(lerTexto(screen, PainelDaPausa::X0, PainelDaPausa::TITULO_Y + 71, PainelDaPausa::X1,
                       PainelDaPausa::Y1 - 4, Letras::valor(Letras::CINZA_CLARO)),
              "Q to quit the game");
    soltarTodasAsTeclas();
    tick();
    EXPECT_EQ(fundoX, 15);
    // Held across two ticks, P pauses and resumes again; the resuming tick scrolls.
    segurar({KEY_P});
    tick();
    EXPECT_FALSE(estado->getPausado());
    EXPECT_FALSE(estado->getPintar());
    EXPECT_EQ(fundoX, 30);
}

namespace {

// The main loop's look at a stage's end, with the timer thread's ticks run by
// hand in between: each case is one interleaving of the two threads.
class FimDoEstagioTest : public LogicaTest {
protected:
    void SetUp() override
    {
        LogicaTest::SetUp();
        saida->vaqueira->pontuacao = 35;
    }
    // The track has just reached its end, and the animal stands where a
    // toppling counts, within the cowboy's reach.
    void fimDaPistaComOBoiAoAlcance()
    {
        fundoX = 1890;
        saida->setX(1890);
        saida->boi->pos = 1890;
        saida->boi->posX = 0;
        saida->boi->posY = 300;
        saida->vaqueiro->posX = 25;
        saida->vaqueiro->posY = 275;
    }
    // The loop finds the track's end with the animal still up; then, before
    // it stops the ticks, a paint tick topples the animal in the zone.
    FimDoEstagio olharEDerrubarLogoDepois()
    {
        fimDaPistaComOBoiAoAlcance();
        FimDoEstagio visto = Temporizador::olharFimDoEstagio();
        segurar({KEY_7_PAD});
        rodarJogo();
        soltarTodasAsTeclas();
        return visto;
    }
    // With Enter held, the logic tick left installed must take the match on to
    // the second stage by itself; a frozen match never gets there.
    bool enterLevaAoSegundoEstagio()
    {
        segurar({KEY_ENTER});
        for (int espera = 0; espera < 300 && !estado->getPintar(); espera++) {
            rest(10);
        }
        // The tick may still be finishing the new stage: stopping the timer
        // service waits for it, and the next install starts the service again.
        remove_timer();
        return estado->getEstado() == 2 && estado->getPintar();
    }
    // The match loop's step for the ticks; what it installs the test takes
    // away at once, to run the ticks by hand.
    void passoDoLaco()
    {
        laco.atenderPintar(Temporizador::olharPintar());
        remove_int(gox);
        remove_int(rodarJogo);
    }
    // The match loop's step for the ticks, run by the test for up to this
    // long or until the condition holds, while the real timers run.
    template <typename Condicao>
    bool rodarOLacoAte(Condicao condicao, int milissegundos)
    {
        for (int passado = 0; passado < milissegundos; passado++) {
            laco.atenderPintar(Temporizador::olharPintar());
            if (condicao()) {
                return true;
            }
            rest(1);
        }
        return false;
    }

    Temporizador laco;
};

}  // namespace

TEST_F(FimDoEstagioTest, PistaNoFimSemDerrubadaEPerdaAteOEnter)
{
    fimDaPistaComOBoiAoAlcance();
    ASSERT_EQ(Temporizador::olharFimDoEstagio(), FimDoEstagio::PERDIDO);
    EXPECT_FALSE(laco.atenderFimDoEstagio(FimDoEstagio::PERDIDO));
    EXPECT_FALSE(estado->getPintar());
    BITMAP* perdeu = telaDeResultado(saida->telasEstagio[2], saida->vaquinha[0], 50, 160, 2,
                                     fimDoEstagio(1, PalavrasDoResultado::ComoAcabou::NaoDerrubou,
                                                  saida->vaqueira->pontuacao));
    EXPECT_TRUE(mesmosPixels(screen, perdeu));
    destroy_bitmap(perdeu);
    segurar({KEY_ENTER});
    EXPECT_TRUE(laco.atenderFimDoEstagio(Temporizador::olharFimDoEstagio()));
    EXPECT_TRUE(laco.voltar);
}

TEST_F(FimDoEstagioTest, DerrubadaNaZonaLogoDepoisDoOlharDoLacoGanhaOEstagio)
{
    FimDoEstagio visto = olharEDerrubarLogoDepois();
    ASSERT_EQ(visto, FimDoEstagio::PERDIDO);
    ASSERT_TRUE(saida->boi->valeu);
    EXPECT_FALSE(laco.atenderFimDoEstagio(visto));
    EXPECT_FALSE(estado->getPintar());
    EXPECT_TRUE(mostraGanhouPrimeiro(0));
    EXPECT_TRUE(enterLevaAoSegundoEstagio());
    EXPECT_EQ(saida->vaqueira->pontuacao, 70);
}

TEST_F(FimDoEstagioTest, EscNoTickQueChegaAoFimDaPistaPulaOEstagio)
{
    fundoX = 1875;
    // The loop reads the animal still up; then the skip tick reaches the end
    // of the track before it marks the animal, and the loop reads the track.
    FimDoEstagio visto = FimDoEstagio::PERDIDO;
    segurar({KEY_ESC});
    tick();
    soltarTodasAsTeclas();
    ASSERT_EQ(fundoX, 1890);
    EXPECT_FALSE(laco.atenderFimDoEstagio(visto));
    EXPECT_TRUE(mostraGanhouPrimeiro(0, PalavrasDoResultado::ComoAcabou::Pulou));
    EXPECT_TRUE(enterLevaAoSegundoEstagio());
    // A skip earns no doubling.
    EXPECT_EQ(saida->vaqueira->pontuacao, 35);
}

TEST_F(FimDoEstagioTest, SegundoEstagioComecadoEntreAsDuasLeiturasNaoEncerraAPartida)
{
    fundoX = 1875;
    saida->boi->valeu = true;
    tick();
    // The loop has read the first stage's track end; Enter starts the second
    // stage, which clears the animal, before the loop reads it.
    FimDoEstagio visto = FimDoEstagio::PERDIDO;
    segurar({KEY_ENTER});
    tick();
    ASSERT_EQ(estado->getEstado(), 2);
    EXPECT_FALSE(laco.atenderFimDoEstagio(visto));
    EXPECT_FALSE(laco.voltar);
    EXPECT_TRUE(estado->getPintar());
    EXPECT_EQ(Temporizador::olharFimDoEstagio(), FimDoEstagio::EM_CURSO);
}

TEST_F(FimDoEstagioTest, PausaAntesDaDerrubadaQueOLacoAchaNaoCongelaAPartida)
{
    FimDoEstagio visto = olharEDerrubarLogoDepois();
    ASSERT_EQ(visto, FimDoEstagio::PERDIDO);
    // A logic tick pauses the match before the loop stops the ticks.
    segurar({KEY_P});
    tick();
    soltarTodasAsTeclas();
    ASSERT_TRUE(saida->boi->valeu);
    ASSERT_TRUE(estado->getPausado());
    EXPECT_FALSE(laco.atenderFimDoEstagio(visto));
    // The player waits a little: paused ticks come and go, as the loop lets them.
    rodarOLacoAte([] { return false; }, 3 * PERIODO_LOGICA / 2);
    segurar({KEY_P});
    bool retomou = rodarOLacoAte([this] { return !estado->getPausado(); }, 25 * PERIODO_LOGICA);
    soltarTodasAsTeclas();
    ASSERT_TRUE(retomou) << "no logic tick ran to see P: the paused match froze";
    // The resumed tick finds the win and waits for Enter.
    EXPECT_TRUE(enterLevaAoSegundoEstagio());
    EXPECT_EQ(saida->vaqueira->pontuacao, 70);
}

TEST_F(FimDoEstagioTest, SegundoEstagioGanhoEntreOlharEAtenderDoLacoDobraUmaVez)
{
    // The second stage begins as in play: the first won and confirmed with
    // Enter, and the loop putting the ticks in place as the logic tick asks.
    passoDoLaco();
    fundoX = 1875;
    saida->boi->valeu = true;
    tick();
    segurar({KEY_ENTER});
    tick();
    ASSERT_EQ(estado->getEstado(), 2);
    passoDoLaco();
    ASSERT_EQ(saida->vaqueira->pontuacao, 70);
    // The second track ends with the animal down, and Enter is pressed on its
    // won screen; the loop looks at pintar just before that tick and acts just after it.
    fundoX = 1875;
    saida->boi->valeu = true;
    tick();
    segurar({});
    segurar({KEY_ENTER});
    bool visto = Temporizador::olharPintar();
    gox();
    ASSERT_TRUE(estado->getVoltar());
    ASSERT_EQ(saida->vaqueira->pontuacao, 140);
    laco.atenderPintar(visto);
    // No tick may come back: one would double the score and roll the credits again.
    rest(3 * PERIODO_LOGICA);
    remove_timer();
    EXPECT_EQ(saida->vaqueira->pontuacao, 140);
}

// A stage runs as long as its track scrolls: the ticks the track takes, at the
// period the game gives the logic tick when it starts a stage. Enter on the
// first stage's won screen starts the second one, and the match loop installs
// the same ticks for it as for the first.
TEST_F(LogicaTest, CadaEstagioDuraVinteECincoSegundosEDoisDecimos)
{
    const int ticksDoPrimeiro = ticksAteOFimDaPista();
    saida->boi->valeu = true;
    segurar({KEY_ENTER});
    gox();
    // The match loop puts the ticks in place for the new stage, as it does for the first.
    Temporizador::atenderPintar(Temporizador::olharPintar());
    const long periodoDaLogica = periodoInstalado(gox);
    const long periodoDaPintura = periodoInstalado(rodarJogo);
    remove_int(gox);
    remove_int(rodarJogo);
    soltarTodasAsTeclas();
    ASSERT_EQ(saida->estado->getEstado(), 2);
    const int ticksDoSegundo = ticksAteOFimDaPista();
    EXPECT_EQ(ticksDoPrimeiro * periodoDaLogica, 25200);
    EXPECT_EQ(ticksDoSegundo * periodoDaLogica, 25200);
    // The riders move on every paint tick: a little over sixteen frames a second.
    EXPECT_EQ(periodoDaPintura, 60);
}

// A won stage's screen waits for Enter with the logic tick alone, at its own period.
TEST_F(LogicaTest, TelaDeGanhoEsperaComOTickDaLogicaNoMesmoPasso)
{
    ticksAteOFimDaPista();
    saida->boi->valeu = true;
    gox();
    EXPECT_EQ(periodoInstalado(gox), 200);
    EXPECT_EQ(periodoInstalado(rodarJogo), 0);
}
