#ifndef BRELUMO_ARTE_CENARIOS_H
#define BRELUMO_ARTE_CENARIOS_H

#include <allegro.h>

// The track of a stage (1: daytime, 2: sunset), 2560 x 480, with its
// scoring zone marked on the ground.
BITMAP* pista(int estagio);

// The intro's backdrop, 640 x 480.
BITMAP* fundoDaApresentacao();

// A small ranch scene at half size into `meia` (320 x 240): sky, hills,
// buildings, fence and ground; `entardecer` picks the sunset colours.
void desenharPaisagem(BITMAP* meia, bool entardecer, unsigned semente);

#endif
