#include "BarraDaPista.h"

#include <gtest/gtest.h>

namespace {

constexpr int FIM = 1890;
constexpr int TELA = 640;
constexpr int LARGURA = 300;

}  // namespace

TEST(BarraDaPista, AMarcaAndaComAPistaDoComecoAoFim)
{
    struct Caso {
        int pista;
        int marca;
    };
    const Caso casos[] = {{0, 0}, {15, 2}, {945, 150}, {1875, 297}, {1890, 300}, {1905, 300}, {-15, 0}};
    for (const Caso& c : casos) {
        EXPECT_EQ(BarraDaPista::marca(c.pista, FIM, LARGURA), c.marca) << "track at " << c.pista;
    }
}

TEST(BarraDaPista, AZonaComecaQuandoEntraNaTelaEVaiAteOFim)
{
    struct Caso {
        int estagio;
        int de;
        int ate;
        BarraDaPista::Trecho trecho;
    };
    // The cow's zone comes in on the right edge when the track has scrolled
    // 1844 - 640 = 1204, the bull's at 1246; both last past the track's end.
    const Caso casos[] = {{1, 1844, 1967, {191, 300}}, {2, 1886, 1967, {197, 300}}};
    for (const Caso& c : casos) {
        const BarraDaPista::Trecho t = BarraDaPista::zona(c.de, c.ate, FIM, TELA, LARGURA);
        EXPECT_EQ(t.de, c.trecho.de) << "stage " << c.estagio;
        EXPECT_EQ(t.ate, c.trecho.ate) << "stage " << c.estagio;
        // A stage that has scrolled to where the zone shows has its mark at the zone.
        EXPECT_EQ(BarraDaPista::marca(c.de - TELA, FIM, LARGURA), t.de);
    }
}
