/*
 * Builds the list that drives the generator: each entry pairs a file name and an expected size
 * with a closure that draws the picture. Building the list draws nothing; the bitmaps come into
 * being when a caller runs the closures one by one, as the main program does, checking each size,
 * saving under the name and destroying the bitmap. The palette and grids must be loaded before a
 * closure runs, since the drawing code looks its colours and grids up there.
 */
#include "Catalogo.h"

#include "Animais.h"
#include "Cavaleiros.h"
#include "Cenarios.h"
#include "Pintura.h"
#include "Telas.h"

namespace {

// The name of frame i (from 0) of a numbered series: the first frame has no
// number unless the series starts its numbers at 1.
std::string nomeDoQuadro(const std::string& base, int i, bool primeiroNumerado)
{
    if (i == 0 && !primeiroNumerado) {
        return base + ".bmp";
    }
    // Numbers are one ahead of the index: for "malhada", index 0 gives malhada.bmp and index 1
    // gives malhada2.bmp, so there is no malhada1.bmp.
    return base + std::to_string(i + 1) + ".bmp";
}

}  // namespace

std::vector<Figura> catalogo()
{
    std::vector<Figura> lista;
    // The index is captured by value because the closure runs long after the loop has ended. It
    // goes unchecked into a table of nine postures, so the bound must not exceed that table.
    for (int i = 0; i < 9; i++) {
        lista.push_back({nomeDoQuadro("malhada", i, false), 130, 120, [i] { return quadroDoAnimal(Especie::Vaca, i); }});
    }
    for (int i = 0; i < 9; i++) {
        lista.push_back({nomeDoQuadro("bandido", i, false), 130, 120, [i] { return quadroDoAnimal(Especie::Touro, i); }});
    }
    for (int i = 0; i < 6; i++) {
        lista.push_back({nomeDoQuadro("vaqueiro", i, false), 130, 120, [i] { return quadroDoVaqueiro(i); }});
    }
    for (int i = 0; i < 3; i++) {
        lista.push_back({nomeDoQuadro("vaqueira", i, false), 130, 120, [i] { return quadroDaVaqueira(i); }});
    }
    for (int i = 0; i < 7; i++) {
        lista.push_back({nomeDoQuadro("touro", i, false), 160, 120, [i] { return quadroDoTouro(i); }});
    }
    // Numbering from 1 here gives vaquinha1.bmp to vaquinha4.bmp.
    for (int i = 0; i < 4; i++) {
        lista.push_back({nomeDoQuadro("vaquinha", i, true), 130, 120, [i] { return quadroDaVaquinha(i); }});
    }
    lista.push_back({"logo.bmp", 40, 40, [] { return marcadorDoMenu(); }});
    // The position in this array is the digit drawn, so the order must stay 0 to 9 even though the
    // first two names are words.
    const char* digitos[] = {"zero.bmp", "um.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp", "6.bmp", "7.bmp", "8.bmp", "9.bmp"};
    for (int d = 0; d < 10; d++) {
        lista.push_back({digitos[d], 11, 17, [d] { return algarismo(d); }});
    }
    // A negative value selects the minus sign's grid.
    lista.push_back({"menos.bmp", 11, 17, [] { return algarismo(-1); }});
    // The signs over a stage and every screen, each a grid at two pixels a cell.
    struct Sinal {
        const char* arquivo;
        const char* grade;
        // Size in pixels, not cells: 24 x 22 has room for 12 x 11 cells.
        int largura;
        int altura;
    };
    for (const Sinal& s : {Sinal{"laco.bmp", "laco", 24, 22}, Sinal{"moeda.bmp", "moeda", 16, 16},
                           Sinal{"mudo.bmp", "mudo", 24, 22}}) {
        // The closure keeps its own copy of the row, as the loop's list is gone by the time it
        // runs; the copied pointers stay good because they point to string literals.
        lista.push_back({s.arquivo, s.largura, s.altura, [s] {
                             BITMAP* sinal = novaFigura(s.largura, s.altura);
                             desenharGrade(sinal, grade(s.grade), 0, 0, 2);
                             return sinal;
                         }});
    }
    lista.push_back({"menu.bmp", 640, 480, [] { return telaDoMenu(); }});
    lista.push_back({"opcoes.bmp", 640, 480, [] { return telaDeOpcoes(); }});
    lista.push_back({"instrucoes2.bmp", 640, 480, [] { return telaDeInstrucoes(); }});
    lista.push_back({"telaPrimeiroEstagio.bmp", 640, 480, [] { return telaDoPrimeiroEstagio(); }});
    lista.push_back({"telaParaSegundoEstagio(fundoPreto).bmp", 640, 480, [] { return telaEstagioUmVencido(); }});
    lista.push_back({"telaValeuBoiSegundoEstagio.bmp", 640, 480, [] { return telaPartidaVencida(); }});
    lista.push_back({"ZerouBoi.bmp", 640, 480, [] { return telaEstagioPerdido(1); }});
    lista.push_back({"ZerouBoiStage2.bmp", 640, 480, [] { return telaEstagioPerdido(2); }});
    lista.push_back({"recordes.bmp", 640, 480, [] { return telaDosRecordes(); }});
    lista.push_back({"backgroundAp.bmp", 640, 480, [] { return fundoDaApresentacao(); }});
    lista.push_back({"background.bmp", 2560, 480, [] { return pista(1); }});
    lista.push_back({"background2.bmp", 2560, 480, [] { return pista(2); }});
    // Twice the 1065 rows the credits are drawn at, so the two heights must change together.
    lista.push_back({"creditos.bmp", 640, 2130, [] { return creditos(); }});
    // The window's icon, which the game puts on its window itself: the
    // application icon's 64 px size, its mask colour the see-through part.
    lista.push_back({"icone.bmp", 64, 64, [] {
                         BITMAP* icone = novaFigura(64, 64);
                         desenharGrade(icone, grade("icone32"), 0, 0, 2);
                         return icone;
                     }});
    return lista;
}
