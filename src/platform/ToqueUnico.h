#ifndef BRELUMO_TOQUEUNICO_H
#define BRELUMO_TOQUEUNICO_H

#include <atomic>

// A key that acts once a press, however long it is held. The library's own
// word on such a key is not enough when the key's act replaces the window
// (fullscreen): the old window's focus goes, the library reports every key
// released, and the X server's repeat of the key still held reaches the new
// window as a new press. So once the key has acted it counts as held until
// the X server itself says it is up.
class ToqueUnico {
public:
    // Whether the key is down on the X server now; false when none can say.
    using Consulta = bool (*)();

    explicit ToqueUnico(Consulta estaAbaixo);

    // A press the library reports: true when it is one to act on, false when
    // the key has been down since it last acted.
    bool apertou();
    // The library reports the key up, or someone looks in passing: the key is
    // free again once the X server says it is up. Asks only while it is held.
    void conferir();
    bool segurada() const { return segurada_; }

private:
    Consulta estaAbaixo_;
    std::atomic<bool> segurada_{false};
};

#endif
