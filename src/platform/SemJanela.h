#ifndef BRELUMO_SEMJANELA_H
#define BRELUMO_SEMJANELA_H

// The library with no display, for work that draws but shows nothing (a
// replay checked from the command line): 32-bit memory bitmaps, and the
// screen one of them. A timer that never runs anything: whoever uses it
// steps the game itself.
class SemJanela {
public:
    // False when the library did not start.
    static bool iniciar();
};

#endif
