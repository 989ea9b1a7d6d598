#include "SemTela.h"

#include <allegro.h>
#include <allegro/platform/aintunix.h>

#include <cerrno>
#include <cstdlib>

namespace {

// The headless system driver has no mutexes and no timer driver of its own;
// the library's unix ones are plugged in so that timers work without a display.
_DRIVER_INFO driversDeTemporizador[] = {
    {TIMERDRV_UNIX_PTHREADS, &timerdrv_unix_pthreads, TRUE},
    {0, nullptr, 0},
};

_DRIVER_INFO* listaDeTemporizadores() { return driversDeTemporizador; }

}  // namespace

bool iniciarSemTela()
{
    system_none.create_mutex = _unix_create_mutex;
    system_none.destroy_mutex = _unix_destroy_mutex;
    system_none.lock_mutex = _unix_lock_mutex;
    system_none.unlock_mutex = _unix_unlock_mutex;
    system_none.timer_drivers = listaDeTemporizadores;
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0 || install_timer() != 0) {
        return false;
    }
    set_color_depth(32);
    screen = create_bitmap(640, 480);
    return screen != nullptr;
}

void encerrarSemTela()
{
    destroy_bitmap(screen);
    screen = nullptr;
    allegro_exit();
}
