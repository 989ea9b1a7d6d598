#ifndef BRELUMO_TELADEOPCOES_H
#define BRELUMO_TELADEOPCOES_H

// The options screen, opened from the menu with O (a fixed key, like F11) or
// a pad's Back: every setting of the settings file changed in the game, and
// saved to that file on leaving when something changed. A remote player is
// never offered it, nor is the host's player while one is seated.
class TelaDeOpcoes {
public:
    // The menu begins: an O or a Back pressed before it is no press on it.
    static void novaTela();
    // Called at each wait of the menu: runs the screen when it was asked
    // for, and says so, for the menu to draw itself again.
    static bool atenderNoMenu();
    // Runs the screen on the main thread until the player leaves it.
    static void mostrar();
    // What the screen does at each wait (reads the pads, gives the processor
    // away a moment, hears the close button), and what stops the menu's
    // drawing as it opens from there; set where the program starts.
    static void usarEspera(void (*espera)(), void (*aoAbrirNoMenu)());
};

#endif
