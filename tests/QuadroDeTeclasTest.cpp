#include "QuadroDeTeclas.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Ambiente.h"
#include "Teclas.h"

namespace {

// The instruction picture, as the game loads it.
class QuadroDeTeclasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        figura = load_bitmap((diretorioDasFiguras() + "/instrucoes2.bmp").c_str(), nullptr);
        ASSERT_NE(figura, nullptr);
        quadro = create_bitmap(640, 480);
        blit(figura, quadro, 0, 0, 0, 0, 640, 480);
    }
    void TearDown() override
    {
        destroy_bitmap(quadro);
        destroy_bitmap(figura);
        Teclas::restaurarPadroes();
    }

    // True when some pixel inside the rectangle differs from the picture.
    bool mudou(int x0, int y0, int x1, int y1) const
    {
        for (int y = y0; y <= y1; y++) {
            for (int x = x0; x <= x1; x++) {
                if (getpixel(quadro, x, y) != getpixel(figura, x, y)) {
                    return true;
                }
            }
        }
        return false;
    }

    BITMAP* figura = nullptr;
    BITMAP* quadro = nullptr;
};

// Parts of the picture: player 1's box, player 2's box, the rules that name no
// key, the rule naming the score key, the control lines and the title.
struct Parte {
    const char* nome;
    int x0;
    int y0;
    int x1;
    int y1;
};
const Parte PARTES[] = {
    {"player 1's box", 16, 208, 314, 356}, {"player 2's box", 326, 208, 624, 356}, {"rules", 0, 66, 639, 150},
    {"score rule", 0, 154, 639, 171},      {"control lines", 0, 372, 639, 411},   {"title", 0, 426, 639, 479},
};

}  // namespace

TEST_F(QuadroDeTeclasTest, ComAsTeclasPadraoNadaMuda)
{
    QuadroDeTeclas::desenhar(quadro);
    EXPECT_TRUE(mesmosPixels(quadro, figura));
}

TEST_F(QuadroDeTeclasTest, SoMudamAsPartesQueNomeiamUmaTeclaMudada)
{
    struct Caso {
        std::function<void()> mudar;
        std::vector<std::string> mudadas;
    };
    const std::vector<Caso> casos = {
        {[] { Teclas::definir(Acao::VaqueiroCima, {KEY_I}); }, {"player 1's box"}},
        {[] { Teclas::definir(Acao::VaqueiroDerrubar, {KEY_SPACE}); }, {"player 1's box"}},
        {[] { Teclas::definir(Acao::VaqueiraPontuar, {KEY_V}); }, {"player 2's box", "score rule"}},
        {[] { Teclas::definir(Acao::PularEstagio, {KEY_TAB}); }, {"control lines"}},
        {[] { Teclas::definir(Acao::Confirmar, {KEY_SPACE}); }, {"title"}},
    };
    for (const Caso& caso : casos) {
        blit(figura, quadro, 0, 0, 0, 0, 640, 480);
        Teclas::restaurarPadroes();
        caso.mudar();
        QuadroDeTeclas::desenhar(quadro);
        for (const Parte& parte : PARTES) {
            bool esperada = false;
            for (const std::string& nome : caso.mudadas) {
                esperada = esperada || nome == parte.nome;
            }
            EXPECT_EQ(mudou(parte.x0, parte.y0, parte.x1, parte.y1), esperada)
                << parte.nome << " after changing " << caso.mudadas[0];
        }
        // The title and the boxes' own headings stay as drawn.
        EXPECT_FALSE(mudou(0, 0, 639, 60));
        EXPECT_FALSE(mudou(16, 208, 624, 239));
    }
}
