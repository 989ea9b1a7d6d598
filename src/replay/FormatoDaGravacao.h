#ifndef BRELUMO_FORMATODAGRAVACAO_H
#define BRELUMO_FORMATODAGRAVACAO_H

#include <cstddef>
#include <cstdint>
#include <string>

// The replay file's fixed facts, shared by its writer and its reader: the
// whole layout is in docs/formato-das-gravacoes.md.
class FormatoDaGravacao {
public:
    static constexpr char MARCA[4] = {'B', 'R', 'R', 'P'};
    static constexpr std::uint16_t VERSAO = 1;
    static constexpr std::size_t VERSAO_DO_JOGO_MAXIMA = 32;
    // About two hours of play; a longer match is not kept.
    static constexpr std::uint32_t MAXIMO_DE_TICKS = 140000;
    // The largest tick record, and the largest file: a file larger than any
    // replay can be is refused before a byte of it is read.
    static constexpr std::size_t MAIOR_TICK = 7;
    static constexpr std::size_t TAMANHO_MAXIMO = 1024 * 1024;
    // The bytes ahead of the game's version, and the checksum at the end.
    static constexpr std::size_t INICIO = 7;
    static constexpr std::size_t SOMA = 4;

    // The checksum of the whole file before its last four bytes (zlib's CRC-32).
    static std::uint32_t soma(const std::string& bytes, std::size_t tamanho);
};

#endif
