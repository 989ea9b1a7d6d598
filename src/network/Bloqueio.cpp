/*
 * Keeps a short history of refusals for each address and silences one refused too often. errou
 * records a refusal and may start a silence; bloqueado only asks about it. Both sweep expired
 * entries first, and proximaVarredura lets that sweep return at once until some entry can expire.
 */
#include "Bloqueio.h"

#include <algorithm>
#include <limits>

long Bloqueio::esquecidoEm(const Historico& h) { return std::max(h.ate, h.ultimo + JANELA_MS); }

void Bloqueio::varrer(long agoraMs)
{
    if (agoraMs < proximaVarredura) {
        return;
    }
    // With no entry left this stays at the maximum, until errou lowers it again.
    proximaVarredura = std::numeric_limits<long>::max();
    for (auto i = enderecos.begin(); i != enderecos.end();) {
        const long quando = esquecidoEm(i->second);
        if (agoraMs >= quando) {
            i = enderecos.erase(i);
        } else {
            proximaVarredura = std::min(proximaVarredura, quando);
            ++i;
        }
    }
}

// The table is full of addresses still within their minute: the one refused
// longest ago goes, one not silenced before one that is.
void Bloqueio::abrirLugar(long agoraMs)
{
    auto sai = enderecos.begin();
    for (auto i = enderecos.begin(); i != enderecos.end(); ++i) {
        const bool calado = i->second.ate > agoraMs;
        const bool saiCalado = sai->second.ate > agoraMs;
        if (calado != saiCalado ? saiCalado : i->second.ultimo < sai->second.ultimo) {
            sai = i;
        }
    }
    enderecos.erase(sai);
}

void Bloqueio::errou(std::uint32_t endereco, long agoraMs)
{
    varrer(agoraMs);
    auto achado = enderecos.find(endereco);
    if (achado == enderecos.end()) {
        if (enderecos.size() >= LIMITE) {
            abrirLugar(agoraMs);
        }
        achado = enderecos.emplace(endereco, Historico{}).first;
    }
    Historico& h = achado->second;
    h.ultimo = agoraMs;
    h.erros[static_cast<std::size_t>(h.quantos % TENTATIVAS)] = agoraMs;
    h.quantos++;
    // The oldest of the last TENTATIVAS refusals is the next one the ring replaces.
    if (h.quantos >= TENTATIVAS &&
        agoraMs - h.erros[static_cast<std::size_t>(h.quantos % TENTATIVAS)] < JANELA_MS) {
        h.ate = agoraMs + JANELA_MS;
        // Counting restarts, so five new refusals overwrite the ring before it is judged again.
        h.quantos = 0;
    } else if (h.quantos >= 2 * TENTATIVAS) {
        // Keeps the count small without moving the ring: 10 becomes 5, still slot 0 and still a
        // full ring.
        h.quantos -= TENTATIVAS;
    }
    // A later refusal can push this address's end further; the sweep then merely comes early and
    // works out the time again.
    proximaVarredura = std::min(proximaVarredura, esquecidoEm(h));
}

bool Bloqueio::bloqueado(std::uint32_t endereco, long agoraMs)
{
    varrer(agoraMs);
    auto achado = enderecos.find(endereco);
    return achado != enderecos.end() && achado->second.ate > agoraMs;
}
