#ifndef BRELUMO_DEMONSTRACAO_H
#define BRELUMO_DEMONSTRACAO_H

// The menu's demo, as arcade cabinets have it: after a while with nothing
// pressed or held, a match of the computer alone, with a line at the foot of the
// picture. Any key or pad button ends it at once and gives back the menu as it
// was; so does the end of its first stage. It keeps no score and writes nothing.
class Demonstracao {
public:
    static constexpr long long ESPERA_MS = 30000;
    static constexpr const char* LETREIRO = "DEMO - PRESS ANY KEY";

    // The menu's wait begins: nothing pressed since now.
    Demonstracao();
    // Called by every pass of the menu's loop: plays the demo once the menu
    // has been left alone long enough (a held key is no menu left alone) (never while a remote player is
    // seated), and returns once the menu is back. True when it played.
    bool vigiar();

    // True while a demo match runs: the logic tick then hears no command.
    static bool emCurso();
    // The board's champion, played in place of the computer when there is a
    // replay of the best row (wired where the program starts): plays the
    // demo, ending as the computer's does, or returns false at once.
    static void campeaoCom(bool (*tocar)());
    // Milliseconds on a steady clock; a test puts its own in.
    static void usarRelogio(long long (*relogio)());

private:
    void jogar();
    bool algoApertado();

    unsigned long pressoesVistas;
    long long desde;
};

#endif
