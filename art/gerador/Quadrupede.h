#ifndef BRELUMO_ARTE_QUADRUPEDE_H
#define BRELUMO_ARTE_QUADRUPEDE_H

#include <allegro.h>

#include "Pintura.h"

// One four-legged body drawn from parts, used for the spotted cow, the bull
// and both horses. Sizes are in half-size pixels; the body faces right.

enum class Especie { Vaca, Touro, Cavalo };

// What an animal looks like: its kind and colours (palette symbols).
struct Pelagem {
    Especie especie;
    char pelo;       // hide
    char sombra;     // far legs and shaded side
    char crina;      // mane or tail tuft
    char focinho;    // muzzle
    bool malhada;    // black patches on a white hide
};

// A leg: the thigh turned `coxa` radians from straight down (positive swings
// it forward), the shin a further `canela`.
struct Perna {
    double coxa;
    double canela;
};

// How the body stands in one frame. Legs: far hind, far fore, near hind, near fore.
struct Postura {
    double x;        // body centre
    double y;
    double angulo;   // body turn, clockwise on screen (nose down)
    Perna pernas[4];
    double cabeca;   // head turn from its resting angle
    double cauda;    // tail swing, 0 hanging, positive lifted back
    bool atordoado;  // eyes shut as crosses: knocked down
    double rolagem = 0;  // roll onto the far side: the legs swing up and out, hips rise
};

// Draws the animal onto a half-size picture (not outlined: the caller outlines
// the whole figure once everything in it is drawn).
void desenharQuadrupede(BITMAP* bmp, const Pelagem& pelagem, const Postura& postura);

// The same posture moved up or down so that its lowest pixel lands on row
// `chao` of a picture `largura` x `altura`: hooves on the ground in every frame.
Postura assentada(const Pelagem& pelagem, Postura postura, int largura, int altura, int chao);

// Where the rider sits on a horse in this posture (the top of the saddle).
Ponto selaDoCavalo(const Postura& postura);
// The tip of the muzzle, for the bull's snorts.
Ponto focinhoDe(const Pelagem& pelagem, const Postura& postura);
// The near forefoot's hoof, for the dust it kicks up.
Ponto cascoDianteiro(const Pelagem& pelagem, const Postura& postura);
// Where the horse's head is, for reins.
Ponto bocaDoCavalo(const Postura& postura);

#endif
