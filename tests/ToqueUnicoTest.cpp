#include "ToqueUnico.h"

#include <gtest/gtest.h>

namespace {

// What the X server says of the key, as the test sets it.
bool abaixoNoServidor = false;
int consultas = 0;

bool consultar()
{
    consultas++;
    return abaixoNoServidor;
}

}  // namespace

TEST(ToqueUnico, SeguradaAtravesDaTrocaAgeUmaVezSoAteOServidorDizerQueSubiu)
{
    ToqueUnico tecla(consultar);
    abaixoNoServidor = true;
    EXPECT_TRUE(tecla.apertou());
    // The X server repeats the held key.
    EXPECT_FALSE(tecla.apertou());
    // The window is replaced: the library says the key went up, but it is still down.
    tecla.conferir();
    EXPECT_FALSE(tecla.apertou()) << "the repeat after the switch switched again";
    EXPECT_FALSE(tecla.apertou());

    // Let go (while no window had the focus, so only a look finds it out).
    abaixoNoServidor = false;
    tecla.conferir();
    abaixoNoServidor = true;
    EXPECT_TRUE(tecla.apertou()) << "a new press did not act";
}

TEST(ToqueUnico, SoltaNaoPerguntaNadaAoServidor)
{
    ToqueUnico tecla(consultar);
    consultas = 0;
    tecla.conferir();
    tecla.conferir();
    EXPECT_EQ(consultas, 0);
    abaixoNoServidor = false;
    EXPECT_TRUE(tecla.apertou());
    tecla.conferir();
    EXPECT_EQ(consultas, 1);
    tecla.conferir();
    EXPECT_EQ(consultas, 1);
}
