/*
 * Gathers changed rows into one span until tirar hands it over and empties it; pixels go in
 * through linha before mudaram reports them.
 */
#include "QuadroAEnviar.h"

#include <algorithm>
#include <utility>

std::uint32_t* QuadroAEnviar::linha(int y) { return &quadro[static_cast<std::size_t>(y) * Mensagem::LARGURA]; }

void QuadroAEnviar::mudaram(int de, int ate, bool preparar)
{
    // An empty span is 480..-1, so the first change sets both ends; 10..20 then 100..110 gives
    // 10..110, the rows between included.
    primeira = std::min(primeira, de);
    ultima = std::max(ultima, ate);
    prontoEmDia = preparar;
    if (preparar) {
        Mensagem::prepararQuadro(quadro.data(), primeira, ultima, pronto);
    }
}

void QuadroAEnviar::tudo()
{
    primeira = 0;
    ultima = Mensagem::ALTURA - 1;
    prontoEmDia = false;
}

bool QuadroAEnviar::tirar(Mensagem::QuadroPronto& saida)
{
    if (ultima < primeira) {
        return false;
    }
    if (!prontoEmDia) {
        Mensagem::prepararQuadro(quadro.data(), primeira, ultima, pronto);
    }
    std::swap(saida, pronto);
    prontoEmDia = false;
    primeira = Mensagem::ALTURA;
    ultima = -1;
    return true;
}
