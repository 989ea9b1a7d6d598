#ifndef BRELUMO_AVISOS_H
#define BRELUMO_AVISOS_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

// What the host writes about what comes and goes at its door: at most
// porMinuto lines a minute for each address and reason (one for a refusal,
// a few for a remote player's joining and leaving), and lines for at most
// PARES of those pairs at a time, so a flood from one address or a crowd of
// addresses writes a few lines, never one an event. Each line written tells
// how many events went unwritten since the line before it.
// Times are in milliseconds of any steady clock.
class Avisos {
public:
    static constexpr long MINUTO_MS = 60000;
    static constexpr std::size_t PARES = 8;

    explicit Avisos(int linhasPorMinuto = 1) : porMinuto(linhasPorMinuto) {}

    struct Linha {
        bool escrever;
        long caladas;  // events not written since the last line, when escrever
    };

    Linha aconteceu(std::uint32_t endereco, int motivo, long agoraMs);
    Linha recusou(std::uint32_t endereco, int motivo, long agoraMs) { return aconteceu(endereco, motivo, agoraMs); }

private:
    // When each pair's minute began, and how many of its lines were written in it.
    struct Escritas {
        long desde;
        int quantas;
    };
    int porMinuto;
    std::map<std::pair<std::uint32_t, int>, Escritas> escritas;
    long caladas = 0;
};

#endif
