#include "Decisao.h"

#include <algorithm>
#include <cstdlib>

#include "Caminho.h"
#include "Colisao.h"
#include "Personagem.h"

namespace {

using Ponto = Retrato::Ponto;

// The game's rules as a player learns them.
constexpr int ALCANCE_DO_LACO = 25;
constexpr int DISTANCIA_DE_FUGA = 20;

// Paint ticks he would ride further to wait with a step to spare within his
// reach: the animal shying a step from the cowgirl then leaves him in reach.
constexpr int SEM_FOLGA = 2;
// And this many, while the zone is still far, to wait below it rather than
// above: a rider above him, or level, or just below, keeps him from every
// step down, so from above he may be kept from an animal shying down; from
// below he may always ride up to it.
constexpr int ACIMA_DO_BOI_CUSTA = 60;
// Far: this much track before the zone reaches the animal, some four seconds.
constexpr int ZONA_LONGE = 300;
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
// A toppling is only tried well inside the zone: the picture's scroll and the
// animal's own count of it may differ by a step.
constexpr int MARGEM_NO_INICIO_DA_ZONA = 5;
constexpr int MARGEM_NO_FIM_DA_ZONA = 20;

bool ladoALado(Ponto a, Ponto b) { return std::abs(a.x - b.x) <= ALCANCE_LATERAL; }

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

bool bemDentroDaZona(const Retrato& r)
{
    const int centro = r.boi.x + CENTRO_DX + r.pista;
    return centro >= r.zonaDe + MARGEM_NO_INICIO_DA_ZONA && centro <= r.zonaAte - MARGEM_NO_FIM_DA_ZONA;
}

bool zonaLonge(const Retrato& r) { return r.boi.x + CENTRO_DX + r.pista < r.zonaDe - ZONA_LONGE; }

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
// one when it is not much further. False when none is in reach.
bool ondeAVaqueiraFica(const Retrato& r, const Caminho& caminho, Ponto& achado)
{
    const int lado = ladoDaVaqueira(r);
    for (int l : {lado, -lado}) {
        const Ponto ideal{r.boi.x + l * AO_LADO_DA_VAQUEIRA, r.boi.y - ACIMA_DO_BOI};
        const auto custo = [&](Ponto p, int ticks) {
            // A step nearer the best spot is worth two paint ticks of riding.
            return lugarDaVaqueira(p, r.boi, l) ? ticks + (std::abs(p.x - ideal.x) + std::abs(p.y - ideal.y)) * 2L / PASSO
                                                : -1L;
        };
        const Ponto de{r.boi.x + std::min(l * PERTO_DEMAIS_DA_VAQUEIRA, l * ALCANCE_LATERAL), r.boi.y - ACIMA_DO_BOI};
        const Ponto ate{r.boi.x + std::max(l * PERTO_DEMAIS_DA_VAQUEIRA, l * ALCANCE_LATERAL), r.boi.y + ABAIXO_DO_BOI};
        if (caminho.melhor(de, ate, custo, achado)) {
            return true;
        }
    }
    return false;
}

bool aoAlcance(Ponto p, Ponto boi)
{
    return std::abs(p.x - boi.x) <= ALCANCE_DO_LACO && std::abs(p.y - boi.y) <= ALCANCE_DO_LACO;
}

// How far a spot is out of his reach of the animal, on the farther axis
// (negative within it).
int foraDoAlcance(Ponto p, Ponto boi)
{
    return std::max(std::abs(p.x - boi.x), std::abs(p.y - boi.y)) - ALCANCE_DO_LACO;
}

// The spot within his reach of the animal where he waits for the zone: a
// near one, with a step to spare, best 10 px below it, and below rather than
// above while the zone is far. None in reach: the nearest he can get.
Ponto ondeOVaqueiroFica(const Retrato& r, const Caminho& caminho)
{
    const auto noAlcance = [&](Ponto p, int ticks) {
        const int fora = foraDoAlcance(p, r.boi);
        const long acima = p.y < r.boi.y && zonaLonge(r) ? ACIMA_DO_BOI_CUSTA : 0L;
        // Best of all he waits 10 px below it, where it keeps him from riding
        // up past it and his reach leaves it the most room to shy up or
        // down: each step off that height costs a paint tick.
        const long foraDaAltura = std::abs(p.y - r.boi.y - DISTANCIA_VERTICAL) / PASSO;
        return fora > 0 ? -1L : ticks + (fora > -PASSO ? SEM_FOLGA : 0L) + acima + foraDaAltura;
    };
    const auto maisPerto = [&](Ponto p, int ticks) { return foraDoAlcance(p, r.boi) * 100000L + ticks; };
    const Ponto de{r.boi.x - ALCANCE_DO_LACO, r.boi.y - ALCANCE_DO_LACO};
    const Ponto ate{r.boi.x + ALCANCE_DO_LACO, r.boi.y + ALCANCE_DO_LACO};
    Ponto achado = r.vaqueiro;
    if (!caminho.melhor(de, ate, noAlcance, achado)) {
        caminho.melhor({PISTA_X_MIN, PISTA_Y_MIN}, {PISTA_X_MAX, PISTA_Y_MAX}, maisPerto, achado);
    }
    return achado;
}

}  // namespace

namespace Decisao {

Seguradas vaqueiro(const Retrato& r)
{
    const bool naZona = bemDentroDaZona(r);
    if (aoAlcance(r.vaqueiro, r.boi) && naZona) {
        // Alone: a ride held beside it would hide the topple from his reader.
        return bitDe(Acao::VaqueiroDerrubar);
    }
    const Caminho caminho(r.vaqueiro, r.boi, r.vaqueira, DISTANCIA_DE_FUGA);
    if (naZona) {
        // A step right takes the topple along (with a step up or down, as
        // his reader has it): the animal a step out of reach on his right,
        // fleeing as fast as he rides, is toppled all the same.
        for (const Passo passo : {Passo{-1, 1}, Passo{1, 1}}) {
            if (aoAlcance(caminho.aposOPasso(r.vaqueiro, passo), r.boi)) {
                return cavalgar(passo, Acao::VaqueiroCima, Acao::VaqueiroBaixo, Acao::VaqueiroEsquerda,
                                Acao::VaqueiroDireita) |
                       bitDe(Acao::VaqueiroDerrubar);
            }
        }
    }
    const Passo passo = caminho.primeiroPasso(ondeOVaqueiroFica(r, caminho));
    return cavalgar(passo, Acao::VaqueiroCima, Acao::VaqueiroBaixo, Acao::VaqueiroEsquerda, Acao::VaqueiroDireita);
}

Seguradas vaqueira(const Retrato& r)
{
    const Caminho caminho(r.vaqueira, r.boi, r.vaqueiro, FUGA_COM_FOLGA);
    Ponto alvo = r.vaqueira;
    Passo rumoDela{0, 0};
    if (ondeAVaqueiraFica(r, caminho, alvo)) {
        rumoDela = caminho.primeiroPasso(alvo);
    } else {
        // Hemmed in (in a corner beside it, say): a way past it, though it
        // shies, rather than none.
        const Caminho passandoPorEle(r.vaqueira, r.boi, r.vaqueiro, Caminho::ESPANTANDO);
        if (ondeAVaqueiraFica(r, passandoPorEle, alvo)) {
            rumoDela = passandoPorEle.primeiroPasso(alvo);
        }
    }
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
