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

// The animal's own measure: the distance taken up to the next whole pixel.
bool perto(Ponto a, Ponto b, int fuga)
{
    const int dx = std::abs(a.x - b.x);
    const int dy = std::abs(a.y - b.y);
    if (dx > fuga || dy > fuga) {
        return false;
    }
    return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(dx * dx + dy * dy)))) <= fuga;
}

}  // namespace

Caminho::Caminho(Ponto quem, Ponto boi, Ponto outro, int fuga) : boi_(boi), outro_(outro), fuga_(fuga)
{
    ticks_.fill(INALCANCAVEL);
    primeiro_.fill(NENHUM);
    percorrer(quem);
}

int Caminho::coluna(int x, int paraCima)
{
    return std::clamp((x - PISTA_X_MIN + paraCima * (PASSO - 1)) / PASSO, 0, COLUNAS - 1);
}

int Caminho::linha(int y, int paraCima)
{
    return std::clamp((y - PISTA_Y_MIN + paraCima * (PASSO - 1)) / PASSO, 0, LINHAS - 1);
}

Ponto Caminho::ponto(int coluna, int linha) { return {PISTA_X_MIN + coluna * PASSO, PISTA_Y_MIN + linha * PASSO}; }

int Caminho::indice(Ponto onde)
{
    const int coluna = std::clamp((onde.x - PISTA_X_MIN + PASSO / 2) / PASSO, 0, COLUNAS - 1);
    const int linha = std::clamp((onde.y - PISTA_Y_MIN + PASSO / 2) / PASSO, 0, LINHAS - 1);
    return linha * COLUNAS + coluna;
}

Passo Caminho::primeiroPasso(Ponto onde) const
{
    const int passo = primeiro_[indice(onde)];
    return passo == NENHUM ? Passo{0, 0} : PASSOS[passo];
}

// The steps up and down the others refuse from here: those are no steps at
// all (their sideways part is a step of its own).
Caminho::Livres Caminho::livres(Ponto de) const
{
    return {!naoSobe(de, boi_) && !naoSobe(de, outro_), !naoDesce(de, boi_) && !naoDesce(de, outro_)};
}

Ponto Caminho::aposOPasso(Ponto de, Passo passo) const
{
    const Livres livre = livres(de);
    const bool vertical = (passo.vertical < 0 && livre.sobe) || (passo.vertical > 0 && livre.desce);
    return {de.x + passo.horizontal * PASSO, de.y + (vertical ? passo.vertical * PASSO : 0)};
}

void Caminho::percorrer(Ponto quem)
{
    std::array<std::int16_t, COLUNAS * LINHAS> fila;
    int inicio = 0;
    int fim = 0;
    const int origem = indice(quem);
    ticks_[origem] = 0;
    fila[fim++] = static_cast<std::int16_t>(origem);
    while (inicio < fim) {
        const int aqui = fila[inicio++];
        const int coluna = aqui % COLUNAS;
        const int linha = aqui / COLUNAS;
        const Livres livre = livres(ponto(coluna, linha));
        for (int p = 0; p < static_cast<int>(std::size(PASSOS)); p++) {
            const Passo passo = PASSOS[p];
            const int c = coluna + passo.horizontal;
            const int l = linha + passo.vertical;
            // A step off the track is one the track test takes back.
            if ((passo.vertical < 0 && !livre.sobe) || (passo.vertical > 0 && !livre.desce) || c < 0 ||
                c >= COLUNAS || l < 0 || l >= LINHAS) {
                continue;
            }
            const int ali = l * COLUNAS + c;
            if (ticks_[ali] != INALCANCAVEL || perto(ponto(c, l), boi_, fuga_)) {
                continue;
            }
            ticks_[ali] = static_cast<std::int16_t>(ticks_[aqui] + 1);
            primeiro_[ali] = aqui == origem ? static_cast<std::int8_t>(p) : primeiro_[aqui];
            fila[fim++] = static_cast<std::int16_t>(ali);
        }
    }
}
