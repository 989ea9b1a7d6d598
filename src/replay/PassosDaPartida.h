#ifndef BRELUMO_PASSOSDAPARTIDA_H
#define BRELUMO_PASSOSDAPARTIDA_H

#include "Gravacao.h"

// A match stepped by hand, tick by tick, on the main thread: what a replay
// plays and checks on. The one place that knows how the game's ticks are run.
class PassosDaPartida {
public:
    // A new world, as a match begins; the one before waits for encerrar.
    static void comecar();
    // One riders' tick, one track's tick, as the timer would run them. Neither
    // leaves a callback installed: only the caller steps the world.
    static void cavaleiros();
    static void pista();
    // The match has ended by itself: both stages won.
    static bool terminou();
    // Where the match stands once its ticks are over, and the score it ends
    // with then (reckoned with its length, for a finished match, and kept
    // within what the list holds).
    static Desfecho desfecho();
    static int pontuacaoFinal(int segundos);
    // The match's world goes, and the one before it is back.
    static void encerrar();
};

#endif
