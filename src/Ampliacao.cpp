#include "Ampliacao.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

using Pixel = std::uint32_t;

// The game columns of one row that changed; empty when none did.
struct Colunas {
    int primeira;
    int ultima;
    bool vazia() const { return ultima < primeira; }
};

// Compares the row with the first row of its blocks and writes each pixel
// that differs k times there.
Colunas levarPrimeiraLinha(const Pixel* origem, int largura, Pixel* bloco, int k, bool comMascara, Pixel mascara)
{
    Colunas mudou{0, -1};
    for (int x = 0; x < largura; x++, bloco += k) {
        const Pixel cor = origem[x];
        if (*bloco == cor || (comMascara && cor == mascara)) {
            continue;
        }
        std::fill(bloco, bloco + k, cor);
        if (mudou.vazia()) {
            mudou.primeira = x;
        }
        mudou.ultima = x;
    }
    return mudou;
}

// The other rows of the blocks repeat the first, over the columns that changed.
void repetirLinha(BITMAP* janela, int linha, int k, int primeiroPixel, int pixels)
{
    const auto* primeira = reinterpret_cast<const Pixel*>(janela->line[linha]) + primeiroPixel;
    for (int r = 1; r < k; r++) {
        std::memcpy(reinterpret_cast<Pixel*>(janela->line[linha + r]) + primeiroPixel, primeira,
                    static_cast<std::size_t>(pixels) * sizeof(Pixel));
    }
}

}  // namespace

Ampliacao::Faixa Ampliacao::levar(BITMAP* figura, int x, int y, bool comMascara, BITMAP* janela, int escala)
{
    const int k = escala;
    // What of the picture falls inside the window, in game pixels.
    const int esquerda = std::max(0, -x);
    const int topo = std::max(0, -y);
    const int largura = std::min(figura->w, janela->w / k - x) - esquerda;
    const int altura = std::min(figura->h, janela->h / k - y) - topo;
    Faixa mudou{0, -1};
    if (largura <= 0 || altura <= 0) {
        return mudou;
    }
    const auto mascara = static_cast<Pixel>(bitmap_mask_color(figura));
    for (int linha = topo; linha < topo + altura; linha++) {
        const int naJanela = (y + linha) * k;
        const auto* origem = reinterpret_cast<const Pixel*>(figura->line[linha]) + esquerda;
        auto* bloco = reinterpret_cast<Pixel*>(janela->line[naJanela]) + (x + esquerda) * k;
        Colunas colunas = levarPrimeiraLinha(origem, largura, bloco, k, comMascara, mascara);
        if (colunas.vazia()) {
            continue;
        }
        repetirLinha(janela, naJanela, k, (x + esquerda + colunas.primeira) * k,
                     (colunas.ultima - colunas.primeira + 1) * k);
        if (mudou.vazia()) {
            mudou.primeira = y + linha;
        }
        mudou.ultima = y + linha;
    }
    return mudou;
}
