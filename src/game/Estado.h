#ifndef BRELUMO_ESTADO_H
#define BRELUMO_ESTADO_H

#include <atomic>

// The few values through which the main loop, the timed callbacks and the world
// coordinate a match. The main thread and the timer thread both read and write
// them, so each one is atomic.
class Estado {
public:
    Estado();
    ~Estado();

    int getEstado();
    void setEstado(int estagio);
    bool getPausado();
    void setPausado(bool valor);
    bool getPintar();
    void setPintar(bool valor);
    // Reads pintar and clears it in one step. Set, it asks the match loop to
    // install the ticks; taken this way, each request is acted on once, so a
    // request already served never puts back a tick that removed itself since.
    bool consumirPintar();
    bool getNaoApertouEsc();
    void setNaoApertouEsc(bool valor);
    bool getVoltar();
    void setVoltar(bool valor);

    // Pausing also asks the match loop to install the ticks again (a paused
    // logic tick removes both); resuming stops it from doing so.
    void switchPause();

private:
    std::atomic<int> estagioAtual;
    std::atomic<bool> pintar;
    std::atomic<bool> pausado;
    std::atomic<bool> naoapertouEsc;
    std::atomic<bool> voltar;
};

#endif
