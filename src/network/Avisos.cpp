/*
 * Decides whether an event earns a line, freeing expired pairs first; the count of unwritten
 * events is shared by all pairs.
 */
#include "Avisos.h"

Avisos::Linha Avisos::aconteceu(std::uint32_t endereco, int motivo, long agoraMs)
{
    for (auto i = escritas.begin(); i != escritas.end();) {
        i = agoraMs - i->second.desde >= MINUTO_MS ? escritas.erase(i) : std::next(i);
    }
    const auto par = std::make_pair(endereco, motivo);
    const auto achado = escritas.find(par);
    // A new pair needs a free place; a known one needs lines left in its minute.
    if (achado == escritas.end() ? escritas.size() >= PARES : achado->second.quantas >= porMinuto) {
        caladas++;
        return Linha{false, 0};
    }
    if (achado == escritas.end()) {
        escritas.emplace(par, Escritas{agoraMs, 1});
    } else {
        achado->second.quantas++;
    }
    const Linha linha{true, caladas};
    caladas = 0;
    return linha;
}
