/*
 * Turns the icon picture into a flat list of numbers and hands it to the X window; the picture is
 * freed once the list is delivered.
 */
#include "Icone.h"

#include "Figuras.h"
#include "JanelaX.h"
#include "Recurso.h"

namespace {

constexpr unsigned long OPACO = 0xFF000000UL;

unsigned long canal(int valor, int deslocamento) { return static_cast<unsigned long>(valor) << deslocamento; }

}  // namespace

std::vector<unsigned long> Icone::argb(BITMAP* figura)
{
    std::vector<unsigned long> valores;
    valores.reserve(2 + static_cast<std::size_t>(figura->w) * static_cast<std::size_t>(figura->h));
    valores.push_back(static_cast<unsigned long>(figura->w));
    valores.push_back(static_cast<unsigned long>(figura->h));
    const int mascara = bitmap_mask_color(figura);
    // Channels are unpacked at the picture's own depth, which need not be the screen's.
    const int profundidade = bitmap_color_depth(figura);
    for (int y = 0; y < figura->h; y++) {
        for (int x = 0; x < figura->w; x++) {
            const int cor = getpixel(figura, x, y);
            if (cor == mascara) {
                // A see-through pixel still fills its place, or the later ones would shift.
                valores.push_back(0);
                continue;
            }
            // Red 255, green 128, blue 0 gives 0xFFFF8000.
            valores.push_back(OPACO | canal(getr_depth(profundidade, cor), 16) |
                              canal(getg_depth(profundidade, cor), 8) | canal(getb_depth(profundidade, cor), 0));
        }
    }
    return valores;
}

// Needs the window open: without one, definirIcone sets nothing.
void Icone::colocar()
{
    BITMAP* figura = Recurso::carregarFigura(Figuras::ICONE);
    JanelaX::definirIcone(argb(figura));
    Recurso::liberarFigura(figura);
}
