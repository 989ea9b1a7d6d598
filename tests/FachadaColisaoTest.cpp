#include "FachadaColisao.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include "Ambiente.h"
#include "Boi.h"
#include "Saida.h"
#include "Vaqueira.h"
#include "Vaqueiro.h"

namespace {

// The world a match runs in: the questions are asked of its own facade, and a
// tick is the paint tick's own frame, so what the frame asks (and forgets to
// ask) is what the tests see.
class FachadaColisaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        soltarTodasAsTeclas();
        mundo = new Saida;
        boi = mundo->boi;
        vaqueira = mundo->vaqueira;
        vaqueiro = mundo->vaqueiro;
        fachada = mundo->fachadaColisao;
    }

    void TearDown() override
    {
        soltarTodasAsTeclas();
        delete mundo;
    }

    static void por(Personagem* p, int x, int y)
    {
        p->posX = x;
        p->posY = y;
    }

    // One frame of a match, as the paint tick draws it.
    void umTique()
    {
        mundo->paintback();
        mundo->desenhar_tudo(false);
    }

    DiretorioTemporario dir;
    Saida* mundo = nullptr;
    Boi* boi = nullptr;
    Vaqueiro* vaqueiro = nullptr;
    Vaqueira* vaqueira = nullptr;
    FachadaColisao* fachada = nullptr;
};

}  // namespace

TEST_F(FachadaColisaoTest, CadaPerguntaEDeQuemPerguntaSobreOOutro)
{
    struct Caso {
        int boiX, boiY, vqX, vqY, vaX, vaY;
        int vaqueiroBoi, vaqueiroVaqueira, vaqueiraBoi, vaqueiraVaqueiro;
    };
    // Chosen so that no two questions give the same answers over all rows.
    const Caso casos[] = {
        {10, 290, 100, 300, 180, 310, COLIDIU_EM_CIMA, COLIDIU_EMBAIXO, NAO_COLIDIU, COLIDIU_EM_CIMA},
        {20, 300, 100, 300, 100, 290, COLIDIU_EMBAIXO, COLIDIU_EM_CIMA, COLIDIU_EMBAIXO, COLIDIU_EMBAIXO},
        {80, 290, 0, 300, 170, 300, COLIDIU_EM_CIMA, NAO_COLIDIU, COLIDIU_EM_CIMA, NAO_COLIDIU},
    };
    for (const Caso& c : casos) {
        por(boi, c.boiX, c.boiY);
        por(vaqueiro, c.vqX, c.vqY);
        por(vaqueira, c.vaX, c.vaY);
        EXPECT_EQ(fachada->vaqueiroColidiuBoi(), c.vaqueiroBoi);
        EXPECT_EQ(fachada->vaqueiroColidiuVaqueira(), c.vaqueiroVaqueira);
        EXPECT_EQ(fachada->vaqueiraColidiuBoi(), c.vaqueiraBoi);
        EXPECT_EQ(fachada->vaqueiraColidiuVaqueiro(), c.vaqueiraVaqueiro);
    }
}

TEST_F(FachadaColisaoTest, PistaCorrigeOPersonagemDado)
{
    por(vaqueira, 505, 365);
    EXPECT_FALSE(fachada->seManteveNaTelaOuPista(vaqueira));
    EXPECT_EQ(vaqueira->posX, 500);
    EXPECT_EQ(vaqueira->posY, 360);
    EXPECT_TRUE(fachada->seManteveNaTelaOuPista(vaqueira));
}

TEST_F(FachadaColisaoTest, VaqueiroQueSobeDoTopoVoltaENaoSobeNoTiqueSeguinte)
{
    key[KEY_UP] = 1;
    umTique();
    EXPECT_EQ(vaqueiro->posX, 20);
    EXPECT_EQ(vaqueiro->posY, 235);
    umTique();
    EXPECT_EQ(vaqueiro->posY, 240);
    umTique();
    EXPECT_EQ(vaqueiro->posY, 235);
}

TEST_F(FachadaColisaoTest, VaqueiraNoInicioNaoDesceMasPontuaNoBoi)
{
    // From the start positions the bull is above her and within reach sideways.
    key[KEY_S] = 1;
    umTique();
    EXPECT_EQ(vaqueira->posY, 340);
    EXPECT_EQ(vaqueira->pontuacao, 0);
    soltarTodasAsTeclas();
    key[KEY_C] = 1;
    umTique();
    EXPECT_EQ(vaqueira->pontuacao, 5);
}

TEST_F(FachadaColisaoTest, VaqueiraQueDesceDaBordaVoltaENaoDesceNoTiqueSeguinte)
{
    por(vaqueira, 300, 360);
    key[KEY_S] = 1;
    umTique();
    EXPECT_EQ(vaqueira->posY, 365);
    umTique();
    EXPECT_EQ(vaqueira->posY, 360);
    umTique();
    EXPECT_EQ(vaqueira->posY, 365);
}
