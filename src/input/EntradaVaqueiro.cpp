/*
 * Reduces player 1's held actions to a single key code through a table ordered from one action to
 * three, so a longer combination overrides the shorter ones inside it.
 */
#include "EntradaVaqueiro.h"

#include "Entrada.h"

namespace {

using A = Acao;

// All rows are tested in this order; the last one that matches decides.
const Combinacao TECLAS_VAQUEIRO[] = {
    {{A::VaqueiroCima}, PRA_CIMA},
    {{A::VaqueiroBaixo}, PRA_BAIXO},
    {{A::VaqueiroEsquerda}, PRA_ESQUERDA},
    {{A::VaqueiroDireita}, PRA_DIREITA},
    {{A::VaqueiroDerrubar}, DERRUBAR},
    {{A::VaqueiroCima, A::VaqueiroEsquerda}, CIMA_ESQUERDA},
    {{A::VaqueiroCima, A::VaqueiroDireita}, CIMA_DIREITA},
    {{A::VaqueiroBaixo, A::VaqueiroEsquerda}, BAIXO_ESQUERDA},
    {{A::VaqueiroBaixo, A::VaqueiroDireita}, BAIXO_DIREITA},
    {{A::VaqueiroCima, A::VaqueiroDireita, A::VaqueiroDerrubar}, CIMA_DIREITA_DERRUBAR},
    {{A::VaqueiroBaixo, A::VaqueiroDireita, A::VaqueiroDerrubar}, BAIXO_DIREITA_DERRUBAR},
};

}  // namespace

EntradaVaqueiro::EntradaVaqueiro() = default;

EntradaVaqueiro::~EntradaVaqueiro() = default;

int EntradaVaqueiro::tecla_apertada()
{
    // Left and topple have no joint row: rows 3 and 5 both match, and the later one gives
    // DERRUBAR.
    return ultimaCombinacao(TECLAS_VAQUEIRO, sizeof TECLAS_VAQUEIRO / sizeof TECLAS_VAQUEIRO[0]);
}
