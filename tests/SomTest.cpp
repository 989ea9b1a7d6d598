/*
 * Checks the sound rules that need no sound device: how often a sound may repeat, how positions
 * and volumes map to the library's 0 to 255, and how the mute key toggles. Cadencia keeps its
 * state per object, but the mute state in Som is shared by the whole process. Tests that mute must
 * therefore unmute before they end.
 */
#include "Som.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int TICK_DE_PINTURA_MS = 60;

}  // namespace

TEST(Cadencia, PontosEmCadaTickDePinturaSoamQuatroVezesPorSegundoNaoDezesseis)
{
    struct Caso {
        const char* descricao;
        int intervaloMs;
        std::vector<long> pedidos;
        std::vector<long> tocados;
    };
    // The interval counts from the last sound played, not the last request: after 300, the request
    // at 540 is 240 ms later and refused, and 600 plays. The first request plays whatever its
    // time, even a negative one.
    const Caso casos[] = {
        {"every paint tick for a second", 250, {0, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600, 660, 720, 780, 840,
                                                900, 960},
         {0, 300, 600, 900}},
        {"no limit", 0, {0, 60, 120}, {0, 60, 120}},
        {"far apart, each plays", 250, {1000, 5000, 5100, 5260}, {1000, 5000, 5260}},
        {"a clock that starts anywhere", 250, {-400, -340, -100}, {-400, -100}},
    };
    for (const Caso& caso : casos) {
        Cadencia cadencia(caso.intervaloMs);
        std::vector<long> tocados;
        for (long t : caso.pedidos) {
            if (cadencia.deixa(t)) {
                tocados.push_back(t);
            }
        }
        EXPECT_EQ(tocados, caso.tocados) << caso.descricao;
    }
}

TEST(Cadencia, UmaSequenciaContaOsSonsSeguidosEUmaPausaARecomeca)
{
    Cadencia cadencia(250);
    // The gap from 600 to 2000 restarts the run at 1. The request at 2250 comes exactly 250 ms
    // later, which is enough to play.
    const long pedidos[] = {0, 300, 600, 2000, 2250};
    const int seguidas[] = {1, 2, 3, 1, 2};
    for (int i = 0; i < 5; i++) {
        ASSERT_TRUE(cadencia.deixa(pedidos[i]));
        EXPECT_EQ(cadencia.seguidas(), seguidas[i]) << pedidos[i];
    }
    EXPECT_FALSE(cadencia.deixa(2250 + TICK_DE_PINTURA_MS));
}

TEST(Som, PanoramaSegueOLugarNaFiguraDe640Pixels)
{
    // The place scales as x * 255 / 640, rounded down: 115 gives 45. Places outside the picture
    // are held at 0 or 255.
    const int casos[][2] = {{0, 0}, {320, 127}, {639, 254}, {640, 255}, {-65, 0}, {700, 255}, {115, 45}};
    for (const auto& caso : casos) {
        EXPECT_EQ(Som::panorama(caso[0]), caso[1]) << caso[0];
    }
}

TEST(Som, VolumeDoArquivoDeZeroACemVaiAoDaBiblioteca)
{
    const int casos[][2] = {{0, 0}, {100, 255}, {50, 127}, {-5, 0}, {150, 255}};
    for (const auto& caso : casos) {
        EXPECT_EQ(Som::volumeDaBiblioteca(caso[0]), caso[1]) << caso[0];
    }
}

TEST(Som, CadaToqueDaTeclaDeSilencioAlternaEUmaTeclaSeguradaNaoRepete)
{
    ASSERT_FALSE(Som::silenciado());
    // Looks 1, 6 and 8 go from released to held, and those alone change the state.
    const bool segurando[] = {false, true, true, true, false, false, true, false, true, true, false};
    const bool silenciado[] = {false, true, true, true, true, true, false, false, true, true, true};
    for (int i = 0; i < 11; i++) {
        Som::olharTeclaDeSilencio(segurando[i]);
        EXPECT_EQ(Som::silenciado(), silenciado[i]) << "look " << i;
    }
    // The table ends muted with the key up, so one more press restores the sound for later tests.
    Som::olharTeclaDeSilencio(true);
    Som::olharTeclaDeSilencio(false);
    EXPECT_FALSE(Som::silenciado());
}

namespace {
// A lambda that captures nothing can still reach this, because it is not a local variable.
std::vector<bool> ouvidos;
}  // namespace

// Whoever shows the silence hears each change once, with the state it led to,
// and nothing while the key is held or let go.
TEST(Som, CadaMudancaDoSilencioEContadaUmaVezAoOuvinte)
{
    ASSERT_FALSE(Som::silenciado());
    ouvidos.clear();
    Som::ouvirSilencio([](bool silenciado) { ouvidos.push_back(silenciado); });
    for (bool segurando : {true, true, false, false, true, false}) {
        Som::olharTeclaDeSilencio(segurando);
    }
    // Without this, mute changes in later tests would still be added to the list.
    Som::ouvirSilencio(nullptr);
    EXPECT_EQ(ouvidos, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Som::silenciado());
}

TEST(Som, SemDispositivoTudoSeguePorNadaFazer)
{
    ASSERT_FALSE(Som::aberto());
    Som::tocar(Evento::Ponto, 100);
    Som::tocarTrilha(Trilha::Menu);
    Som::pausarTrilha(true);
    Som::pausarTrilha(false);
    Som::tocarTrilha(Trilha::Nenhuma);
    EXPECT_FALSE(Som::aberto());
}
