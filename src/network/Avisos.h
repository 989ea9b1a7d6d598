#ifndef BRELUMO_AVISOS_H
#define BRELUMO_AVISOS_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

// What the host writes about the strangers it refuses: at most one line a
// minute for each address and reason, and lines for at most PARES of those
// pairs at a time, so a flood from one address or a crowd of addresses
// writes a few lines, never one a refusal. Each line written tells how many
// refusals went unwritten since the line before it.
// Times are in milliseconds of any steady clock.
class Avisos {
public:
    static constexpr long MINUTO_MS = 60000;
    static constexpr std::size_t PARES = 8;

    struct Linha {
        bool escrever;
        long caladas;  // refusals not written since the last line, when escrever
    };

    Linha recusou(std::uint32_t endereco, int motivo, long agoraMs);

private:
    // When each pair's line was written.
    std::map<std::pair<std::uint32_t, int>, long> escritas;
    long caladas = 0;
};

#endif
