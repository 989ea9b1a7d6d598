#include "Personagem.h"

#include <gtest/gtest.h>

#include "Ambiente.h"

TEST(Personagem, PassosDe5NumEixoSoESemLimite)
{
    struct Caso {
        const char* nome;
        void (Personagem::*mover)();
        int x, y;
        int xFinal, yFinal;
    };
    // The moves never clamp: keeping a character on the track is the collision tests' job.
    const Caso casos[] = {
        {"left at the left edge", &Personagem::moveLeft, 0, 300, -5, 300},
        {"up at the top of the track", &Personagem::moveUp, 100, 240, 100, 235},
        {"right", &Personagem::moveRight, 500, 360, 505, 360},
        {"down", &Personagem::moveDown, 500, 360, 500, 365},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Personagem p = personagemEm(c.x, c.y);
        (p.*c.mover)();
        EXPECT_EQ(p.getX(), c.xFinal);
        EXPECT_EQ(p.getY(), c.yFinal);
    }
}

TEST(Personagem, UmPassoEOContrarioVoltamAoMesmoLugar)
{
    Personagem p = personagemEm(37, 251);
    p.moveLeft();
    p.moveRight();
    p.moveUp();
    p.moveDown();
    EXPECT_EQ(p.getX(), 37);
    EXPECT_EQ(p.getY(), 251);
}

TEST(Personagem, CentroFicaA65E72DoCanto)
{
    struct Caso {
        int x, y;
        int cx, cy;
    };
    const Caso casos[] = {{0, 240, 65, 312}, {-5, 0, 60, 72}, {500, 360, 565, 432}};
    for (const Caso& c : casos) {
        Personagem p = personagemEm(c.x, c.y);
        EXPECT_EQ(p.getCentroX(), c.cx) << c.x;
        EXPECT_EQ(p.getCentroY(), c.cy) << c.y;
    }
}
