#ifndef BRELUMO_FONTEDEACOES_H
#define BRELUMO_FONTEDEACOES_H

#include "Teclas.h"

// The riders, as the sources of held actions speak of them.
enum class Cavaleiro { Vaqueiro, Vaqueira };

// One more way for a rider's actions to be held, beside the keyboard: the
// pads, a remote player, the computer. Teclas asks every source registered,
// so the readers never learn where an action came from.
class FonteDeAcoes {
public:
    virtual ~FonteDeAcoes();
    // True while this source holds the action.
    virtual bool segurando(Acao acao) const = 0;
    // True while this source is a person who took the rider as their own (a
    // remote player who joined as it): the computer then leaves it to them.
    virtual bool tomou(Cavaleiro cavaleiro) const;

    // The rider whose action it is; false for a control action.
    static bool cavaleiroDe(Acao acao, Cavaleiro& cavaleiro);
};

#endif
