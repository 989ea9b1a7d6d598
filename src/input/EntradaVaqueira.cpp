/*
 * Turns player 2's held actions into one key code, using a table that runs from single actions to
 * pairs to triples so that the fullest match wins.
 */
#include "EntradaVaqueira.h"

#include "Entrada.h"

namespace {

using A = Acao;

// All rows are tested in this order; the last one that matches decides.
const Combinacao TECLAS_VAQUEIRA[] = {
    {{A::VaqueiraCima}, VAQUEIRA_CIMA},
    {{A::VaqueiraBaixo}, VAQUEIRA_BAIXO},
    {{A::VaqueiraEsquerda}, VAQUEIRA_ESQUERDA},
    {{A::VaqueiraDireita}, VAQUEIRA_DIREITA},
    {{A::VaqueiraPontuar}, VAQUEIRA_PONTUAR},
    {{A::VaqueiraCima, A::VaqueiraEsquerda}, VAQUEIRA_CIMA_ESQUERDA},
    {{A::VaqueiraCima, A::VaqueiraDireita}, VAQUEIRA_CIMA_DIREITA},
    {{A::VaqueiraBaixo, A::VaqueiraEsquerda}, VAQUEIRA_BAIXO_ESQUERDA},
    {{A::VaqueiraBaixo, A::VaqueiraDireita}, VAQUEIRA_BAIXO_DIREITA},
    {{A::VaqueiraCima, A::VaqueiraDireita, A::VaqueiraPontuar}, VAQUEIRA_CIMA_DIREITA_PONTUAR},
    {{A::VaqueiraBaixo, A::VaqueiraDireita, A::VaqueiraPontuar}, VAQUEIRA_BAIXO_DIREITA_PONTUAR},
};

}  // namespace

EntradaVaqueira::EntradaVaqueira() = default;

EntradaVaqueira::~EntradaVaqueira() = default;

int EntradaVaqueira::tecla_apertada()
{
    // Up, right and score held together match rows 1, 4, 5, 7 and 10, so row 10 decides. The
    // sizeof division counts the rows only while the table is a true array.
    return ultimaCombinacao(TECLAS_VAQUEIRA, sizeof TECLAS_VAQUEIRA / sizeof TECLAS_VAQUEIRA[0]);
}
