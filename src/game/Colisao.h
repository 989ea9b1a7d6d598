#ifndef BRELUMO_COLISAO_H
#define BRELUMO_COLISAO_H

#include "Personagem.h"

// The answer to "may the asking character step up or down past the other one?"
constexpr int COLIDIU_EM_CIMA = 1;  // the other one stands right above: no step up
constexpr int COLIDIU_EMBAIXO = 2;  // the other one is level, above, or just below: no step down
constexpr int NAO_COLIDIU = -1;

// Two characters are side by side when their centres are at most this far apart.
constexpr int ALCANCE_LATERAL = 90;
// The vertical gap at which the other character blocks the way up, and the
// furthest below it still blocks the way down.
constexpr int DISTANCIA_VERTICAL = 10;

// Where a rider may stand, inclusive on both ends.
constexpr int PISTA_X_MIN = 0;
constexpr int PISTA_X_MAX = 500;
constexpr int PISTA_Y_MIN = 240;
constexpr int PISTA_Y_MAX = 360;

class Colisao {
public:
    Colisao();
    // Not symmetric: p1 asks about p2.
    int colidiu(Personagem* p1, Personagem* p2) const;
    // True when p stands on the track; otherwise puts it back on the nearest
    // point of the track and answers false.
    bool seManteveNaTelaOuPista(Personagem* p) const;
    bool colidiuIntervalo(int centroA, int centroB) const;
    virtual ~Colisao();
};

#endif
