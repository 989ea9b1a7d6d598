#include "SobreAPista.h"

#include "Boi.h"
#include "Cena.h"
#include "LinhaDoEstagio.h"
#include "Personagem.h"
#include "Temporizador.h"

namespace {

// The cowgirl's points rise from just above her hat.
constexpr int ALTURA_DA_MOEDA = 6;

// The scene's clock, which a test may set.
long agoraMs() { return static_cast<long>(Cena::agora()); }

}  // namespace

void SobreAPista::linha(BITMAP* alvo, const Instantaneo& instantaneo) const
{
    LinhaDoEstagio::Valores valores{};
    valores.pontos = instantaneo.pontosNaTela;
    valores.estagio = instantaneo.estagio;
    valores.pista = instantaneo.x;
    valores.fimDaPista = FIM_DA_PISTA;
    Boi::zona(valores.estagio, valores.zonaDe, valores.zonaAte);
    LinhaDoEstagio::desenhar(alvo, valores);
}

void SobreAPista::sinais(BITMAP* alvo, const Instantaneo& instantaneo)
{
    const long agora = agoraMs();
    // Only what the cowgirl earns shows: the first picture of a stage starts
    // from the score it has (doubled by a win, or none yet).
    const bool seguido = algumVisto && instantaneo.estagio == estagioVisto;
    if (seguido && instantaneo.pontos > pontosMarcados) {
        // Over her head, where the coin's sound is heard from.
        pontosNoAr.pontuou(instantaneo.pontos - pontosMarcados, instantaneo.vaqueira.x + CENTRO_DX,
                           instantaneo.vaqueira.y + ALTURA_DA_MOEDA, agora);
    } else if (!seguido) {
        pontosNoAr.esquecer();
    }
    algumVisto = true;
    estagioVisto = instantaneo.estagio;
    pontosMarcados = instantaneo.pontos;
    pontosNoAr.avancar(agora);
    SinaisDaPista::Valores valores{};
    valores.aoAlcance = instantaneo.aoAlcance;
    valores.boiX = instantaneo.boi.x;
    valores.boiY = instantaneo.boi.y;
    valores.pontos = pontosNoAr.marcas(agora);
    figuras.desenhar(alvo, valores);
}
