#include "Decisao.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Colisao.h"
#include "Personagem.h"

namespace {

using Ponto = Retrato::Ponto;

// The game's rules as a player learns them.
constexpr int ALCANCE_DO_LACO = 25;
constexpr int DISTANCIA_DE_FUGA = 20;

// The cowboy stands this far beside the animal: within reach, out of its flight.
constexpr int AO_LADO_DO_BOI = 25;
// The cowgirl stands this far beside it: touching, and more than the lateral
// reach away from a cowboy standing beside it on the other side.
constexpr int AO_LADO_DA_VAQUEIRA = 80;
// Close enough on an axis: no step is taken for less. The cowboy's reach is
// wider than his height's slack, so the animal may shy a step without his
// having to chase it past a rider in his way.
constexpr int FOLGA_DO_VAQUEIRO = 15;
constexpr int FOLGA_DA_VAQUEIRA = 10;
constexpr int FOLGA_HORIZONTAL = 2;
// A toppling is only tried well inside the zone: the picture's scroll and the
// animal's own count of it may differ by a step.
constexpr int MARGEM_NO_INICIO_DA_ZONA = 5;
constexpr int MARGEM_NO_FIM_DA_ZONA = 20;

bool ladoALado(Ponto a, Ponto b) { return std::abs(a.x - b.x) <= ALCANCE_LATERAL; }

// The collision rules, as they decide a step of `quem` against `outro`.
bool naoSobe(Ponto quem, Ponto outro) { return ladoALado(quem, outro) && quem.y - DISTANCIA_VERTICAL == outro.y; }

bool naoDesce(Ponto quem, Ponto outro)
{
    return ladoALado(quem, outro) && quem.y - DISTANCIA_VERTICAL != outro.y && quem.y + DISTANCIA_VERTICAL >= outro.y;
}

bool barra(Ponto quem, Ponto outro, int vertical)
{
    return vertical < 0 ? naoSobe(quem, outro) : naoDesce(quem, outro);
}

int distancia(Ponto a, Ponto b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return static_cast<int>(std::ceil(std::sqrt(dx * dx + dy * dy)));
}

int sinal(int n) { return n > 0 ? 1 : (n < 0 ? -1 : 0); }

// Beside the animal on one side, or the other when the track ends there.
int aoLado(int boiX, int lado, int afastamento)
{
    int x = boiX + lado * afastamento;
    if (x < PISTA_X_MIN || x > PISTA_X_MAX) {
        x = boiX - lado * afastamento;
    }
    return std::clamp(x, PISTA_X_MIN, PISTA_X_MAX);
}

struct Passo {
    int vertical;    // -1 up, 1 down
    int horizontal;  // -1 left, 1 right
};

// The step towards alvo. A vertical step the others block is ridden round:
// sideways away from whoever blocks it, out of their lateral reach, where
// it is free again.
Passo rumo(Ponto quem, Ponto alvo, int folgaVertical, const Ponto* outros, int quantos)
{
    Passo passo{0, 0};
    if (quem.y < alvo.y - folgaVertical) {
        passo.vertical = 1;
    } else if (quem.y > alvo.y + folgaVertical) {
        passo.vertical = -1;
    }
    if (std::abs(quem.x - alvo.x) > FOLGA_HORIZONTAL) {
        passo.horizontal = sinal(alvo.x - quem.x);
    }
    for (int i = 0; i < quantos && passo.vertical != 0; i++) {
        const Ponto outro = outros[i];
        const bool barrado = barra(quem, outro, passo.vertical);
        // Free out here, blocked a step further: the height first, then the way in.
        if (!barrado && barra({quem.x + passo.horizontal * PASSO, quem.y}, outro, passo.vertical)) {
            passo.horizontal = 0;
        }
        if (barrado) {
            // Out on the side with room to clear its reach; else across, past it.
            int fora = quem.x >= outro.x ? 1 : -1;
            const int livre = outro.x + fora * (ALCANCE_LATERAL + PASSO);
            if (livre < PISTA_X_MIN || livre > PISTA_X_MAX) {
                fora = -fora;
            }
            passo.horizontal = fora;
            break;
        }
    }
    return passo;
}

Seguradas cavalgar(Passo passo, Acao cima, Acao baixo, Acao esquerda, Acao direita)
{
    Seguradas s = 0;
    if (passo.vertical < 0) {
        s |= bitDe(cima);
    } else if (passo.vertical > 0) {
        s |= bitDe(baixo);
    }
    if (passo.horizontal < 0) {
        s |= bitDe(esquerda);
    } else if (passo.horizontal > 0) {
        s |= bitDe(direita);
    }
    return s;
}

Ponto naPista(Ponto p)
{
    return {std::clamp(p.x, PISTA_X_MIN, PISTA_X_MAX), std::clamp(p.y, PISTA_Y_MIN, PISTA_Y_MAX)};
}

bool bemDentroDaZona(const Retrato& r)
{
    const int centro = r.boi.x + CENTRO_DX + r.pista;
    return centro >= r.zonaDe + MARGEM_NO_INICIO_DA_ZONA && centro <= r.zonaAte - MARGEM_NO_FIM_DA_ZONA;
}

}  // namespace

namespace Decisao {

Seguradas vaqueiro(const Retrato& r)
{
    const int dx = r.vaqueiro.x - r.boi.x;
    const int dy = r.vaqueiro.y - r.boi.y;
    if (std::abs(dx) <= ALCANCE_DO_LACO && std::abs(dy) <= ALCANCE_DO_LACO && bemDentroDaZona(r)) {
        // Alone: a ride held beside it would hide the topple from his reader.
        return bitDe(Acao::VaqueiroDerrubar);
    }
    const int lado = dx < 0 ? -1 : 1;
    const Ponto alvo = naPista({aoLado(r.boi.x, lado, AO_LADO_DO_BOI), r.boi.y});
    const Ponto outros[] = {r.boi, r.vaqueira};
    return cavalgar(rumo(r.vaqueiro, alvo, FOLGA_DO_VAQUEIRO, outros, 2), Acao::VaqueiroCima, Acao::VaqueiroBaixo,
                    Acao::VaqueiroEsquerda, Acao::VaqueiroDireita);
}

Seguradas vaqueira(const Retrato& r)
{
    // The side away from the cowboy; level with the animal or a little below.
    const int lado = r.vaqueiro.x <= r.boi.x ? 1 : -1;
    const Ponto alvo = naPista({aoLado(r.boi.x, lado, AO_LADO_DA_VAQUEIRA), r.boi.y});
    const Ponto outros[] = {r.boi, r.vaqueiro};
    const bool tocando = ladoALado(r.vaqueira, r.boi) && r.vaqueira.y + DISTANCIA_VERTICAL >= r.boi.y;
    const bool noLugar = std::abs(r.vaqueira.x - alvo.x) <= AO_LADO_DA_VAQUEIRA / 4 &&
                         distancia(r.vaqueira, r.boi) > DISTANCIA_DE_FUGA + PASSO;
    if (tocando && noLugar) {
        return bitDe(Acao::VaqueiraPontuar);
    }
    const Seguradas passo = cavalgar(rumo(r.vaqueira, alvo, FOLGA_DA_VAQUEIRA, outros, 2), Acao::VaqueiraCima, Acao::VaqueiraBaixo,
                                     Acao::VaqueiraEsquerda, Acao::VaqueiraDireita);
    // Scoring rides along only with a step right: with any other her reader
    // would take the step alone.
    const bool comDireita = (passo & bitDe(Acao::VaqueiraDireita)) != 0 &&
                            (passo & (bitDe(Acao::VaqueiraCima) | bitDe(Acao::VaqueiraBaixo))) != 0;
    return tocando && comDireita ? passo | bitDe(Acao::VaqueiraPontuar) : passo;
}

}  // namespace Decisao
