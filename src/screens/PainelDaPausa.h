#ifndef BRELUMO_PAINELDAPAUSA_H
#define BRELUMO_PAINELDAPAUSA_H

#include <allegro.h>

// A paused match: its last picture dimmed to three eighths of each colour
// channel, and a panel saying so and what the keys do. It draws from plain values and changes nothing in the game.
class PainelDaPausa {
public:
    struct Valores {
        const char* retomar;  // the key that resumes, as a keyboard prints it
        const char* sair;     // the key that quits the game
        const char* aviso;    // why the match paused by itself, or null
    };
    static constexpr int X0 = 150;
    static constexpr int Y0 = 170;
    static constexpr int X1 = 490;
    static constexpr int Y1 = 310;
    static constexpr int TITULO_Y = 186;

    // `quadro` is the last picture of the match; `alvo` receives it dimmed,
    // with the panel over it.
    static void desenhar(BITMAP* alvo, BITMAP* quadro, const Valores& valores);
};

#endif
