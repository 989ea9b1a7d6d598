#ifndef BRELUMO_REPRODUCAONATELA_H
#define BRELUMO_REPRODUCAONATELA_H

#include "Gravacao.h"

// Watching a replay in the window: the match again at its own pace, with its
// pictures and sounds, REPLAY at the foot of the picture. P pauses it, Right
// held runs it four times as fast, Esc or Q ends it. At its first difference
// from the game it stops and says so, on the screen and on standard error,
// rather than show another match. It records nothing and keeps no score.
class ReproducaoNaTela {
public:
    // Returns once the viewer ends it, or after its end once a key says so;
    // false when it stopped matching.
    static bool assistir(const Gravacao& gravacao);
    // The menu's demo of the board's champion: the same match with this line
    // at its foot, until its first stage ends or anything is pressed.
    static void demonstrar(const Gravacao& gravacao, const char* letreiro);
};

#endif
