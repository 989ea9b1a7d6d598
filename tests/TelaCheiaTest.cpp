#include "TelaCheia.h"

#include <gtest/gtest.h>

#include "Foco.h"

TEST(TelaCheia, EscalaEOMaiorInteiroQueATelaInteiraComporta)
{
    struct Caso {
        int largura, altura, escala;
    };
    const Caso casos[] = {
        {3840, 2160, 4}, {2560, 1440, 3}, {1920, 1080, 2}, {1600, 1000, 2}, {1280, 960, 2},
        {1279, 960, 1},  {1024, 768, 1},  {800, 600, 1},   {640, 480, 1},   {7680, 4320, 8},
        // A screen smaller than the picture still gets it, cut, at 1.
        {320, 200, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.largura) + "x" + std::to_string(c.altura));
        EXPECT_EQ(TelaCheia::escalaNaTela(c.largura, c.altura), c.escala);
    }
}

TEST(Foco, PerdaPausaUmaVezSoQuandoPedidoENaoNaTrocaDeJanela)
{
    Foco::pausarAoPerder(true);
    EXPECT_FALSE(Foco::tirarAvisoDePerda());
    Foco::aoMudarFoco(false);
    EXPECT_TRUE(Foco::tirarAvisoDePerda());
    // Taken once: the next tick sees nothing, and the focus coming back is no loss.
    EXPECT_FALSE(Foco::tirarAvisoDePerda());
    Foco::aoMudarFoco(true);
    EXPECT_FALSE(Foco::tirarAvisoDePerda());

    // Replacing the window takes the focus away: the game's doing, not the player's.
    Foco::trocarJanela(true);
    Foco::aoMudarFoco(false);
    Foco::trocarJanela(false);
    Foco::aoMudarFoco(false);
    EXPECT_FALSE(Foco::tirarAvisoDePerda());

    Foco::pausarAoPerder(false);
    Foco::aoMudarFoco(false);
    EXPECT_FALSE(Foco::tirarAvisoDePerda());
    Foco::pausarAoPerder(true);
}
