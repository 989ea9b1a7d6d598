/*
 * Checks the signs drawn over the track: the loop that marks an animal within reach, and the
 * points that rise and fade after scoring. The loop's reach is compared with what the cowboy's own
 * derrubar does, so the cue and the rule cannot drift apart unnoticed. The points receive the time
 * in milliseconds as an argument, so their tests need no real waiting.
 */
#include "SinaisDaPista.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include "Ambiente.h"
#include "Boi.h"
#include "PontosNoAr.h"
#include "Vaqueiro.h"

namespace {

class SinaisDaPistaTest : public ::testing::Test {
protected:
    DiretorioTemporario dir;
};

}  // namespace

// The cue is on exactly where a topple would topple: the rule's own distance,
// on each axis, both sides.
TEST_F(SinaisDaPistaTest, OLacoApareceExatamenteOndeADerrubadaDerruba)
{
    struct Caso {
        int x, y;
        bool alcanca;
    };
    // With the animal at 50, 300 the reach is 25 pixels on each axis, limits included: x from 25
    // to 75 and y from 275 to 325. One axis out is enough to miss.
    const Caso casos[] = {
        {25, 275, true},  {24, 275, false}, {25, 274, false}, {75, 325, true}, {76, 325, false},
        {75, 326, false}, {50, 300, true},  {50, 326, false}, {26, 276, true}, {20, 240, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(SinaisDaPista::aoAlcance(c.x, c.y, 50, 300, Vaqueiro::ALCANCE_DO_LACO), c.alcanca);
        // A toppled animal stays stopped, so each case needs a fresh one.
        Boi boi(1);
        boi.posX = 50;
        boi.posY = 300;
        Vaqueiro vaqueiro;
        vaqueiro.setBoi(&boi);
        vaqueiro.posX = c.x;
        vaqueiro.posY = c.y;
        vaqueiro.derrubar();
        EXPECT_EQ(!boi.correndo, c.alcanca) << "the cue and the rule disagree";
    }
}

TEST_F(SinaisDaPistaTest, OLacoFicaSobreOAnimalSoAoAlcance)
{
    SinaisDaPista sinais;
    BITMAP* quadro = create_bitmap(640, 480);
    for (bool alcance : {false, true}) {
        clear_to_color(quadro, makecol(0, 0, 0));
        sinais.desenhar(quadro, {alcance, 100, 300, {}});
        int acesos = 0;
        int foraDoAnimal = 0;
        for (int y = 0; y < 480; y++) {
            for (int x = 0; x < 640; x++) {
                if (getpixel(quadro, x, y) != makecol(0, 0, 0)) {
                    acesos++;
                    // The animal's box is 130 by 120 from its corner, so x 100 to 229 and y 300 to
                    // 419 count as inside. The comparison adds 0 or 1.
                    foraDoAnimal += x < 100 || x >= 230 || y < 300 || y >= 420;
                }
            }
        }
        EXPECT_EQ(acesos > 0, alcance);
        EXPECT_EQ(foraDoAnimal, 0) << "the loop stands on the animal's picture";
    }
    destroy_bitmap(quadro);
}

TEST(PontosNoAr, UmaMarcaPorIntervaloComOsPontosDesdeAAnterior)
{
    PontosNoAr pontos;
    // Five points every paint tick of 60 ms for half a second.
    for (long t = 0; t <= 480; t += 60) {
        pontos.pontuou(5, 100, 300, t);
    }
    const std::vector<PontosNoAr::Marca> marcas = pontos.marcas(480);
    // At 0, 300 (the first tick 250 ms or more after 0); 420 waits for 550.
    ASSERT_EQ(marcas.size(), 2u);
    EXPECT_EQ(marcas[0].pontos, 5);
    EXPECT_EQ(marcas[1].pontos, 25);
    // The ticks at 360, 420 and 480 are still held back, 15 points in all. Advancing to 550, 250
    // ms after the mark at 300, releases them without a new score.
    pontos.avancar(550);
    const std::vector<PontosNoAr::Marca> depois = pontos.marcas(550);
    ASSERT_EQ(depois.size(), 3u);
    EXPECT_EQ(depois[2].pontos, 15);
    int todos = 0;
    for (const PontosNoAr::Marca& m : depois) {
        todos += m.pontos;
    }
    EXPECT_EQ(todos, 45) << "every point shows once";
}

TEST(PontosNoAr, AMarcaSobeESomeNoTempoDeVida)
{
    PontosNoAr pontos;
    pontos.pontuou(5, 100, 300, 1000);
    struct Caso {
        long agora;
        int y;
        int opacidade;
    };
    // A mark lives 700 ms. Halfway, at 1350, it has risen 14 pixels and lost 127 of its 255
    // opacity.
    const Caso casos[] = {{1000, 300, 255}, {1350, 286, 128}, {1699, 273, 1}};
    for (const Caso& c : casos) {
        const std::vector<PontosNoAr::Marca> m = pontos.marcas(c.agora);
        ASSERT_EQ(m.size(), 1u) << c.agora;
        EXPECT_EQ(m[0].x, 100);
        EXPECT_EQ(m[0].y, c.y) << c.agora;
        EXPECT_EQ(m[0].opacidade, c.opacidade) << c.agora;
    }
    // An expired mark is already left out before avancar runs.
    EXPECT_TRUE(pontos.marcas(1700).empty());
    pontos.avancar(1700);
    EXPECT_TRUE(pontos.marcas(1700).empty());
}
