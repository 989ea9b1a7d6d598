#include "Animais.h"

#include <cmath>

namespace {

const Pelagem MALHADA{Especie::Vaca, 'W', 'w', 'N', 'P', true};
const Pelagem BANDIDO{Especie::Touro, 'B', 'b', 'K', 'g', false};

// The chased animal's frames, in half-size pixels on a 65 x 60 grid whose
// bottom row is the ground. Legs: far hind, far fore, near hind, near fore.
// The gallop alternates a stretched and a gathered stride; the fall tips the
// body up and over while the legs kick out, until it lies on its side.
const Postura ANIMAL[9] = {
    // 0: stretched stride
    {30.5, 37.0, -0.04, {{-0.45, 0.25}, {0.55, 0.1}, {-0.75, 0.35}, {0.8, -0.05}}, 0.0, 0.6, false},
    // 1: gathered stride, legs under the belly
    {30.5, 36.0, 0.05, {{0.45, -0.2}, {-0.15, -0.9}, {0.7, -0.45}, {0.1, -1.3}}, 0.1, 0.2, false},
    // 2-7: the fall: the rope checks it and it rolls over onto its side, legs flying up
    {31.0, 37.5, -0.15, {{-0.1, 0.3}, {0.5, 0.2}, {-0.3, 0.4}, {0.7, 0.1}}, -0.25, 0.9, false, 0.2},
    {31.0, 39.5, -0.25, {{0.2, 0.2}, {0.6, 0.1}, {0.1, 0.2}, {0.8, 0.0}}, -0.3, 1.1, false, 0.6},
    {31.0, 42.0, -0.22, {{-0.1, 0.1}, {0.15, 0.0}, {-0.25, 0.1}, {0.05, 0.0}}, -0.1, 1.3, false, 1.1},
    {31.0, 45.0, -0.15, {{0.85, 0.0}, {1.15, 0.0}, {0.7, 0.0}, {1.0, 0.0}}, 0.2, 1.4, true, 1.6},
    {31.0, 47.5, -0.08, {{0.65, 0.0}, {0.85, 0.0}, {0.5, 0.0}, {0.7, 0.0}}, 0.4, 1.2, true, 2.0},
    {31.0, 49.0, -0.02, {{0.45, 0.0}, {0.65, 0.0}, {0.3, 0.0}, {0.5, 0.0}}, 0.55, 1.0, true, 2.3},
    // 8: lying on its side, legs stiff in the air
    {31.0, 50.0, 0.0, {{0.3, 0.0}, {0.5, 0.0}, {0.15, 0.0}, {0.35, 0.0}}, 0.6, 0.9, true, 2.45},
};

// Standing still, all four legs straight.
const Postura EM_PE{31.0, 38.5, 0.0, {{0.05, 0.0}, {-0.05, 0.0}, {-0.05, 0.0}, {0.05, 0.0}}, 0.0, 0.1, false, 0.0};

// The stage-won bull: stands, lowers his head, snorts twice, scrapes a hoof.
struct Touro {
    Postura postura;
    int bufo;    // puffs of steam
    int poeira;  // clouds of dust
};

const Touro TOURO[7] = {
    {{38.0, 38.5, 0.0, {{0.05, 0.0}, {-0.05, 0.0}, {-0.05, 0.0}, {0.05, 0.0}}, 0.0, 0.1, false, 0.0}, 0, 0},
    {{38.0, 39.0, 0.04, {{0.05, 0.0}, {-0.05, 0.0}, {-0.05, 0.0}, {0.15, -0.1}}, 0.35, 0.3, false, 0.0}, 0, 0},
    {{38.0, 39.0, 0.04, {{0.05, 0.0}, {-0.05, 0.0}, {-0.05, 0.0}, {0.15, -0.1}}, 0.35, 0.5, false, 0.0}, 2, 0},
    {{38.0, 39.0, 0.04, {{0.05, 0.0}, {-0.05, 0.0}, {-0.05, 0.0}, {0.15, -0.1}}, 0.4, 0.7, false, 0.0}, 3, 0},
    {{38.0, 38.5, 0.02, {{0.05, 0.0}, {-0.05, 0.0}, {-0.05, 0.0}, {0.55, -1.3}}, 0.4, 0.5, false, 0.0}, 0, 0},
    {{38.0, 39.0, 0.04, {{0.05, 0.0}, {-0.05, 0.0}, {-0.05, 0.0}, {-0.45, 0.2}}, 0.4, 0.8, false, 0.0}, 0, 2},
    {{38.0, 39.0, 0.04, {{0.05, 0.0}, {-0.05, 0.0}, {-0.05, 0.0}, {0.1, 0.0}}, 0.35, 0.4, false, 0.0}, 1, 3},
};

// The little cow's tilt in its four frames; the game plays them 1 2 3 4 3 2 1.
const double VAQUINHA_INCLINACAO[4] = {-0.22, -0.08, 0.08, 0.22};

}  // namespace

void desenharAnimal(BITMAP* meia, Especie especie, int quadro, double dx, double dy)
{
    const Pelagem& pelagem = especie == Especie::Vaca ? MALHADA : BANDIDO;
    Postura p = assentada(pelagem, ANIMAL[quadro], 65, 60, 59);
    p.x += dx;
    p.y += dy;
    desenharQuadrupede(meia, pelagem, p);
}

BITMAP* quadroDoAnimal(Especie especie, int quadro)
{
    BITMAP* meia = novaFigura(65, 60);
    desenharAnimal(meia, especie, quadro, 0.0, 0.0);
    return dobrarEApagar(meia);
}

BITMAP* quadroDoTouro(int quadro)
{
    BITMAP* meia = novaFigura(80, 60);
    const Touro& t = TOURO[quadro];
    desenharQuadrupede(meia, BANDIDO, t.postura);
    Ponto focinho = focinhoDe(BANDIDO, t.postura);
    if (t.bufo > 0) {
        // Steam blown from the nostrils, forward and down.
        emCamada(meia, cor('w'), [&](BITMAP* c) {
            for (int i = 0; i < t.bufo; i++) {
                pontoCheio(c, {focinho.x + 2.5 + 3.0 * i, focinho.y + 1.0 + 1.2 * i}, 1.2 + 0.6 * i, cor('W'));
            }
        });
    }
    if (t.poeira > 0) {
        // Dust kicked up behind the scraping hoof.
        Ponto casco = cascoDianteiro(BANDIDO, t.postura);
        emCamada(meia, cor('d'), [&](BITMAP* c) {
            for (int i = 0; i < t.poeira; i++) {
                pontoCheio(c, {casco.x - 4.0 - 4.0 * i, 56.5 - 1.5 * i}, 1.5 + 0.7 * i, cor('D'));
            }
        });
    }
    return dobrarEApagar(meia);
}

BITMAP* quadroDaVaquinha(int quadro)
{
    // Rocks on the middle of its hooves, like a toy.
    BITMAP* meia = novaFigura(65, 60);
    double angulo = VAQUINHA_INCLINACAO[quadro];
    Ponto apoio{33.0, 58.0};
    Posicao giro{apoio.x, apoio.y, angulo};
    Ponto centro = giro.aplicar({0.0, -20.0});
    Postura p = EM_PE;
    p.x = centro.x - 2.0;
    p.y = centro.y;
    p.angulo = angulo;
    p.cabeca = -angulo * 0.5;
    p.cauda = 0.4 - angulo * 2.0;
    desenharQuadrupede(meia, MALHADA, p);
    return dobrarEApagar(meia);
}
