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
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - comeco)
                                .count());
}
