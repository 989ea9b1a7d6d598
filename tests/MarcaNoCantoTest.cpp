#include "MarcaNoCanto.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <string>

#include "Janela.h"

namespace {

constexpr int MARCA_X = 610;
constexpr int MARCA_Y = 452;

// Every pixel differs from its neighbours, so a block out of place shows.
BITMAP* quadroVariado(int semente)
{
    BITMAP* quadro = create_bitmap(Janela::LARGURA, Janela::ALTURA);
    for (int y = 0; y < Janela::ALTURA; y++) {
        for (int x = 0; x < Janela::LARGURA; x++) {
            putpixel(quadro, x, y, makecol((x + semente) % 256, y % 256, (x * 7 + y * 13 + semente) % 256));
        }
    }
    return quadro;
}

BITMAP* copia(BITMAP* quadro)
{
    BITMAP* c = create_bitmap(quadro->w, quadro->h);
    blit(quadro, c, 0, 0, 0, 0, quadro->w, quadro->h);
    return c;
}

// The last picture the listener of rows was given, row by row.
BITMAP* ouvido = nullptr;
int vezesOuvido = 0;

void ouvir(BITMAP* quadro, int primeira, int ultima)
{
    vezesOuvido++;
    blit(quadro, ouvido, 0, primeira, 0, primeira, quadro->w, ultima - primeira + 1);
}

// The window at a scale, with a mark of a solid frame around a see-through middle.
class MarcaNoCantoTest : public ::testing::Test {
protected:
    void usar(int escala)
    {
        soltar();
        screen = create_bitmap(Janela::LARGURA * escala, Janela::ALTURA * escala);
        clear_to_color(screen, makecol(0, 0, 0));
        Janela::usarEscala(escala);
        k = escala;
    }
    void SetUp() override
    {
        telaDoJogo = screen;
        marca = create_bitmap(24, 22);
        clear_to_color(marca, makecol(250, 250, 250));
        rectfill(marca, 4, 4, 19, 17, bitmap_mask_color(marca));
        ouvido = create_bitmap(Janela::LARGURA, Janela::ALTURA);
        clear_bitmap(ouvido);
        vezesOuvido = 0;
        usar(1);
        Janela::usarMarca(marca, MARCA_X, MARCA_Y);
    }
    void soltar()
    {
        if (screen != telaDoJogo) {
            destroy_bitmap(screen);
            screen = telaDoJogo;
        }
    }
    void TearDown() override
    {
        Janela::ouvirLinhas(nullptr);
        Janela::usarMarca(nullptr, 0, 0);
        Janela::usarEscala(1);
        soltar();
        destroy_bitmap(marca);
        destroy_bitmap(ouvido);
    }
    // quadro as the window must show it with the mark on.
    BITMAP* comMarca(BITMAP* quadro)
    {
        BITMAP* c = copia(quadro);
        draw_sprite(c, marca, MARCA_X, MARCA_Y);
        return c;
    }
    // True when every window pixel is the game pixel its block stands for.
    bool mostra(BITMAP* jogo)
    {
        for (int y = 0; y < screen->h; y++) {
            for (int x = 0; x < screen->w; x++) {
                if (getpixel(screen, x, y) != getpixel(jogo, x / k, y / k)) {
                    return false;
                }
            }
        }
        return true;
    }

    BITMAP* telaDoJogo = nullptr;
    BITMAP* marca = nullptr;
    int k = 1;
};

}  // namespace

// A still screen: the mark comes and goes at once, in whole blocks, with no
// picture shown again and none counted.
TEST_F(MarcaNoCantoTest, VemEVaiNaTelaParadaSemContarQuadro)
{
    for (int escala : {1, 2, 3, 8}) {
        SCOPED_TRACE(escala);
        usar(escala);
        BITMAP* quadro = quadroVariado(escala);
        BITMAP* marcado = comMarca(quadro);
        Janela::mostrar(quadro);
        const unsigned long contados = Janela::quadrosMostrados();
        Janela::mostrarMarca(true);
        EXPECT_TRUE(mostra(marcado));
        Janela::mostrarMarca(false);
        EXPECT_TRUE(mostra(quadro));
        EXPECT_EQ(Janela::quadrosMostrados(), contados);
        destroy_bitmap(quadro);
        destroy_bitmap(marcado);
    }
}

// Whatever reaches the window over the corner (a whole picture, a sprite,
// a part, text), the mark stays on top, and what it covered shows when it goes.
TEST_F(MarcaNoCantoTest, FicaPorCimaDeTudoQueChegaAJanelaEGuardaODeBaixo)
{
    usar(2);
    BITMAP* esperado = quadroVariado(0);
    Janela::mostrar(esperado);
    Janela::mostrarMarca(true);

    BITMAP* outro = quadroVariado(90);
    Janela::mostrar(outro);
    blit(outro, esperado, 0, 0, 0, 0, outro->w, outro->h);

    BITMAP* sprite = quadroVariado(40);
    rectfill(sprite, 600, 440, 615, 470, bitmap_mask_color(sprite));
    Janela::mostrarComoSprite(sprite);
    draw_sprite(esperado, sprite, 0, 0);

    BITMAP* parte = create_bitmap(30, 12);
    clear_to_color(parte, makecol(10, 200, 10));
    Janela::mostrarParte(parte, 600, 460);
    blit(parte, esperado, 0, 0, 600, 460, parte->w, parte->h);

    Janela::escrever(596, 456, makecol(200, 0, 0), "MM");
    textprintf_ex(esperado, font, 596, 456, makecol(200, 0, 0), -1, "MM");

    BITMAP* marcado = comMarca(esperado);
    EXPECT_TRUE(mostra(marcado));
    Janela::mostrarMarca(false);
    EXPECT_TRUE(mostra(esperado));
    for (BITMAP* b : {esperado, outro, sprite, parte, marcado}) {
        destroy_bitmap(b);
    }
}

// The mark is this computer's: a remote player's picture never holds it, and
// a still screen sent again changes no row for the listener either.
TEST_F(MarcaNoCantoTest, OOuvinteDeLinhasVeOQuadroDoJogoSemAMarca)
{
    Janela::ouvirLinhas(ouvir);
    BITMAP* quadro = quadroVariado(7);
    Janela::mostrar(quadro);
    Janela::mostrarMarca(true);
    EXPECT_EQ(vezesOuvido, 1);
    BITMAP* outro = quadroVariado(8);
    Janela::mostrar(outro);
    BITMAP* noJogo = copia(outro);
    BITMAP* marcado = comMarca(outro);
    EXPECT_TRUE(mostra(marcado));
    for (int y = 0; y < Janela::ALTURA; y++) {
        for (int x = 0; x < Janela::LARGURA; x++) {
            ASSERT_EQ(getpixel(ouvido, x, y), getpixel(noJogo, x, y)) << x << ", " << y;
        }
    }
    const int vezes = vezesOuvido;
    Janela::mostrar(outro);
    EXPECT_EQ(vezesOuvido, vezes) << "a still screen was heard as changed";

    // A change the mark hides still reaches the listener.
    putpixel(outro, MARCA_X + 1, MARCA_Y + 1, makecol(1, 2, 3));
    Janela::mostrar(outro);
    EXPECT_EQ(getpixel(ouvido, MARCA_X + 1, MARCA_Y + 1), makecol(1, 2, 3));
    Janela::mostrarMarca(false);
    EXPECT_EQ(getpixel(screen, MARCA_X + 1, MARCA_Y + 1), makecol(1, 2, 3));
    destroy_bitmap(quadro);
    destroy_bitmap(outro);
    destroy_bitmap(noJogo);
    destroy_bitmap(marcado);
}

namespace {

BITMAP* janelaDoTeste = nullptr;

bool abrirNaMemoria(int largura, int altura)
{
    if (janelaDoTeste != nullptr) {
        destroy_bitmap(janelaDoTeste);
    }
    janelaDoTeste = create_bitmap(largura, altura);
    screen = janelaDoTeste;
    return true;
}

}  // namespace

// Fullscreen and back: the new window shows the mark over what the old one
// showed, and without it the picture beneath.
TEST_F(MarcaNoCantoTest, UmaJanelaNovaMostraAMarcaEODeBaixo)
{
    soltar();
    BITMAP* quadro = quadroVariado(3);
    ASSERT_TRUE(Janela::abrir(1, abrirNaMemoria));
    Janela::mostrar(quadro);
    Janela::mostrarMarca(true);
    ASSERT_TRUE(Janela::reabrir(1600, 1000, 2, abrirNaMemoria));
    BITMAP* marcado = comMarca(quadro);
    auto centrado = [](BITMAP* jogo) {
        for (int y = 20; y < 980; y++) {
            for (int x = 160; x < 1440; x++) {
                if (getpixel(screen, x, y) != getpixel(jogo, (x - 160) / 2, (y - 20) / 2)) {
                    return false;
                }
            }
        }
        return true;
    };
    EXPECT_TRUE(centrado(marcado));
    Janela::mostrarMarca(false);
    EXPECT_TRUE(centrado(quadro));
    Janela::usarEscala(1);
    screen = telaDoJogo;
    destroy_bitmap(janelaDoTeste);
    janelaDoTeste = nullptr;
    destroy_bitmap(quadro);
    destroy_bitmap(marcado);
}
