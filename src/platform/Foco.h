#ifndef BRELUMO_FOCO_H
#define BRELUMO_FOCO_H

// Whether the window lost the keyboard focus: a player who clicks another
// window in the middle of a stage finds it paused, as a pulled pad leaves it.
class Foco {
public:
    // Starts watching; after install_keyboard, whose X driver tells of the focus.
    static void vigiar();
    // Whether a loss of the focus shall pause a running stage ([video] pause_on_focus_loss).
    static void pausarAoPerder(bool pausar);
    // While the game replaces its window, and for a moment after, a loss is
    // the game's own doing, not the player's: it pauses nothing.
    static void trocarJanela(bool comecando);
    // Called by the logic tick of a match, paused or not: true once for a loss
    // of the focus since the last tick. A loss older than a few ticks happened
    // while no stage ran (the menu, the board) and is dropped.
    static bool tirarAvisoDePerda();
    // What the window manager told, as the library's driver passes it on;
    // public for a test to stand in for the X server.
    static void aoMudarFoco(bool comFoco);
};

#endif
