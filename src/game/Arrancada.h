#ifndef BRELUMO_ARRANCADA_H
#define BRELUMO_ARRANCADA_H

#include "Instantaneo.h"

// Whether a tick set a rider going: moving when the tick before left it
// standing, or turned another way. That is the moment a player's key shows,
// worth a picture at once rather than at the next refresh; a rider riding on
// the same way is only gliding, and waits for its refresh like everything else.
class Arrancada {
public:
    // Told each tick's pair of snapshots in turn (the one before, the new one).
    bool houve(const Instantaneo& anterior, const Instantaneo& ultimo);
    // A new world: nothing it did before counts.
    void esquecer();

private:
    struct Passo {
        int dx = 0;
        int dy = 0;
        bool operator==(const Passo& outro) const { return dx == outro.dx && dy == outro.dy; }
    };
    static Passo passoEntre(const FiguraNoInstantaneo& de, const FiguraNoInstantaneo& para);
    bool mudou(Passo& antes, Passo agora);

    Passo vaqueiro_;
    Passo vaqueira_;
};

#endif
