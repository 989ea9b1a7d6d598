#ifndef BRELUMO_AMPLIACAO_H
#define BRELUMO_AMPLIACAO_H

#include <allegro.h>

// Brings pictures into the window's own memory, each game pixel a block of
// escala x escala, in one pass and only where they differ from what the window
// shows: a screen that does not move costs one comparison at the game's size
// and nothing else. What the window shows is kept at the game's size too (at
// scale 1 that is the window itself), so the comparison reads no more at
// scale 4 than at scale 1.
class Ampliacao {
public:
    // Game rows primeira..ultima, both included.
    struct Faixa {
        int primeira;
        int ultima;
        bool vazia() const { return ultima < primeira; }
    };

    // janela is escala times the game's size, 32-bit, and made of whole blocks
    // (as a cleared window is); from now on only this object writes it.
    Ampliacao(BITMAP* janela, int escala);
    ~Ampliacao();
    Ampliacao(const Ampliacao&) = delete;
    Ampliacao& operator=(const Ampliacao&) = delete;

    // Writes figura (32-bit, as every picture of the game is), its top-left
    // corner at (x, y) in game pixels, into the window; with comMascara the
    // mask colour leaves the window as it was. Returns the game rows that
    // changed, empty when none did.
    Faixa levar(BITMAP* figura, int x, int y, bool comMascara);
    // Copies what the window shows, at the game's size, into quadro (as big as the game).
    void copiarMostrado(BITMAP* quadro) const;
    // What the window shows, at the game's size.
    BITMAP* quadroMostrado() const { return mostrado; }

private:
    BITMAP* janela;
    int escala;
    BITMAP* mostrado;
};

#endif
