#ifndef BRELUMO_PINTURASUAVE_H
#define BRELUMO_PINTURASUAVE_H

#include <allegro.h>

#include "Cena.h"

class Saida;

// The stage's pictures at the display's rate: a callback of the library's
// timer, beside the ticks and never at the same time as one, composes every
// refresh a picture placed between the last two snapshots by the time since
// the tick, and one more at once when a tick sets a rider going. It draws only while the window shows the running stage: a pause,
// a result screen or any other screen shown since the last tick stops it, and
// it takes itself away once the ticks stop coming, so an idle screen costs
// nothing more.
class PinturaSuave {
public:
    // Makes the smooth pictures possible at this many pictures a second (the
    // program's start does, once the window is open). Until then, and while
    // [video] smooth is no, the 60 ms tick draws its own picture as it always has.
    static void ligar(double hz);
    // Back to one picture a tick, whatever the settings say (a test's end).
    static void desligar();
    static bool ligada();
    // Each 60 ms tick of a running stage: the pictures go on (or start) for this world.
    static void acordar(Saida* mundo);
    // The world is about to go, or the window to show something else: no
    // picture from now on, and none in progress once this returns (from a
    // timer callback too: the callbacks never run at once).
    static void parar();

    // The smooth picture the window shows now, copied into alvo (a pause
    // freezes it); false when the window shows something else.
    static bool copiarOQueAJanelaMostra(BITMAP* alvo);

    // The timer's callback.
    static void pintar();

    // Pictures drawn, and pictures the schedule missed, since the start.
    static unsigned long pintadas();
    static unsigned long puladas();

private:
    // The picture of this instant (microseconds on the steady clock, never
    // before the last one shown), unless the window shows something else.
    static void mostrarNoInstante(Saida& saida, const Cena::Vista& vista, long long agoraMs, long long instanteUs);
};

#endif
