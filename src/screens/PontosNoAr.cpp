/*
 * Sums points earned close together into marks spaced by an interval, each rising and fading with
 * its age until avancar drops it.
 */
#include "PontosNoAr.h"

void PontosNoAr::pontuou(int pontos, int x, int y, long agora)
{
    guardados += pontos;
    xGuardado = x;
    yGuardado = y;
    avancar(agora);
}

void PontosNoAr::avancar(long agora)
{
    // Points at 0 show at once; those at 100 and 200 wait and appear summed at the first call from
    // 250 on, where the last ones came.
    if (guardados > 0 && (!algumaJa || agora - ultima >= INTERVALO_MS)) {
        notas.push_back({xGuardado, yGuardado, guardados, agora});
        guardados = 0;
        ultima = agora;
        algumaJa = true;
    }
    while (!notas.empty() && agora - notas.front().quando >= VIDA_MS) {
        notas.pop_front();
    }
}

std::vector<PontosNoAr::Marca> PontosNoAr::marcas(long agora) const
{
    std::vector<Marca> lista;
    for (const Nota& n : notas) {
        const long idade = agora - n.quando;
        if (idade < 0 || idade >= VIDA_MS) {
            continue;
        }
        // At 350 ms of 700 a mark has risen 14 and its opacity is 255 - 127 = 128.
        const int subida = static_cast<int>(SUBIDA * idade / VIDA_MS);
        const int opacidade = static_cast<int>(255 - 255 * idade / VIDA_MS);
        lista.push_back({n.x, n.y - subida, n.pontos, opacidade});
    }
    return lista;
}

void PontosNoAr::esquecer()
{
    notas.clear();
    guardados = 0;
    algumaJa = false;
}
