/*
 * Switches one Estado four times in a row and checks after each switch that getPausado and
 * getPintar agree, true first and then alternating.
 */
#include "Estado.h"

#include <gtest/gtest.h>

TEST(Estado, PausaAlternaEDeixaPintarComoOPausado)
{
    struct Passo {
        bool pausado;
        bool pintar;
    };
    // Resuming clears pintar, which is not its starting value.
    const Passo passos[] = {{true, true}, {false, false}, {true, true}, {false, false}};
    Estado estado;
    for (const Passo& p : passos) {
        estado.switchPause();
        EXPECT_EQ(estado.getPausado(), p.pausado);
        EXPECT_EQ(estado.getPintar(), p.pintar);
    }
}

