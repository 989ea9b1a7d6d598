/*
 * Matches the held arrows and keypad 7 against a table ordered from single keys to triples, so the
 * fullest combination overrides its parts.
 */
#include "EntradaVaqueiro.h"

#include <allegro.h>

#include "Entrada.h"

namespace {

// All rows are tested in this order; the last one that matches decides.
const Combinacao TECLAS_VAQUEIRO[] = {
    {{KEY_UP, 0, 0}, PRA_CIMA},
    {{KEY_DOWN, 0, 0}, PRA_BAIXO},
    {{KEY_LEFT, 0, 0}, PRA_ESQUERDA},
    {{KEY_RIGHT, 0, 0}, PRA_DIREITA},
    {{KEY_7_PAD, 0, 0}, DERRUBAR},
    {{KEY_UP, KEY_LEFT, 0}, CIMA_ESQUERDA},
    {{KEY_UP, KEY_RIGHT, 0}, CIMA_DIREITA},
    {{KEY_DOWN, KEY_LEFT, 0}, BAIXO_ESQUERDA},
    {{KEY_DOWN, KEY_RIGHT, 0}, BAIXO_DIREITA},
    {{KEY_UP, KEY_RIGHT, KEY_7_PAD}, CIMA_DIREITA_DERRUBAR},
    {{KEY_DOWN, KEY_RIGHT, KEY_7_PAD}, BAIXO_DIREITA_DERRUBAR},
};

}  // namespace

EntradaVaqueiro::EntradaVaqueiro() = default;

EntradaVaqueiro::~EntradaVaqueiro() = default;

int EntradaVaqueiro::tecla_apertada()
{
    // Up and down held together give PRA_BAIXO, the later row; with no row matched the result is
    // NENHUMA_TECLA.
    return ultimaCombinacao(TECLAS_VAQUEIRO, sizeof TECLAS_VAQUEIRO / sizeof TECLAS_VAQUEIRO[0]);
}
