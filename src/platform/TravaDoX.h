#ifndef BRELUMO_TRAVADOX_H
#define BRELUMO_TRAVADOX_H

// Holds the library's X lock (the one its own X thread and drawing take) for
// as long as it lives, so that the game's requests on the library's display
// connection never interleave with the library's. The library's own XUNLOCK
// lowers its count of holders after letting go of the lock, where another
// thread may be raising it; this lowers it while the lock is still held.
// The lock counts its holders, so a thread that holds it already (the X
// thread, calling the game's keyboard listener) may take it again.
class TravaDoX {
public:
    TravaDoX();
    ~TravaDoX();
    TravaDoX(const TravaDoX&) = delete;
    TravaDoX& operator=(const TravaDoX&) = delete;

    // Whether the library has a display open: asked of a lock held, since a
    // switch of the window on another thread closes and opens it.
    bool haTela() const;
    // Whether it has a window on that display too.
    bool haJanela() const;

private:
    void* mutex_;
};

#endif
