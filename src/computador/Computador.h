#ifndef BRELUMO_COMPUTADOR_H
#define BRELUMO_COMPUTADOR_H

class Saida;

// The computer as a rider of the match: which riders it takes, and its look at
// each paint tick. The riders' readers see its held actions through Teclas,
// as they see a player's keys.
class Computador {
public:
    // The computer rides these riders from now on, the others go back to the
    // players; nothing is held until the first paint tick looks.
    static void assumir(bool vaqueiro, bool vaqueira);
    // Each paint tick, before the riders read: every rider the computer rides
    // chooses what to hold from the world as it stands.
    static void pintar(const Saida& saida);
};

#endif
