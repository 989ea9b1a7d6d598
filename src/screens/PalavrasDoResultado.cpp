#include "PalavrasDoResultado.h"

namespace {

using Como = PalavrasDoResultado::ComoAcabou;

std::string estagio(int n) { return "STAGE " + std::to_string(n); }

std::string comSinal(int n) { return (n >= 0 ? "+" : "") + std::to_string(n); }

// Enter on a won stage doubles the score; the match's time then adds (or
// takes) points per second under (or over) the reference time.
PalavrasDoResultado::Palavras partidaVencida(const PalavrasDoResultado::Valores& v)
{
    const int dobrados = v.pontos * 2;
    const int ajuste = v.pontosPorSegundo * (v.tempoDeReferencia - v.segundos);
    const std::string tempo = "Time " + std::to_string(v.segundos) + " s: " + (ajuste >= 0 ? "bonus " : "penalty ") +
                              comSinal(ajuste);
    return {{"YOU WON", "THE MATCH!"},
            {"Score " + std::to_string(v.pontos) + " x2 = " + std::to_string(dobrados), tempo,
             "Final score " + std::to_string(dobrados + ajuste)}};
}

}  // namespace

PalavrasDoResultado::ComoAcabou PalavrasDoResultado::comoAcabou(bool pulou, bool valeu, bool derrubado)
{
    if (pulou) {
        return Como::Pulou;
    }
    if (valeu) {
        return Como::Ganhou;
    }
    return derrubado ? Como::DerrubouForaDaZona : Como::NaoDerrubou;
}

PalavrasDoResultado::Palavras PalavrasDoResultado::de(const Valores& v)
{
    const std::string pontos = std::to_string(v.pontos);
    switch (v.como) {
    case Como::Ganhou:
        if (v.estagio == 2) {
            return partidaVencida(v);
        }
        return {{estagio(v.estagio) + " WON!"},
                {"Score " + pontos + ": Enter doubles it to " + std::to_string(v.pontos * 2)}};
    case Como::DerrubouForaDaZona:
        return {{estagio(v.estagio) + " LOST"}, {"Toppled outside the ZONE."}};
    case Como::NaoDerrubou:
        // The picture says the animal got away; this says the cowboy never caught it.
        return {{estagio(v.estagio) + " LOST"}, {"Not toppled even once."}};
    case Como::Pulou:
        break;
    }
    // A skip earns no doubling and always leads to the second stage.
    if (v.estagio == 2) {
        return {{estagio(2), "SKIPPED"}, {"Score " + pontos + ", not doubled.", "Enter plays STAGE 2 again."}};
    }
    return {{estagio(1) + " SKIPPED"}, {"Score " + pontos + ", not doubled."}};
}
