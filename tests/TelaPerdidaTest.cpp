/*
 * Checks how the program ends when its display goes away: listeners run in order, then a message
 * and status 1, unless a SIGTERM is already waiting. Each case ends the process, so it runs in a
 * child of the test program, and listeners added there don't reach the other tests.
 */
#include "TelaPerdida.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <csignal>
#include <cstdio>

namespace {

void primeiro() { std::fputs("first\n", stderr); }
void segundo() { std::fputs("second\n", stderr); }

void encerrarComSigtermAEntregar()
{
    // Held back, as on every thread but the main one: sent, not yet taken.
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGTERM);
    // Must come before raise, or the signal's default action would kill the process before
    // encerrar runs.
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
    raise(SIGTERM);
    TelaPerdida::encerrar();
}

}  // namespace

TEST(TelaPerdida, OsOuvintesNaOrdemDepoisUmaLinhaEStatus1)
{
    EXPECT_EXIT(
        {
            TelaPerdida::aoPerder(primeiro);
            TelaPerdida::aoPerder(segundo);
            TelaPerdida::encerrar();
        },
        ::testing::ExitedWithCode(1), "first\nsecond\nbrelumo: the display went away\n$");
}

TEST(TelaPerdida, UmSigtermJaEnviadoEncerraComStatus0ESemALinha)
{
    EXPECT_EXIT(encerrarComSigtermAEntregar(), ::testing::ExitedWithCode(0), "^$");
}

TEST(TelaPerdida, OuvintesAlemDoLugarSaoRecusados)
{
    EXPECT_EXIT(
        {
            for (int i = 0; i < TelaPerdida::OUVINTES; i++) {
                // Status 2 means a free place was refused, 3 that one listener too many was
                // accepted.
                if (!TelaPerdida::aoPerder(primeiro)) {
                    _exit(2);
                }
            }
            _exit(TelaPerdida::aoPerder(segundo) ? 3 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}
