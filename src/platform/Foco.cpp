#include "Foco.h"

#include <allegro.h>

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
std::atomic<bool> trocando{false};
long long agoraEmMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The library calls it on its X thread when the window loses the focus: it only notes the time.
void aoPerderOFoco() { Foco::aoMudarFoco(false); }

}  // namespace

void Foco::vigiar()
{
    // A window in the background goes on running; the library tells of the
    // switch to it. Setting a mode drops the callbacks, so this comes after.
    set_display_switch_mode(SWITCH_BACKGROUND);
    set_display_switch_callback(SWITCH_OUT, aoPerderOFoco);
}

void Foco::pausarAoPerder(bool pausarAgora) { pausar = pausarAgora; }

void Foco::trocarJanela(bool comecando)
{
    trocando = comecando;
    ignorarAte = agoraEmMs() + SEM_PAUSA_NA_TROCA.count();
}

void Foco::aoMudarFoco(bool comFoco)
{
    const long long agora = agoraEmMs();
    if (!comFoco && pausar && !trocando && agora >= ignorarAte) {
        perdaEm = agora;
    }
}

bool Foco::tirarAvisoDePerda()
{
    const long long perda = perdaEm.exchange(0);
    return perda != 0 && agoraEmMs() - perda <= VALIDADE_DA_PERDA.count();
}
