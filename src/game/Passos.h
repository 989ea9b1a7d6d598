#ifndef BRELUMO_PASSOS_H
#define BRELUMO_PASSOS_H

#include "Instantaneo.h"

class Saida;

// The rules' two ticks, callable by themselves (headless, in a fixed order, as
// a test or a replay does) and drawing nothing of the stage. Held actions are
// read as the riders always read them, through Teclas (keys, pads, the
// network, the computer, or any FonteDeAcoes a caller registers); presses
// through Pressoes. Played with the same held actions and presses at the same
// ticks, a match goes the same way.
class Passos {
public:
    // One 60 ms tick of a running stage: every answer of the collision tests
    // is taken, the riders move by their held actions (the cowboy may topple
    // the animal, the cowgirl may score), the animal runs its gallop or its
    // fall and flees a rider too close, and the riding cycles move on. Ends by
    // publishing the world's snapshot (Cena), which it also returns.
    static Instantaneo curto(Saida& mundo);
    // One 200 ms tick: the track, the pause, the skip, a stage's end (the
    // logic tick, gox). Its result screens and pause text are drawn as ever.
    static void longo();

    // Told at the start of every 60 ms tick, before any rider reads a held
    // action: the computer chooses there what it holds. One listener, set
    // where the program starts.
    using OuvinteDoPasso = void (*)(const Saida& mundo);
    static void ouvirAntesDoPasso(OuvinteDoPasso ouvinte);
};

#endif
