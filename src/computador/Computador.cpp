/*
 * Links two computer-held riders to Teclas: assumir hands them over or withdraws them, and pintar
 * asks Teclas which are in force before letting those choose.
 */
#include "Computador.h"

#include "CavaleiroDoComputador.h"
#include "Retrato.h"

namespace {

CavaleiroDoComputador doVaqueiro(Cavaleiro::Vaqueiro);
CavaleiroDoComputador daVaqueira(Cavaleiro::Vaqueira);

void entregar(Cavaleiro cavaleiro, CavaleiroDoComputador& quem, bool doComputador)
{
    // Cleared before the handover, so actions left from an earlier ride are not held when Teclas
    // receives the pointer.
    quem.soltar();
    Teclas::entregarAoComputador(cavaleiro, doComputador ? &quem : nullptr);
}

}  // namespace

void Computador::assumir(bool vaqueiro, bool vaqueira)
{
    entregar(Cavaleiro::Vaqueiro, doVaqueiro, vaqueiro);
    entregar(Cavaleiro::Vaqueira, daVaqueira, vaqueira);
}

void Computador::pintar(const Saida& saida)
{
    const bool vaqueiro = Teclas::doComputador(Cavaleiro::Vaqueiro);
    const bool vaqueira = Teclas::doComputador(Cavaleiro::Vaqueira);
    if (!vaqueiro && !vaqueira) {
        return;
    }
    // Both riders choose from this one snapshot, taken only when at least one needs it.
    const Retrato retrato = Retrato::olhar(saida);
    if (vaqueiro) {
        doVaqueiro.pintar(retrato);
    }
    if (vaqueira) {
        daVaqueira.pintar(retrato);
    }
}
