#ifndef BRELUMO_TAXADATELA_H
#define BRELUMO_TAXADATELA_H

// How many times a second the display that shows the game's window refreshes,
// as XRandR reports it for the window's screen.
class TaxaDaTela {
public:
    // 0 when nothing is known (no X window, no XRandR, a virtual display that
    // reports no rate).
    static double hz();
};

#endif
