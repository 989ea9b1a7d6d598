#ifndef BRELUMO_SINAIS_H
#define BRELUMO_SINAIS_H

// SIGTERM (what a desktop sends at logout, or a player's kill) and SIGINT end
// the game the way its window's close button does. The library's own handlers
// shut it down inside the handler, which now and then crashes or hangs; the
// game's handlers only raise a flag that the main thread looks at between two
// looks at the keyboard.
class Sinais {
public:
    // Before the library starts: every thread it starts inherits these signals
    // held back, so its handlers never run and only the main thread takes them.
    static void segurar();
    // Once the window is open: the game's handlers in place of the library's,
    // then the main thread takes the signals, any that came meanwhile first.
    // From then on a closed standard output (SIGPIPE) no longer ends the game.
    static void atender();
    // True once one of them has asked the game to end, or has been sent and
    // waits to be taken.
    static bool pediramParaEncerrar();
};

#endif
