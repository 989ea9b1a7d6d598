#include "Caminho.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using Ponto = Retrato::Ponto;

// The eight steps a rider has; the order breaks ties between rides as long.
constexpr Passo PASSOS[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
constexpr std::int8_t NENHUM = -1;

bool ladoALado(Ponto a, Ponto b) { return std::abs(a.x - b.x) <= ALCANCE_LATERAL; }

// The collision rules, as they decide a step of `quem` against `outro`.
bool naoSobe(Ponto quem, Ponto outro) { return ladoALado(quem, outro) && quem.y - DISTANCIA_VERTICAL == outro.y; }

bool naoDesce(Ponto quem, Ponto outro)
{
    return ladoALado(quem, outro) && quem.y - DISTANCIA_VERTICAL != outro.y && quem.y + DISTANCIA_VERTICAL >= outro.y;
}

bool perto(Ponto a, Ponto b, int fuga)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return static_cast<int>(std::ceil(std::sqrt(dx * dx + dy * dy))) <= fuga;
}

}  // namespace

Caminho::Caminho(Ponto quem, Ponto boi, Ponto outro, int fuga) : boi_(boi), outro_(outro), fuga_(fuga)
{
    ticks_.fill(INALCANCAVEL);
    primeiro_.fill(NENHUM);
    percorrer(quem);
}

int Caminho::colunas() { return COLUNAS; }

int Caminho::linhas() { return LINHAS; }

Ponto Caminho::ponto(int coluna, int linha) { return {PISTA_X_MIN + coluna * PASSO, PISTA_Y_MIN + linha * PASSO}; }

int Caminho::indice(Ponto onde)
{
    const int coluna = std::clamp((onde.x - PISTA_X_MIN + PASSO / 2) / PASSO, 0, COLUNAS - 1);
    const int linha = std::clamp((onde.y - PISTA_Y_MIN + PASSO / 2) / PASSO, 0, LINHAS - 1);
    return linha * COLUNAS + coluna;
}

int Caminho::ticks(Ponto onde) const { return ticks_[indice(onde)]; }

Passo Caminho::primeiroPasso(Ponto onde) const
{
    const int passo = primeiro_[indice(onde)];
    return passo == NENHUM ? Passo{0, 0} : PASSOS[passo];
}

// A step off the track is one the track test takes back; a step up or down
// the others refuse is no step at all (its sideways part is a step of its own).
bool Caminho::podeIr(Ponto de, Passo passo, Ponto& para) const
{
    if ((passo.vertical < 0 && (naoSobe(de, boi_) || naoSobe(de, outro_))) ||
        (passo.vertical > 0 && (naoDesce(de, boi_) || naoDesce(de, outro_)))) {
        return false;
    }
    para = {de.x + passo.horizontal * PASSO, de.y + passo.vertical * PASSO};
    return para.x >= PISTA_X_MIN && para.x <= PISTA_X_MAX && para.y >= PISTA_Y_MIN && para.y <= PISTA_Y_MAX &&
           !perto(para, boi_, fuga_);
}

void Caminho::percorrer(Ponto quem)
{
    std::array<int, COLUNAS * LINHAS> fila;
    int inicio = 0;
    int fim = 0;
    const int origem = indice(quem);
    ticks_[origem] = 0;
    fila[fim++] = origem;
    while (inicio < fim) {
        const int aqui = fila[inicio++];
        const Ponto de = ponto(aqui % COLUNAS, aqui / COLUNAS);
        for (int p = 0; p < static_cast<int>(std::size(PASSOS)); p++) {
            Ponto para{};
            if (!podeIr(de, PASSOS[p], para)) {
                continue;
            }
            const int ali = indice(para);
            if (ticks_[ali] != INALCANCAVEL) {
                continue;
            }
            ticks_[ali] = static_cast<std::int16_t>(ticks_[aqui] + 1);
            primeiro_[ali] = aqui == origem ? static_cast<std::int8_t>(p) : primeiro_[aqui];
            fila[fim++] = ali;
        }
    }
}
