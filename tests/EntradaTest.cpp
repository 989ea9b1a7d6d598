/*
 * Checks which single code each of the three key readers gives for a set of held keys. Every test
 * hands a table of key sets and expected codes to one shared routine, which holds the keys, asks
 * the reader and compares. Entrada takes the first match in a fixed order, while the two riders'
 * readers let the later and fuller combination win. Key bindings are global state in Teclas, so
 * the tests that change them use a fixture that puts the defaults back, and the plain tests count
 * on finding those defaults.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "Ambiente.h"
#include "Entrada.h"
#include "EntradaVaqueira.h"
#include "EntradaVaqueiro.h"
#include "Teclas.h"

namespace {

// One row of a table: the keys held at the same moment and the one code the reader must answer. An
// empty list means that no key is down.
struct Caso {
    std::vector<int> teclas;
    int codigo;
};

// The reader is a template parameter, so the same loop serves all three classes; each needs only a
// default constructor and tecla_apertada(). The reader is built inside, after the caller has set
// its bindings, and a single instance reads every row.
template <typename Leitor>
void conferir(const std::vector<Caso>& casos)
{
    Leitor leitor;
    for (const Caso& caso : casos) {
        // Nothing is released between rows, so the tables rely on this call replacing the keys
        // held before. If KEY_UP stayed down from one row to the next, the KEY_DOWN row of Entrada
        // would read PRA_CIMA.
        segurar(caso.teclas);
        // EXPECT lets the remaining rows run after a mismatch and still reaches the release below.
        // The message prints -1 for a row without keys, since reading the first element of an
        // empty vector is not allowed.
        EXPECT_EQ(leitor.tecla_apertada(), caso.codigo) << "case with " << caso.teclas.size() << " keys, first "
                                                        << (caso.teclas.empty() ? -1 : caso.teclas[0]);
    }
    soltarTodasAsTeclas();
}

// Keys put in force as a settings file would; the defaults come back after.
class TeclasRemapeadas : public ::testing::Test {
protected:
    // Runs even when an expectation in the test has failed, so changed bindings do not reach the
    // next test in the same process.
    void TearDown() override
    {
        Teclas::restaurarPadroes();
        soltarTodasAsTeclas();
    }
};

}  // namespace

// The order the rows pin down is up, down, left, right, then Enter, pause, skip stage and quit.
// For example, KEY_ESC with KEY_Q gives MUDAR_ESTAGIO, and adding KEY_P would give PAUSE. Changing
// the order of the checks in the reader changes these answers even though each key alone still
// works.
TEST(Entrada, PrimeiraTeclaDaOrdemVence)
{
    conferir<Entrada>({
        {{}, NENHUMA_TECLA},
        {{KEY_UP}, PRA_CIMA},
        {{KEY_DOWN}, PRA_BAIXO},
        {{KEY_LEFT}, PRA_ESQUERDA},
        {{KEY_RIGHT}, PRA_DIREITA},
        {{KEY_ENTER}, ENTER},
        {{KEY_P}, PAUSE},
        {{KEY_ESC}, MUDAR_ESTAGIO},
        {{KEY_Q}, SAIR},
        {{KEY_UP, KEY_DOWN}, PRA_CIMA},
        {{KEY_LEFT, KEY_RIGHT}, PRA_ESQUERDA},
        {{KEY_ENTER, KEY_P}, ENTER},
        {{KEY_P, KEY_ESC}, PAUSE},
        {{KEY_ESC, KEY_Q}, MUDAR_ESTAGIO},
        // An arrow hides every control key.
        {{KEY_UP, KEY_ENTER}, PRA_CIMA},
        {{KEY_DOWN, KEY_P}, PRA_BAIXO},
        {{KEY_LEFT, KEY_ESC}, PRA_ESQUERDA},
        {{KEY_RIGHT, KEY_Q}, PRA_DIREITA},
        // The keypad's Enter is not Enter; player 2's keys and keypad 7 hide nothing.
        {{KEY_ENTER_PAD}, NENHUMA_TECLA},
        {{KEY_W, KEY_C, KEY_7_PAD}, NENHUMA_TECLA},
        {{KEY_W, KEY_7_PAD, KEY_ENTER}, ENTER},
    });
}

// Later matches replace earlier ones: single directions first, then topple, then two-direction
// pairs, then right-hand pairs with topple. So KEY_UP with KEY_7_PAD gives DERRUBAR, and adding
// KEY_RIGHT gives CIMA_DIREITA_DERRUBAR. The left-hand pairs have no combined code, so with
// KEY_LEFT instead the topple is lost and CIMA_ESQUERDA comes out. Down beats up and right beats
// left, also inside a pair.
TEST(EntradaVaqueiro, UltimaCombinacaoVence)
{
    conferir<EntradaVaqueiro>({
        {{}, NENHUMA_TECLA},
        {{KEY_UP}, PRA_CIMA},
        {{KEY_DOWN}, PRA_BAIXO},
        {{KEY_LEFT}, PRA_ESQUERDA},
        {{KEY_RIGHT}, PRA_DIREITA},
        {{KEY_7_PAD}, DERRUBAR},
        {{KEY_UP, KEY_DOWN}, PRA_BAIXO},
        {{KEY_LEFT, KEY_RIGHT}, PRA_DIREITA},
        {{KEY_UP, KEY_LEFT}, CIMA_ESQUERDA},
        {{KEY_UP, KEY_RIGHT}, CIMA_DIREITA},
        {{KEY_DOWN, KEY_LEFT}, BAIXO_ESQUERDA},
        {{KEY_DOWN, KEY_RIGHT}, BAIXO_DIREITA},
        {{KEY_UP, KEY_7_PAD}, DERRUBAR},
        {{KEY_RIGHT, KEY_7_PAD}, DERRUBAR},
        {{KEY_UP, KEY_LEFT, KEY_7_PAD}, CIMA_ESQUERDA},
        {{KEY_DOWN, KEY_LEFT, KEY_7_PAD}, BAIXO_ESQUERDA},
        {{KEY_UP, KEY_RIGHT, KEY_7_PAD}, CIMA_DIREITA_DERRUBAR},
        {{KEY_DOWN, KEY_RIGHT, KEY_7_PAD}, BAIXO_DIREITA_DERRUBAR},
        {{KEY_UP, KEY_DOWN, KEY_RIGHT}, BAIXO_DIREITA},
        {{KEY_UP, KEY_DOWN, KEY_RIGHT, KEY_7_PAD}, BAIXO_DIREITA_DERRUBAR},
        {{KEY_UP, KEY_DOWN, KEY_LEFT}, BAIXO_ESQUERDA},
        {{KEY_LEFT, KEY_RIGHT, KEY_7_PAD}, DERRUBAR},
        // Right Ctrl topples as keypad 7 does, so a keyboard without a keypad can play.
        {{KEY_RCONTROL}, DERRUBAR},
        {{KEY_UP, KEY_RIGHT, KEY_RCONTROL}, CIMA_DIREITA_DERRUBAR},
        {{KEY_DOWN, KEY_RIGHT, KEY_RCONTROL, KEY_7_PAD}, BAIXO_DIREITA_DERRUBAR},
        {{KEY_LCONTROL}, NENHUMA_TECLA},
        // Control keys and player 2's keys are not his.
        {{KEY_ENTER, KEY_W, KEY_C}, NENHUMA_TECLA},
    });
}

// Same ranking as player 1's reader, with her own codes: KEY_W with KEY_C gives VAQUEIRA_PONTUAR,
// adding KEY_A drops the scoring, and adding KEY_D instead keeps it in
// VAQUEIRA_CIMA_DIREITA_PONTUAR.
TEST(EntradaVaqueira, UltimaCombinacaoVence)
{
    conferir<EntradaVaqueira>({
        {{}, NENHUMA_TECLA},
        {{KEY_W}, VAQUEIRA_CIMA},
        {{KEY_S}, VAQUEIRA_BAIXO},
        {{KEY_A}, VAQUEIRA_ESQUERDA},
        {{KEY_D}, VAQUEIRA_DIREITA},
        {{KEY_C}, VAQUEIRA_PONTUAR},
        {{KEY_W, KEY_S}, VAQUEIRA_BAIXO},
        {{KEY_A, KEY_D}, VAQUEIRA_DIREITA},
        {{KEY_W, KEY_C}, VAQUEIRA_PONTUAR},
        {{KEY_W, KEY_A, KEY_C}, VAQUEIRA_CIMA_ESQUERDA},
        {{KEY_S, KEY_A, KEY_C}, VAQUEIRA_BAIXO_ESQUERDA},
        {{KEY_W, KEY_D}, VAQUEIRA_CIMA_DIREITA},
        {{KEY_S, KEY_D}, VAQUEIRA_BAIXO_DIREITA},
        {{KEY_W, KEY_D, KEY_C}, VAQUEIRA_CIMA_DIREITA_PONTUAR},
        {{KEY_S, KEY_D, KEY_C}, VAQUEIRA_BAIXO_DIREITA_PONTUAR},
        {{KEY_W, KEY_S, KEY_D}, VAQUEIRA_BAIXO_DIREITA},
        {{KEY_W, KEY_S, KEY_D, KEY_C}, VAQUEIRA_BAIXO_DIREITA_PONTUAR},
        // The arrows and keypad 7 belong to player 1.
        {{KEY_UP, KEY_7_PAD, KEY_ENTER}, NENHUMA_TECLA},
    });
}

// The rank belongs to the action, not to the key, so the new keys must give the same winners as
// the defaults did.
TEST_F(TeclasRemapeadas, ControleSegueAsTeclasEmVigorNaMesmaOrdem)
{
    Teclas::definir(Acao::VaqueiroCima, {KEY_I});
    Teclas::definir(Acao::VaqueiroBaixo, {KEY_K});
    // KEY_LEFT has to be named again to go on working, because definir replaces the whole list of
    // an action. KEY_UP and KEY_RIGHT are not repeated, and the rows below expect them to be dead.
    Teclas::definir(Acao::VaqueiroEsquerda, {KEY_J, KEY_LEFT});
    Teclas::definir(Acao::VaqueiroDireita, {KEY_L});
    Teclas::definir(Acao::Confirmar, {KEY_SPACE});
    Teclas::definir(Acao::Pausar, {KEY_F1, KEY_PAUSE});
    Teclas::definir(Acao::PularEstagio, {KEY_TAB});
    Teclas::definir(Acao::Sair, {KEY_BACKSPACE});
    conferir<Entrada>({
        {{}, NENHUMA_TECLA},
        {{KEY_I}, PRA_CIMA},
        {{KEY_K}, PRA_BAIXO},
        {{KEY_J}, PRA_ESQUERDA},
        {{KEY_LEFT}, PRA_ESQUERDA},
        {{KEY_L}, PRA_DIREITA},
        {{KEY_SPACE}, ENTER},
        {{KEY_F1}, PAUSE},
        {{KEY_PAUSE}, PAUSE},
        {{KEY_TAB}, MUDAR_ESTAGIO},
        {{KEY_BACKSPACE}, SAIR},
        // The keys they replaced do nothing now.
        {{KEY_UP}, NENHUMA_TECLA},
        {{KEY_RIGHT}, NENHUMA_TECLA},
        {{KEY_ENTER}, NENHUMA_TECLA},
        {{KEY_P, KEY_ESC, KEY_Q}, NENHUMA_TECLA},
        // First in the order still wins, and player 1's keys hide the control keys.
        {{KEY_I, KEY_K}, PRA_CIMA},
        {{KEY_L, KEY_SPACE}, PRA_DIREITA},
        {{KEY_LEFT, KEY_BACKSPACE}, PRA_ESQUERDA},
        {{KEY_SPACE, KEY_F1}, ENTER},
        {{KEY_PAUSE, KEY_TAB, KEY_BACKSPACE}, PAUSE},
        {{KEY_TAB, KEY_BACKSPACE}, MUDAR_ESTAGIO},
    });
}

// The same two keys are read before and after the change, which shows that the binding alone makes
// the difference.
TEST_F(TeclasRemapeadas, EnterDoTecladoNumericoSoQuandoConfigurado)
{
    conferir<Entrada>({{{KEY_ENTER_PAD}, NENHUMA_TECLA}, {{KEY_ENTER}, ENTER}});
    Teclas::definir(Acao::Confirmar, {KEY_ENTER, KEY_ENTER_PAD});
    conferir<Entrada>({{{KEY_ENTER_PAD}, ENTER}, {{KEY_ENTER}, ENTER}});
}

// One key may serve two actions. Entrada looks at the directions before the control keys, so
// KEY_SPACE answers PRA_DIREITA and the confirm bound to it is not reached.
TEST_F(TeclasRemapeadas, MesmaTeclaParaOVaqueiroEParaConfirmarMoveOMarcador)
{
    Teclas::definir(Acao::VaqueiroDireita, {KEY_SPACE});
    Teclas::definir(Acao::Confirmar, {KEY_SPACE});
    conferir<Entrada>({{{KEY_SPACE}, PRA_DIREITA}});
}

// Combinations are made of actions, so it does not matter which of an action's keys is down, or
// how many. Holding KEY_I and KEY_UP counts as up once: with KEY_L and both topple keys the answer
// is still CIMA_DIREITA_DERRUBAR.
TEST_F(TeclasRemapeadas, VaqueiroCombinaAcoesComQualquerTeclaDeCada)
{
    Teclas::definir(Acao::VaqueiroCima, {KEY_I, KEY_UP});
    Teclas::definir(Acao::VaqueiroBaixo, {KEY_K});
    Teclas::definir(Acao::VaqueiroEsquerda, {KEY_J});
    Teclas::definir(Acao::VaqueiroDireita, {KEY_L});
    Teclas::definir(Acao::VaqueiroDerrubar, {KEY_SPACE, KEY_RCONTROL});
    conferir<EntradaVaqueiro>({
        {{}, NENHUMA_TECLA},
        {{KEY_I}, PRA_CIMA},
        {{KEY_UP}, PRA_CIMA},
        {{KEY_K}, PRA_BAIXO},
        {{KEY_J}, PRA_ESQUERDA},
        {{KEY_L}, PRA_DIREITA},
        {{KEY_SPACE}, DERRUBAR},
        {{KEY_RCONTROL}, DERRUBAR},
        {{KEY_I, KEY_J}, CIMA_ESQUERDA},
        {{KEY_UP, KEY_L}, CIMA_DIREITA},
        {{KEY_K, KEY_J}, BAIXO_ESQUERDA},
        {{KEY_K, KEY_L}, BAIXO_DIREITA},
        {{KEY_I, KEY_K}, PRA_BAIXO},
        {{KEY_J, KEY_L}, PRA_DIREITA},
        {{KEY_I, KEY_SPACE}, DERRUBAR},
        {{KEY_I, KEY_J, KEY_SPACE}, CIMA_ESQUERDA},
        // Up, right and topple together, by any of their keys, give the combined code.
        {{KEY_I, KEY_L, KEY_SPACE}, CIMA_DIREITA_DERRUBAR},
        {{KEY_UP, KEY_L, KEY_RCONTROL}, CIMA_DIREITA_DERRUBAR},
        {{KEY_I, KEY_UP, KEY_L, KEY_SPACE, KEY_RCONTROL}, CIMA_DIREITA_DERRUBAR},
        {{KEY_K, KEY_L, KEY_RCONTROL}, BAIXO_DIREITA_DERRUBAR},
        {{KEY_I, KEY_K, KEY_L, KEY_SPACE}, BAIXO_DIREITA_DERRUBAR},
        {{KEY_I, KEY_K, KEY_L}, BAIXO_DIREITA},
        // The keys they replaced, and keypad 7 once topple names other keys, do nothing.
        {{KEY_DOWN, KEY_LEFT, KEY_RIGHT}, NENHUMA_TECLA},
        {{KEY_7_PAD}, NENHUMA_TECLA},
    });
}

// The last row holds all five of her default keys at once and expects nothing, so a single one
// still bound would show up as a code.
TEST_F(TeclasRemapeadas, VaqueiraCombinaAcoesComQualquerTeclaDeCada)
{
    Teclas::definir(Acao::VaqueiraCima, {KEY_T});
    Teclas::definir(Acao::VaqueiraBaixo, {KEY_G});
    Teclas::definir(Acao::VaqueiraEsquerda, {KEY_F});
    Teclas::definir(Acao::VaqueiraDireita, {KEY_H});
    Teclas::definir(Acao::VaqueiraPontuar, {KEY_LSHIFT, KEY_V});
    conferir<EntradaVaqueira>({
        {{}, NENHUMA_TECLA},
        {{KEY_T}, VAQUEIRA_CIMA},
        {{KEY_G}, VAQUEIRA_BAIXO},
        {{KEY_F}, VAQUEIRA_ESQUERDA},
        {{KEY_H}, VAQUEIRA_DIREITA},
        {{KEY_LSHIFT}, VAQUEIRA_PONTUAR},
        {{KEY_V}, VAQUEIRA_PONTUAR},
        {{KEY_T, KEY_F}, VAQUEIRA_CIMA_ESQUERDA},
        {{KEY_T, KEY_H}, VAQUEIRA_CIMA_DIREITA},
        {{KEY_G, KEY_F}, VAQUEIRA_BAIXO_ESQUERDA},
        {{KEY_G, KEY_H}, VAQUEIRA_BAIXO_DIREITA},
        {{KEY_T, KEY_V}, VAQUEIRA_PONTUAR},
        {{KEY_T, KEY_H, KEY_LSHIFT}, VAQUEIRA_CIMA_DIREITA_PONTUAR},
        {{KEY_G, KEY_H, KEY_V}, VAQUEIRA_BAIXO_DIREITA_PONTUAR},
        {{KEY_T, KEY_G, KEY_H, KEY_V}, VAQUEIRA_BAIXO_DIREITA_PONTUAR},
        {{KEY_T, KEY_G, KEY_H}, VAQUEIRA_BAIXO_DIREITA},
        {{KEY_W, KEY_A, KEY_S, KEY_D, KEY_C}, NENHUMA_TECLA},
    });
}

TEST_F(TeclasRemapeadas, LeitoresVoltamAosPadroesQuandoRestaurados)
{
    Teclas::definir(Acao::VaqueiroDerrubar, {KEY_SPACE});
    Teclas::definir(Acao::VaqueiraPontuar, {KEY_V});
    Teclas::definir(Acao::Confirmar, {KEY_SPACE});
    // Called here, and not left to TearDown, because the restored bindings are what the tables
    // below read. KEY_SPACE had been given to two actions and must be gone from both.
    Teclas::restaurarPadroes();
    conferir<EntradaVaqueiro>({{{KEY_7_PAD}, DERRUBAR}, {{KEY_RCONTROL}, DERRUBAR}, {{KEY_SPACE}, NENHUMA_TECLA}});
    conferir<EntradaVaqueira>({{{KEY_C}, VAQUEIRA_PONTUAR}, {{KEY_V}, NENHUMA_TECLA}});
    conferir<Entrada>({{{KEY_ENTER}, ENTER}, {{KEY_SPACE}, NENHUMA_TECLA}});
}

// Mute ranks last among the control keys, so it is answered only when no direction and no other
// control key is down. The riders' readers skip KEY_M altogether: held with KEY_UP it leaves
// player 1's move as it was.
TEST(Entrada, SilenciarVemDepoisDeTodaTeclaDeControleEOsCavaleirosNaoOVeem)
{
    conferir<Entrada>({
        {{KEY_M}, SILENCIAR},
        {{KEY_M, KEY_ENTER}, ENTER},
        {{KEY_M, KEY_P}, PAUSE},
        {{KEY_M, KEY_ESC}, MUDAR_ESTAGIO},
        {{KEY_M, KEY_Q}, SAIR},
        // Player 1's ride hides it as it hides every control key.
        {{KEY_M, KEY_UP}, PRA_CIMA},
        {{KEY_M, KEY_RIGHT}, PRA_DIREITA},
        // Player 2's keys and keypad 7 hide nothing.
        {{KEY_M, KEY_W, KEY_C, KEY_7_PAD}, SILENCIAR},
    });
    conferir<EntradaVaqueiro>({{{KEY_M}, NENHUMA_TECLA}, {{KEY_M, KEY_UP}, PRA_CIMA}});
    conferir<EntradaVaqueira>({{{KEY_M}, NENHUMA_TECLA}, {{KEY_M, KEY_W}, VAQUEIRA_CIMA}});
}

// Moving mute to another key does not raise its rank: KEY_F1 with KEY_ENTER still gives ENTER.
TEST_F(TeclasRemapeadas, SilenciarSegueASuaTeclaEmVigor)
{
    Teclas::definir(Acao::Silenciar, {KEY_F1});
    conferir<Entrada>({
        {{KEY_F1}, SILENCIAR},
        {{KEY_M}, NENHUMA_TECLA},
        {{KEY_F1, KEY_ENTER}, ENTER},
    });
}
