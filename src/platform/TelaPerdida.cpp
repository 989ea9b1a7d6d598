#include "TelaPerdida.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "Sinais.h"

namespace {

constexpr char LINHA[] = "brelumo: the display went away\n";
constexpr int STATUS_SEM_TELA = 1;

std::atomic<TelaPerdida::Ouvinte> ouvintes[TelaPerdida::OUVINTES] = {};
static_assert(std::atomic<TelaPerdida::Ouvinte>::is_always_lock_free, "a listener is taken without a lock");

std::atomic<bool> encerrando{false};

// Xlib calls this, on the thread that found the connection broken, with the
// display's lock held: nothing here may go back to Xlib.
int aoQuebrarAConexao(Display*) { TelaPerdida::encerrar(); }

}  // namespace

void TelaPerdida::vigiar() { XSetIOErrorHandler(aoQuebrarAConexao); }

bool TelaPerdida::aoPerder(Ouvinte ouvinte)
{
    for (std::atomic<Ouvinte>& lugar : ouvintes) {
        Ouvinte vazio = nullptr;
        if (lugar.compare_exchange_strong(vazio, ouvinte)) {
            return true;
        }
    }
    return false;
}

void TelaPerdida::encerrar()
{
    // Every thread that touches the dead display comes here; the first ends
    // the process, the others wait for it where they are.
    if (encerrando.exchange(true)) {
        for (;;) {
            pause();
        }
    }
    for (std::atomic<Ouvinte>& lugar : ouvintes) {
        if (Ouvinte ouvinte = lugar.load()) {
            ouvinte();
        }
    }
    std::fflush(stdout);
    // A logout sends its signal as the display goes: the game ends as the
    // signal asks, whichever of the two it noticed first.
    if (Sinais::pediramParaEncerrar()) {
        _exit(0);
    }
    // Straight to the descriptor: no lock of the standard library's.
    if (write(STDERR_FILENO, LINHA, sizeof LINHA - 1) < 0) {
        // Nobody is left to tell.
    }
    // No exit handlers: the library's would shut down through the display.
    _exit(STATUS_SEM_TELA);
}
