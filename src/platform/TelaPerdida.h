#ifndef BRELUMO_TELAPERDIDA_H
#define BRELUMO_TELAPERDIDA_H

// The connection to the X server broken (a logout, a crashed server): the
// game ends at once, from whichever thread found it out. Xlib's own way is to
// call exit, whose handlers shut the library down through the dead display and
// crash, or wait for ever on a lock the finding thread holds; here the process
// ends without any of that, after what must not be cut short.
class TelaPerdida {
public:
    // Something that must still be done, or finished, before the process goes:
    // it may not touch the display nor wait on anything that does. Each runs
    // once, in the order given, on the thread that found the display gone.
    using Ouvinte = void (*)();
    static constexpr int OUVINTES = 8;

    // Takes the broken connection over from Xlib; after the display is open.
    static void vigiar();
    // Adds one to those run as the game ends; false when there is no room.
    static bool aoPerder(Ouvinte ouvinte);
    // The end itself: runs the listeners, then, with one line on standard
    // error, status 1; a SIGTERM or SIGINT already sent ends it with status 0,
    // as it would have. Another thread that comes here meanwhile waits for it.
    [[noreturn]] static void encerrar();
};

#endif
