/*
 * Draws the lasso and the point marks over the track's frame, from pictures loaded once and freed
 * with the object.
 */
#include "SinaisDaPista.h"

#include <cstdlib>
#include <string>

#include "Figuras.h"
#include "Letras.h"
#include "Recurso.h"

namespace {

// The coin, then its points beside it, both centred on where she scored.
constexpr int ESPACO = 2;
constexpr int ALTURA_DA_MARCA = 16;

void desenharMarca(BITMAP* quadro, BITMAP* moeda, const PontosNoAr::Marca& m)
{
    const std::string texto = "+" + std::to_string(m.pontos);
    const int largura = moeda->w + ESPACO + Letras::largura(texto, 2) + 2;
    // Coin and text are joined in a bitmap of their own so that they fade as one; the mask colour
    // around them is not drawn.
    BITMAP* marca = Recurso::criarQuadro(largura, ALTURA_DA_MARCA + 2);
    clear_to_color(marca, bitmap_mask_color(marca));
    draw_sprite(marca, moeda, 0, 0);
    Letras::escrever(marca, moeda->w + ESPACO, 0, 2, Letras::OURO, texto);
    // The blender is global to Allegro, so it is set for each mark before its draw.
    set_trans_blender(0, 0, 0, m.opacidade);
    draw_trans_sprite(quadro, marca, m.x - largura / 2, m.y - ALTURA_DA_MARCA / 2);
    Recurso::liberarFigura(marca);
}

}  // namespace

bool SinaisDaPista::aoAlcance(int vaqueiroX, int vaqueiroY, int boiX, int boiY, int alcance)
{
    // A square, edges included: at reach 40, being 40 off on both axes still counts.
    return std::abs(boiX - vaqueiroX) <= alcance && std::abs(boiY - vaqueiroY) <= alcance;
}

SinaisDaPista::SinaisDaPista()
    : laco(Recurso::carregarFigura(Figuras::LACO)), moeda(Recurso::carregarFigura(Figuras::MOEDA))
{
}

SinaisDaPista::~SinaisDaPista()
{
    Recurso::liberarFigura(laco);
    Recurso::liberarFigura(moeda);
}

void SinaisDaPista::desenhar(BITMAP* quadro, const Valores& valores) const
{
    if (valores.aoAlcance && laco != nullptr) {
        draw_sprite(quadro, laco, valores.boiX + LACO_DX, valores.boiY + LACO_DY);
    }
    // Checked after the lasso, so a missing coin picture hides only the marks.
    if (moeda == nullptr) {
        return;
    }
    for (const PontosNoAr::Marca& m : valores.pontos) {
        desenharMarca(quadro, moeda, m);
    }
}
