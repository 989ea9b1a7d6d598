#include <allegro.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "Ambiente.h"
#include "Entrada.h"
#include "EntradaVaqueira.h"
#include "EntradaVaqueiro.h"

namespace {

struct Caso {
    std::vector<int> teclas;
    int codigo;
};

template <typename Leitor>
void conferir(const std::vector<Caso>& casos)
{
    Leitor leitor;
    for (const Caso& caso : casos) {
        segurar(caso.teclas);
        EXPECT_EQ(leitor.tecla_apertada(), caso.codigo) << "case with " << caso.teclas.size() << " keys, first "
                                                        << (caso.teclas.empty() ? -1 : caso.teclas[0]);
    }
    soltarTodasAsTeclas();
}

}  // namespace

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
        // Control keys and player 2's keys are not his.
        {{KEY_ENTER, KEY_W, KEY_C}, NENHUMA_TECLA},
    });
}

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
