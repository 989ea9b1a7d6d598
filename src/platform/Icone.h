#ifndef BRELUMO_ICONE_H
#define BRELUMO_ICONE_H

#include <allegro.h>

#include <vector>

// The game's own icon on its window (_NET_WM_ICON), so the task bar, the
// window switcher and the dock show it instead of the library's picture.
class Icone {
public:
    // Puts the icon, drawn by the art generator, on the window.
    static void colocar();
    // The property's values: width, height, then each pixel as ARGB, row by
    // row; the mask colour is fully transparent, every other pixel opaque.
    static std::vector<unsigned long> argb(BITMAP* figura);
};

#endif
