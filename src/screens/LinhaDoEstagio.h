#ifndef BRELUMO_LINHADOESTAGIO_H
#define BRELUMO_LINHADOESTAGIO_H

#include <allegro.h>

// The stage's own line across the top of a match frame: the score with its
// label, a thin track bar with the scoring zone marked on it, and the stage
// number. It draws from plain values and changes nothing in the game.
class LinhaDoEstagio {
public:
    struct Valores {
        int pontos;
        int estagio;
        int pista;       // how far the track has scrolled
        int fimDaPista;  // where it ends
        int zonaDe;      // the flagged zone on the ground, inclusive
        int zonaAte;
    };
    // The band the line darkens: nothing of the riders or the animal is ever up here.
    static constexpr int ALTURA = 22;
    static constexpr int PONTOS_X = 62;
    static constexpr int TEXTO_Y = 4;
    static constexpr int BARRA_X = 196;
    static constexpr int BARRA_LARGURA = 300;
    static constexpr int BARRA_Y = 8;
    static constexpr int BARRA_ALTURA = 6;

    static void desenhar(BITMAP* quadro, const Valores& valores);
};

#endif
