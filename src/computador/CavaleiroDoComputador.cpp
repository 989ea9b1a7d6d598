#include "CavaleiroDoComputador.h"

CavaleiroDoComputador::CavaleiroDoComputador(Cavaleiro cavaleiro) : cavaleiro_(cavaleiro), seguradas_(0) {}

bool CavaleiroDoComputador::segurando(Acao acao) const
{
    Cavaleiro dono;
    // Only its own rider's actions: it never pauses, confirms or rides the other one.
    return FonteDeAcoes::cavaleiroDe(acao, dono) && dono == cavaleiro_ && (seguradas_ & bitDe(acao)) != 0;
}

void CavaleiroDoComputador::pintar(const Retrato& retrato)
{
    seguradas_ = cavaleiro_ == Cavaleiro::Vaqueiro ? Decisao::vaqueiro(retrato) : Decisao::vaqueira(retrato);
}

void CavaleiroDoComputador::soltar() { seguradas_ = 0; }

Seguradas CavaleiroDoComputador::seguradas() const { return seguradas_; }
