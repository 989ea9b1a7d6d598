#include "Foco.h"

#include <allegro.h>
#include <allegro/platform/aintunix.h>

#include <atomic>
#include <chrono>

namespace {

// Logic ticks come every 200 ms while a stage runs, paused or not: a loss
// the last one did not take was long before any of them.
constexpr std::chrono::milliseconds VALIDADE_DA_PERDA{600};
// The window manager tells of a replaced window's focus a little after the
// library has mapped it.
constexpr std::chrono::milliseconds SEM_PAUSA_NA_TROCA{700};

std::atomic<bool> pausar{true};
// When the focus was lost, in ms of the steady clock; 0 for no loss waiting.
std::atomic<long long> perdaEm{0};
std::atomic<long long> ignorarAte{0};
// The keyboard driver's own handler, which lets go of every key held.
void (*doTeclado)(int, int) = nullptr;

long long agoraEmMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Runs on the library's X thread: it only notes the time.
void aoMudarFocoNoX(int focado, int estado)
{
    if (doTeclado != nullptr) {
        doTeclado(focado, estado);
    }
    Foco::aoMudarFoco(focado != 0);
}

}  // namespace

void Foco::vigiar()
{
    if (_xwin_keyboard_focused == aoMudarFocoNoX) {
        return;
    }
    doTeclado = _xwin_keyboard_focused;
    _xwin_keyboard_focused = aoMudarFocoNoX;
}

void Foco::pausarAoPerder(bool pausarAgora) { pausar = pausarAgora; }

void Foco::ignorarPorUmMomento() { ignorarAte = agoraEmMs() + SEM_PAUSA_NA_TROCA.count(); }

void Foco::aoMudarFoco(bool comFoco)
{
    const long long agora = agoraEmMs();
    if (!comFoco && pausar && agora >= ignorarAte) {
        perdaEm = agora;
    }
}

bool Foco::tirarAvisoDePerda()
{
    const long long perda = perdaEm.exchange(0);
    return perda != 0 && agoraEmMs() - perda <= VALIDADE_DA_PERDA.count();
}
