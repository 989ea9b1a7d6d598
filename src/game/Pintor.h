#ifndef BRELUMO_PINTOR_H
#define BRELUMO_PINTOR_H

#include <allegro.h>

#include "Instantaneo.h"

class Saida;

// Composes a picture of the stage from snapshots, with the world's pictures,
// and changes nothing of the world. Between two snapshots everything that
// moved is placed where it is at that moment; what the rules only show or
// hide (a frame, the score, who is in front) is the newer snapshot's.
class Pintor {
public:
    // The picture of one snapshot: the track, the score, the three characters
    // back to front and the foot line, into alvo (640 x 480).
    static void compor(const Saida& saida, const Instantaneo& instantaneo, BITMAP* alvo);

    // Where each character stands a fraction (0 to 1) of the way from one
    // snapshot to the next. Whatever moved further than a tick can move it,
    // or across a change of stage, was put there by the rules (a reset, a new
    // stage) and shows where it is at once.
    static Instantaneo entre(const Instantaneo& de, const Instantaneo& para, double fracao);
    // The track between two of its places the same way; a track that went
    // back started anew.
    static int pistaEntre(int de, int para, double fracao);

    // The furthest a rule moves a character in one tick on one axis (the
    // animal sliding on the ground), and the track in one logic tick.
    static constexpr int MAIOR_PASSO = 6;
    static constexpr int MAIOR_PASSO_DA_PISTA = 15;
};

#endif
