/*
 * Stands in for the keys while a replay plays: the recorded places are held in two atomics, and a
 * question about an action is answered from the table row each one picks. assumir comes before the
 * riders can read it, and devolver must come before the object is destroyed, since Teclas was
 * given its address.
 */
#include "FonteDaGravacao.h"

#include <algorithm>
#include <vector>

#include "CodigosGravados.h"
#include "Computador.h"
#include "Teclas.h"

namespace {

using A = Acao;

// For each command of the tables, the actions a rider's reader turns into it:
// row by row the same places as CodigosGravados.
const std::vector<Acao> DO_VAQUEIRO[CodigosGravados::CODIGOS_DO_VAQUEIRO] = {
    {},
    {A::VaqueiroCima},
    {A::VaqueiroBaixo},
    {A::VaqueiroEsquerda},
    {A::VaqueiroDireita},
    {A::VaqueiroDerrubar},
    {A::VaqueiroCima, A::VaqueiroEsquerda},
    {A::VaqueiroCima, A::VaqueiroDireita},
    {A::VaqueiroBaixo, A::VaqueiroEsquerda},
    {A::VaqueiroBaixo, A::VaqueiroDireita},
    {A::VaqueiroCima, A::VaqueiroDireita, A::VaqueiroDerrubar},
    {A::VaqueiroBaixo, A::VaqueiroDireita, A::VaqueiroDerrubar},
};
// Place 10 holds up, right and score together, the three parts of VAQUEIRA_CIMA_DIREITA_PONTUAR; a
// changed order in CodigosGravados would need the same change here.
const std::vector<Acao> DA_VAQUEIRA[CodigosGravados::CODIGOS_DA_VAQUEIRA] = {
    {},
    {A::VaqueiraCima},
    {A::VaqueiraBaixo},
    {A::VaqueiraEsquerda},
    {A::VaqueiraDireita},
    {A::VaqueiraPontuar},
    {A::VaqueiraCima, A::VaqueiraEsquerda},
    {A::VaqueiraCima, A::VaqueiraDireita},
    {A::VaqueiraBaixo, A::VaqueiraEsquerda},
    {A::VaqueiraBaixo, A::VaqueiraDireita},
    {A::VaqueiraCima, A::VaqueiraDireita, A::VaqueiraPontuar},
    {A::VaqueiraBaixo, A::VaqueiraDireita, A::VaqueiraPontuar},
};

bool entre(const std::vector<Acao>& acoes, Acao acao) { return std::find(acoes.begin(), acoes.end(), acao) != acoes.end(); }

}  // namespace

void FonteDaGravacao::segurar(std::uint8_t vaqueiro, std::uint8_t vaqueira)
{
    // Clamped so that the index stays inside the table: 200 becomes 11, the last row.
    vaqueiro_ = std::min<std::uint8_t>(vaqueiro, CodigosGravados::CODIGOS_DO_VAQUEIRO - 1);
    vaqueira_ = std::min<std::uint8_t>(vaqueira, CodigosGravados::CODIGOS_DA_VAQUEIRA - 1);
}

bool FonteDaGravacao::segurando(Acao acao) const
{
    // The tables share no action, so one rider's command never answers for the other.
    return entre(DO_VAQUEIRO[vaqueiro_], acao) || entre(DA_VAQUEIRA[vaqueira_], acao);
}

void FonteDaGravacao::assumir()
{
    // The computer lets go of both first, so it never takes one back.
    Computador::assumir(false, false);
    Teclas::entregarAoComputador(Cavaleiro::Vaqueiro, this);
    Teclas::entregarAoComputador(Cavaleiro::Vaqueira, this);
}

void FonteDaGravacao::devolver()
{
    Teclas::entregarAoComputador(Cavaleiro::Vaqueiro, nullptr);
    Teclas::entregarAoComputador(Cavaleiro::Vaqueira, nullptr);
}
