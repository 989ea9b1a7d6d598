/*
 * Compares ticks and recordings field by field, and cuts a version string down to its first two
 * parts.
 */
#include "Gravacao.h"

bool Tick::operator==(const Tick& outro) const
{
    return tipo == outro.tipo && vaqueiro == outro.vaqueiro && vaqueira == outro.vaqueira &&
           controle == outro.controle && pausaForcada == outro.pausaForcada && resumo == outro.resumo;
}

bool Gravacao::operator==(const Gravacao& outra) const
{
    return versaoDoJogo == outra.versaoDoJogo && inicio == outra.inicio && vaqueiro == outra.vaqueiro &&
           vaqueira == outra.vaqueira && desfecho == outra.desfecho && pontuacao == outra.pontuacao &&
           segundos == outra.segundos && ticks == outra.ticks;
}

std::string Gravacao::versaoCurta() const
{
    const std::size_t ponto = versaoDoJogo.find('.');
    if (ponto == std::string::npos) {
        return versaoDoJogo;
    }
    // With no second dot, segundo is npos and substr takes the whole string, so "1.0" stays "1.0"
    // just as "1.0.0" becomes "1.0".
    const std::size_t segundo = versaoDoJogo.find('.', ponto + 1);
    return versaoDoJogo.substr(0, segundo);
}
