#include "Decisao.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Caminho.h"
#include "Colisao.h"
#include "Personagem.h"

namespace {

using Ponto = Retrato::Ponto;

// The game's rules as a player learns them.
constexpr int ALCANCE_DO_LACO = 25;
constexpr int DISTANCIA_DE_FUGA = 20;

// The cowboy stands this far beside the animal: within reach, out of its flight.
constexpr int AO_LADO_DO_BOI = 25;
// The cowgirl stands this far beside it, touching it with a step to spare:
// her horse covers no more than its tail.
constexpr int AO_LADO_DA_VAQUEIRA = 85;
// Nearer than this her horse would hide the animal.
constexpr int PERTO_DEMAIS_DA_VAQUEIRA = 70;
// Her height beside it: from just above it (where the picture puts her behind
// it) to a little below. A cowboy riding down onto the animal stops 10 px
// above her, one riding up stops 10 px below her, and either way he is then
// within his reach of it.
constexpr int ACIMA_DO_BOI = DISTANCIA_VERTICAL;
constexpr int ABAIXO_DO_BOI = ALCANCE_DO_LACO - DISTANCIA_VERTICAL;
// No ride of hers passes nearer than this: the animal may shy a step her way.
constexpr int FUGA_COM_FOLGA = DISTANCIA_DE_FUGA + PASSO;
// Close enough on an axis: no step is taken for less. The cowboy's reach is
// wider than his height's slack, so the animal may shy a step without his
// having to chase it past a rider in his way.
constexpr int FOLGA_DO_VAQUEIRO = 15;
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

// The step, unless it ends within the animal's flight distance: then the
// step along one axis alone, or round below (or above) it. Riding past it
// must not chase it off.
Passo semEspantar(Ponto quem, Passo passo, Ponto boi, const Ponto* outros, int quantos)
{
    // Where the step ends, the vertical part refused as the collision rules would refuse it.
    auto espanta = [=](Passo p) {
        for (int i = 0; i < quantos && p.vertical != 0; i++) {
            if (barra(quem, outros[i], p.vertical)) {
                p.vertical = 0;
            }
        }
        return distancia({quem.x + p.horizontal * PASSO, quem.y + p.vertical * PASSO}, boi) <= DISTANCIA_DE_FUGA;
    };
    const Passo alternativas[] = {passo, {0, passo.horizontal}, {passo.vertical, 0},
                                  {quem.y >= boi.y ? 1 : -1, passo.horizontal}, {0, 0}};
    for (const Passo& p : alternativas) {
        if (!espanta(p)) {
            return p;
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


// A spot where she scores out of his way on that side of the animal.
bool lugarDaVaqueira(Ponto p, Ponto boi, int lado)
{
    const int aoLado = lado * (p.x - boi.x);
    const int abaixo = p.y - boi.y;
    return aoLado >= PERTO_DEMAIS_DA_VAQUEIRA && aoLado <= ALCANCE_LATERAL && abaixo >= -ACIMA_DO_BOI &&
           abaixo <= ABAIXO_DO_BOI;
}

// The side away from the cowboy; while he is about level with the animal,
// the side she is on, so that she does not ride round it at his every step.
int ladoDaVaqueira(const Retrato& r)
{
    if (r.vaqueiro.x < r.boi.x - ALCANCE_DO_LACO) {
        return 1;
    }
    if (r.vaqueiro.x > r.boi.x + ALCANCE_DO_LACO) {
        return -1;
    }
    return r.vaqueira.x >= r.boi.x ? 1 : -1;
}

// Her spot on the side away from him (on the other side when that one has
// none she can reach, as at the track's ends): a near one at once, a better
// one when it is not much further. None in reach: she stays.
Ponto ondeAVaqueiraFica(const Retrato& r, const Caminho& caminho)
{
    const int lado = ladoDaVaqueira(r);
    for (int l : {lado, -lado}) {
        const Ponto ideal{r.boi.x + l * AO_LADO_DA_VAQUEIRA, r.boi.y - ACIMA_DO_BOI};
        bool achou = false;
        Ponto melhor{};
        long chave = 0;
        for (int c = 0; c < Caminho::colunas(); c++) {
            for (int k = 0; k < Caminho::linhas(); k++) {
                const Ponto p = Caminho::ponto(c, k);
                const int ticks = caminho.ticks(p);
                if (ticks == Caminho::INALCANCAVEL || !lugarDaVaqueira(p, r.boi, l)) {
                    continue;
                }
                // A step nearer the best spot is worth two paint ticks of riding.
                const long esta = ticks + (std::abs(p.x - ideal.x) + std::abs(p.y - ideal.y)) * 2L / PASSO;
                if (!achou || esta < chave) {
                    achou = true;
                    melhor = p;
                    chave = esta;
                }
            }
        }
        if (achou) {
            return melhor;
        }
    }
    return r.vaqueira;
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
    const Passo passo = semEspantar(r.vaqueiro, rumo(r.vaqueiro, alvo, FOLGA_DO_VAQUEIRO, outros, 2), r.boi, outros, 2);
    return cavalgar(passo, Acao::VaqueiroCima, Acao::VaqueiroBaixo, Acao::VaqueiroEsquerda, Acao::VaqueiroDireita);
}

Seguradas vaqueira(const Retrato& r)
{
    const Caminho caminho(r.vaqueira, r.boi, r.vaqueiro, FUGA_COM_FOLGA);
    const Ponto alvo = ondeAVaqueiraFica(r, caminho);
    const Passo rumoDela = caminho.primeiroPasso(alvo);
    const Seguradas passo =
        cavalgar(rumoDela, Acao::VaqueiraCima, Acao::VaqueiraBaixo, Acao::VaqueiraEsquerda, Acao::VaqueiraDireita);
    const bool tocando = ladoALado(r.vaqueira, r.boi) && r.vaqueira.y + DISTANCIA_VERTICAL >= r.boi.y;
    // Scoring rides along only with a step right: with any other her reader
    // would take the step alone.
    const bool comDireita = (passo & bitDe(Acao::VaqueiraDireita)) != 0 &&
                            (passo & (bitDe(Acao::VaqueiraCima) | bitDe(Acao::VaqueiraBaixo))) != 0;
    // Standing, she holds it anyway: it costs nothing while she does not touch.
    return (tocando && comDireita) || passo == 0 ? passo | bitDe(Acao::VaqueiraPontuar) : passo;
}

}  // namespace Decisao
