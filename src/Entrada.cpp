/*
 * Turns Allegro's live key[] state into one action code, either from the first held key in a fixed
 * list or from the last row of a caller's table whose keys are all held.
 */
#include "Entrada.h"

#include <allegro.h>

namespace {

struct TeclaDeControle {
    int tecla;
    int codigo;
};

// Tested in this order; the first key held decides.
const TeclaDeControle ORDEM_DE_CONTROLE[] = {
    {KEY_UP, PRA_CIMA},   {KEY_DOWN, PRA_BAIXO},    {KEY_LEFT, PRA_ESQUERDA}, {KEY_RIGHT, PRA_DIREITA},
    {KEY_ENTER, ENTER},   {KEY_P, PAUSE},           {KEY_ESC, MUDAR_ESTAGIO}, {KEY_Q, SAIR},
};

}  // namespace

Entrada::Entrada() = default;

Entrada::~Entrada() = default;

int Entrada::tecla_apertada()
{
    for (const TeclaDeControle& t : ORDEM_DE_CONTROLE) {
        if (key[t.tecla]) {
            return t.codigo;
        }
    }
    return NENHUMA_TECLA;
}

int ultimaCombinacao(const Combinacao* tabela, int linhas)
{
    int codigo = NENHUMA_TECLA;
    for (int i = 0; i < linhas; i++) {
        bool todas = true;
        for (int tecla : tabela[i].teclas) {
            // A 0 slot counts as held, so {KEY_W, 0, 0} needs W alone; a row of three zeros would
            // match on every call.
            todas = todas && (tecla == 0 || key[tecla]);
        }
        if (todas) {
            codigo = tabela[i].codigo;
        }
    }
    return codigo;
}
