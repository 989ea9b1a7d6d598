/*
 * Turns elapsed milliseconds into a picture row: 2500 gives row 250, negative times give 0, and
 * the last row is the ceiling.
 */
#include "RolagemDosCreditos.h"

#include <algorithm>

namespace {

constexpr long MS_POR_SEGUNDO = 1000;

}  // namespace

int RolagemDosCreditos::linha(long ms)
{
    const long linhas = std::max(0L, ms) * LINHAS_POR_SEGUNDO / MS_POR_SEGUNDO;
    return static_cast<int>(std::min(linhas, static_cast<long>(ULTIMA_LINHA)));
}
