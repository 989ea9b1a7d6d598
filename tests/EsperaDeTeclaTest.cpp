/*
 * Drives EsperaDeTecla through scripted keyboards: each step sets the keys held and Allegro's
 * key_shifts, calls olhar once and compares what it returns. comecar runs while the opening keys
 * are already down, so they must be let go before they can count. The second test adds the
 * full-screen switch, which works on the same keyboard state, and both tests leave key_shifts at
 * zero and the keys released.
 */
#include "EsperaDeTecla.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include "Ambiente.h"
#include "TelaCheia.h"

namespace {

// One look after each change of the keys held, as the screen looks every few milliseconds.
struct Passo {
    std::vector<int> seguradas;
    int flagsDeModificador;
    int resposta;
};

// noComeco is the set already held when comecar runs; passos follow in order against the same
// EsperaDeTecla.
struct Caso {
    const char* nome;
    std::vector<int> noComeco;
    std::vector<Passo> passos;
};

}  // namespace

TEST(EsperaDeTecla, AProximaTeclaQueDesceEAResposta)
{
    const int NADA = EsperaDeTecla::NADA_AINDA;
    const Caso casos[] = {
        {"Enter, held since it began the wait, is no answer; I is",
         {KEY_ENTER},
         {{{KEY_ENTER}, 0, NADA}, {{}, 0, NADA}, {{KEY_I}, 0, KEY_I}}},
        {"Enter pressed again is an answer", {KEY_ENTER}, {{{}, 0, NADA}, {{KEY_ENTER}, 0, KEY_ENTER}}},
        {"Esc cancels", {}, {{{KEY_ESC}, 0, EsperaDeTecla::CANCELADA}}},
        {"Alt alone answers once let go", {}, {{{KEY_ALT}, KB_ALT_FLAG, NADA}, {{}, 0, KEY_ALT}}},
        {"Alt then another key: that key", {}, {{{KEY_ALT}, KB_ALT_FLAG, NADA}, {{KEY_ALT, KEY_K}, KB_ALT_FLAG, KEY_K}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        soltarTodasAsTeclas();
        segurar(caso.noComeco);
        EsperaDeTecla espera;
        espera.comecar();
        for (const Passo& passo : caso.passos) {
            segurar(passo.seguradas);
            key_shifts = passo.flagsDeModificador;
            EXPECT_EQ(espera.olhar(), passo.resposta);
        }
    }
    key_shifts = 0;
    soltarTodasAsTeclas();
}

TEST(EsperaDeTecla, AltEnterTrocaATelaENaoResponde)
{
    // The switch clears Enter from the keys as it takes Alt+Enter; Alt let go is then no answer.
    soltarTodasAsTeclas();
    // The full-screen request outlives this test, so it starts from false and is put back after
    // alternar flips it.
    TelaCheia::pedir(false);
    EsperaDeTecla espera;
    espera.comecar();
    segurar({KEY_ALT});
    key_shifts = KB_ALT_FLAG;
    EXPECT_EQ(espera.olhar(), EsperaDeTecla::NADA_AINDA);
    TelaCheia::alternar();
    EXPECT_EQ(espera.olhar(), EsperaDeTecla::NADA_AINDA);
    segurar({});
    key_shifts = 0;
    EXPECT_EQ(espera.olhar(), EsperaDeTecla::NADA_AINDA);
    TelaCheia::pedir(false);
    soltarTodasAsTeclas();
}
