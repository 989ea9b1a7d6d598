#include "Ampliacao.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <string>

#include "Ambiente.h"

namespace {

constexpr int LARGURA = 640;
constexpr int ALTURA = 480;

// Every pixel differs from its neighbours, so a block out of place shows.
void pintarPadrao(BITMAP* quadro)
{
    for (int y = 0; y < quadro->h; y++) {
        for (int x = 0; x < quadro->w; x++) {
            // White never comes out of this: where red and green are both 255, blue is 236. A test
            // can paint white and be sure the pixel changes.
            putpixel(quadro, x, y, makecol(x % 256, y % 256, (x * 7 + y * 13) % 256));
        }
    }
}

// True when every window pixel is the game pixel its block stands for.
bool janelaEAmpliacaoDe(BITMAP* janela, BITMAP* jogo, int escala)
{
    for (int y = 0; y < janela->h; y++) {
        for (int x = 0; x < janela->w; x++) {
            // Integer division picks the block: at scale 3, window columns 3 to 5 show game column
            // 1.
            if (getpixel(janela, x, y) != getpixel(jogo, x / escala, y / escala)) {
                return false;
            }
        }
    }
    return true;
}

// What the window already shows and what the next frame changes of it.
struct Caso {
    const char* nome;
    void (*mudar)(BITMAP* quadro);
    bool comMascara;
    int primeira;  // the rows that must be sent; primeira > ultima: none
    // Inclusive, and counted in game rows whatever the scale.
    int ultima;
};

void nada(BITMAP*) {}
void umaLinha(BITMAP* quadro) { putpixel(quadro, 321, 200, makecol(255, 255, 255)); }
void primeiraEUltima(BITMAP* quadro)
{
    putpixel(quadro, 0, 0, makecol(255, 255, 255));
    putpixel(quadro, LARGURA - 1, ALTURA - 1, makecol(255, 255, 255));
}
// Columns that start and end at odd places, as a rider's do.
void umTrecho(BITMAP* quadro) { hline(quadro, 13, 77, 250, makecol(255, 255, 255)); }
// Two changes far apart on one row, the flat stretch between them as it was.
void doisTrechos(BITMAP* quadro)
{
    hline(quadro, 30, 90, 40, makecol(255, 255, 255));
    hline(quadro, 500, 90, 505, makecol(0, 0, 255));
}
// A sprite's mask colour leaves the window as it was: nothing to send.
void soMascara(BITMAP* quadro) { rectfill(quadro, 100, 50, 199, 59, bitmap_mask_color(quadro)); }

const Caso CASOS[] = {
    {"quadro identico", nada, false, 0, -1},
    {"quadro identico como sprite", nada, true, 0, -1},
    {"uma linha mudou", umaLinha, false, 200, 200},
    {"uma linha mudou num sprite", umaLinha, true, 200, 200},
    {"um trecho de linha mudou", umTrecho, false, 77, 77},
    {"um trecho de linha mudou num sprite", umTrecho, true, 77, 77},
    {"dois trechos longe um do outro na mesma linha", doisTrechos, false, 90, 90},
    {"a primeira e a ultima linha mudaram", primeiraEUltima, false, 0, ALTURA - 1},
    {"so a cor de mascara mudou num sprite", soMascara, true, 0, -1},
};

}  // namespace

TEST(Ampliacao, SoAsLinhasQueMudaramSaoEscritasEDevolvidas)
{
    for (int escala : {1, 2, 3, 4, 5}) {
        for (const Caso& c : CASOS) {
            SCOPED_TRACE(std::string(c.nome) + ", escala " + std::to_string(escala));
            BITMAP* janela = create_bitmap(LARGURA * escala, ALTURA * escala);
            clear_bitmap(janela);
            BITMAP* quadro = create_bitmap(LARGURA, ALTURA);
            pintarPadrao(quadro);
            Ampliacao* ampliacao = new Ampliacao(janela, escala);
            ampliacao->levar(quadro, 0, 0, false);

            BITMAP* esperado = create_bitmap(LARGURA, ALTURA);
            blit(quadro, esperado, 0, 0, 0, 0, LARGURA, ALTURA);
            c.mudar(quadro);
            if (!c.comMascara) {
                blit(quadro, esperado, 0, 0, 0, 0, LARGURA, ALTURA);
            } else {
                draw_sprite(esperado, quadro, 0, 0);
            }
            Ampliacao::Faixa faixa = ampliacao->levar(quadro, 0, 0, c.comMascara);

            EXPECT_EQ(faixa.vazia(), c.primeira > c.ultima);
            if (!faixa.vazia()) {
                EXPECT_EQ(faixa.primeira, c.primeira);
                EXPECT_EQ(faixa.ultima, c.ultima);
            }
            EXPECT_TRUE(janelaEAmpliacaoDe(janela, esperado, escala));
            delete ampliacao;
            destroy_bitmap(esperado);
            destroy_bitmap(quadro);
            destroy_bitmap(janela);
        }
    }
}

TEST(Ampliacao, FaixaNoMeioDaTelaSoMudaSuasLinhasEFicaDentroDaJanela)
{
    struct Posicao {
        int x, y;
        // The rows left after clipping: at y -4 the strip's rows 4 to 7 land on 0 to 3, and at y
        // 476 its rows 0 to 3 land on 476 to 479.
        int primeira, ultima;
    };
    // A strip of 40 x 8 pixels: in the middle, and half out past each corner.
    const Posicao posicoes[] = {{320, 240, 240, 247}, {-20, -4, 0, 3}, {LARGURA - 20, ALTURA - 4, ALTURA - 4, ALTURA - 1}};
    for (int escala : {1, 3}) {
        for (const Posicao& p : posicoes) {
            SCOPED_TRACE("(" + std::to_string(p.x) + ", " + std::to_string(p.y) + "), escala " +
                         std::to_string(escala));
            BITMAP* janela = create_bitmap(LARGURA * escala, ALTURA * escala);
            clear_bitmap(janela);
            BITMAP* fundo = create_bitmap(LARGURA, ALTURA);
            pintarPadrao(fundo);
            Ampliacao* ampliacao = new Ampliacao(janela, escala);
            ampliacao->levar(fundo, 0, 0, false);
            BITMAP* faixa = create_bitmap(40, 8);
            clear_to_color(faixa, bitmap_mask_color(faixa));
            rectfill(faixa, 0, 0, 39, 7, makecol(255, 255, 255));

            Ampliacao::Faixa mudou = ampliacao->levar(faixa, p.x, p.y, true);

            EXPECT_EQ(mudou.primeira, p.primeira);
            EXPECT_EQ(mudou.ultima, p.ultima);
            // fundo has already been shown, so it can now serve as the expected picture;
            // draw_sprite clips the strip at the same edges.
            draw_sprite(fundo, faixa, p.x, p.y);
            EXPECT_TRUE(janelaEAmpliacaoDe(janela, fundo, escala));
            delete ampliacao;
            destroy_bitmap(faixa);
            destroy_bitmap(fundo);
            destroy_bitmap(janela);
        }
    }
}
