/*
 * Plays Vaqueira with simulated keys and checks her steps, her score, the pictures she paints and
 * the score she saves. The collision results go into mover as plain arguments, so no bull or
 * cowboy object is needed. Position and score are public fields that the tests set before a call
 * and read after it.
 */
#include "Vaqueira.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "Ambiente.h"
#include "Colisao.h"

namespace {

class VaqueiraTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT has ended the test early, so held keys don't reach the next test.
    void TearDown() override { soltarTodasAsTeclas(); }

    DiretorioTemporario dir;
};

}  // namespace

TEST_F(VaqueiraTest, TabelaDePassosEPontosComCaminhosAbertosEFechados)
{
    struct Caso {
        const char* nome;
        std::vector<int> teclas;
        int contraOBoi, contraOVaqueiro;
        bool dentro;
        int xFinal, yFinal;
        int pontos;
    };
    const int L = NAO_COLIDIU;
    const int C = COLIDIU_EM_CIMA;
    const int B = COLIDIU_EMBAIXO;
    // She starts every case at (100, 300) with no points. The steps both riders
    // share are ridden in PersonagemTest; here, what only her keys and her score do.
    const Caso casos[] = {
        {"player 1's keys are not hers", {KEY_UP, KEY_7_PAD}, B, L, true, 100, 300, 0},
        {"score, bull right above", {KEY_C}, C, L, true, 100, 300, 5},
        {"score, bull level", {KEY_C}, B, L, true, 100, 300, 5},
        {"score, not touching the bull", {KEY_C}, L, C, true, 100, 300, 0},
        {"score off the track, cowboy close", {KEY_C}, B, B, false, 100, 300, 5},
        {"up-right-score, way up closed by the cowboy", {KEY_W, KEY_D, KEY_C}, B, C, true, 105, 300, 5},
        {"down-right-score, not touching", {KEY_S, KEY_D, KEY_C}, L, L, true, 105, 305, 0},
        {"up-left with C: no score", {KEY_W, KEY_A, KEY_C}, B, L, true, 95, 295, 0},
        {"down-left with C: no score", {KEY_S, KEY_A, KEY_C}, C, L, true, 95, 305, 0},
    };
    Vaqueira vaqueira;
    // One rider serves all the rows, so position and score are set again before each step. In the
    // row with the way up closed, W, D and C from (100, 300) give x = 105, leave y at 300 because
    // of the cowboy above, and still score 5 for touching the bull.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        segurar(c.teclas);
        vaqueira.posX = 100;
        vaqueira.posY = 300;
        vaqueira.pontuacao = 0;
        EXPECT_EQ(vaqueira.mover(c.contraOBoi, c.contraOVaqueiro, c.dentro), c.yFinal);
        EXPECT_EQ(vaqueira.posX, c.xFinal);
        EXPECT_EQ(vaqueira.posY, c.yFinal);
        EXPECT_EQ(vaqueira.pontuacao, c.pontos);
    }
}

TEST_F(VaqueiraTest, CincoPontosPorTiqueEnquantoSeguraOBotaoNoBoi)
{
    Vaqueira vaqueira;
    segurar({KEY_C});
    // The key is held once, before the loop, and still scores on each call: 5, 10, 15, 20.
    for (int tique = 1; tique <= 4; tique++) {
        vaqueira.mover(COLIDIU_EMBAIXO, NAO_COLIDIU, true);
        EXPECT_EQ(vaqueira.pontuacao, 5 * tique);
    }
}

TEST_F(VaqueiraTest, CavalgadaRoda012)
{
    std::vector<BITMAP*> ref;
    for (const char* nome : {"vaqueira.bmp", "vaqueira2.bmp", "vaqueira3.bmp"}) {
        ref.push_back(load_bitmap(nome, nullptr));
        ASSERT_NE(ref.back(), nullptr) << nome;
    }
    BITMAP* tela = create_bitmap(640, 480);
    Vaqueira vaqueira;
    vaqueira.posX = 150;
    vaqueira.posY = 330;
    for (int esperado : {0, 1, 2, 0, 1, 2, 0}) {
        // Without this the pose painted before would stay on the bitmap and could be found again.
        clear_bitmap(tela);
        vaqueira.paintcowgirl(tela);
        std::vector<int> achados;
        for (int k = 0; k < static_cast<int>(ref.size()); k++) {
            if (figuraEm(tela, ref[k], vaqueira.posX, vaqueira.posY)) {
                achados.push_back(k);
            }
        }
        // Exactly one picture must match; this also guards the read of achados[0] when none does.
        ASSERT_EQ(achados.size(), 1u);
        EXPECT_EQ(achados[0], esperado);
    }
    destroy_bitmap(tela);
    for (BITMAP* q : ref) {
        destroy_bitmap(q);
    }
}

TEST_F(VaqueiraTest, GuardarLimitaA9999EPassaOResto)
{
    struct Caso {
        int pontos;
        int guardados;
        const char* arquivo;
    };
    // 10000 is the first score to be cut and 9999 the last to pass unchanged. Negative scores have
    // no lower limit here: -40 is kept and written as it is.
    const Caso casos[] = {
        {12345, 9999, "9999\n"},
        {10000, 9999, "9999\n"},
        {9999, 9999, "9999\n"},
        {-40, -40, "-40\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pontos);
        DiretorioTemporario limpo;
        Vaqueira vaqueira;
        vaqueira.pontuacao = c.pontos;
        vaqueira.guardarPontuacao();
        EXPECT_EQ(vaqueira.pontuacao, c.guardados);
        EXPECT_EQ(limpo.ler("recordes.txt"), c.arquivo);
    }
}
