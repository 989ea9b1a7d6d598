/*
 * Turns snapshots into pictures: entre and pistaEntre find in-between positions by linear
 * interpolation, and compor paints a snapshot onto a bitmap in layers. Nothing is kept between
 * calls; the positions come from the snapshots, while saida lends the pictures to draw with.
 */
#include "Pintor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Boi.h"
#include "Cenario.h"
#include "Saida.h"
#include "SobreAPista.h"
#include "Vaqueira.h"
#include "Vaqueiro.h"

namespace {

constexpr int LARGURA_TELA = 640;

// The foot of the picture, where the demo says what it is.
constexpr int LETREIRO_Y = 466;

enum Quem { BOI = 0, VAQUEIRA = 1, VAQUEIRO = 2 };

// Rounds to the nearest pixel, halves away from zero: from 10 to 15 at 0.5 gives 13, and from 15
// back to 10 gives 12.
int entreDois(int de, int para, double fracao)
{
    return de + static_cast<int>(std::lround((para - de) * fracao));
}

FiguraNoInstantaneo figuraEntre(const FiguraNoInstantaneo& de, const FiguraNoInstantaneo& para, double fracao,
                                bool seguido)
{
    FiguraNoInstantaneo f = para;
    // Both axes must pass: a step of 5 glides, but a jump of 7 on either axis leaves the figure at
    // its newer place on both.
    if (seguido && std::abs(para.x - de.x) <= Pintor::MAIOR_PASSO && std::abs(para.y - de.y) <= Pintor::MAIOR_PASSO) {
        f.x = entreDois(de.x, para.x, fracao);
        f.y = entreDois(de.y, para.y, fracao);
    }
    return f;
}

}  // namespace

void Pintor::compor(const Saida& saida, const Instantaneo& instantaneo, BITMAP* alvo)
{
    saida.cenario->paintback(instantaneo.estagio, instantaneo.x, alvo);
    saida.sobreAPista->linha(alvo, instantaneo);
    for (int quem : instantaneo.ordem) {
        if (quem == BOI) {
            saida.boi->desenhar(alvo, instantaneo.boi.x, instantaneo.boi.y, instantaneo.boi.quadro);
        } else if (quem == VAQUEIRA) {
            saida.vaqueira->desenhar(alvo, instantaneo.vaqueira.x, instantaneo.vaqueira.y,
                                     instantaneo.vaqueira.quadro);
        } else {
            saida.vaqueiro->desenhar(alvo, instantaneo.vaqueiro.x, instantaneo.vaqueiro.y,
                                     instantaneo.vaqueiro.quadro);
        }
    }
    saida.sobreAPista->sinais(alvo, instantaneo);
    if (instantaneo.letreiro != nullptr) {
        textout_centre_ex(alvo, font, instantaneo.letreiro, LARGURA_TELA / 2, LETREIRO_Y, makecol(255, 255, 255), 0);
    }
}

Instantaneo Pintor::entre(const Instantaneo& de, const Instantaneo& para, double fracao)
{
    fracao = std::clamp(fracao, 0.0, 1.0);
    // Number 0 marks a snapshot no tick has published, so its default positions are no place to
    // glide from.
    const bool seguido = de.numero != 0 && de.estagio == para.estagio;
    Instantaneo i = para;
    i.boi = figuraEntre(de.boi, para.boi, fracao, seguido);
    i.vaqueira = figuraEntre(de.vaqueira, para.vaqueira, fracao, seguido);
    i.vaqueiro = figuraEntre(de.vaqueiro, para.vaqueiro, fracao, seguido);
    // Placed after the tick, the picture shows the tick's own points.
    i.pontosNaTela = para.pontos;
    return i;
}

int Pintor::pistaEntre(int de, int para, double fracao)
{
    // With a limit of 15, 100 to 115 glides, while 100 to 116 shows 116 at once.
    if (para < de || para - de > MAIOR_PASSO_DA_PISTA) {
        return para;
    }
    return entreDois(de, para, std::clamp(fracao, 0.0, 1.0));
}
