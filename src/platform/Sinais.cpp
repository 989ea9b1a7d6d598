#include "Sinais.h"

#include <signal.h>

#include <atomic>

namespace {

constexpr int SINAIS_DE_ENCERRAR[] = {SIGTERM, SIGINT};

// Lock-free, so a handler may write it.
std::atomic<bool> pedido{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only write a lock-free flag");

void aoReceber(int) { pedido = true; }

sigset_t conjunto()
{
    sigset_t sinais;
    sigemptyset(&sinais);
    for (int sinal : SINAIS_DE_ENCERRAR) {
        sigaddset(&sinais, sinal);
    }
    return sinais;
}

}  // namespace

void Sinais::segurar()
{
    sigset_t sinais = conjunto();
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
}

void Sinais::atender()
{
    struct sigaction acao = {};
    acao.sa_handler = aoReceber;
    sigemptyset(&acao.sa_mask);
    // A wait cut short by the signal goes on; the flag is looked at after it.
    acao.sa_flags = SA_RESTART;
    for (int sinal : SINAIS_DE_ENCERRAR) {
        sigaction(sinal, &acao, nullptr);
    }
    // A standard output whose reader is gone (a pipe into a program that
    // ended, a launcher that closed it) makes writes fail instead of ending
    // the game: what it prints is a courtesy, the match is not.
    signal(SIGPIPE, SIG_IGN);
    sigset_t sinais = conjunto();
    pthread_sigmask(SIG_UNBLOCK, &sinais, nullptr);
}

bool Sinais::pediramParaEncerrar()
{
    if (pedido) {
        return true;
    }
    // One sent but not yet taken (the main thread not scheduled yet) has asked already.
    sigset_t pendentes;
    if (sigpending(&pendentes) != 0) {
        return false;
    }
    for (int sinal : SINAIS_DE_ENCERRAR) {
        if (sigismember(&pendentes, sinal) == 1) {
            return true;
        }
    }
    return false;
}
