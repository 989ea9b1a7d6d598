/*
 * Lays a mark over pictures on their way to an Ampliacao while keeping, in debaixo, the pixels the
 * mark hides. While the mark is on, levar first updates debaixo from the new picture, then sends a
 * picture that meets the mark in three bands, with the mark drawn only on the middle one. ligar
 * fills debaixo from the shown picture before the mark goes on and sends it back when the mark
 * comes off. debaixo is therefore current only while ligada_ is true, and the two methods that
 * hand it out do nothing otherwise.
 */
#include "MarcaNoCanto.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "Recurso.h"

namespace {

using Pixel = std::uint32_t;

// The smallest range covering both, rows between them included: 2..5 and 10..12 give 2..12. An
// empty range must not enter the min and max, since 0..-1 would pull the first row to 0.
Ampliacao::Faixa unir(Ampliacao::Faixa a, Ampliacao::Faixa b)
{
    if (a.vazia()) {
        return b;
    }
    if (b.vazia()) {
        return a;
    }
    return Ampliacao::Faixa{std::min(a.primeira, b.primeira), std::max(a.ultima, b.ultima)};
}

// Both bitmaps must have the same size and 32-bit pixels, as b is read with a's width and height.
bool iguais(BITMAP* a, BITMAP* b)
{
    const std::size_t bytes = static_cast<std::size_t>(a->w) * sizeof(Pixel);
    for (int y = 0; y < a->h; y++) {
        if (std::memcmp(a->line[y], b->line[y], bytes) != 0) {
            return false;
        }
    }
    return true;
}

// Rows primeira..ultima of a picture, on their way to the window as they are.
Ampliacao::Faixa levarLinhas(Ampliacao& ampliacao, BITMAP* figura, int x, int y, int primeira, int ultima,
                             bool comMascara)
{
    // The band above is empty when the mark starts at the picture's top row, and a bitmap of no
    // rows cannot be made.
    if (ultima < primeira) {
        return Ampliacao::Faixa{0, -1};
    }
    // A sub-bitmap shares figura's pixels, so nothing is copied and destroying it leaves figura
    // whole.
    BITMAP* linhas = create_sub_bitmap(figura, 0, primeira, figura->w, ultima - primeira + 1);
    const Ampliacao::Faixa mudou = ampliacao.levar(linhas, x, y + primeira, comMascara);
    destroy_bitmap(linhas);
    return mudou;
}

}  // namespace

MarcaNoCanto::MarcaNoCanto(BITMAP* marcaDoCanto, int xDoCanto, int yDoCanto)
    : marca(marcaDoCanto), x(xDoCanto), y(yDoCanto), debaixo(Recurso::criarQuadro(marca->w, marca->h))
{
    clear_bitmap(debaixo);
}

MarcaNoCanto::~MarcaNoCanto() { Recurso::liberarFigura(debaixo); }

// Edges that only touch do not overlap: a picture ending at column 600 misses a mark starting
// there.
bool MarcaNoCanto::sobrepoe(BITMAP* figura, int fx, int fy) const
{
    return fx < x + marca->w && x < fx + figura->w && fy < y + marca->h && y < fy + figura->h;
}

bool MarcaNoCanto::guardarDebaixo(BITMAP* figura, int fx, int fy, bool comMascara)
{
    BITMAP* antes = Recurso::criarQuadro(debaixo->w, debaixo->h);
    blit(debaixo, antes, 0, 0, 0, 0, debaixo->w, debaixo->h);
    if (comMascara) {
        draw_sprite(debaixo, figura, fx - x, fy - y);
    } else {
        // A source start left of or above the picture is clipped by blit, so the parts of debaixo
        // the picture does not cover keep their pixels.
        blit(figura, debaixo, x - fx, y - fy, 0, 0, debaixo->w, debaixo->h);
    }
    const bool mudou = !iguais(antes, debaixo);
    Recurso::liberarFigura(antes);
    return mudou;
}

MarcaNoCanto::Levado MarcaNoCanto::levar(Ampliacao& ampliacao, BITMAP* figura, int fx, int fy, bool comMascara)
{
    if (!ligada_ || !sobrepoe(figura, fx, fy)) {
        const Ampliacao::Faixa mudou = ampliacao.levar(figura, fx, fy, comMascara);
        return Levado{mudou, mudou};
    }
    const bool mudouDebaixo = guardarDebaixo(figura, fx, fy, comMascara);
    // The picture's rows across the mark go with the mark drawn over them, so
    // the window is written once where they differ and a still screen stays
    // still; the rows above and below go as they are.
    const int primeira = std::max(0, y - fy);
    // With a mark 24 rows high at y = 8 and a 480-row picture at fy = 0, the bands are 0..7, 8..31
    // and 32..479.
    const int ultima = std::min(figura->h, y + marca->h - fy) - 1;
    Ampliacao::Faixa naJanela = levarLinhas(ampliacao, figura, fx, fy, 0, primeira - 1, comMascara);
    // The mark is drawn on a copy, so the caller's picture never carries it.
    BITMAP* faixa = Recurso::criarQuadro(figura->w, ultima - primeira + 1);
    blit(figura, faixa, 0, primeira, 0, 0, faixa->w, faixa->h);
    draw_sprite(faixa, marca, x - fx, y - fy - primeira);
    naJanela = unir(naJanela, ampliacao.levar(faixa, fx, fy + primeira, comMascara));
    Recurso::liberarFigura(faixa);
    naJanela = unir(naJanela, levarLinhas(ampliacao, figura, fx, fy, ultima + 1, figura->h - 1, comMascara));
    Ampliacao::Faixa noJogo = naJanela;
    // A change hidden by the mark may leave the window's rows equal, so the mark's rows are added
    // to the game's range only.
    if (mudouDebaixo) {
        noJogo = unir(noJogo, Ampliacao::Faixa{y, y + marca->h - 1});
    }
    return Levado{naJanela, noJogo};
}

Ampliacao::Faixa MarcaNoCanto::ligar(Ampliacao& ampliacao, bool ligada)
{
    if (ligada == ligada_) {
        return Ampliacao::Faixa{0, -1};
    }
    ligada_ = ligada;
    if (!ligada) {
        return ampliacao.levar(debaixo, x, y, false);
    }
    // This copy has to come before the mark is sent, or debaixo would hold the mark itself.
    blit(ampliacao.quadroMostrado(), debaixo, x, y, 0, 0, debaixo->w, debaixo->h);
    BITMAP* comMarca = Recurso::criarQuadro(debaixo->w, debaixo->h);
    blit(debaixo, comMarca, 0, 0, 0, 0, debaixo->w, debaixo->h);
    draw_sprite(comMarca, marca, 0, 0);
    const Ampliacao::Faixa mudou = ampliacao.levar(comMarca, x, y, false);
    Recurso::liberarFigura(comMarca);
    return mudou;
}

// Only the flag changes here; novaJanela fills debaixo once there is a picture to read.
void MarcaNoCanto::ligarSemJanela(bool ligada) { ligada_ = ligada; }

void MarcaNoCanto::novaJanela(Ampliacao& ampliacao)
{
    if (ligada_) {
        // ligar returns at once when the state is unchanged, so the flag is lowered first to make
        // it read the new window and draw again.
        ligada_ = false;
        ligar(ampliacao, true);
    }
}

void MarcaNoCanto::copiarDebaixoPara(BITMAP* quadro) const
{
    if (ligada_) {
        blit(debaixo, quadro, 0, 0, x, y, debaixo->w, debaixo->h);
    }
}

void MarcaNoCanto::trocarComODebaixo(BITMAP* quadro)
{
    if (!ligada_) {
        return;
    }
    // The swap is cut at quadro's right and bottom edges.
    const int largura = std::min(debaixo->w, quadro->w - x);
    for (int linha = 0; linha < debaixo->h && y + linha < quadro->h; linha++) {
        Pixel* noQuadro = reinterpret_cast<Pixel*>(quadro->line[y + linha]) + x;
        Pixel* guardado = reinterpret_cast<Pixel*>(debaixo->line[linha]);
        std::swap_ranges(noQuadro, noQuadro + largura, guardado);
    }
}
