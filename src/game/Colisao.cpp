#include "Colisao.h"

namespace {

struct LimiteDaPista {
    int Personagem::*campo;
    int minimo;
    int maximo;
};

// Each axis is corrected on its own, x first.
const LimiteDaPista LIMITES_DA_PISTA[] = {
    {&Personagem::posX, PISTA_X_MIN, PISTA_X_MAX},
    {&Personagem::posY, PISTA_Y_MIN, PISTA_Y_MAX},
};

}  // namespace

Colisao::Colisao() = default;

Colisao::~Colisao() = default;

int Colisao::colidiu(Personagem* p1, Personagem* p2) const
{
    bool ladoALado = colidiuIntervalo(p1->getCentroX(), p2->getCentroX());
    // Only the exact gap blocks the way up: two riders who stepped towards
    // each other in the same tick (a gap of 5) may still step up.
    if (p1->getY() - DISTANCIA_VERTICAL == p2->getY() && ladoALado) {
        return COLIDIU_EM_CIMA;
    }
    // No lower limit: anything above, except the exact gap, blocks the way down.
    if (p1->getY() + DISTANCIA_VERTICAL >= p2->getY() && ladoALado) {
        return COLIDIU_EMBAIXO;
    }
    return NAO_COLIDIU;
}

bool Colisao::seManteveNaTelaOuPista(Personagem* p) const
{
    bool dentro = true;
    for (const LimiteDaPista& limite : LIMITES_DA_PISTA) {
        int& valor = p->*limite.campo;
        if (valor < limite.minimo) {
            valor = limite.minimo;
            dentro = false;
        } else if (valor > limite.maximo) {
            valor = limite.maximo;
            dentro = false;
        }
    }
    return dentro;
}

bool Colisao::colidiuIntervalo(int centroA, int centroB) const
{
    int diferenca = centroA - centroB;
    return diferenca >= -ALCANCE_LATERAL && diferenca <= ALCANCE_LATERAL;
}
