#include "Ampliacao.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Recurso.h"

namespace {

using Pixel = std::uint32_t;

const Pixel* linhaDe(BITMAP* figura, int y) { return reinterpret_cast<const Pixel*>(figura->line[y]); }

Pixel* linhaParaEscrever(BITMAP* figura, int y) { return reinterpret_cast<Pixel*>(figura->line[y]); }

// One row of a picture against the same row of what the window shows, both
// at the game's size, and the window row where its blocks begin.
struct Linha {
    const Pixel* origem;
    Pixel* mostrado;
    Pixel* janela;
    int largura;
};

// The game columns of one row that changed; empty when none did.
struct Colunas {
    int primeira;
    int ultima;
    bool vazia() const { return ultima < primeira; }
};

// Whether the pixel at x leaves the window as it is: equal to what is shown,
// or the mask colour of a sprite.
bool ficaComoEsta(const Linha& linha, int x, bool comMascara, Pixel mascara)
{
    const Pixel cor = linha.origem[x];
    return cor == linha.mostrado[x] || (comMascara && cor == mascara);
}

// From the first pixel that changes to the last; empty when none does. Most
// frames of a match change only where the riders and the animal are, and a
// large window is then written only there.
Colunas colunasQueMudam(const Linha& linha, bool comMascara, Pixel mascara)
{
    int primeira = 0;
    while (primeira < linha.largura && ficaComoEsta(linha, primeira, comMascara, mascara)) {
        primeira++;
    }
    int ultima = linha.largura - 1;
    while (ultima > primeira && ficaComoEsta(linha, ultima, comMascara, mascara)) {
        ultima--;
    }
    return Colunas{primeira, primeira < linha.largura ? ultima : -1};
}

// Changed pixels closer than this go to the window as one stretch: a few
// that stayed cost less to write again than a stretch of their own.
constexpr int MENOR_INTERVALO = 16;

// The stretches of a row's changed columns, each handed to escrever. A track
// gliding a pixel changes only where its colours do: a wide window is written
// there, and not over the flat sky and ground between (a fifth of the pixels
// from one smooth picture of a stage to the next).
template <typename Escrever>
void paraCadaTrecho(const Linha& linha, Colunas colunas, int k, bool comMascara, Pixel mascara, Escrever escrever)
{
    if (k < 3) {
        // Up to twice the game's size a row is written faster whole than looked at pixel by pixel.
        escrever(colunas);
        return;
    }
    int x = colunas.primeira;
    while (x <= colunas.ultima) {
        int fim = x;
        for (int c = x + 1, iguais = 0; c <= colunas.ultima && iguais < MENOR_INTERVALO; c++) {
            if (ficaComoEsta(linha, c, comMascara, mascara)) {
                iguais++;
            } else {
                fim = c;
                iguais = 0;
            }
        }
        escrever(Colunas{x, fim});
        x = fim + 1;
        while (x <= colunas.ultima && ficaComoEsta(linha, x, comMascara, mascara)) {
            x++;
        }
    }
}

// Each pixel k times along a row. The common scales get a loop the compiler
// turns into wide stores, eight pixels at a time, which a match frame at 60 ms
// a tick is worth (about twice as fast as pixel by pixel).
template <int K>
void ampliarTrecho(const Pixel* origem, int pixels, Pixel* destino)
{
    constexpr int DE_UMA_VEZ = 8;
    int x = 0;
    for (; x + DE_UMA_VEZ <= pixels; x += DE_UMA_VEZ) {
        Pixel blocos[DE_UMA_VEZ * K];
        for (int i = 0; i < DE_UMA_VEZ; i++) {
            for (int r = 0; r < K; r++) {
                blocos[i * K + r] = origem[x + i];
            }
        }
        std::memcpy(destino + x * K, blocos, sizeof blocos);
    }
    for (; x < pixels; x++) {
        std::fill(destino + x * K, destino + (x + 1) * K, origem[x]);
    }
}

void ampliarTrecho(const Pixel* origem, int pixels, Pixel* destino, int k)
{
    switch (k) {
    case 2:
        ampliarTrecho<2>(origem, pixels, destino);
        return;
    case 3:
        ampliarTrecho<3>(origem, pixels, destino);
        return;
    case 4:
        ampliarTrecho<4>(origem, pixels, destino);
        return;
    default:
        for (int x = 0; x < pixels; x++) {
            std::fill(destino + x * k, destino + (x + 1) * k, origem[x]);
        }
    }
}

// Writes the changed columns into what is shown and, a block wide, into the
// window's row; at scale 1 the two are one. A sprite's mask colour is skipped.
void levarColunas(const Linha& linha, Colunas colunas, int k, bool comMascara, Pixel mascara)
{
    const int pixels = colunas.ultima - colunas.primeira + 1;
    const Pixel* origem = linha.origem + colunas.primeira;
    Pixel* mostrado = linha.mostrado + colunas.primeira;
    Pixel* blocos = linha.janela + colunas.primeira * k;
    if (!comMascara) {
        std::memcpy(mostrado, origem, static_cast<std::size_t>(pixels) * sizeof(Pixel));
        if (k > 1) {
            ampliarTrecho(origem, pixels, blocos, k);
        }
        return;
    }
    for (int x = 0; x < pixels; x++) {
        if (origem[x] != mascara) {
            mostrado[x] = origem[x];
            std::fill(blocos + x * k, blocos + (x + 1) * k, origem[x]);
        }
    }
}

// At scale 4 (a 4K desktop's) a pixel's block row is one wide store: the
// four rows of the blocks are written straight, none read back. False where
// the processor has no such store, and the rows go the general way.
bool levarEmQuatro(const Linha& linha, Colunas colunas, BITMAP* janela, int linhaDaJanela)
{
#if defined(__SSE2__)
    const int pixels = colunas.ultima - colunas.primeira + 1;
    const Pixel* origem = linha.origem + colunas.primeira;
    std::memcpy(linha.mostrado + colunas.primeira, origem, static_cast<std::size_t>(pixels) * sizeof(Pixel));
    const std::ptrdiff_t inicio = (linha.janela - linhaDe(janela, linhaDaJanela)) + colunas.primeira * 4;
    Pixel* linhas[4];
    for (int r = 0; r < 4; r++) {
        linhas[r] = linhaParaEscrever(janela, linhaDaJanela + r) + inicio;
    }
    for (int x = 0; x < pixels; x++) {
        const __m128i bloco = _mm_set1_epi32(static_cast<int>(origem[x]));
        for (Pixel* l : linhas) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(l + 4 * x), bloco);
        }
    }
    return true;
#else
    (void)linha;
    (void)colunas;
    (void)janela;
    (void)linhaDaJanela;
    return false;
#endif
}

// The other rows of the blocks repeat the first, over the columns that changed.
void repetirLinha(BITMAP* janela, int linha, int k, int primeiroPixel, int pixels)
{
    const Pixel* primeira = linhaDe(janela, linha) + primeiroPixel;
    for (int r = 1; r < k; r++) {
        std::memcpy(linhaParaEscrever(janela, linha + r) + primeiroPixel, primeira,
                    static_cast<std::size_t>(pixels) * sizeof(Pixel));
    }
}

}  // namespace

Ampliacao::Ampliacao(BITMAP* janelaDoJogo, int escalaDaJanela)
    : janela(janelaDoJogo), escala(escalaDaJanela), mostrado(janelaDoJogo)
{
    if (escala == 1) {
        return;
    }
    mostrado = Recurso::criarQuadro(janela->w / escala, janela->h / escala);
    for (int y = 0; y < mostrado->h; y++) {
        const Pixel* blocos = linhaDe(janela, y * escala);
        Pixel* linha = linhaParaEscrever(mostrado, y);
        for (int x = 0; x < mostrado->w; x++) {
            linha[x] = blocos[x * escala];
        }
    }
}

Ampliacao::~Ampliacao()
{
    if (mostrado != janela) {
        Recurso::liberarFigura(mostrado);
    }
}

Ampliacao::Faixa Ampliacao::levar(BITMAP* figura, int x, int y, bool comMascara)
{
    const int k = escala;
    // What of the picture falls inside the window, in game pixels.
    const int esquerda = std::max(0, -x);
    const int topo = std::max(0, -y);
    const int largura = std::min(figura->w, mostrado->w - x) - esquerda;
    const int altura = std::min(figura->h, mostrado->h - y) - topo;
    Faixa mudou{0, -1};
    if (largura <= 0 || altura <= 0) {
        return mudou;
    }
    const auto mascara = static_cast<Pixel>(bitmap_mask_color(figura));
    const std::size_t bytes = static_cast<std::size_t>(largura) * sizeof(Pixel);
    for (int linha = topo; linha < topo + altura; linha++) {
        const int naTela = y + linha;
        Linha atual{linhaDe(figura, linha) + esquerda, linhaParaEscrever(mostrado, naTela) + x + esquerda,
                    linhaParaEscrever(janela, naTela * k) + (x + esquerda) * k, largura};
        // Most rows of most frames are as shown: one plain comparison passes them.
        if (std::memcmp(atual.origem, atual.mostrado, bytes) == 0) {
            continue;
        }
        Colunas colunas = colunasQueMudam(atual, comMascara, mascara);
        if (colunas.vazia()) {
            continue;
        }
        paraCadaTrecho(atual, colunas, k, comMascara, mascara, [&](Colunas trecho) {
            if (k == 4 && !comMascara && levarEmQuatro(atual, trecho, janela, naTela * k)) {
                return;
            }
            levarColunas(atual, trecho, k, comMascara, mascara);
            repetirLinha(janela, naTela * k, k, (x + esquerda + trecho.primeira) * k,
                         (trecho.ultima - trecho.primeira + 1) * k);
        });
        if (mudou.vazia()) {
            mudou.primeira = naTela;
        }
        mudou.ultima = naTela;
    }
    return mudou;
}

void Ampliacao::copiarMostrado(BITMAP* quadro) const
{
    const std::size_t bytes = static_cast<std::size_t>(std::min(quadro->w, mostrado->w)) * sizeof(Pixel);
    for (int y = 0; y < std::min(quadro->h, mostrado->h); y++) {
        std::memcpy(linhaParaEscrever(quadro, y), linhaDe(mostrado, y), bytes);
    }
}
