#include "SemJanela.h"

#include <allegro.h>
#include <allegro/platform/aintunix.h>

#include <cerrno>
#include <cstdlib>

namespace {

constexpr int LARGURA = 640;
constexpr int ALTURA = 480;
constexpr int PROFUNDIDADE = 32;

// A timer that never runs what is installed on it: the game's ticks install
// their callbacks as they always do, and the caller alone steps the match.
int iniciarParado() { return 0; }
void encerrarParado() {}
int instalarParado(void (*)(), long) { return 0; }
void removerParado(void (*)()) {}
int instalarComParametroParado(void (*)(void*), void*, long) { return 0; }
void removerComParametroParado(void (*)(void*), void*) {}

TIMER_DRIVER relogioParado = {
    AL_ID('P', 'A', 'R', 'A'), "", "", "Stopped", iniciarParado, encerrarParado, instalarParado,
    removerParado, instalarComParametroParado, removerComParametroParado, nullptr, nullptr, nullptr,
};

_DRIVER_INFO relogios[] = {
    {AL_ID('P', 'A', 'R', 'A'), &relogioParado, TRUE},
    {0, nullptr, 0},
};

_DRIVER_INFO* listaDeRelogios() { return relogios; }

}  // namespace

bool SemJanela::iniciar()
{
    // The headless system has no locks of its own, and the timer asks for one.
    system_none.create_mutex = _unix_create_mutex;
    system_none.destroy_mutex = _unix_destroy_mutex;
    system_none.lock_mutex = _unix_lock_mutex;
    system_none.unlock_mutex = _unix_unlock_mutex;
    system_none.timer_drivers = listaDeRelogios;
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0 || install_timer() != 0) {
        return false;
    }
    set_color_depth(PROFUNDIDADE);
    screen = create_bitmap(LARGURA, ALTURA);
    return screen != nullptr;
}
