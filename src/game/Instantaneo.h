#ifndef BRELUMO_INSTANTANEO_H
#define BRELUMO_INSTANTANEO_H

// Where a character stands and which of its pictures it shows.
struct FiguraNoInstantaneo {
    int x = 0;
    int y = 0;
    int quadro = 0;
};

// The world as one 60 ms tick left it: everything a picture of the stage
// needs, and nothing the picture could change. A picture is composed from one
// of these (or placed between two), never from the live characters, so it
// never shows half a tick.
struct Instantaneo {
    // Ticks published since the program started; 0 for none yet.
    unsigned long numero = 0;
    // When it was published, on the clock Cena keeps.
    long long ms = 0;
    int estagio = 1;
    // The track where the tick found it.
    int x = 0;
    FiguraNoInstantaneo boi;
    FiguraNoInstantaneo vaqueira;
    FiguraNoInstantaneo vaqueiro;
    // Back to front: 0 the animal, 1 the cowgirl, 2 the cowboy.
    int ordem[3] = {0, 1, 2};
    // The score written in the corner. The tick's own picture has always
    // shown it as it stood before the tick's points; the score after them is
    // kept beside it for a picture placed later in the tick.
    int pontosNaTela = 0;
    int pontos = 0;
    // The cowboy within toppling reach of the animal, as the tick left them.
    bool aoAlcance = false;
    // The line at the foot of the picture (the demo's), or null.
    const char* letreiro = nullptr;
};

#endif
