/*
 * Pins down where a picture drawn between two game ticks puts the riders, the animal and the
 * track. Snapshots built by hand go through Pintor::entre and Pintor::pistaEntre with a fraction
 * of the tick, and the results are compared with pixel values worked out beforehand. A last test
 * plays ten seconds of ticks and pictures on a simulated clock, to check the motion from one
 * picture to the next.
 */
#include "Pintor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

Instantaneo instantaneo(unsigned long numero, int estagio, int vaqueiroX, int vaqueiroY, int boiX, int pontos)
{
    Instantaneo i;
    i.numero = numero;
    i.estagio = estagio;
    i.vaqueiro = {vaqueiroX, vaqueiroY, static_cast<int>(numero % 3)};
    i.vaqueira = {20, 340, static_cast<int>(numero % 3)};
    i.boi = {boiX, 300, static_cast<int>(numero % 2)};
    i.pontos = pontos;
    // Five below the real score, so a blend that merely copied this field would fail the check
    // that expects the newer tick's pontos here.
    i.pontosNaTela = pontos - 5;
    return i;
}

struct Caso {
    const char* oQue;
    Instantaneo de;
    Instantaneo para;
    double fracao;
    int vaqueiroX;
    int vaqueiroY;
    int boiX;
};

}  // namespace

TEST(PintorTest, ColocaCadaUmEntreDoisInstantaneos)
{
    // The step is rounded, not the final position: at 0.5 a move of +5 gives 2.5, so 3 and x 103,
    // while -5 gives -3 and y 297, where rounding 297.5 up would give 298. Large jumps and stage
    // changes take the newer position at once: the animal going from 55 to 50 across stages shows
    // 50 at half a tick.
    const std::vector<Caso> casos = {
        {"start of the tick", instantaneo(1, 1, 100, 300, 50, 5), instantaneo(2, 1, 105, 300, 50, 10), 0.0, 100, 300,
         50},
        {"a quarter", instantaneo(1, 1, 100, 300, 50, 5), instantaneo(2, 1, 105, 300, 50, 10), 0.25, 101, 300, 50},
        {"half, rounded", instantaneo(1, 1, 100, 300, 50, 5), instantaneo(2, 1, 105, 295, 50, 10), 0.5, 103, 297,
         50},
        {"three quarters", instantaneo(1, 1, 100, 300, 50, 5), instantaneo(2, 1, 105, 300, 50, 10), 0.75, 104, 300,
         50},
        {"the tick's end", instantaneo(1, 1, 100, 300, 50, 5), instantaneo(2, 1, 105, 300, 50, 10), 1.0, 105, 300,
         50},
        {"past the end, held", instantaneo(1, 1, 100, 300, 50, 5), instantaneo(2, 1, 105, 300, 50, 10), 1.6, 105,
         300, 50},
        {"the animal sliding on the ground", instantaneo(1, 1, 100, 300, 56, 5), instantaneo(2, 1, 100, 300, 50, 5),
         0.5, 100, 300, 53},
        {"the riders put back at the start", instantaneo(1, 1, 300, 330, 50, 5), instantaneo(2, 1, 20, 240, 50, 5),
         0.25, 20, 240, 50},
        {"a new stage", instantaneo(1, 1, 20, 240, 55, 5), instantaneo(2, 2, 20, 240, 50, 5), 0.5, 20, 240, 50},
        {"the first tick of all", Instantaneo{}, instantaneo(1, 1, 25, 240, 50, 0), 0.1, 25, 240, 50},
    };
    for (const Caso& c : casos) {
        const Instantaneo i = Pintor::entre(c.de, c.para, c.fracao);
        EXPECT_EQ(i.vaqueiro.x, c.vaqueiroX) << c.oQue;
        EXPECT_EQ(i.vaqueiro.y, c.vaqueiroY) << c.oQue;
        EXPECT_EQ(i.boi.x, c.boiX) << c.oQue;
        // Nothing of the older tick but where things stood: its frames and
        // score never show beside the newer positions.
        EXPECT_EQ(i.vaqueiro.quadro, c.para.vaqueiro.quadro) << c.oQue;
        EXPECT_EQ(i.boi.quadro, c.para.boi.quadro) << c.oQue;
        EXPECT_EQ(i.pontosNaTela, c.para.pontos) << c.oQue;
        EXPECT_EQ(i.numero, c.para.numero) << c.oQue;
    }
}

TEST(PintorTest, PistaDeslizaEntreDoisTicksEComecaDeNovoNumEstagioNovo)
{
    struct CasoDaPista {
        int de;
        int para;
        double fracao;
        int esperada;
    };
    // Growing values glide: 15 * 1/12 is 1.25, so 151, and 7.5 rounds to 158. Values that drop, as
    // 1905 to 15, land on the newer one whatever the fraction.
    const std::vector<CasoDaPista> casos = {
        {150, 165, 0.0, 150},  {150, 165, 1.0 / 12, 151}, {150, 165, 0.5, 158}, {150, 165, 1.0, 165},
        {150, 165, 2.0, 165},  {165, 165, 0.5, 165},      {1890, 0, 0.3, 0},    {1905, 15, 0.5, 15},
    };
    for (const CasoDaPista& c : casos) {
        EXPECT_EQ(Pintor::pistaEntre(c.de, c.para, c.fracao), c.esperada) << c.de << " -> " << c.para << " at "
                                                                           << c.fracao;
    }
}

// Ticks of 60 ms moving the cowboy 5 px right, pictures every 1/60 s placed
// half a refresh ahead, as the drawer places them: he glides a pixel or two a
// picture and never steps back, and the first picture after each tick
// already shows that tick's step under way.
TEST(PintorTest, CavaleiroDeslizaSemVoltarAtras)
{
    const double periodo = 1000.0 / 60;
    Instantaneo anterior = instantaneo(1, 1, 100, 300, 50, 0);
    Instantaneo ultimo = instantaneo(2, 1, 105, 300, 50, 0);
    double msDoUltimo = 0;
    int visto = -1;
    for (int picture = 0; picture < 600; picture++) {
        const double agora = picture * periodo;
        while (agora >= msDoUltimo + 60) {
            msDoUltimo += 60;
            anterior = ultimo;
            ultimo = instantaneo(ultimo.numero + 1, 1, ultimo.vaqueiro.x + 5, 300, 50, 0);
        }
        // Half a refresh is 8.33 ms, or 0.139 of a tick. A picture falling exactly on a tick is
        // thus 0.69 px along, which rounds to the one pixel demanded below.
        const double fracao = (agora - msDoUltimo + periodo / 2) / 60;
        const int x = Pintor::entre(anterior, ultimo, fracao).vaqueiro.x;
        if (visto >= 0) {
            EXPECT_GE(x, visto) << "picture " << picture;
            // One refresh covers 5 * 16.67 / 60 = 1.39 px, so rounding yields one or two.
            EXPECT_LE(x - visto, 2) << "picture " << picture;
        }
        if (agora - msDoUltimo < periodo) {
            EXPECT_GT(x, anterior.vaqueiro.x) << "picture " << picture;
        }
        visto = x;
    }
}
