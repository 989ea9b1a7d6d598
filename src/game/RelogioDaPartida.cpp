/*
 * Times a match from the instant comecar stores, which segundos subtracts, so comecar has to run
 * first.
 */
#include "RelogioDaPartida.h"

#include <chrono>
#include <ctime>

namespace {

long long msDoSistema()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

long long (*relogio)() = msDoSistema;
long long comeco = 0;

}  // namespace

int RelogioDaPartida::comecar()
{
    comeco = relogio();
    return static_cast<int>(std::time(nullptr));
}

// Division drops the fraction: 2999 ms counts as 2 seconds.
int RelogioDaPartida::segundos() { return static_cast<int>((relogio() - comeco) / 1000); }

void RelogioDaPartida::usarRelogio(long long (*novo)()) { relogio = novo != nullptr ? novo : msDoSistema; }
