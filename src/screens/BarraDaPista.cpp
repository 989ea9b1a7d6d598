#include "BarraDaPista.h"

#include <algorithm>

int BarraDaPista::marca(int pista, int fimDaPista, int largura)
{
    if (fimDaPista <= 0) {
        return 0;
    }
    const int dentro = std::clamp(pista, 0, fimDaPista);
    return dentro * largura / fimDaPista;
}

BarraDaPista::Trecho BarraDaPista::zona(int zonaDe, int zonaAte, int fimDaPista, int larguraDaTela, int largura)
{
    // The zone's left edge shows at the screen's right edge once the track has
    // scrolled that far; its right edge leaves the screen's left edge later.
    const int chega = zonaDe - larguraDaTela;
    const int sai = zonaAte;
    return {marca(chega, fimDaPista, largura), marca(sai, fimDaPista, largura)};
}
