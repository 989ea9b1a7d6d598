#include <allegro.h>
#include <allegro/internal/aintern.h>
#include <gtest/gtest.h>

#include "Ambiente.h"
#include "Boi.h"
#include "Estado.h"
#include "Saida.h"
#include "Temporizador.h"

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

class DuracaoDoEstagioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        soltarTodasAsTeclas();
        comecarSaida();
    }
    void TearDown() override
    {
        remove_int(gox);
        remove_int(rodarJogo);
        delete saida;
        saida = nullptr;
        soltarTodasAsTeclas();
    }
    // A logic tick run by hand, with whatever it installs taken away again.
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

    DiretorioTemporario diretorio;
};

}  // namespace

// A stage runs as long as its track scrolls: the ticks the track takes, at the
// period the game gives the logic tick when it starts a stage. Enter on the
// first stage's won screen starts the second one, and the match loop installs
// the same ticks for it as for the first.
TEST_F(DuracaoDoEstagioTest, CadaEstagioDuraVinteECincoSegundosEDoisDecimos)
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
TEST_F(DuracaoDoEstagioTest, TelaDeGanhoEsperaComOTickDaLogicaNoMesmoPasso)
{
    ticksAteOFimDaPista();
    saida->boi->valeu = true;
    gox();
    EXPECT_EQ(periodoInstalado(gox), 200);
    EXPECT_EQ(periodoInstalado(rodarJogo), 0);
}
