/*
 * Checks the rules for two characters meeting and for the borders of the track. colidiu answers
 * from the side of its first argument, so swapping the two can change the result, while
 * colidiuIntervalo gives the same answer both ways. seManteveNaTelaOuPista also moves the
 * character it is given, so each row builds new ones.
 */
#include "Colisao.h"

#include <gtest/gtest.h>

#include "Ambiente.h"

// A smaller y is higher on the screen. Within 90 pixels sideways, the other one exactly 10 higher
// gives COLIDIU_EM_CIMA, more than 10 lower gives NAO_COLIDIU, and the rest gives COLIDIU_EMBAIXO.
// The cowgirl at y 340 has the bull 40 above her and gets COLIDIU_EMBAIXO; the bull has her 40
// below and gets NAO_COLIDIU.
TEST(Colisao, ResultadoDeQuemPerguntaSobreOOutro)
{
    struct Caso {
        const char* nome;
        int ax, ay;  // the asking character
        int bx, by;  // the other one
        int resultado;
    };
    const Caso casos[] = {
        {"other exactly 10 above", 100, 300, 100, 290, COLIDIU_EM_CIMA},
        {"10 above, 90 to the right", 100, 300, 190, 290, COLIDIU_EM_CIMA},
        {"10 above, 90 to the left", 100, 300, 10, 290, COLIDIU_EM_CIMA},
        {"10 above, 91 to the right", 100, 300, 191, 290, NAO_COLIDIU},
        {"10 above, 91 to the left", 100, 300, 9, 290, NAO_COLIDIU},
        {"level", 100, 300, 100, 300, COLIDIU_EMBAIXO},
        {"5 below (both stepped closer)", 100, 300, 100, 305, COLIDIU_EMBAIXO},
        {"exactly 10 below", 100, 300, 100, 310, COLIDIU_EMBAIXO},
        {"11 below", 100, 300, 100, 311, NAO_COLIDIU},
        {"5 above: may still step up", 100, 300, 100, 295, COLIDIU_EMBAIXO},
        {"15 above", 100, 300, 100, 285, COLIDIU_EMBAIXO},
        {"far above", 100, 300, 100, 0, COLIDIU_EMBAIXO},
        {"level, 91 apart", 100, 300, 191, 300, NAO_COLIDIU},
        // The cowgirl's and the bull's start positions.
        {"cowgirl asks about the bull", 20, 340, 50, 300, COLIDIU_EMBAIXO},
        {"bull asks about the cowgirl", 50, 300, 20, 340, NAO_COLIDIU},
        {"cowgirl asks about the cowboy 10 below", 100, 300, 100, 310, COLIDIU_EMBAIXO},
        {"cowboy asks about the cowgirl 10 above", 100, 310, 100, 300, COLIDIU_EM_CIMA},
    };
    Colisao colisao;
    for (const Caso& c : casos) {
        Personagem a = personagemEm(c.ax, c.ay);
        Personagem b = personagemEm(c.bx, c.by);
        EXPECT_EQ(colisao.colidiu(&a, &b), c.resultado) << c.nome;
    }
}

// A distance of 90 still counts and 91 does not, whichever value comes first.
TEST(Colisao, IntervaloDe90ParaCadaLadoContaAsPontas)
{
    Colisao colisao;
    EXPECT_TRUE(colisao.colidiuIntervalo(190, 100));
    EXPECT_TRUE(colisao.colidiuIntervalo(100, 190));
    EXPECT_TRUE(colisao.colidiuIntervalo(100, 100));
    EXPECT_FALSE(colisao.colidiuIntervalo(191, 100));
    EXPECT_FALSE(colisao.colidiuIntervalo(100, 191));
}

// The track runs from 0 to 500 in x and from 240 to 360 in y, edges included. Each axis is brought
// back by itself, so (505, 365) ends at (500, 360).
TEST(Colisao, PistaDevolveQuemSaiuAoPontoMaisProximo)
{
    struct Caso {
        int x, y;
        bool dentro;
        int xFinal, yFinal;
    };
    const Caso casos[] = {
        {0, 240, true, 0, 240},     {500, 360, true, 500, 360},  {250, 300, true, 250, 300},
        {-5, 300, false, 0, 300},   {505, 300, false, 500, 300}, {250, 235, false, 250, 240},
        {250, 365, false, 250, 360}, {505, 365, false, 500, 360}, {-40, 100, false, 0, 240},
    };
    Colisao colisao;
    for (const Caso& c : casos) {
        Personagem p = personagemEm(c.x, c.y);
        // The result tells where the character stood before the call, and the position read below
        // is the corrected one.
        EXPECT_EQ(colisao.seManteveNaTelaOuPista(&p), c.dentro) << c.x << "," << c.y;
        EXPECT_EQ(p.posX, c.xFinal) << c.x << "," << c.y;
        EXPECT_EQ(p.posY, c.yFinal) << c.x << "," << c.y;
    }
}
