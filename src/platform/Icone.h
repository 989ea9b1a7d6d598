#ifndef BRELUMO_ICONE_H
#define BRELUMO_ICONE_H

#include <allegro.h>

#include <vector>

// The game's own icon on its window (_NET_WM_ICON), so the task bar, the
// window switcher and the dock show it instead of the library's picture.
class Icone {
public:
    // The picture of the icon in the pictures' folder, drawn by the art generator.
    static constexpr const char* FIGURA = "icone.bmp";
    // Puts the icon on the window; a game without it still plays, and says so in one line.
    static void colocar();
    // The property's values: width, height, then each pixel as ARGB, row by
    // row; the mask colour is fully transparent, every other pixel opaque.
    static std::vector<unsigned long> argb(BITMAP* figura);
};

#endif
