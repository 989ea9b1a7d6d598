#ifndef BRELUMO_RELOGIODAPARTIDA_H
#define BRELUMO_RELOGIODAPARTIDA_H

// The match's clock. Its start is told on the wall clock, for the record; its
// length is measured on a steady clock, which a step of the wall clock (a time
// service setting it, an administrator) never moves: a match lasts as long as
// it was played, and its score with it.
class RelogioDaPartida {
public:
    // The match starts now; the wall-clock second it started.
    static int comecar();
    // Whole seconds since comecar, on the steady clock.
    static int segundos();
    // Milliseconds on a steady clock; a test puts its own in.
    static void usarRelogio(long long (*relogio)());
};

#endif
