#ifndef BRELUMO_QUADRODETECLAS_H
#define BRELUMO_QUADRODETECLAS_H

#include <allegro.h>

// The instruction picture names the default keys. When the settings file
// changes some, this writes the keys in force over the picture's key boxes and
// the lines that name a changed key, in the picture's own lettering. With a
// pad connected it also names the pad's buttons in force. A rider the computer
// rides has its box say so in place of its keys.
class QuadroDeTeclas {
public:
    // quadro is 640 x 480 and already holds the instruction picture. With
    // every key at its default and no pad connected nothing is drawn.
    static void desenhar(BITMAP* quadro);
};

#endif
