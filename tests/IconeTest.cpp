/*
 * Checks that Icone::argb turns a bitmap into its width, its height and then one ARGB word per
 * pixel, row by row, first on a 2 x 2 bitmap painted here and then on the game's own icon.
 */
#include "Icone.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <string>

#include "Ambiente.h"
#include "Figuras.h"

TEST(Icone, LarguraAlturaEPixelsArgbComAMascaraTransparente)
{
    BITMAP* figura = create_bitmap(2, 2);
    putpixel(figura, 0, 0, makecol(255, 0, 255));
    putpixel(figura, 1, 0, makecol(10, 20, 30));
    putpixel(figura, 0, 1, makecol(255, 255, 255));
    putpixel(figura, 1, 1, makecol(0, 0, 0));
    EXPECT_EQ(Icone::argb(figura),
              (std::vector<unsigned long>{2, 2, 0x00000000UL, 0xFF0A141EUL, 0xFFFFFFFFUL, 0xFF000000UL}));
    destroy_bitmap(figura);
}

TEST(Icone, OJogoTrazOSeuDesenhadoPeloGerador)
{
    const std::string caminho = diretorioDasFiguras() + "/" + Figuras::ICONE;
    BITMAP* figura = load_bitmap(caminho.c_str(), nullptr);
    ASSERT_NE(figura, nullptr) << caminho;
    const std::vector<unsigned long> icone = Icone::argb(figura);
    EXPECT_EQ(icone[0], 64u);
    EXPECT_EQ(icone[1], 64u);
    // See-through corners, an opaque face.
    EXPECT_EQ(icone[2], 0u);
    // Past the two size words, 32 rows of 64 and 32 columns: index 2082 is pixel (32, 32), its
    // alpha in the top byte.
    EXPECT_EQ(icone[2 + 32 * 64 + 32] >> 24, 0xFFu);
    destroy_bitmap(figura);
}
