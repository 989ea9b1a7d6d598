#ifndef BRELUMO_RETRATO_H
#define BRELUMO_RETRATO_H

class Saida;

// What the computer sees of a match frame, and nothing more: where the animal
// and both riders stand (top-left corners, as drawn), whether the animal is
// down, how far the track has scrolled and where its scoring zone lies. All of
// it is on the picture a player looks at; nothing says what comes next.
struct Retrato {
    struct Ponto {
        int x;
        int y;
    };
    Ponto boi;
    bool boiNoChao;
    Ponto vaqueiro;
    Ponto vaqueira;
    // The world's scroll, and the zone on the animal's centre in track coordinates.
    int pista;
    int zonaDe;
    int zonaAte;

    // The world as it stands now, read only.
    static Retrato olhar(const Saida& saida);
};

#endif
