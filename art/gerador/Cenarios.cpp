/*
 * Paints the ranch scenery in half-size pixels from back to front: sky, sun, clouds, mountains,
 * buildings, fence, ground, with later layers covering the lower edges of earlier ones. climaDe
 * picks the day or sunset colours that the layers share, and the scattered details come from
 * Sorteio, started with a seed given by the caller. The finished picture is doubled to full size,
 * and only then does pista add the scoring zone, whose bounds are full-size columns.
 */
#include "Cenarios.h"

#include <algorithm>
#include <cmath>

#include "Pintura.h"

namespace {

// Half-size rows: the sky runs down to the hills, the back fence stands on
// the horizon and the riding ground is everything below it.
const int HORIZONTE = 132;
// Last row of the pasture behind the fence; the sand starts one row below. Doubled, it is row 300
// of the finished picture.
const int CHAO = 150;
const int ALTURA = 240;
// The score is printed near the top-left of the window: no cloud up there.
const int TOPO_CALMO = 26;

// The scoring zone, in full-size background columns, per stage.
struct Zona {
    // Both ends belong to the zone: 1844 to 1967 is 124 columns wide, 1871 to 1952 only 82.
    int de;
    int ate;
};
const Zona ZONAS[2] = {{1844, 1967}, {1871, 1952}};

// The two sky fields stay palette letters because desenharCeu still has to blend them with
// misturar; the int fields are finished colours, ready to draw with.
struct Clima {
    char ceuAlto;
    char ceuBaixo;
    int montanha;
    int montanhaSombra;
    int colina;
    int colinaSombra;
    int areia;
    int areiaSombra;
    bool entardecer;
};

// The values are listed in the order of Clima's fields, so adding or moving a field means changing
// both lists.
Clima climaDe(bool entardecer)
{
    if (entardecer) {
        return {'I', 'i', cor('J'), cor('j'), misturar('v', 'j', 0.55), misturar('v', 'j', 0.8),
                misturar('D', 'O', 0.25), misturar('d', 'j', 0.3), true};
    }
    return {'C', 'c', cor('A'), misturar('A', 'j', 0.25), cor('V'), cor('v'), cor('D'), cor('d'), false};
}

// Fills each row above HORIZONTE completely, so it has to run before anything else that is drawn
// in the sky.
void desenharCeu(BITMAP* meia, const Clima& c)
{
    // Eight flat bands with a checkered seam: the pixel-art way to shade a sky.
    const int faixas = 8;
    for (int y = 0; y < HORIZONTE; y++) {
        double t = static_cast<double>(y) / HORIZONTE;
        // y stays below HORIZONTE, so t stays below 1 and the band runs from 0 to 7. Dividing by 7
        // below makes the first band pure ceuAlto and the last pure ceuBaixo.
        int faixa = static_cast<int>(t * faixas);
        int cor1 = misturar(c.ceuAlto, c.ceuBaixo, static_cast<double>(faixa) / (faixas - 1));
        // The last band has no successor, so it is capped at 7: both colours are then equal and
        // its seam disappears.
        int cor2 = misturar(c.ceuAlto, c.ceuBaixo, static_cast<double>(std::min(faixa + 1, faixas - 1)) / (faixas - 1));
        // Bands are 16.5 rows high and this division rounds down. Band 0 gets 132 / 8 = 16, so its
        // rows 14 to 16 are checkered with the colour of band 1, which starts at row 17.
        int inicioDaProxima = (faixa + 1) * HORIZONTE / faixas;
        bool costura = inicioDaProxima - y <= 2;
        for (int x = 0; x < meia->w; x++) {
            putpixel(meia, x, y, costura && (x + y) % 2 == 0 ? cor2 : cor1);
        }
    }
}

// Three overlapping puffs, the middle one larger and higher, with a rectangle to fill the gaps and
// flatten the base. For tamanho 4 the puffs sit at x, x + 4.8 and x + 10, and the rectangle
// reaches y + 3.
void desenharNuvem(BITMAP* meia, int x, int y, int tamanho)
{
    emCamada(meia, cor('w'), [&](BITMAP* c) {
        int branco = cor('W');
        pontoCheio(c, {x + 0.0, y + 0.0}, tamanho, branco);
        pontoCheio(c, {x + tamanho * 1.2, y - tamanho * 0.5}, tamanho * 1.2, branco);
        pontoCheio(c, {x + tamanho * 2.5, y + 0.0}, tamanho * 0.9, branco);
        rectfill(c, x, y, static_cast<int>(x + tamanho * 2.5), static_cast<int>(y + tamanho * 0.8), branco);
    });
}

// A skyline from a few sine waves: the same hills every build.
int perfil(int x, double base, double a1, double f1, double a2, double f2, double fase)
{
    // Rows count downwards, so a smaller result is a higher peak. The result stays within a1 + a2
    // of base: 80 to 116 for the mountains, 109 to 127 for the hills, both above HORIZONTE.
    // Scaling the phase by 2.1 shifts the second wave differently from the first.
    return static_cast<int>(std::lround(base + a1 * std::sin(x * f1 + fase) + a2 * std::sin(x * f2 + 2.1 * fase)));
}

void desenharMontanhas(BITMAP* meia, const Clima& c)
{
    for (int x = 0; x < meia->w; x++) {
        int topo = perfil(x, 98, 12, 0.013, 6, 0.041, c.entardecer ? 1.7 : 0.4);
        // Here max cuts the peaks off at row 90, which makes the flat tops. Each third block of 70
        // columns, such as 0 to 69 and 210 to 279, is then lifted 10 rows.
        if (c.entardecer) {
            // Flat-topped mesas against the evening sky.
            topo = std::max(topo, 90) + (((x / 70) % 3 == 0) ? -10 : 0);
        }
        vline(meia, x, topo, HORIZONTE, c.montanha);
        vline(meia, x, topo, topo + 1, c.montanhaSombra);
    }
    for (int x = 0; x < meia->w; x++) {
        int topo = perfil(x, 118, 6, 0.021, 3, 0.067, c.entardecer ? 0.9 : 2.3);
        vline(meia, x, topo, HORIZONTE, c.colina);
        // Dashes of shade on about one column in seven; adding topo to x makes their spacing
        // follow the slope. They reach row 132 at the lowest, which the pasture covers later.
        if ((x + topo) % 7 == 0) {
            vline(meia, x, topo + 3, topo + 5, c.colinaSombra);
        }
    }
}

// Two discs, the larger first, so that a ring of it is left around the smaller. At sunset the disc
// reaches down to about row 130, and the mountains drawn afterwards hide the part below their
// skyline.
void desenharSol(BITMAP* meia, const Clima& c, int x)
{
    if (c.entardecer) {
        pontoCheio(meia, {static_cast<double>(x), 108.0}, 22.0, misturar('G', 'O', 0.3));
        pontoCheio(meia, {static_cast<double>(x), 108.0}, 18.0, misturar('O', 'E', 0.25));
        return;
    }
    pontoCheio(meia, {static_cast<double>(x), 44.0}, 11.0, misturar('G', 'W', 0.5));
    pontoCheio(meia, {static_cast<double>(x), 44.0}, 9.0, cor('W'));
}

// Ranch buildings and trees on the horizon, in a fixed order along the track.
enum class Adereco { Celeiro, Moinho, CaixaDagua, Arvore, Feno, Curral, Gado };

// x is a half-size column, in most cases the left edge of the walls or legs; for a tree it is the
// middle of the trunk.
struct Lugar {
    Adereco tipo;
    int x;
};

// Painted from large to small: walls, roof, white door frame, door, its crossed boards and the
// loft window. The door is inset by 2 pixels at the sides and top, so the frame shows there but
// not at the ground.
void desenharCeleiro(BITMAP* meia, int x, int chao)
{
    emCamada(meia, cor('K'), [&](BITMAP* c) {
        rectfill(c, x, chao - 22, x + 34, chao, cor('E'));
        poligono(c, {{x - 3.0, chao - 21.0}, {x + 17.0, chao - 36.0}, {x + 37.0, chao - 21.0}}, cor('e'));
        rectfill(c, x + 11, chao - 15, x + 23, chao, cor('W'));
        rectfill(c, x + 13, chao - 13, x + 21, chao, cor('e'));
        line(c, x + 13, chao - 13, x + 21, chao, cor('W'));
        line(c, x + 21, chao - 13, x + 13, chao, cor('W'));
        rectfill(c, x + 14, chao - 28, x + 20, chao - 23, cor('W'));
    });
}

void desenharMoinho(BITMAP* meia, int x, int chao)
{
    emCamada(meia, cor('K'), [&](BITMAP* c) {
        int madeira = cor('g');
        line(c, x, chao, x + 5, chao - 40, madeira);
        line(c, x + 10, chao, x + 5, chao - 40, madeira);
        // The braces end on the sloping legs: 15 rows up, a leg has moved in by 5 * 15 / 40, about
        // 2 columns, and 28 rows up by about 3.
        line(c, x + 2, chao - 15, x + 8, chao - 15, madeira);
        line(c, x + 3, chao - 28, x + 7, chao - 28, madeira);
        Ponto eixo{x + 5.0, chao - 41.0};
        // Eight blades, 45 degrees apart and 9 pixels long, widening outwards. The hub comes last
        // to cover the point where they meet.
        for (int i = 0; i < 8; i++) {
            double a = i * PI / 4;
            membro(c, eixo, {eixo.x + 9 * std::cos(a), eixo.y + 9 * std::sin(a)}, 1.0, 2.0, cor('w'));
        }
        membro(c, {eixo.x, eixo.y}, {eixo.x - 8.0, eixo.y + 1.0}, 1.0, 3.0, cor('w'));
        pontoCheio(c, eixo, 1.5, cor('k'));
    });
}

// Legs and cross braces come first, then the tank from 20 to 32 rows above the ground, its roof
// and a hoop.
void desenharCaixaDagua(BITMAP* meia, int x, int chao)
{
    emCamada(meia, cor('K'), [&](BITMAP* c) {
        int pe = cor('f');
        line(c, x + 2, chao, x + 4, chao - 20, pe);
        line(c, x + 16, chao, x + 14, chao - 20, pe);
        line(c, x + 3, chao - 8, x + 15, chao - 14, pe);
        line(c, x + 3, chao - 14, x + 15, chao - 8, pe);
        rectfill(c, x, chao - 32, x + 18, chao - 20, cor('F'));
        poligono(c, {{x - 1.0, chao - 32.0}, {x + 9.0, chao - 38.0}, {x + 19.0, chao - 32.0}}, cor('f'));
        hline(c, x, chao - 27, x + 18, cor('f'));
    });
}

void desenharArvore(BITMAP* meia, int x, int chao, const Clima& clima)
{
    emCamada(meia, cor('K'), [&](BITMAP* c) {
        rectfill(c, x - 1, chao - 12, x + 1, chao, cor('f'));
        int folha = clima.entardecer ? misturar('l', 'j', 0.5) : cor('l');
        pontoCheio(c, {x + 0.0, chao - 18.0}, 8.0, folha);
        pontoCheio(c, {x - 5.0, chao - 13.0}, 5.0, folha);
        pontoCheio(c, {x + 5.0, chao - 13.0}, 5.0, folha);
    });
}

void desenharFeno(BITMAP* meia, int x, int chao)
{
    emCamada(meia, cor('K'), [&](BITMAP* c) {
        // Three round bales side by side, 8 columns apart; the two upper ones are shifted by 4 so
        // that they rest in the gaps.
        for (int i = 0; i < 3; i++) {
            bolha(c, Posicao{}, {x + 8.0 * i, chao - 4.0}, 4.0, 4.0, 3.0, cor('G'));
        }
        bolha(c, Posicao{}, {x + 4.0, chao - 11.0}, 4.0, 4.0, 3.0, cor('G'));
        bolha(c, Posicao{}, {x + 12.0, chao - 11.0}, 4.0, 4.0, 3.0, misturar('G', 'd', 0.3));
    });
}

void desenharCurral(BITMAP* meia, int x, int chao)
{
    emCamada(meia, cor('K'), [&](BITMAP* c) {
        // Six posts, each 2 pixels wide; the last covers x + 40 and x + 41, which is why the rails
        // end at x + 41.
        for (int i = 0; i <= 40; i += 8) {
            rectfill(c, x + i, chao - 9, x + i + 1, chao, cor('f'));
        }
        hline(c, x, chao - 7, x + 41, cor('F'));
        hline(c, x, chao - 3, x + 41, cor('F'));
    });
}

void desenharGado(BITMAP* meia, int x, int chao)
{
    // Tiny far-off cattle grazing.
    int corGado = cor('k');
    // Each animal is 8 columns wide and starts 11 after the last; the middle one stands a row
    // higher. They are drawn straight into the picture, without the outline layer the buildings
    // use.
    for (int i = 0; i < 3; i++) {
        int bx = x + i * 11;
        int by = chao - 1 - (i % 2);
        rectfill(meia, bx, by - 3, bx + 5, by - 1, corGado);
        rectfill(meia, bx + 6, by - 2, bx + 7, by, corGado);
        vline(meia, bx, by, by + 1, corGado);
        vline(meia, bx + 5, by, by + 1, corGado);
    }
}

void desenharAderecos(BITMAP* meia, const Clima& clima, const Lugar* lugares, int quantos)
{
    for (int i = 0; i < quantos; i++) {
        int x = lugares[i].x;
        // Two rows below the horizon, so that the pasture and fence, drawn later, cover the feet
        // of the buildings.
        int chao = HORIZONTE + 2;
        switch (lugares[i].tipo) {
        case Adereco::Celeiro: desenharCeleiro(meia, x, chao); break;
        case Adereco::Moinho: desenharMoinho(meia, x, chao); break;
        case Adereco::CaixaDagua: desenharCaixaDagua(meia, x, chao); break;
        case Adereco::Arvore: desenharArvore(meia, x, chao, clima); break;
        case Adereco::Feno: desenharFeno(meia, x, chao); break;
        case Adereco::Curral: desenharCurral(meia, x, chao); break;
        // Raised by 4 so that the legs end at row 130; at the buildings' ground row the pasture
        // would cut them off.
        case Adereco::Gado: desenharGado(meia, x, chao - 4); break;
        }
    }
}

void desenharCerca(BITMAP* meia, const Clima& c)
{
    // The pasture behind the fence, then the fence itself.
    rectfill(meia, 0, HORIZONTE, meia->w - 1, CHAO, c.colinaSombra);
    // The arena's back fence: posts and two rails.
    int madeira = cor('F');
    int sombra = cor('f');
    int contorno = cor('K');
    // The outline is painted taller than the rail, and the wood and its shadow on top leave one
    // dark row above and one below.
    for (int y : {HORIZONTE + 3, HORIZONTE + 9}) {
        rectfill(meia, 0, y - 1, meia->w - 1, y + 3, contorno);
        rectfill(meia, 0, y, meia->w - 1, y + 1, madeira);
        hline(meia, 0, y + 2, meia->w - 1, sombra);
    }
    // Posts follow the rails so that they stand in front of them. Their outline reaches row 151,
    // which desenharChao then covers with the fence's shadow.
    for (int x = 6; x < meia->w; x += 26) {
        rectfill(meia, x - 1, HORIZONTE - 1, x + 4, CHAO + 1, contorno);
        rectfill(meia, x, HORIZONTE, x + 3, CHAO, madeira);
        vline(meia, x + 3, HORIZONTE + 1, CHAO, sombra);
    }
}

void desenharChao(BITMAP* meia, const Clima& c, unsigned semente)
{
    rectfill(meia, 0, CHAO + 1, meia->w - 1, ALTURA - 1, c.areia);
    // The fence's shadow along the top of the ground.
    rectfill(meia, 0, CHAO + 1, meia->w - 1, CHAO + 3, c.areiaSombra);
    // One sequence of numbers feeds the pebbles and then the grass. An extra draw, or one removed,
    // changes everything placed after it, even with the same seed.
    Sorteio sorte(semente);
    // The count grows with the width: 960 marks on the 1280 track, 240 on a picture 320 wide.
    int pedrinhas = meia->w * 3 / 4;
    for (int i = 0; i < pedrinhas; i++) {
        int x = sorte.ate(meia->w);
        int y = CHAO + 5 + sorte.ate(ALTURA - CHAO - 5);
        int tipo = sorte.ate(10);
        // Below 6 gives a dark speck, 6 to 8 a short dash, and the rest a light pebble with its
        // shadow on the right.
        if (tipo < 6) {
            putpixel(meia, x, y, c.areiaSombra);
        } else if (tipo < 9) {
            hline(meia, x, y, x + 2 + sorte.ate(4), c.areiaSombra);
        } else {
            putpixel(meia, x, y, misturar('D', 'W', 0.45));
            putpixel(meia, x + 1, y, c.areiaSombra);
        }
    }
    // Tufts of grass along the fence.
    int capim = c.entardecer ? misturar('l', 'j', 0.4) : cor('l');
    for (int i = 0; i < meia->w / 18; i++) {
        int x = sorte.ate(meia->w);
        int y = CHAO + 4 + sorte.ate(6);
        vline(meia, x, y - 2, y, capim);
        putpixel(meia, x - 1, y - 1, capim);
        putpixel(meia, x + 1, y - 1, capim);
    }
}

// Works on the doubled picture and expects the ground to be there already, because the gold is
// mixed with the pixels it finds.
void marcarZona(BITMAP* inteira, const Zona& z)
{
    // A gold band over the ground with chalk edges, flag poles and a banner:
    // where a toppling counts.
    for (int y = CHAO * 2 + 4; y < inteira->h; y++) {
        for (int x = z.de; x <= z.ate; x++) {
            int p = getpixel(inteira, x, y);
            // Using x + y makes the stripes diagonal, 12 pixels wide. The gold weighs 0.55 on one
            // stripe and 0.4 on the next, so the sand's marks still show through: a red value of
            // 200 becomes 200 * 0.45 + 250 * 0.55, cut to 227.
            bool listra = ((x + y) / 12) % 2 == 0;
            double t = listra ? 0.55 : 0.4;
            int r = static_cast<int>(getr(p) * (1 - t) + 250 * t);
            int g = static_cast<int>(getg(p) * (1 - t) + 206 * t);
            int b = static_cast<int>(getb(p) * (1 - t) + 70 * t);
            putpixel(inteira, x, y, makecol(r, g, b));
        }
    }
    int giz = cor('W');
    // The chalk lines are 4 pixels wide and lie inside the zone, so their outer edges are exactly
    // its limits. The poles below use the same columns.
    rectfill(inteira, z.de, CHAO * 2 + 4, z.de + 3, inteira->h - 1, giz);
    rectfill(inteira, z.ate - 3, CHAO * 2 + 4, z.ate, inteira->h - 1, giz);
    int contorno = cor('K');
    for (int poste : {z.de, z.ate - 3}) {
        rectfill(inteira, poste - 2, 214, poste + 5, CHAO * 2 + 8, contorno);
        rectfill(inteira, poste, 216, poste + 3, CHAO * 2 + 6, cor('W'));
        // A red pennant flying to the right, the way the riders go.
        int topo = 216;
        // Each step is 2 columns wide and loses a row at the top and at the bottom: the outline
        // starts at rows 216 to 238 and ends in the single row 227. The red loop repeats this one
        // row lower and a little shorter, leaving a dark border.
        for (int i = 0; i < 12; i++) {
            int altura = 22 - i * 2;
            rectfill(inteira, poste + 4 + i * 2, topo + i, poste + 5 + i * 2, topo + i + altura, contorno);
        }
        for (int i = 0; i < 11; i++) {
            int altura = 20 - i * 2;
            rectfill(inteira, poste + 4 + i * 2, topo + 1 + i, poste + 5 + i * 2, topo + i + altura, cor('E'));
        }
    }
    // The banner between the poles.
    int meio = (z.de + z.ate) / 2;
    // The banner is 89 columns wide, more than the 82 of the second stage's zone, so there it
    // hangs across both poles. It starts at row 244, below the pennants.
    rectfill(inteira, meio - 44, 244, meio + 44, 270, contorno);
    rectfill(inteira, meio - 42, 246, meio + 42, 268, cor('G'));
    textoCentrado(inteira, meio, 249, 2, cor('E'), cor('W'), "ZONE");
}

// Positions are half-size columns on the 1280 wide track, unlike ZONAS, which counts full-size
// ones. Entries are drawn in this order, so a later one covers an earlier one where they overlap.
const Lugar ADERECOS_DA_PISTA[] = {
    {Adereco::Moinho, 60},      {Adereco::Arvore, 120},  {Adereco::Celeiro, 170},  {Adereco::Feno, 230},
    {Adereco::Gado, 300},       {Adereco::Arvore, 380},  {Adereco::CaixaDagua, 430}, {Adereco::Curral, 500},
    {Adereco::Arvore, 590},     {Adereco::Gado, 640},    {Adereco::Celeiro, 720},  {Adereco::Moinho, 800},
    {Adereco::Feno, 850},       {Adereco::Arvore, 905},  {Adereco::Gado, 990},     {Adereco::CaixaDagua, 1060},
    {Adereco::Arvore, 1120},    {Adereco::Curral, 1170}, {Adereco::Moinho, 1240},
};

// A shorter row of props, which fits a picture 320 wide.
const Lugar ADERECOS_DA_APRESENTACAO[] = {
    {Adereco::Arvore, 20}, {Adereco::Celeiro, 50}, {Adereco::Feno, 110}, {Adereco::Gado, 160},
    {Adereco::Moinho, 230}, {Adereco::Arvore, 280},
};

}  // namespace

// Declared here because desenharPaisagem calls it before its definition; the two signatures must
// be kept the same.
void desenharCeuEMontanhas(BITMAP* meia, bool entardecer, unsigned semente);

void desenharPaisagem(BITMAP* meia, bool entardecer, unsigned semente)
{
    desenharCeuEMontanhas(meia, entardecer, semente);
    Clima clima = climaDe(entardecer);
    desenharAderecos(meia, clima, ADERECOS_DA_APRESENTACAO, static_cast<int>(std::size(ADERECOS_DA_APRESENTACAO)));
    desenharCerca(meia, clima);
    // The ground gets a seed of its own, 231 when the clouds use 33, so that it does not repeat
    // their sequence.
    desenharChao(meia, clima, semente * 7u);
}

void desenharCeuEMontanhas(BITMAP* meia, bool entardecer, unsigned semente)
{
    Clima clima = climaDe(entardecer);
    desenharCeu(meia, clima);
    // On the track this puts the daytime sun at column 680 and the evening one at 1190.
    desenharSol(meia, clima, entardecer ? meia->w - 90 : meia->w / 2 + 40);
    Sorteio sorte(semente);
    // Clouds start at least 120 columns apart. They come after the sun, so they can pass in front
    // of it, and before the mountains.
    for (int x = 30 + sorte.ate(60); x < meia->w; x += 120 + sorte.ate(140)) {
        desenharNuvem(meia, x, TOPO_CALMO + 8 + sorte.ate(26), 4 + sorte.ate(4));
    }
    desenharMontanhas(meia, clima);
}

// estagio must be 1 or 2, because it also picks the entry in ZONAS. The caller owns the bitmap
// returned.
BITMAP* pista(int estagio)
{
    bool entardecer = estagio == 2;
    Clima clima = climaDe(entardecer);
    BITMAP* meia = novaFigura(1280, ALTURA);
    desenharCeuEMontanhas(meia, entardecer, entardecer ? 22u : 11u);
    desenharAderecos(meia, clima, ADERECOS_DA_PISTA, static_cast<int>(std::size(ADERECOS_DA_PISTA)));
    desenharCerca(meia, clima);
    desenharChao(meia, clima, entardecer ? 202u : 101u);
    BITMAP* inteira = dobrarEApagar(meia);
    marcarZona(inteira, ZONAS[estagio - 1]);
    return inteira;
}

BITMAP* fundoDaApresentacao()
{
    BITMAP* meia = novaFigura(320, ALTURA);
    desenharPaisagem(meia, false, 33u);
    return dobrarEApagar(meia);
}
