#include "SilencioNaJanela.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include "Ambiente.h"
#include "Figuras.h"
#include "Janela.h"
#include "Recurso.h"
#include "Som.h"

namespace {

class SilencioNaJanelaTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (Som::silenciado()) {
            apertarM();
        }
        Som::ouvirSilencio(nullptr);
        Janela::usarMarca(nullptr, 0, 0);
    }
    static void apertarM()
    {
        Som::olharTeclaDeSilencio(true);
        Som::olharTeclaDeSilencio(false);
    }

    DiretorioTemporario dir;
};

}  // namespace

// The board's background stands for any screen that is not a stage: M on a
// still screen puts the struck speaker in its corner at once, M again takes it away.
TEST_F(SilencioNaJanelaTest, MPoeETiraAMarcaNoCantoDeUmaTelaParada)
{
    BITMAP* tela = Recurso::carregarFigura(Figuras::FUNDO_DOS_RECORDES);
    BITMAP* mudo = Recurso::carregarFigura(Figuras::MUDO);
    BITMAP* marcada = create_bitmap(Janela::LARGURA, Janela::ALTURA);
    blit(tela, marcada, 0, 0, 0, 0, Janela::LARGURA, Janela::ALTURA);
    draw_sprite(marcada, mudo, SilencioNaJanela::X, SilencioNaJanela::Y);
    ASSERT_FALSE(mesmosPixels(tela, marcada)) << "the mark does not show on this picture";
    SilencioNaJanela::mostrar();
    Janela::mostrar(tela);
    EXPECT_TRUE(mesmosPixels(screen, tela));

    apertarM();
    ASSERT_TRUE(Som::silenciado());
    EXPECT_TRUE(mesmosPixels(screen, marcada));
    Janela::mostrar(tela);
    EXPECT_TRUE(mesmosPixels(screen, marcada)) << "the screen drawn again hid the mark";

    apertarM();
    EXPECT_TRUE(mesmosPixels(screen, tela));
    destroy_bitmap(marcada);
    Recurso::liberarFigura(mudo);
    Recurso::liberarFigura(tela);
}

// Silenced before the game's first window picture: it shows from the first.
TEST_F(SilencioNaJanelaTest, JaSilenciadoAMarcaVemComAPrimeiraFigura)
{
    apertarM();
    BITMAP* preto = create_bitmap(Janela::LARGURA, Janela::ALTURA);
    clear_to_color(preto, makecol(0, 0, 0));
    Janela::mostrar(preto);
    SilencioNaJanela::mostrar();
    BITMAP* mudo = Recurso::carregarFigura(Figuras::MUDO);
    EXPECT_TRUE(figuraEm(screen, mudo, SilencioNaJanela::X, SilencioNaJanela::Y));
    Recurso::liberarFigura(mudo);
    destroy_bitmap(preto);
}
