/*
 * Gathers the positions, scroll and scoring zone from Saida into one plain value.
 */
#include "Retrato.h"

#include "Boi.h"
#include "Estado.h"
#include "Saida.h"
#include "Vaqueira.h"
#include "Vaqueiro.h"

Retrato Retrato::olhar(const Saida& saida)
{
    Retrato r{};
    r.boi = {saida.boi->getX(), saida.boi->getY()};
    r.boiNoChao = !saida.boi->correndo;
    r.vaqueiro = {saida.vaqueiro->getX(), saida.vaqueiro->getY()};
    r.vaqueira = {saida.vaqueira->getX(), saida.vaqueira->getY()};
    r.pista = saida.x;
    // Fills both bounds by reference; stage 1 gives 1844 and 1967.
    Boi::zona(saida.estado->getEstado(), r.zonaDe, r.zonaAte);
    return r;
}
