#include "Avisos.h"

Avisos::Linha Avisos::recusou(std::uint32_t endereco, int motivo, long agoraMs)
{
    for (auto i = escritas.begin(); i != escritas.end();) {
        i = agoraMs - i->second >= MINUTO_MS ? escritas.erase(i) : std::next(i);
    }
    const auto par = std::make_pair(endereco, motivo);
    if (escritas.count(par) != 0 || escritas.size() >= PARES) {
        caladas++;
        return Linha{false, 0};
    }
    escritas.emplace(par, agoraMs);
    const Linha linha{true, caladas};
    caladas = 0;
    return linha;
}
