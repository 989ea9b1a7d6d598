#ifndef BRELUMO_AMPLIACAO_H
#define BRELUMO_AMPLIACAO_H

#include <allegro.h>

// Brings a picture into the window's own memory, each game pixel a block of
// escala x escala, in one pass and writing only the pixels that differ from
// what that memory already holds: a screen that does not move costs one look
// at its pixels and nothing else. Only this writes the window's memory, so it
// is always made of whole blocks and a block's first pixel stands for all of it.
class Ampliacao {
public:
    // Game rows primeira..ultima, both included.
    struct Faixa {
        int primeira;
        int ultima;
        bool vazia() const { return ultima < primeira; }
    };

    // Writes figura, its top-left corner at (x, y) in game pixels, into janela
    // (escala times the game's size); with comMascara the mask colour leaves
    // the window as it was. Both are 32-bit, as every picture of the game is.
    // Returns the game rows that changed, empty when none did.
    static Faixa levar(BITMAP* figura, int x, int y, bool comMascara, BITMAP* janela, int escala);
};

#endif
