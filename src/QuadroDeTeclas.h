#ifndef BRELUMO_QUADRODETECLAS_H
#define BRELUMO_QUADRODETECLAS_H

#include <allegro.h>

// The instruction picture names the default keys. When the settings file
// changes some, this writes the keys in force over the picture's key boxes and
// the lines that name a changed key, in the picture's own lettering.
class QuadroDeTeclas {
public:
    // quadro is 640 x 480 and already holds the instruction picture. With
    // every key at its default nothing is drawn.
    static void desenhar(BITMAP* quadro);
};

#endif
