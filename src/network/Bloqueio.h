#ifndef BRELUMO_BLOQUEIO_H
#define BRELUMO_BLOQUEIO_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

// Strangers at the door: every refusal of an address counts against it, and
// an address refused TENTATIVAS times within a minute is not listened to for
// the next minute. An address is forgotten once its minute is over, and the
// table holds at most LIMITE addresses (the one refused longest ago goes
// first), so no crowd of addresses makes it grow without end.
// Times are in milliseconds of any steady clock.
class Bloqueio {
public:
    static constexpr int TENTATIVAS = 5;
    static constexpr long JANELA_MS = 60000;
    static constexpr std::size_t LIMITE = 1024;

    void errou(std::uint32_t endereco, long agoraMs);
    bool bloqueado(std::uint32_t endereco, long agoraMs);
    // The addresses remembered now.
    std::size_t tamanho() const { return enderecos.size(); }

private:
    // The last refusals' times, a ring, and the end of a silence.
    struct Historico {
        std::array<long, TENTATIVAS> erros{};
        int quantos = 0;
        long ultimo = 0;
        long ate = 0;
    };
    std::unordered_map<std::uint32_t, Historico> enderecos;
    // No address is forgotten before this: the table is swept only then.
    long proximaVarredura = 0;

    static long esquecidoEm(const Historico& h);
    void varrer(long agoraMs);
    void abrirLugar(long agoraMs);
};

#endif
