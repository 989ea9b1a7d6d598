/*
 * Finds a new press by comparing each key or button with its state at the last look. comecar or
 * comecarBotao takes the first snapshot, and the matching look, called repeatedly, returns at once
 * and updates it.
 */
#include "EsperaDeTecla.h"

#include <allegro.h>

#include "TelaCheia.h"

void EsperaDeTecla::comecar()
{
    for (std::size_t k = 0; k < antes_.size(); k++) {
        antes_[k] = k < KEY_MAX && key[k] != 0;
    }
    altEsperando_ = false;
}

int EsperaDeTecla::olhar()
{
    // Code 0 is no key. A return leaves the keys after k unrecorded, so another pressed at the
    // same moment is still new at the next look.
    for (std::size_t k = 1; k < antes_.size() && k < KEY_MAX; k++) {
        const bool abaixada = key[k] != 0;
        const bool nova = abaixada && !antes_[k];
        antes_[k] = abaixada;
        if (!nova) {
            continue;
        }
        const int tecla = static_cast<int>(k);
        if (tecla == KEY_ESC) {
            return CANCELADA;
        }
        if (tecla == KEY_ALT) {
            altEsperando_ = true;
            // Kept to compare when Alt is let go: if the requested mode has changed by then, Alt
            // was part of the switch and is no answer.
            telaCheiaNoAlt_ = TelaCheia::cheiaPedida();
            continue;
        }
        if ((key_shifts & KB_ALT_FLAG) != 0 && tecla == KEY_ENTER) {
            continue;
        }
        return tecla;
    }
    if (altEsperando_ && !key[KEY_ALT]) {
        altEsperando_ = false;
        if (TelaCheia::cheiaPedida() == telaCheiaNoAlt_) {
            return KEY_ALT;
        }
    }
    return NADA_AINDA;
}

bool EsperaDeTecla::escApertado()
{
    const bool abaixada = key[KEY_ESC] != 0;
    const bool nova = abaixada && !antes_[KEY_ESC];
    antes_[KEY_ESC] = abaixada;
    return nova;
}

void EsperaDeTecla::comecarBotao(int manete)
{
    // Also records Esc, so one already held does not cancel at once.
    comecar();
    manete_ = manete;
    botoesAntes_.assign(static_cast<std::size_t>(MAX_JOYSTICK_BUTTONS), false);
    if (manete_ < num_joysticks) {
        for (int b = 0; b < joy[manete_].num_buttons && b < MAX_JOYSTICK_BUTTONS; b++) {
            botoesAntes_[static_cast<std::size_t>(b)] = joy[manete_].button[b].b != 0;
        }
    }
}

int EsperaDeTecla::olharBotao()
{
    // Checked before joy is read, as the pad may go between two looks.
    if (escApertado() || manete_ >= num_joysticks) {
        return CANCELADA;
    }
    for (int b = 0; b < joy[manete_].num_buttons && b < MAX_JOYSTICK_BUTTONS; b++) {
        const bool abaixado = joy[manete_].button[b].b != 0;
        const bool novo = abaixado && !botoesAntes_[static_cast<std::size_t>(b)];
        botoesAntes_[static_cast<std::size_t>(b)] = abaixado;
        if (novo) {
            return b;
        }
    }
    return NADA_AINDA;
}
