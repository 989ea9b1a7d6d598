#include "PinturaSuave.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Ambiente.h"
#include "Cena.h"
#include "Estado.h"
#include "Janela.h"
#include "Passos.h"
#include "Saida.h"
#include "Temporizador.h"

namespace {

long long relogioDoTeste = 0;
long long lerRelogio() { return relogioDoTeste; }

// The drawer called by hand on a world stepped by hand; its own schedule runs
// on the real clock, so each call waits for a refresh of its own.
class PinturaSuaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        soltarTodasAsTeclas();
        relogioDoTeste = 100000;
        Cena::usarRelogio(lerRelogio);
        comecarSaida();
        PinturaSuave::ligar(60);
        tick();
        tick();
    }
    void TearDown() override
    {
        PinturaSuave::desligar();
        Cena::usarRelogio(nullptr);
        delete saida;
        saida = nullptr;
        soltarTodasAsTeclas();
    }
    void tick()
    {
        Passos::curto(*saida);
        PinturaSuave::acordar(saida);
        remove_int(PinturaSuave::pintar);
    }
    // True when this call showed a picture.
    bool pintou()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const unsigned long antes = Janela::quadrosMostrados();
        PinturaSuave::pintar();
        remove_int(PinturaSuave::pintar);
        return Janela::quadrosMostrados() != antes;
    }

    DiretorioTemporario diretorio;
};

}  // namespace

TEST_F(PinturaSuaveTest, PintaEntreOsTicksDeUmEstagioCorrendo)
{
    EXPECT_TRUE(pintou());
    relogioDoTeste += 20;
    EXPECT_TRUE(pintou());
}

// A result screen or the pause text shown since the last tick: the stage is
// not what the window shows any more, and no picture of it goes over them.
TEST_F(PinturaSuaveTest, NadaPorCimaDoQueOutroMostrouDepoisDoTick)
{
    ASSERT_TRUE(pintou());
    Janela::escrever(320, 240, 400, "PAUSE");
    EXPECT_FALSE(pintou());
    // The next tick is the stage again.
    tick();
    EXPECT_TRUE(pintou());
}

TEST_F(PinturaSuaveTest, NadaEmPausaNemDepoisQueOsTicksPararam)
{
    saida->estado->setPausado(true);
    EXPECT_FALSE(pintou());
    saida->estado->setPausado(false);
    EXPECT_TRUE(pintou());
    relogioDoTeste += 500;
    EXPECT_FALSE(pintou());
}

// The key's first step shows at the tick that reads it, not a refresh later;
// a ride going on waits for its refresh like the rest.
TEST_F(PinturaSuaveTest, UmCavaleiroQuePartePintaNoProprioTick)
{
    const auto pintouNoTick = [this] {
        const unsigned long antes = Janela::quadrosMostrados();
        relogioDoTeste += PERIODO_PINTURA;
        tick();
        return Janela::quadrosMostrados() != antes;
    };
    EXPECT_FALSE(pintouNoTick());
    key[KEY_RIGHT] = 1;
    EXPECT_TRUE(pintouNoTick());
    EXPECT_FALSE(pintouNoTick());
    key[KEY_RIGHT] = 0;
    EXPECT_FALSE(pintouNoTick());
    key[KEY_RIGHT] = 1;
    EXPECT_TRUE(pintouNoTick());
    // Paused, nothing is drawn, however the riders went.
    key[KEY_RIGHT] = 0;
    pintouNoTick();
    saida->estado->setPausado(true);
    key[KEY_RIGHT] = 1;
    EXPECT_FALSE(pintouNoTick());
}
