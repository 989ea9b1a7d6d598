#ifndef BRELUMO_ROLAGEMDOSCREDITOS_H
#define BRELUMO_ROLAGEMDOSCREDITOS_H

// The credits roll by the clock, at a pace a player can read, the same on any
// machine and at any scale of the window: how fast frames can be copied only
// decides how many of the rows between two frames are skipped.
class RolagemDosCreditos {
public:
    // The row of the credits picture at the window's top on the last frame.
    static constexpr int ULTIMA_LINHA = 1650;
    static constexpr int LINHAS_POR_SEGUNDO = 100;

    // The row at the window's top this many milliseconds into the roll.
    static int linha(long ms);
};

#endif
