#ifndef BRELUMO_CENA_H
#define BRELUMO_CENA_H

#include "Instantaneo.h"

// The last two snapshots the 60 ms tick published and the last two places of
// the track the 200 ms tick left, with when each came: all a drawer needs to
// place a picture between ticks. The ticks publish on the timer thread; a
// drawer may read from any thread, and always gets one consistent pair.
class Cena {
public:
    struct Vista {
        bool temUltimo = false;
        bool temAnterior = false;
        Instantaneo anterior;
        Instantaneo ultimo;
        // The window's count of pictures when the last snapshot came: a
        // picture shown since by someone else (a result screen, the pause
        // text, the menu) means the stage is no longer what the window shows.
        unsigned long quadrosNaPublicacao = 0;
        int pistaAnterior = 0;
        int pista = 0;
        int estagioDaPista = 1;
        bool temPista = false;
        long long msDaPista = 0;
    };

    static void publicar(Instantaneo& instantaneo);
    static void publicarPista(int x, int estagio);
    static Vista ver();
    // A new world: nothing of the old one may be placed next to it.
    static void esquecer();

    // Milliseconds on a steady clock; a test puts its own in.
    static long long agora();
    static void usarRelogio(long long (*relogio)());
};

#endif
