#include "Compasso.h"

#include <cmath>

namespace {

constexpr double MICROSSEGUNDOS = 1e6;
// Below this a rate is no display's (a broken report): the default stands.
constexpr double HZ_MINIMO = 20.0;

}  // namespace

Compasso::Compasso(double hz)
    : periodoUs_(std::llround(MICROSSEGUNDOS / (hz >= HZ_MINIMO ? hz : HZ_PADRAO))),
      comecado_(false),
      inicioUs_(0),
      ultimo_(0),
      pulados_(0)
{
}

bool Compasso::proximo(long long agoraUs, long long& instanteUs)
{
    if (!comecado_) {
        comecado_ = true;
        inicioUs_ = agoraUs;
        ultimo_ = 0;
        instanteUs = agoraUs;
        return true;
    }
    // The nearest due time: a wake-up early or late by less than half a
    // period still stands for its own picture.
    const long long n = static_cast<long long>(
        std::llround(static_cast<double>(agoraUs - inicioUs_) / static_cast<double>(periodoUs_)));
    if (n <= ultimo_) {
        return false;
    }
    pulados_ += static_cast<unsigned long>(n - ultimo_ - 1);
    ultimo_ = n;
    instanteUs = inicioUs_ + n * periodoUs_;
    return true;
}

void Compasso::recomecar() { comecado_ = false; }
