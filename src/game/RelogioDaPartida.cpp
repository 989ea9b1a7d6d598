/*
 * Times a match from the single start that comecar sets, so comecar must run before segundos means
 * anything.
 */
#include "RelogioDaPartida.h"

#include <chrono>
#include <ctime>

namespace {

std::chrono::steady_clock::time_point comeco;

}  // namespace

int RelogioDaPartida::comecar()
{
    comeco = std::chrono::steady_clock::now();
    return static_cast<int>(std::time(nullptr));
}

int RelogioDaPartida::segundos()
{
    using namespace std::chrono;
    // The cast truncates: 89.9 seconds count as 89.
    return static_cast<int>(duration_cast<seconds>(steady_clock::now() - comeco).count());
}
