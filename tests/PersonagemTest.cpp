/*
 * Checks how characters move: the plain steps of Personagem and the offset of its centre first,
 * then the rides of Vaqueiro and Vaqueira. The ride test runs one table of directions, collision
 * results and expected positions through both riders. Each rider brings its own map from direction
 * to key, and the keys are held before mover is called, because mover takes the directions from
 * the keyboard and only the obstacles as arguments.
 */
#include "Personagem.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <map>
#include <type_traits>
#include <vector>

#include "Ambiente.h"
#include "Colisao.h"
#include "Vaqueira.h"
#include "Vaqueiro.h"

TEST(Personagem, PassosDe5NumEixoSoESemLimite)
{
    struct Caso {
        const char* nome;
        // A pointer to member lets one loop call a different move for each row.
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
    // Neither coordinate is a multiple of 5, so a move that snapped to a grid of 5 would not come
    // back to 37, 251.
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

namespace {

// Rows name directions instead of keys, since the two riders use different keys for the same step.
enum class Rumo { Cima, Baixo, Esquerda, Direita };

// The steps both riders take the same way, through the move they share: each row
// is ridden by each of them, with the keys of that rider, from (100, 300).
struct Passo {
    const char* nome;
    std::vector<Rumo> rumos;
    // Collision results against the bull and the other rider. From either one, COLIDIU_EM_CIMA
    // closes the way up and COLIDIU_EMBAIXO the way down; a false dentro refuses both vertical
    // steps.
    int contraOBoi, contraOOutro;
    bool dentro;
    int xFinal, yFinal;
};
constexpr int L = NAO_COLIDIU;
constexpr int C = COLIDIU_EM_CIMA;
constexpr int B = COLIDIU_EMBAIXO;
// Sideways steps are never refused, so a blocked diagonal keeps its horizontal half: up-right with
// the way up closed goes from 100, 300 to 105, 300.
const Passo PASSOS[] = {
    {"no key", {}, L, L, true, 100, 300},
    {"no key, bull level", {}, B, L, true, 100, 300},
    {"up, open", {Rumo::Cima}, L, L, true, 100, 295},
    {"up, bull right above", {Rumo::Cima}, C, L, true, 100, 300},
    {"up, the other rider right above", {Rumo::Cima}, L, C, true, 100, 300},
    {"up, put back on the track", {Rumo::Cima}, L, L, false, 100, 300},
    {"up, only the way down closed", {Rumo::Cima}, B, B, true, 100, 295},
    {"down, open", {Rumo::Baixo}, L, L, true, 100, 305},
    {"down, bull level", {Rumo::Baixo}, B, L, true, 100, 300},
    {"down, the other rider level", {Rumo::Baixo}, L, B, true, 100, 300},
    {"down, put back on the track", {Rumo::Baixo}, L, L, false, 100, 300},
    {"down, only the way up closed", {Rumo::Baixo}, C, C, true, 100, 305},
    {"left, never refused", {Rumo::Esquerda}, C, B, false, 95, 300},
    {"right, never refused", {Rumo::Direita}, B, C, false, 105, 300},
    {"up-left, open", {Rumo::Cima, Rumo::Esquerda}, L, L, true, 95, 295},
    {"up-right, way up closed by the bull", {Rumo::Cima, Rumo::Direita}, C, L, true, 105, 300},
    {"up-right, way up closed by the other rider", {Rumo::Cima, Rumo::Direita}, L, C, true, 105, 300},
    {"down-left, way down closed by the bull", {Rumo::Baixo, Rumo::Esquerda}, B, L, true, 95, 300},
    {"down-left, way down closed by the other rider", {Rumo::Baixo, Rumo::Esquerda}, L, B, true, 95, 300},
    {"down-right, open", {Rumo::Baixo, Rumo::Direita}, L, L, true, 105, 305},
    {"up and down: down wins", {Rumo::Cima, Rumo::Baixo}, L, L, true, 100, 305},
};

template <typename Cavaleiro>
void cavalgarOsPassos(const std::map<Rumo, int>& teclas)
{
    Cavaleiro cavaleiro;
    for (const Passo& p : PASSOS) {
        SCOPED_TRACE(p.nome);
        std::vector<int> seguradas;
        for (Rumo rumo : p.rumos) {
            // A direction absent from the map makes at() throw, so an incomplete key map cannot
            // pass unnoticed.
            seguradas.push_back(teclas.at(rumo));
        }
        segurar(seguradas);
        // One rider goes through the whole table, so its position is reset before each row;
        // otherwise the steps would add up.
        cavaleiro.posX = 100;
        cavaleiro.posY = 300;
        EXPECT_EQ(cavaleiro.mover(p.contraOBoi, p.contraOOutro, p.dentro), p.yFinal);
        EXPECT_EQ(cavaleiro.posX, p.xFinal);
        EXPECT_EQ(cavaleiro.posY, p.yFinal);
        // Only the cowgirl's instantiation compiles this check. Riding alone must not give her
        // points.
        if constexpr (std::is_same_v<Cavaleiro, Vaqueira>) {
            EXPECT_EQ(cavaleiro.pontuacao, 0);
        }
    }
    // Held keys are shared state, so they are let go before the next rider or test.
    soltarTodasAsTeclas();
}

}  // namespace

TEST(Cavalgada, OsDoisCavaleirosDaoOsMesmosPassosCadaUmComSuasTeclas)
{
    DiretorioTemporario dir;
    {
        SCOPED_TRACE("cowboy");
        cavalgarOsPassos<Vaqueiro>(
            {{Rumo::Cima, KEY_UP}, {Rumo::Baixo, KEY_DOWN}, {Rumo::Esquerda, KEY_LEFT}, {Rumo::Direita, KEY_RIGHT}});
    }
    {
        SCOPED_TRACE("cowgirl");
        cavalgarOsPassos<Vaqueira>(
            {{Rumo::Cima, KEY_W}, {Rumo::Baixo, KEY_S}, {Rumo::Esquerda, KEY_A}, {Rumo::Direita, KEY_D}});
    }
}
