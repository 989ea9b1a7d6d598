#ifndef BRELUMO_ARTE_CAVALEIROS_H
#define BRELUMO_ARTE_CAVALEIROS_H

#include <allegro.h>

// The cowboy's six frames, 130 x 120: 0 to 2 riding, 3 to 5 the same
// strides leaning out with the rope to topple the animal ahead.
BITMAP* quadroDoVaqueiro(int quadro);

// The cowgirl's three riding frames, 130 x 120.
BITMAP* quadroDaVaqueira(int quadro);

// A rider drawn at half size into a picture of any size, for screens:
// `vaqueira` picks the cowgirl; `quadro` as above.
void desenharCavaleiro(BITMAP* meia, bool vaqueira, int quadro, double dx, double dy);

#endif
