/*
 * Paints the strip over a finished frame in layers: the band is darkened first, then the score and
 * stage texts and the track bar go over it. The bar's positions come from BarraDaPista, which
 * turns track distances into pixel offsets along the bar.
 */
#include "LinhaDoEstagio.h"

#include <algorithm>
#include <string>

#include "BarraDaPista.h"
#include "Janela.h"
#include "Letras.h"

namespace {

constexpr Letras::Cor TRILHO = {96, 84, 72};
constexpr Letras::Cor PERCORRIDO = {208, 204, 196};
constexpr Letras::Cor ZONA = {250, 206, 70};
constexpr Letras::Cor ZONA_BORDA = {196, 88, 28};
// Half the picture shows through the band.
constexpr int ESCURECER = 128;
constexpr int ROTULO_X = 8;
constexpr int ESTAGIO_DIREITA = Janela::LARGURA - 8;

void escurecerFaixa(BITMAP* quadro)
{
    // The drawing mode is the library's global state, so it goes back to solid after the fill;
    // otherwise later shapes would come out translucent too.
    set_trans_blender(0, 0, 0, ESCURECER);
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    rectfill(quadro, 0, 0, Janela::LARGURA - 1, LinhaDoEstagio::ALTURA - 1, makecol(0, 0, 0));
    drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
}

void desenharBarra(BITMAP* quadro, const LinhaDoEstagio::Valores& v)
{
    constexpr int x0 = LinhaDoEstagio::BARRA_X;
    constexpr int y0 = LinhaDoEstagio::BARRA_Y;
    constexpr int largura = LinhaDoEstagio::BARRA_LARGURA;
    constexpr int y1 = y0 + LinhaDoEstagio::BARRA_ALTURA - 1;
    rectfill(quadro, x0 - 1, y0 - 1, x0 + largura, y1 + 1, Letras::valor(Letras::CONTORNO));
    rectfill(quadro, x0, y0, x0 + largura - 1, y1, Letras::valor(TRILHO));
    const int marca = BarraDaPista::marca(v.pista, v.fimDaPista, largura);
    // With marca at 0 the right edge would fall left of x0, so nothing is filled.
    if (marca > 0) {
        rectfill(quadro, x0, y0, x0 + marca - 1, y1, Letras::valor(PERCORRIDO));
    }
    const BarraDaPista::Trecho zona = BarraDaPista::zona(v.zonaDe, v.zonaAte, v.fimDaPista, Janela::LARGURA, largura);
    // The zone stands above and below the bar, so it shows from the start.
    rectfill(quadro, x0 + zona.de, y0 - 3, x0 + zona.ate - 1, y1 + 3, Letras::valor(ZONA_BORDA));
    rectfill(quadro, x0 + zona.de + 1, y0 - 2, x0 + zona.ate - 2, y1 + 2, Letras::valor(ZONA));
    // The zone's paint has just covered the travelled part, so it is filled again inside the
    // zone's border. With the zone at 200 to 220 and marca at 210, offsets 201 to 209 are filled;
    // past the zone the fill stops at 218.
    if (marca > zona.de) {
        rectfill(quadro, x0 + zona.de + 1, y0, x0 + std::min(marca, zona.ate - 1) - 1, y1,
                 Letras::valor(PERCORRIDO));
    }
    // Where the riders are now: a white post across the bar.
    const int x = x0 + std::min(marca, largura - 1);
    // The post's centre stops at the bar's last pixel: a marca of 300 puts it at offset 299.
    rectfill(quadro, x - 1, y0 - 4, x + 1, y1 + 4, Letras::valor(Letras::CONTORNO));
    vline(quadro, x, y0 - 3, y1 + 3, Letras::valor(Letras::BRANCO));
}

}  // namespace

void LinhaDoEstagio::desenhar(BITMAP* quadro, const Valores& valores)
{
    escurecerFaixa(quadro);
    Letras::escrever(quadro, ROTULO_X, TEXTO_Y + 4, 1, Letras::CINZA_CLARO, "SCORE");
    Letras::escrever(quadro, PONTOS_X, TEXTO_Y, 2, Letras::BRANCO, std::to_string(valores.pontos));
    const std::string estagio = "STAGE " + std::to_string(valores.estagio);
    Letras::escrever(quadro, ESTAGIO_DIREITA - Letras::largura(estagio, 2), TEXTO_Y, 2, Letras::OURO, estagio);
    desenharBarra(quadro, valores);
}
