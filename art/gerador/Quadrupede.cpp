/*
 * Draws a cow, bull or horse from the side, given a coat and a pose, and tells where points such
 * as the saddle or muzzle land for that pose. Legs, tail and neck are laid out in body
 * coordinates; the head has a frame of its own, chained to the body by posicaoDaCabeca. Parts are
 * painted from back to front, each on a rimmed layer, so the order of the calls is the depth
 * order. The point functions repeat the drawing's geometry, so a change to one side must be
 * matched in the other.
 */
#include "Quadrupede.h"

#include <cmath>

namespace {

// Body measures of each kind, in half-size pixels.
struct Medidas {
    double meioComprimento;  // half body length
    double meiaAltura;       // half body height
    double quadratura;       // blob exponent: higher is boxier
    double coxa;             // thigh length
    double canela;           // shin length
    double grossura;         // leg thickness at the top
    Ponto quadril;           // hind hip, body coordinates
    Ponto ombro;             // fore shoulder
};

// Points are relative to the body's centre: negative x lies towards the tail, positive y below the
// centre.
Medidas medidasDe(Especie e)
{
    switch (e) {
    case Especie::Vaca:
        return {15.0, 8.0, 2.6, 7.5, 7.0, 3.8, {-10.5, 4.0}, {10.0, 4.0}};
    case Especie::Touro:
        return {16.0, 9.0, 2.4, 7.0, 6.5, 4.4, {-11.0, 4.5}, {10.0, 5.0}};
    case Especie::Cavalo:
        return {14.5, 7.0, 2.3, 8.0, 8.5, 3.6, {-10.0, 3.0}, {10.0, 3.0}};
    }
    return {};
}

// Legs and tail are laid out in body coordinates and turn with the body.
Ponto ao(Ponto de, double angulo, double comprimento)
{
    // Angle 0 points straight down and positive angles swing towards the head: length 10 lands at
    // (x, y + 10) for 0 and at (x + 10, y) for pi/2.
    return {de.x + std::sin(angulo) * comprimento, de.y + std::cos(angulo) * comprimento};
}

void desenharPerna(BITMAP* bmp, const Posicao& corpo, const Medidas& m, Ponto quadril, const Perna& perna,
                   int corPerna, int corCasco)
{
    Ponto joelho = ao(quadril, perna.coxa, m.coxa);
    // The shin's angle is a bend relative to the thigh: thigh 0.3 and shin -0.5 leave it at -0.2
    // from the vertical.
    double angCanela = perna.coxa + perna.canela;
    Ponto pe = ao(joelho, angCanela, m.canela);
    Ponto casco = ao(pe, angCanela, 1.2);
    // The leg tapers: a cow's goes from 3.8 at the hip to 2.66 at the knee and 2.28 at the foot.
    membro(bmp, corpo.aplicar(quadril), corpo.aplicar(joelho), m.grossura, m.grossura * 0.7, corPerna);
    membro(bmp, corpo.aplicar(joelho), corpo.aplicar(pe), m.grossura * 0.7, m.grossura * 0.6, corPerna);
    membro(bmp, corpo.aplicar(pe), corpo.aplicar(casco), m.grossura * 0.65, m.grossura * 0.65, corCasco);
}

void desenharCauda(BITMAP* bmp, const Posicao& corpo, const Medidas& m, const Pelagem& p, double giro)
{
    // giro 0 hangs the tail down the rump; a positive giro lifts it backwards.
    Ponto base{-m.meioComprimento + 0.5, -m.meiaAltura + 2.0};
    double comprimento = p.especie == Especie::Cavalo ? 10.0 : 11.0;
    // Negative angles reach out behind the body. Each further section takes less of the lift, so
    // the tail curves: giro 1 gives -1.35 here, -0.9 for the next section and -0.6 for a bovine's
    // tuft.
    Ponto meio = ao(base, -0.35 - giro, comprimento * 0.55);
    Ponto ponta = ao(meio, -0.2 - giro * 0.7, comprimento * 0.45);
    if (p.especie == Especie::Cavalo) {
        membro(bmp, corpo.aplicar(base), corpo.aplicar(meio), 4.0, 3.5, cor(p.crina));
        membro(bmp, corpo.aplicar(meio), corpo.aplicar(ponta), 3.5, 2.0, cor(p.crina));
        return;
    }
    int corCauda = cor(p.malhada ? 'N' : p.pelo);
    membro(bmp, corpo.aplicar(base), corpo.aplicar(meio), 1.5, 1.2, corCauda);
    membro(bmp, corpo.aplicar(meio), corpo.aplicar(ponta), 1.2, 1.2, corCauda);
    membro(bmp, corpo.aplicar(ponta), corpo.aplicar(ao(ponta, -0.1 - giro * 0.5, 2.5)), 2.5, 1.5, cor(p.crina));
}

void desenharManchas(BITMAP* bmp, const Posicao& corpo)
{
    // Black patches in body coordinates, clipped to the white hide.
    BITMAP* manchas = novaFigura(bmp->w, bmp->h);
    bolha(manchas, corpo, {-8.0, -3.0}, 6.0, 5.0, 2.0, cor('N'));
    bolha(manchas, corpo, {3.0, 3.5}, 5.0, 4.0, 2.0, cor('N'));
    bolha(manchas, corpo, {9.5, -5.5}, 3.5, 3.0, 2.0, cor('N'));
    // Reaches back to x = -17, past a cow's half length of 15; the clipping below trims it to the
    // rump.
    bolha(manchas, corpo, {-14.0, 5.0}, 3.0, 3.5, 2.0, cor('N'));
    // Matches the exact 'W' colour, so the hide has to be on `bmp` already.
    recortarSobre(bmp, manchas, cor('W'));
    destroy_bitmap(manchas);
}

void desenharChifre(BITMAP* bmp, const Posicao& cabeca, Ponto base, double tamanho, char marfim)
{
    // Out of the poll, up and back, then curving forward to a point.
    Ponto a = cabeca.aplicar(base);
    // Only the positions scale with `tamanho`, not the thickness. The bull's 2.3 puts the tip
    // 10.58 above the base in head coordinates.
    Ponto b = cabeca.aplicar({base.x - 1.2 * tamanho, base.y - 2.6 * tamanho});
    Ponto c = cabeca.aplicar({base.x + 0.6 * tamanho, base.y - 4.6 * tamanho});
    membro(bmp, a, b, 2.0, 1.5, cor(marfim));
    // At 0.8 thick the end disc falls under pontoCheio's limit and becomes one pixel, which gives
    // the point.
    membro(bmp, b, c, 1.5, 0.8, cor(marfim));
}

// A white eye with a dark pupil looking ahead, or a cross when knocked down.
void desenharOlho(BITMAP* bmp, const Posicao& cabeca, Ponto local, bool atordoado)
{
    // Offsets are turned with the head before rounding, so the pupil stays on the muzzle side of
    // the eye at any angle.
    auto pixel = [&](Ponto p, char simbolo) {
        Ponto q = cabeca.aplicar(p);
        putpixel(bmp, static_cast<int>(std::lround(q.x)), static_cast<int>(std::lround(q.y)), cor(simbolo));
    };
    if (atordoado) {
        pixel(local, 'K');
        pixel({local.x - 1, local.y - 1}, 'K');
        pixel({local.x + 1, local.y + 1}, 'K');
        pixel({local.x - 1, local.y + 1}, 'K');
        pixel({local.x + 1, local.y - 1}, 'K');
        return;
    }
    pixel(local, 'W');
    pixel({local.x + 1, local.y}, 'K');
}

// The neck, the head and the mouth and muzzle points all take the head's frame from here, which
// keeps them joined. A positive `giro` tips the muzzle down. A cow's frame sits at (18.5, -5.5) in
// body coordinates, a horse's at (19, -13).
Posicao posicaoDaCabeca(const Posicao& corpo, const Medidas& m, const Pelagem& p, double giro)
{
    if (p.especie == Especie::Cavalo) {
        // Up a long neck, the head angled down.
        return corpo.compor({m.meioComprimento + 4.5, -m.meiaAltura - 6.0}, 0.95 + giro);
    }
    return corpo.compor({m.meioComprimento + 3.5, -m.meiaAltura + 2.5}, 0.45 + giro);
}

void desenharCabecaBovina(BITMAP* bmp, const Posicao& corpo, const Medidas& m, const Pelagem& p, const Postura& q)
{
    Posicao cabeca = posicaoDaCabeca(corpo, m, p, q.cabeca);
    int pelo = cor(p.pelo);
    // Ear pointing back, horns above it.
    membro(bmp, cabeca.aplicar({-2.0, -2.5}), cabeca.aplicar({-5.0, -3.5}), 2.5, 2.0, cor(p.sombra));
    if (p.especie == Especie::Touro) {
        // One long horn: from the side the far one hides behind it.
        desenharChifre(bmp, cabeca, {-0.2, -2.2}, 2.3, 'h');
    } else {
        desenharChifre(bmp, cabeca, {-0.5, -3.0}, 0.6, 'h');
    }
    // Painted after the ear and horns so that it covers their roots.
    bolha(bmp, cabeca, {1.5, 0.0}, 5.0, 3.7, 2.6, pelo);
    if (p.malhada) {
        // A dark eye patch makes the cow's face read at this size.
        BITMAP* mancha = novaFigura(bmp->w, bmp->h);
        bolha(mancha, cabeca, {0.0, -1.5}, 2.5, 2.2, 2.0, cor('N'));
        // Must come before the eye is drawn: the eye's own 'W' pixel lies inside the patch and
        // would be darkened.
        recortarSobre(bmp, mancha, cor('W'));
        destroy_bitmap(mancha);
    }
    bolha(bmp, cabeca, {6.0, 0.5}, 2.6, 3.1, 2.2, cor(p.focinho));
    putpixel(bmp, static_cast<int>(std::lround(cabeca.aplicar({7.0, -0.8}).x)),
             static_cast<int>(std::lround(cabeca.aplicar({7.0, -0.8}).y)), cor('K'));
    desenharOlho(bmp, cabeca, {1.0, -1.2}, q.atordoado);
    if (p.especie == Especie::Touro) {
        // Nose ring.
        Ponto argola = cabeca.aplicar({6.8, 3.0});
        putpixel(bmp, static_cast<int>(std::lround(argola.x)), static_cast<int>(std::lround(argola.y)), cor('G'));
    }
}

void desenharCabecaDeCavalo(BITMAP* bmp, const Posicao& corpo, const Medidas& m, const Pelagem& p, const Postura& q)
{
    Posicao cabeca = posicaoDaCabeca(corpo, m, p, q.cabeca);
    int pelo = cor(p.pelo);
    membro(bmp, cabeca.aplicar({-2.0, -2.0}), cabeca.aplicar({-3.0, -5.0}), 2.2, 1.4, pelo);
    // A tapering limb makes the long face, 5.5 thick at the brow and 3.8 at the nose.
    membro(bmp, cabeca.aplicar({-1.0, 0.0}), cabeca.aplicar({7.0, 0.5}), 5.5, 3.8, pelo);
    bolha(bmp, cabeca, {7.5, 0.6}, 2.0, 2.0, 2.0, cor(p.focinho));
    desenharOlho(bmp, cabeca, {0.5, -1.3}, q.atordoado);
}

// The neck belongs to the body's layer so no seam crosses it.
void desenharPescoco(BITMAP* bmp, const Posicao& corpo, const Medidas& m, const Pelagem& p, const Postura& q)
{
    // Same frame as the head, which is drawn later on another layer, so the neck ends under it.
    Posicao cabeca = posicaoDaCabeca(corpo, m, p, q.cabeca);
    int pelo = cor(p.pelo);
    if (p.especie == Especie::Cavalo) {
        membro(bmp, corpo.aplicar({m.meioComprimento - 5.0, -1.0}), cabeca.aplicar({-2.0, 0.0}), 10.0, 5.5, pelo);
        // Mane along the top of the neck.
        membro(bmp, corpo.aplicar({m.meioComprimento - 9.0, -m.meiaAltura + 0.5}), cabeca.aplicar({-3.5, -2.0}),
               3.0, 2.5, cor(p.crina));
        return;
    }
    membro(bmp, corpo.aplicar({m.meioComprimento - 4.0, -1.0}), cabeca.aplicar({-1.0, 0.0}),
           p.especie == Especie::Touro ? 12.0 : 9.0, 6.5, pelo);
    if (p.especie == Especie::Touro) {
        // The hump of a bull's shoulders.
        bolha(bmp, corpo, {m.meioComprimento - 7.0, -m.meiaAltura + 1.0}, 6.5, 3.5, 2.0, pelo);
    }
}

}  // namespace

// Legs in the pose are indexed 0 far hind, 1 far fore, 2 near hind, 3 near fore.
void desenharQuadrupede(BITMAP* bmp, const Pelagem& p, const Postura& q)
{
    Medidas m = medidasDe(p.especie);
    Posicao corpo{q.x, q.y, q.angulo};
    int contorno = cor('K');
    int sombra = cor(p.sombra);
    int casco = cor(p.especie == Especie::Cavalo ? 'k' : 'K');
    int pernaPerto = cor(p.malhada ? 'W' : p.pelo);
    // Rolling over moves the legs' roots from the belly up the flank and
    // swings the legs forward and up with it.
    double r = std::cos(q.rolagem);
    // A cow's hip sits at y = 4 when rolagem is 0; at pi, r is -1 and it has moved to -4.
    Ponto quadril{m.quadril.x, m.quadril.y * r};
    Ponto ombro{m.ombro.x, m.ombro.y * r};
    // The far legs start 1.5 ahead and 1 higher, so they show beside the near ones. The sine term
    // lifts them by up to 1.5 more halfway through the roll.
    Ponto quadrilLonge{m.quadril.x + 1.5, (m.quadril.y - 1.0) * r - 1.5 * std::sin(q.rolagem)};
    Ponto ombroLonge{m.ombro.x + 1.5, (m.ombro.y - 1.0) * r - 1.5 * std::sin(q.rolagem)};
    Perna pernas[4];
    for (int i = 0; i < 4; i++) {
        // Only the thigh takes the roll; the shin is relative to it and follows.
        pernas[i] = {q.pernas[i].coxa + q.rolagem, q.pernas[i].canela};
    }
    // Both far legs share a layer, so no rim separates them where they cross.
    emCamada(bmp, contorno, [&](BITMAP* c) {
        desenharPerna(c, corpo, m, quadrilLonge, pernas[0], sombra, casco);
        desenharPerna(c, corpo, m, ombroLonge, pernas[1], sombra, casco);
    });
    emCamada(bmp, contorno, [&](BITMAP* c) { desenharCauda(c, corpo, m, p, q.cauda); });
    // Neck and trunk share one layer and get a single outline. The patches need the hide painted
    // before them.
    emCamada(bmp, contorno, [&](BITMAP* c) {
        desenharPescoco(c, corpo, m, p, q);
        bolha(c, corpo, {0.0, 0.0}, m.meioComprimento, m.meiaAltura, m.quadratura, cor(p.pelo));
        if (p.malhada) {
            desenharManchas(c, corpo);
        }
        // Hidden once the roll passes about 60 degrees, where the cosine drops to 0.5.
        if (p.especie == Especie::Vaca && r > 0.5) {
            bolha(c, corpo, {-5.5, (m.meiaAltura - 0.5) * r}, 2.8, 2.0, 2.0, cor('P'));
        }
    });
    // Near legs come after the trunk, each on its own layer, so their rims stand out against the
    // belly.
    emCamada(bmp, contorno, [&](BITMAP* c) { desenharPerna(c, corpo, m, quadril, pernas[2], pernaPerto, casco); });
    emCamada(bmp, contorno, [&](BITMAP* c) { desenharPerna(c, corpo, m, ombro, pernas[3], pernaPerto, casco); });
    emCamada(bmp, contorno, [&](BITMAP* c) {
        if (p.especie == Especie::Cavalo) {
            desenharCabecaDeCavalo(c, corpo, m, p, q);
        } else {
            desenharCabecaBovina(c, corpo, m, p, q);
        }
    });
}

// A point on the line of the back, just behind the centre; rolagem plays no part.
Ponto selaDoCavalo(const Postura& q)
{
    Medidas m = medidasDe(Especie::Cavalo);
    return Posicao{q.x, q.y, q.angulo}.aplicar({-1.0, -m.meiaAltura});
}

Ponto bocaDoCavalo(const Postura& q)
{
    Medidas m = medidasDe(Especie::Cavalo);
    Posicao corpo{q.x, q.y, q.angulo};
    // posicaoDaCabeca reads only the species, so the colour symbols here have no effect.
    Pelagem qualquer{Especie::Cavalo, 'R', 'r', 'M', 'k', false};
    return posicaoDaCabeca(corpo, m, qualquer, q.cabeca).aplicar({6.0, 1.5});
}

// For a cow or bull this is almost the front edge of the muzzle blob, which ends at 8.6.
Ponto focinhoDe(const Pelagem& p, const Postura& q)
{
    Medidas m = medidasDe(p.especie);
    return posicaoDaCabeca(Posicao{q.x, q.y, q.angulo}, m, p, q.cabeca).aplicar({8.5, 1.0});
}

// Follows the near foreleg as desenharPerna does, 1.2 being the hoof's length. It leaves out
// rolagem, so it agrees with the picture for poses that are not rolled.
Ponto cascoDianteiro(const Pelagem& p, const Postura& q)
{
    Medidas m = medidasDe(p.especie);
    const Perna& perna = q.pernas[3];
    Ponto joelho = ao(m.ombro, perna.coxa, m.coxa);
    return Posicao{q.x, q.y, q.angulo}.aplicar(ao(joelho, perna.coxa + perna.canela, m.canela + 1.2));
}

// Finds the feet by drawing the pose on a scratch bitmap and measuring, rim included. With the
// lowest row at 70 and `chao` at 64, y changes by -6. The caller's pose is a copy and stays as it
// was.
Postura assentada(const Pelagem& pelagem, Postura postura, int largura, int altura, int chao)
{
    // The 40 extra rows leave room to measure a pose that hangs below the picture.
    BITMAP* rascunho = novaFigura(largura, altura + 40);
    desenharQuadrupede(rascunho, pelagem, postura);
    int maisBaixa = linhaMaisBaixa(rascunho);
    destroy_bitmap(rascunho);
    // -1 means nothing was drawn inside the scratch bitmap, so the pose is returned unmoved.
    if (maisBaixa >= 0) {
        postura.y += chao - maisBaixa;
    }
    return postura;
}
