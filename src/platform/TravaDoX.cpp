#include "TravaDoX.h"

#include <allegro.h>
// After allegro.h, which they need: the library's X state and its lock.
#include <allegro/platform/aintunix.h>
#include <xalleg.h>

// The lock itself lives as long as the library: made by allegro_init, gone
// only at its end, so reading which it is needs no lock.
TravaDoX::TravaDoX() : mutex_(_xwin.mutex)
{
    if (mutex_ != nullptr) {
        _unix_lock_mutex(mutex_);
    }
    _xwin.lock_count++;
}

TravaDoX::~TravaDoX()
{
    _xwin.lock_count--;
    if (mutex_ != nullptr) {
        _unix_unlock_mutex(mutex_);
    }
}

bool TravaDoX::haTela() const { return _xwin.display != nullptr; }

bool TravaDoX::haJanela() const { return _xwin.display != nullptr && _xwin.wm_window != None; }
