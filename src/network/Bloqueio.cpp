#include "Bloqueio.h"

void Bloqueio::errou(std::uint32_t endereco, long agoraMs)
{
    Historico& h = enderecos[endereco];
    h.erros.push_back(agoraMs);
    while (!h.erros.empty() && agoraMs - h.erros.front() >= JANELA_MS) {
        h.erros.pop_front();
    }
    if (static_cast<int>(h.erros.size()) >= TENTATIVAS) {
        h.ate = agoraMs + JANELA_MS;
        h.erros.clear();
    }
}

bool Bloqueio::bloqueado(std::uint32_t endereco, long agoraMs)
{
    auto achado = enderecos.find(endereco);
    if (achado == enderecos.end()) {
        return false;
    }
    if (achado->second.ate > agoraMs) {
        return true;
    }
    // Forgotten once nothing of it counts any more, so the table cannot grow without end.
    if (achado->second.erros.empty() || agoraMs - achado->second.erros.back() >= JANELA_MS) {
        enderecos.erase(achado);
    }
    return false;
}
