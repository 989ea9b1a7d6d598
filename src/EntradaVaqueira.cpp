/*
 * Reduces the keys player 2 holds to one code through ultimaCombinacao, which keeps the last full
 * match, so a longer combination must stay below the shorter ones it contains.
 */
#include "EntradaVaqueira.h"

#include <allegro.h>

#include "Entrada.h"

namespace {

// All rows are tested in this order; the last one that matches decides.
const Combinacao TECLAS_VAQUEIRA[] = {
    {{KEY_W, 0, 0}, VAQUEIRA_CIMA},
    {{KEY_S, 0, 0}, VAQUEIRA_BAIXO},
    {{KEY_A, 0, 0}, VAQUEIRA_ESQUERDA},
    {{KEY_D, 0, 0}, VAQUEIRA_DIREITA},
    {{KEY_C, 0, 0}, VAQUEIRA_PONTUAR},
    {{KEY_W, KEY_A, 0}, VAQUEIRA_CIMA_ESQUERDA},
    {{KEY_W, KEY_D, 0}, VAQUEIRA_CIMA_DIREITA},
    {{KEY_S, KEY_A, 0}, VAQUEIRA_BAIXO_ESQUERDA},
    {{KEY_S, KEY_D, 0}, VAQUEIRA_BAIXO_DIREITA},
    {{KEY_W, KEY_D, KEY_C}, VAQUEIRA_CIMA_DIREITA_PONTUAR},
    {{KEY_S, KEY_D, KEY_C}, VAQUEIRA_BAIXO_DIREITA_PONTUAR},
};

}  // namespace

EntradaVaqueira::EntradaVaqueira() = default;

EntradaVaqueira::~EntradaVaqueira() = default;

int EntradaVaqueira::tecla_apertada()
{
    // With W, D and C held, five rows match, and the lowest gives VAQUEIRA_CIMA_DIREITA_PONTUAR.
    return ultimaCombinacao(TECLAS_VAQUEIRA, sizeof TECLAS_VAQUEIRA / sizeof TECLAS_VAQUEIRA[0]);
}
