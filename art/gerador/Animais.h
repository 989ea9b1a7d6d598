#ifndef BRELUMO_ARTE_ANIMAIS_H
#define BRELUMO_ARTE_ANIMAIS_H

#include <allegro.h>

#include "Quadrupede.h"

// The chased animal's nine frames (0, 1 gallop; 2 to 7 the fall; 8 lying),
// 130 x 120, for the spotted cow (Especie::Vaca) or the bull (Especie::Touro).
BITMAP* quadroDoAnimal(Especie especie, int quadro);

// The bull of the stage-won screen, 160 x 120: frame 0 standing, 1 to 6 a
// snort and a hoof scrape.
BITMAP* quadroDoTouro(int quadro);

// The little cow of the stage-lost screen, 130 x 120, rocking: frames 0 to 3.
BITMAP* quadroDaVaquinha(int quadro);

// The animal drawn at half size into a picture of any size, for screens.
void desenharAnimal(BITMAP* meia, Especie especie, int quadro, double dx, double dy);

#endif
