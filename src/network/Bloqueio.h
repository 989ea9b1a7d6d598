#ifndef BRELUMO_BLOQUEIO_H
#define BRELUMO_BLOQUEIO_H

#include <cstdint>
#include <deque>
#include <map>

// Guessing the join code: an address that gives a wrong code
// TENTATIVAS times within a minute is not listened to for the next minute.
// Times are in milliseconds of any steady clock.
class Bloqueio {
public:
    static constexpr int TENTATIVAS = 5;
    static constexpr long JANELA_MS = 60000;

    void errou(std::uint32_t endereco, long agoraMs);
    bool bloqueado(std::uint32_t endereco, long agoraMs);

private:
    struct Historico {
        std::deque<long> erros;
        long ate = 0;
    };
    std::map<std::uint32_t, Historico> enderecos;
};

#endif
