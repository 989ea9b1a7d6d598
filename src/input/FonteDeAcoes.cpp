/*
 * Sorts actions by rider and gives sources a default answer of having taken no rider.
 */
#include "FonteDeAcoes.h"

FonteDeAcoes::~FonteDeAcoes() = default;

bool FonteDeAcoes::tomou(Cavaleiro) const { return false; }

bool FonteDeAcoes::cavaleiroDe(Acao acao, Cavaleiro& cavaleiro)
{
    switch (acao) {
    case Acao::VaqueiroCima:
    case Acao::VaqueiroBaixo:
    case Acao::VaqueiroEsquerda:
    case Acao::VaqueiroDireita:
    case Acao::VaqueiroDerrubar:
        cavaleiro = Cavaleiro::Vaqueiro;
        return true;
    case Acao::VaqueiraCima:
    case Acao::VaqueiraBaixo:
    case Acao::VaqueiraEsquerda:
    case Acao::VaqueiraDireita:
    case Acao::VaqueiraPontuar:
        cavaleiro = Cavaleiro::Vaqueira;
        return true;
    default:
        // `cavaleiro` keeps its old value here; a new rider action needs a case above, or it
        // counts as a control.
        return false;
    }
}
