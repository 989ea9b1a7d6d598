/*
 * Loads the catalogue's pictures from a folder and lays them out, with their names, on one sheet
 * that it saves. The first loop only loads and places them, since the sheet's height is known once
 * the last row is filled; the second draws each one and frees it. A picture that cannot be loaded
 * makes the result false, but the sheet is still written with the others.
 */
#include "FolhaDeContato.h"

#include <allegro.h>

#include <algorithm>
#include <cstdio>

#include "Catalogo.h"
#include "Pintura.h"

namespace {

// Room for twelve pictures 130 wide, or for the track at half size, 1280.
const int LARGURA_DA_FOLHA = 1720;
const int MARGEM = 12;
// The caption starts 2 pixels below its picture, and this height is reserved under each one.
const int ALTURA_DO_ROTULO = 12;

// Big pictures are shown at half size so the sheet stays one screenful wide.
int divisorDe(const BITMAP* figura) { return figura->w > 200 || figura->h > 200 ? 2 : 1; }

}  // namespace

bool montarFolhaDeContato(const std::string& pastaDasFiguras, const std::string& saida)
{
    struct Lugar {
        std::string nome;
        BITMAP* figura;
        int x;
        int y;
        int divisor;
    };
    std::vector<Lugar> lugares;
    int x = MARGEM;
    int y = MARGEM;
    int alturaDaLinha = 0;
    bool tudoCarregado = true;
    for (const Figura& f : catalogo()) {
        BITMAP* figura = load_bitmap((pastaDasFiguras + "/" + f.nome).c_str(), nullptr);
        if (figura == nullptr) {
            std::fprintf(stderr, "contact sheet: cannot load %s\n", f.nome.c_str());
            tudoCarregado = false;
            // Carries on, so that one run reports all the pictures that fail.
            continue;
        }
        int d = divisorDe(figura);
        // A caption wider than its picture sets the width, so that neighbouring names do not run
        // into each other.
        int largura = std::max(figura->w / d, larguraDoTexto(f.nome, 1));
        if (x + largura > LARGURA_DA_FOLHA - MARGEM) {
            x = MARGEM;
            y += alturaDaLinha + MARGEM;
            alturaDaLinha = 0;
        }
        lugares.push_back({f.nome, figura, x, y, d});
        x += largura + MARGEM;
        alturaDaLinha = std::max(alturaDaLinha, figura->h / d + ALTURA_DO_ROTULO);
    }
    // The last row has not been added to y yet. With nothing loaded this gives 24, an empty sheet.
    int altura = y + alturaDaLinha + MARGEM;
    BITMAP* folha = create_bitmap(LARGURA_DA_FOLHA, altura);
    clear_to_color(folha, makecol(60, 64, 72));
    for (const Lugar& l : lugares) {
        int w = l.figura->w / l.divisor;
        int h = l.figura->h / l.divisor;
        // A light checker behind each picture shows which pixels are transparent.
        for (int cy = 0; cy < h; cy += 8) {
            for (int cx = 0; cx < w; cx += 8) {
                int clara = ((cx + cy) / 8) % 2 == 0 ? 200 : 170;
                // Tiles are cut at the picture's right and bottom edges, so the checker does not
                // spill into the margin.
                rectfill(folha, l.x + cx, l.y + cy, std::min(l.x + cx + 7, l.x + w - 1),
                         std::min(l.y + cy + 7, l.y + h - 1), makecol(clara, clara, clara));
            }
        }
        // Skips pixels in the mask colour, which lets the checker show through.
        masked_stretch_blit(l.figura, folha, 0, 0, l.figura->w, l.figura->h, l.x, l.y, w, h);
        textout_ex(folha, font, l.nome.c_str(), l.x, l.y + h + 2, makecol(255, 255, 255), -1);
        destroy_bitmap(l.figura);
    }
    // Allegro's save_bitmap returns zero on success.
    bool gravou = save_bitmap(saida.c_str(), folha, nullptr) == 0;
    destroy_bitmap(folha);
    return tudoCarregado && gravou;
}
