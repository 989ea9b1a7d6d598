#ifndef BRELUMO_JANELA_H
#define BRELUMO_JANELA_H

#include <allegro.h>

// The game's window. Every picture is composed at 640 x 480; the window shows
// it enlarged by a whole number, each pixel an exact block, so a big desktop
// gets a big window without changing anything the game draws or times. The
// window is sent only the rows that differ from what it already shows (the X
// server shows it again by itself when it is uncovered or mapped), so a
// screen that does not move costs next to nothing.
class Janela {
public:
    static constexpr int LARGURA = 640;
    static constexpr int ALTURA = 480;
    // The scales a player may ask for.
    static constexpr int ESCALA_MINIMA = 1;
    static constexpr int ESCALA_MAXIMA = 8;

    // The largest whole number whose window fits within 90 % of a desktop of
    // this size, at most ESCALA_MAXIMA; 1 when the size is unknown (0 or less).
    static int escalaQueCabe(int larguraDaTela, int alturaDaTela);
    // The scale a player asked for, lowered to the largest whose window the
    // whole desktop holds (at least 1); unchanged when the size is unknown.
    static int escalaPermitida(int pedida, int larguraDaTela, int alturaDaTela);
    // Opens a window of this size on the desktop (set_gfx_mode); true when it opened.
    static bool abrirNoDesktop(int largura, int altura);
    // Opens the window at this scale, or else at the largest smaller one whose
    // window and enlarged frame can both be made, saying so in one line.
    // False when not even the 640 x 480 window opens. A test without a
    // desktop passes its own opener, which points screen at a memory bitmap.
    static bool abrir(int escala, bool (*abrirJanela)(int largura, int altura) = abrirNoDesktop);
    // Replaces the window by one of largura x altura, the picture at this
    // scale centred on black in it, showing what the old one showed; no
    // picture reaches either window meanwhile. When it cannot be made the
    // window of before comes back, and the result is false.
    static bool reabrir(int largura, int altura, int escala,
                        bool (*abrirJanela)(int largura, int altura) = abrirNoDesktop);
    // For a screen made elsewhere, such as a test's memory bitmap of
    // LARGURA * escala by ALTURA * escala in whole blocks (one colour will do).
    static void usarEscala(int escala);
    static int escala();

    // Shows a whole picture, every pixel copied; the window is sent the rows
    // that changed, all at once, and nothing when none did.
    static void mostrar(BITMAP* quadro);
    // Shows a whole picture as a sprite: its mask colour leaves the window as it was.
    static void mostrarComoSprite(BITMAP* quadro);
    // Shows a picture smaller than the window, every pixel copied, with its
    // top left corner at (x, y) of the game's picture; the rest stays as it was.
    static void mostrarParte(BITMAP* parte, int x, int y);
    // Writes text straight on the window over what it shows, at game coordinates.
    static void escrever(int x, int y, int cor, const char* texto);
    // Counts what has reached the window (pictures, text, a new window or
    // scale): a screen that sees the count unchanged since its own picture
    // knows the window still shows it, and need not compose it again.
    static unsigned long quadrosMostrados();
    // Leaves the window as it is, but for the whole picture sent again now
    // and then, as a still screen's showing would.
    static void manter();
    // Told of the rows of the game's picture that changed each time the
    // window is sent them (quadro at the game's size), from the thread that
    // showed them; one listener, null for none.
    using OuvinteDeLinhas = void (*)(BITMAP* quadro, int primeira, int ultima);
    static void ouvirLinhas(OuvinteDeLinhas ouvinte);
    // A small picture kept over every picture shown while it is on, its
    // top-left corner at (x, y) of the game's picture, whatever the screens
    // draw there (the mark that the sound is off). It stays the caller's; null
    // for none. Not on at first.
    static void usarMarca(BITMAP* marca, int x, int y);
    // Puts it on or takes it off at once, still screen or not. The pictures'
    // count does not change (the screen's picture is still the one shown), and
    // the listener of rows never hears of it: the mark is this computer's.
    static void mostrarMarca(bool ligada);
    // Writes text into a bitmap at escala times the font's size, each of its
    // pixels a block, with (x, y) in that bitmap's own pixels.
    static void escreverAmpliado(BITMAP* alvo, int x, int y, int escala, int cor, const char* texto);
};

#endif
