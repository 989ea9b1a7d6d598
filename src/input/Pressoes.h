#ifndef BRELUMO_PRESSOES_H
#define BRELUMO_PRESSOES_H

#include "Teclas.h"

// A press is the moment a key or a pad button goes down. The control keys and
// the menu's arrows act on presses, not on what is held when a tick looks: a
// tick every 60 or 200 ms would miss a quick tap and see a long press twice.
// So presses are caught where they happen (the library's keyboard callback,
// the pads' polling, the network) and each waits, counted, until a tick takes
// it. A press belongs to the screen it was made on: a new screen drops the
// presses still waiting, and a key already down then is no press on it.
//
// Every operation may be called from any thread: the library's keyboard
// thread, the timer thread, the main thread and the network's.
class Pressoes {
public:
    // One press of the action from afar (the network), as if one of its keys went down now.
    static void apertar(Acao acao);
    // Drops the presses from afar of the action waiting now: a choice that
    // belongs to this computer's player alone is made with its own keys.
    static void descartarDeLonge(Acao acao);

    // Takes one press of the action waiting on this screen; false when none waits.
    static bool tirar(Acao acao);
    // Drops the presses of the action waiting now: they were made where they mean nothing.
    static void descartar(Acao acao);
    // A menu arrow: one press waiting, or else one repeat of an arrow held
    // since it was pressed on this screen (after 0.4 s, then every 0.15 s, as
    // a keyboard repeats). One at most per call, so never faster than the tick.
    static bool tirarSeta(Acao acao);

    // The screen changed: waiting presses are dropped and held keys do not repeat.
    static void novaTela();

    // Starts catching the keyboard's presses. Called once the keys in force
    // are read: the callback reads them on the library's keyboard thread.
    static void instalar();
    // The library's low-level keyboard callback: a key's code, with 0x80 set
    // when it goes up. A key the library reports down again while held (its
    // own repeat) is no new press.
    static void aoMudarTecla(int codigo);
    // Called on the keyboard's thread after each key goes down or up, once
    // the library reads it held or not: a loop that sleeps between looks at
    // the held keys wakes at once. Null for none.
    static void ouvirTeclas(void (*ouvinte)());
    // The actions a pad holds now, one bit per action (bit n is Acao n), read
    // every poll: an action not held at the last poll and held now is a press.
    static void manete(int manete, unsigned acoes);

    // How many times any key (mapped or not) or a pad's action went down since
    // the start: a wait that only needs to know "was anything pressed" compares two counts.
    static unsigned long quantasPressoes();

    // Forgets every press, held key and pad: a new run, or a test.
    static void reiniciar();
    // Milliseconds on a steady clock; a test puts its own in.
    static void usarRelogio(long long (*relogio)());
};

#endif
