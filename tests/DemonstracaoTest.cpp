#include "Demonstracao.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include "Ambiente.h"
#include "Pressoes.h"
#include "Saida.h"
#include "Temporizador.h"

namespace {

long long agoraDoTeste = 0;
long long relogioDoTeste() { return agoraDoTeste; }

// The menu's wait, on a clock of the test's own. Each case stays short of
// the demo itself: one that started would hold the test for its whole stage.
class DemonstracaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        soltarTodasAsTeclas();
        comecarSaida();
        agoraDoTeste = 1000;
        Demonstracao::usarRelogio(relogioDoTeste);
    }
    void TearDown() override
    {
        Demonstracao::usarRelogio(nullptr);
        remove_int(gox);
        remove_int(rodarJogo);
        delete saida;
        saida = nullptr;
        soltarTodasAsTeclas();
    }
    DiretorioTemporario diretorio;
};

}  // namespace

TEST_F(DemonstracaoTest, MenuParadoMenosDeTrintaSegundosNaoMostraADemonstracao)
{
    Demonstracao demonstracao;
    agoraDoTeste += Demonstracao::ESPERA_MS - 1;
    EXPECT_FALSE(demonstracao.vigiar());
    EXPECT_FALSE(Demonstracao::emCurso());
}

TEST_F(DemonstracaoTest, QualquerTeclaRecomecaAEspera)
{
    struct Caso {
        const char* nome;
        int tecla;
    };
    // A key the game has for nothing counts as much as one it has.
    const Caso casos[] = {{"Enter", KEY_ENTER}, {"a key of no action", KEY_F5}, {"the cowgirl's C", KEY_C}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Demonstracao demonstracao;
        agoraDoTeste += Demonstracao::ESPERA_MS - 1000;
        segurar({caso.tecla});
        EXPECT_FALSE(demonstracao.vigiar());
        soltarTodasAsTeclas();
        agoraDoTeste += Demonstracao::ESPERA_MS - 1;
        EXPECT_FALSE(demonstracao.vigiar());
    }
}

TEST_F(DemonstracaoTest, UmaTeclaSeguradaNaoDeixaOMenuParado)
{
    struct Caso {
        const char* nome;
        int tecla;
    };
    // Held from before the wait began: no press of it is ever counted.
    const Caso casos[] = {{"Shift", KEY_LSHIFT}, {"the cowboy's Up", KEY_UP}, {"a key of no action", KEY_F5}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        segurar({caso.tecla});
        Demonstracao demonstracao;
        agoraDoTeste += Demonstracao::ESPERA_MS + 4000;
        EXPECT_FALSE(demonstracao.vigiar());
        EXPECT_FALSE(Demonstracao::emCurso());
        // Let go, the wait begins from there: letting go is no press either.
        soltarTodasAsTeclas();
        agoraDoTeste += Demonstracao::ESPERA_MS - 1;
        EXPECT_FALSE(demonstracao.vigiar());
    }
}
