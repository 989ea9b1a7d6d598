#ifndef BRELUMO_PALETA_H
#define BRELUMO_PALETA_H

#include <array>
#include <cstddef>
#include <cstdint>

// The colours of one picture, each given the byte that stands for it. The
// game's pictures hold a few dozen colours, so a picture travels as a byte a
// pixel beside its colours: a quarter of its pixels, which zstd then
// compresses about three times as fast as the pixels themselves.
class Paleta {
public:
    static constexpr int MAIOR = 256;

    // A new picture: no colour yet.
    void limpar();
    // n pixels as the bytes of their colours, colours first seen given the
    // next byte; false, with the bytes written so far meaningless, when they
    // take the table past MAIOR colours.
    bool indexar(const std::uint32_t* pixels, std::size_t n, std::uint8_t* indices);
    int tamanho() const { return quantas; }
    const std::uint32_t* cores() const { return lista.data(); }

private:
    // Open addressing a few times the size of the list, so a colour is found
    // at its first place nearly always.
    static constexpr std::uint32_t LUGARES = 4096;
    static constexpr std::int16_t VAZIO = -1;

    int indice(std::uint32_t cor);

    std::array<std::uint32_t, LUGARES> chaves{};
    std::array<std::int16_t, LUGARES> posicoes{};
    std::array<std::uint32_t, MAIOR> lista{};
    int quantas = 0;
};

#endif
