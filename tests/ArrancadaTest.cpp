#include "Arrancada.h"

#include <gtest/gtest.h>

namespace {

Instantaneo com(unsigned long numero, int vaqueiroX, int vaqueiroY, int vaqueiraX, int estagio = 1)
{
    Instantaneo i;
    i.numero = numero;
    i.estagio = estagio;
    i.vaqueiro.x = vaqueiroX;
    i.vaqueiro.y = vaqueiroY;
    i.vaqueira.x = vaqueiraX;
    return i;
}

struct Caso {
    const char* nome;
    // The cowboy's x at four ticks in a row; the cowgirl stands.
    int x[4];
    // Whether each of the last three ticks set him going.
    bool partiu[3];
};

const Caso CASOS[] = {
    {"standing", {100, 100, 100, 100}, {false, false, false}},
    {"going and riding on", {100, 105, 110, 115}, {true, false, false}},
    {"going, stopping, going again", {100, 105, 105, 110}, {true, false, true}},
    {"turning back without a stop", {100, 105, 100, 95}, {true, true, false}},
    {"a step cut short at the edge is the same ride", {10, 5, 2, 2}, {true, false, false}},
};

TEST(ArrancadaTest, PartidaQuandoUmCavaleiroComecaOuViraNaoEnquantoSegue)
{
    for (const Caso& caso : CASOS) {
        Arrancada arrancada;
        for (int t = 0; t < 3; t++) {
            EXPECT_EQ(arrancada.houve(com(t + 1, caso.x[t], 50, 20), com(t + 2, caso.x[t + 1], 50, 20)),
                      caso.partiu[t])
                << caso.nome << ", tick " << t;
        }
    }
}

TEST(ArrancadaTest, AVaqueiraContaComoOVaqueiroEOsDoisSaoSeguidosJuntos)
{
    Arrancada arrancada;
    EXPECT_TRUE(arrancada.houve(com(1, 100, 50, 20), com(2, 105, 50, 20)));
    // He rides on and she sets off: hers counts, and his ride is still known as going on.
    EXPECT_TRUE(arrancada.houve(com(2, 105, 50, 20), com(3, 110, 50, 25)));
    EXPECT_FALSE(arrancada.houve(com(3, 110, 50, 25), com(4, 115, 50, 30)));
    // Up and down are ways of their own.
    EXPECT_TRUE(arrancada.houve(com(4, 115, 50, 30), com(5, 120, 45, 35)));
}

TEST(ArrancadaTest, UmNovoEstagioNaoContaENaoLevaOPassoDeAntes)
{
    Arrancada arrancada;
    EXPECT_TRUE(arrancada.houve(com(1, 100, 50, 20), com(2, 105, 50, 20)));
    // The riders put back at their start for stage 2.
    EXPECT_FALSE(arrancada.houve(com(2, 105, 50, 20), com(3, 20, 50, 20, 2)));
    // The first step of the new stage is a start, even the same way as before it.
    EXPECT_TRUE(arrancada.houve(com(3, 20, 50, 20, 2), com(4, 25, 50, 20, 2)));
    // Nothing published before: nothing to compare.
    Arrancada nova;
    EXPECT_FALSE(nova.houve(com(0, 0, 0, 0), com(1, 105, 50, 20)));
}

}  // namespace
