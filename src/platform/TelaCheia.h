#ifndef BRELUMO_TELACHEIA_H
#define BRELUMO_TELACHEIA_H

// Fullscreen as desktops expect it: a window as big as the screen, put into
// the window manager's fullscreen state, the picture enlarged by the largest
// whole number that fits and centred on black. The screen's video mode is
// never changed. F11 or Alt+Enter switch at any moment; the switch itself
// waits for the next picture (or the next wait of the main thread), where
// nothing else draws, so the game never draws into a window being replaced.
class TelaCheia {
public:
    // How the game starts: --fullscreen, --window or the settings file.
    static void pedir(bool cheia);
    // Watches F11 and Alt+Enter; after install_keyboard and after whoever else
    // listens to the keyboard, which still hears every other key.
    static void vigiarTeclas();
    // The other state from the one asked for last; safe from any thread.
    static void alternar();
    // The state asked for last.
    static bool cheiaPedida();
    // The window's scale, which leaving fullscreen gives back.
    static int escalaDaJanelaGuardada();
    // Switches if a switch is waiting. Called before every picture and at
    // every wait of the main thread; a second thread calling meanwhile
    // returns at once.
    static void atender();
    // The line --keys gives the switch, whose keys no settings file changes.
    static void imprimirTeclas();
    // The scale of the fullscreen picture on a screen of this size: the
    // largest whole number whose picture the screen holds, at least 1.
    static int escalaNaTela(int larguraDaTela, int alturaDaTela);
};

#endif
