/*
 * Drives Vaqueiro with simulated keys and given collision results, then checks his position, the
 * topple of the bull and the picture he paints. He reaches the bull through the pointer given to
 * setBoi, so that call comes before the moves and topples. A topple clears correndo on both of
 * them, and his own flag comes back with his next paint.
 */
#include "Vaqueiro.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "Ambiente.h"
#include "Boi.h"
#include "Colisao.h"

namespace {

constexpr int LONGE = -5000;

class VaqueiroTest : public ::testing::Test {
protected:
    void TearDown() override { soltarTodasAsTeclas(); }

    DiretorioTemporario dir;
};

}  // namespace

TEST_F(VaqueiroTest, TabelaDePassosComCaminhosAbertosEFechados)
{
    // The steps both riders share are ridden in PersonagemTest; here, what only
    // his keys and his topple do.
    struct Caso {
        const char* nome;
        std::vector<int> teclas;
        int x, y;
        int contraOBoi, contraAVaqueira;
        bool dentro;
        int xFinal, yFinal;
    };
    const int L = NAO_COLIDIU;
    const int B = COLIDIU_EMBAIXO;
    const Caso casos[] = {
        {"player 2's keys are not his", {KEY_W, KEY_D}, 100, 300, L, L, true, 100, 300},
        {"right past the track's edge", {KEY_RIGHT}, 500, 300, L, L, true, 505, 300},
        {"keypad 7 alone", {KEY_7_PAD}, 100, 300, L, L, true, 100, 300},
        {"up, left and 7: up-left", {KEY_UP, KEY_LEFT, KEY_7_PAD}, 100, 300, L, L, true, 95, 295},
        {"up, right and 7", {KEY_UP, KEY_RIGHT, KEY_7_PAD}, 100, 300, L, L, true, 105, 295},
        {"down, right and 7, way down closed", {KEY_DOWN, KEY_RIGHT, KEY_7_PAD}, 100, 300, B, L, true, 105, 300},
        {"left, right and 7: topple only", {KEY_LEFT, KEY_RIGHT, KEY_7_PAD}, 100, 300, L, L, true, 100, 300},
    };
    Boi boi(1);
    // Moving the bull away on x alone is enough, since a topple needs both axes within 25. Keypad
    // 7 can then be held in the rows while boi.correndo stays true.
    boi.posX = LONGE;
    Vaqueiro vaqueiro;
    vaqueiro.setBoi(&boi);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        segurar(c.teclas);
        vaqueiro.posX = c.x;
        vaqueiro.posY = c.y;
        EXPECT_EQ(vaqueiro.mover(c.contraOBoi, c.contraAVaqueira, c.dentro), c.yFinal);
        EXPECT_EQ(vaqueiro.posX, c.xFinal);
        EXPECT_EQ(vaqueiro.posY, c.yFinal);
        EXPECT_TRUE(boi.correndo);
    }
}

TEST_F(VaqueiroTest, DerrubaQuandoOsCantosFicamA25EmCadaEixo)
{
    struct Caso {
        const char* nome;
        std::vector<int> teclas;
        int boiX, boiY;
        int x, y;
        int contraOBoi;
        bool dentro;
        bool derrubou;
        int xFinal, yFinal;
    };
    const int L = NAO_COLIDIU;
    const Caso casos[] = {
        {"25 and 25 above-left", {KEY_7_PAD}, 50, 300, 25, 275, L, true, true, 25, 275},
        {"26 on x", {KEY_7_PAD}, 50, 300, 24, 275, L, true, false, 24, 275},
        {"26 on y", {KEY_7_PAD}, 50, 300, 25, 274, L, true, false, 25, 274},
        {"25 and 25 below-right", {KEY_7_PAD}, 50, 300, 75, 325, L, true, true, 75, 325},
        {"26 on x to the right", {KEY_7_PAD}, 50, 300, 76, 325, L, true, false, 76, 325},
        {"results and track play no part", {KEY_7_PAD}, 50, 300, 50, 300, COLIDIU_EMBAIXO, false, true, 50,
         300},
        {"up-right then topple", {KEY_UP, KEY_RIGHT, KEY_7_PAD}, 50, 260, 25, 280, L, true, true, 30, 275},
        // Out of reach before the step, within reach after it.
        {"the step comes first", {KEY_UP, KEY_RIGHT, KEY_7_PAD}, 50, 260, 24, 286, L, true, true, 29, 281},
        {"a refused step keeps him out of reach", {KEY_DOWN, KEY_RIGHT, KEY_7_PAD}, 50, 300, 20, 270,
         COLIDIU_EMBAIXO, true, false, 25, 270},
        {"up-left has no topple", {KEY_UP, KEY_LEFT, KEY_7_PAD}, 50, 300, 55, 305, L, true, false, 50, 300},
    };
    // Reach is judged after the step. From (24, 286) with the bull at (50, 260) he is 26 away on
    // both axes; the step to (29, 281) makes it 21 and 21, and the bull falls. From (20, 270) with
    // the bull at (50, 300) the way down is closed, so he ends at (25, 270): 25 on x but still 30
    // on y, and no topple.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both are built anew for each row because a topple changes their state. The bull is
        // declared first, so it outlives the cowboy who holds its address.
        Boi boi(1);
        boi.posX = c.boiX;
        boi.posY = c.boiY;
        Vaqueiro vaqueiro;
        vaqueiro.setBoi(&boi);
        vaqueiro.posX = c.x;
        vaqueiro.posY = c.y;
        segurar(c.teclas);
        vaqueiro.mover(c.contraOBoi, L, c.dentro);
        EXPECT_EQ(vaqueiro.posX, c.xFinal);
        EXPECT_EQ(vaqueiro.posY, c.yFinal);
        EXPECT_EQ(boi.correndo, !c.derrubou);
        EXPECT_EQ(vaqueiro.correndo, !c.derrubou);
    }
}

TEST_F(VaqueiroTest, DerrubarBoiJaNoChaoJulgaAZonaDeNovoSemReiniciarAQueda)
{
    Boi boi(1);
    boi.cair();
    boi.desenho_atual = 10;
    // Set after cair, so that derrubar judges the zone with pos plus getCentroX() at 1900. The 10
    // in desenho_atual marks a point in the fall that a restart would lose.
    boi.pos = 1900 - boi.getCentroX();
    Vaqueiro vaqueiro;
    vaqueiro.setBoi(&boi);
    vaqueiro.posX = boi.posX;
    vaqueiro.posY = boi.posY;
    vaqueiro.derrubar();
    EXPECT_TRUE(boi.valeu);
    EXPECT_EQ(boi.desenho_atual, 10);
    EXPECT_FALSE(vaqueiro.correndo);
}

TEST_F(VaqueiroTest, PoseDaDerrubadaDuraUmTiqueNoPassoDaCavalgada)
{
    std::vector<BITMAP*> ref;
    for (const char* nome :
         {"vaqueiro.bmp", "vaqueiro2.bmp", "vaqueiro3.bmp", "vaqueiro4.bmp", "vaqueiro5.bmp", "vaqueiro6.bmp"}) {
        ref.push_back(load_bitmap(nome, nullptr));
        ASSERT_NE(ref.back(), nullptr) << nome;
    }
    BITMAP* tela = create_bitmap(640, 480);
    Boi boi(1);
    Vaqueiro vaqueiro;
    vaqueiro.setBoi(&boi);
    vaqueiro.posX = 200;
    vaqueiro.posY = 300;
    // Each call paints, and so moves the ride on by one step; an extra call would shift all the
    // results after it. It gives -1 when no picture matches or more than one does.
    auto quadroDesenhado = [&]() {
        clear_bitmap(tela);
        vaqueiro.paint(tela);
        std::vector<int> achados;
        for (int k = 0; k < static_cast<int>(ref.size()); k++) {
            if (figuraEm(tela, ref[k], vaqueiro.posX, vaqueiro.posY)) {
                achados.push_back(k);
            }
        }
        return achados.size() == 1 ? achados[0] : -1;
    };

    EXPECT_EQ(quadroDesenhado(), 0);
    EXPECT_EQ(quadroDesenhado(), 1);
    EXPECT_EQ(quadroDesenhado(), 2);
    EXPECT_EQ(quadroDesenhado(), 0);
    // Toppled on the cycle's second step: its pose, then riding on without a break.
    boi.posX = vaqueiro.posX;
    boi.posY = vaqueiro.posY;
    vaqueiro.derrubar();
    ASSERT_FALSE(vaqueiro.correndo);
    // Pictures 3 to 5 are the topple poses of steps 0 to 2. Four paints have drawn 0, 1, 2, 0, so
    // step 1 is due and its pose is 1 + 3 = 4. The pose uses up that step, and riding goes on with
    // 2.
    EXPECT_EQ(quadroDesenhado(), 4);
    EXPECT_TRUE(vaqueiro.correndo);
    EXPECT_EQ(quadroDesenhado(), 2);
    EXPECT_EQ(quadroDesenhado(), 0);
    // On the third step, and on the first.
    vaqueiro.actualFrame = 2;
    // Step 2 gives pose 5, and that paint wraps the step to 0, so the next topple gives pose 3.
    // The bull is already down by now, yet the cowboy still takes his pose.
    vaqueiro.derrubar();
    EXPECT_EQ(quadroDesenhado(), 5);
    vaqueiro.derrubar();
    EXPECT_EQ(quadroDesenhado(), 3);

    destroy_bitmap(tela);
    for (BITMAP* q : ref) {
        destroy_bitmap(q);
    }
}
