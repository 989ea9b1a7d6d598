#ifndef BRELUMO_JANELAX_H
#define BRELUMO_JANELAX_H

#include <vector>

// What the game asks of the desktop beyond the library's own window calls,
// said to the X server straight through the library's display connection and
// under its lock (TravaDoX): the window manager's fullscreen state and the
// window's icon. Every call does nothing (and says so by its result) when the library
// has no X window, as in a test without a display.
class JanelaX {
public:
    // Whether a window manager that offers the fullscreen state
    // (_NET_WM_STATE_FULLSCREEN) runs on this display.
    static bool haGerenciadorComTelaCheia();
    // Whether any window manager runs (one that names itself on the root window).
    static bool haGerenciador();
    // Asks the window manager to put the window into or out of its fullscreen
    // state; false when there is no X window to ask for.
    static bool pedirTelaCheia(bool cheia);
    // Puts the window's top-left corner at the screen's, for a display with
    // no window manager to place it.
    static bool irParaOCanto();
    // Sets _NET_WM_ICON: width, height, then one ARGB pixel a value, row by row.
    static bool definirIcone(const std::vector<unsigned long>& icone);
    // Whether the key of this X keysym (XK_F11, XK_Return) is down on the X
    // server now, whatever the library has been told; false with no display.
    static bool teclaAbaixo(unsigned long keysym);
};

#endif
