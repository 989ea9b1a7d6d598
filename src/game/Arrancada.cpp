#include "Arrancada.h"

namespace {

int sinal(int v) { return (v > 0) - (v < 0); }

}  // namespace

Arrancada::Passo Arrancada::passoEntre(const FiguraNoInstantaneo& de, const FiguraNoInstantaneo& para)
{
    // Only the way counts: a step cut short at the track's edge is the same ride.
    return Passo{sinal(para.x - de.x), sinal(para.y - de.y)};
}

bool Arrancada::mudou(Passo& antes, Passo agora)
{
    const bool partiu = !(agora == Passo{}) && !(agora == antes);
    antes = agora;
    return partiu;
}

bool Arrancada::houve(const Instantaneo& anterior, const Instantaneo& ultimo)
{
    if (anterior.numero == 0 || anterior.estagio != ultimo.estagio) {
        // A new stage puts everyone in place: no ride goes on across it.
        esquecer();
        return false;
    }
    // Both are told, whatever the first says.
    const bool vaqueiro = mudou(vaqueiro_, passoEntre(anterior.vaqueiro, ultimo.vaqueiro));
    const bool vaqueira = mudou(vaqueira_, passoEntre(anterior.vaqueira, ultimo.vaqueira));
    return vaqueiro || vaqueira;
}

void Arrancada::esquecer()
{
    vaqueiro_ = Passo{};
    vaqueira_ = Passo{};
}
