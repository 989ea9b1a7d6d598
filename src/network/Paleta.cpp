#include "Paleta.h"

void Paleta::limpar()
{
    posicoes.fill(VAZIO);
    quantas = 0;
}

int Paleta::indice(std::uint32_t cor)
{
    // Fibonacci hashing: the top bits of the product mix every bit of the colour.
    std::uint32_t lugar = (cor * 0x9E3779B1u) >> 20;
    while (posicoes[lugar] != VAZIO && chaves[lugar] != cor) {
        lugar = (lugar + 1) & (LUGARES - 1);
    }
    if (posicoes[lugar] == VAZIO) {
        if (quantas == MAIOR) {
            return VAZIO;
        }
        chaves[lugar] = cor;
        posicoes[lugar] = static_cast<std::int16_t>(quantas);
        lista[static_cast<std::size_t>(quantas)] = cor;
        quantas++;
    }
    return posicoes[lugar];
}

bool Paleta::indexar(const std::uint32_t* pixels, std::size_t n, std::uint8_t* indices)
{
    // Most pixels are the colour of the one before them: the table is asked
    // only where the colour changes.
    std::uint32_t anterior = 0;
    int daAnterior = VAZIO;
    for (std::size_t i = 0; i < n; i++) {
        const std::uint32_t cor = pixels[i];
        if (cor != anterior || daAnterior == VAZIO) {
            daAnterior = indice(cor);
            if (daAnterior == VAZIO) {
                return false;
            }
            anterior = cor;
        }
        indices[i] = static_cast<std::uint8_t>(daAnterior);
    }
    return true;
}
