#include "Cavaleiros.h"

#include <cmath>

#include "Pintura.h"
#include "Quadrupede.h"

namespace {

// What tells the two riders apart at a glance: horse, shirt, hat and hair.
struct Visual {
    Pelagem cavalo;
    char camisa;
    char calca;
    char chapeu;
    char fita;     // hat band
    char lenco;    // neckerchief
    bool cabeloLongo;
};

const Visual VAQUEIRO{{Especie::Cavalo, 'R', 'r', 'M', 'k', false}, 'U', 'u', 'T', 't', 'E', false};
const Visual VAQUEIRA{{Especie::Cavalo, 'W', 'w', 'g', 'w', false}, 'E', 'U', 'h', 'E', 'G', true};

// The horse's three gallop strides; the rider rises and sinks with them.
// Legs: far hind, far fore, near hind, near fore.
struct Passada {
    Postura cavalo;
    double subida;  // rider's bounce, half-size pixels up
};

const Passada PASSADAS[3] = {
    // legs stretched out front and back
    {{29.0, 37.0, -0.03, {{-0.55, 0.3}, {0.6, 0.1}, {-0.8, 0.4}, {0.85, -0.05}}, 0.05, 0.5, false, 0.0}, 0.0},
    // legs gathered under the belly
    {{29.0, 36.0, 0.04, {{0.35, -0.2}, {-0.2, -1.2}, {0.55, -0.5}, {0.15, -1.5}}, 0.15, 0.3, false, 0.0}, 1.0},
    // hind legs planted, fore legs reaching
    {{29.0, 36.5, -0.06, {{0.1, 0.0}, {0.35, -0.6}, {-0.2, 0.1}, {0.7, -0.9}}, -0.05, 0.7, false, 0.0}, 0.5},
};

// The rider's lean (radians, forward is positive) and whether the rope is out.
struct Pose {
    double inclinacao;
    bool laco;
};

void desenharCorpoDoCavaleiro(BITMAP* bmp, const Visual& v, Ponto sela, Ponto boca, const Pose& pose)
{
    int contorno = cor('K');
    Posicao tronco{sela.x + 0.5, sela.y + 0.5, pose.inclinacao};
    Ponto ombro = tronco.aplicar({0.0, -10.0});
    Ponto cabeca = tronco.aplicar({0.5, -14.5});
    // Hands on the reins just above the withers; the reins run to the bit.
    Ponto maos{sela.x + 7.5, sela.y - 3.0};
    tracoFino(bmp, maos, boca, cor('k'));
    emCamada(bmp, contorno, [&](BITMAP* c) {
        Ponto cotovelo = {ombro.x + 2.0, ombro.y + 5.0};
        membro(c, ombro, cotovelo, 2.6, 2.4, cor(v.camisa == 'U' ? 'u' : 'e'));
        membro(c, cotovelo, {maos.x + 1.0, maos.y}, 2.4, 2.0, cor(v.camisa == 'U' ? 'u' : 'e'));
    });
    if (v.cabeloLongo) {
        // Long hair flying back in the wind.
        emCamada(bmp, contorno, [&](BITMAP* c) {
            membro(c, {cabeca.x - 1.0, cabeca.y - 1.0}, {cabeca.x - 4.5, cabeca.y + 4.0}, 4.0, 3.2, cor('Z'));
            membro(c, {cabeca.x - 4.5, cabeca.y + 4.0}, {cabeca.x - 8.0, cabeca.y + 6.5}, 3.2, 1.6, cor('Z'));
        });
    }
    // Leg along the horse's flank, boot in the stirrup.
    emCamada(bmp, contorno, [&](BITMAP* c) {
        Ponto joelho{sela.x + 4.5, sela.y + 4.5};
        Ponto pe{sela.x + 2.5, sela.y + 10.0};
        membro(c, {sela.x, sela.y}, joelho, 4.0, 3.4, cor(v.calca));
        membro(c, joelho, pe, 3.2, 3.0, cor(v.calca));
        membro(c, pe, {pe.x + 2.0, pe.y + 0.5}, 3.0, 2.6, cor('k'));
    });
    // Torso, neckerchief, head and hat.
    emCamada(bmp, contorno, [&](BITMAP* c) {
        membro(c, tronco.aplicar({0.0, -1.0}), tronco.aplicar({0.0, -9.0}), 6.0, 6.5, cor(v.camisa));
        membro(c, tronco.aplicar({0.0, -10.2}), tronco.aplicar({1.5, -10.2}), 2.6, 2.0, cor(v.lenco));
        pontoCheio(c, cabeca, 3.3, cor('S'));
        // Nose and a dark eye, looking ahead.
        putpixel(c, static_cast<int>(std::lround(cabeca.x + 3.0)), static_cast<int>(std::lround(cabeca.y + 0.5)),
                 cor('S'));
        putpixel(c, static_cast<int>(std::lround(cabeca.x + 1.5)), static_cast<int>(std::lround(cabeca.y - 0.5)),
                 cor('K'));
        if (v.cabeloLongo) {
            membro(c, {cabeca.x - 1.5, cabeca.y - 1.5}, {cabeca.x - 2.5, cabeca.y + 3.0}, 3.0, 2.5, cor('Z'));
        }
        Posicao chapeu{cabeca.x - 0.3, cabeca.y - 2.6, pose.inclinacao * 0.6 - 0.08};
        bolha(c, chapeu, {0.0, 0.0}, 6.2, 1.1, 2.0, cor(v.chapeu));
        bolha(c, chapeu, {0.0, -2.8}, 3.4, 2.9, 2.6, cor(v.chapeu));
        bolha(c, chapeu, {0.0, -0.9}, 3.4, 0.7, 4.0, cor(v.fita));
    });
    // The near arm: on the reins while riding, flung ahead with the rope to topple.
    emCamada(bmp, contorno, [&](BITMAP* c) {
        if (pose.laco) {
            Ponto cotovelo = {ombro.x + 5.0, ombro.y - 1.5};
            Ponto mao = {ombro.x + 9.5, ombro.y - 3.5};
            membro(c, ombro, cotovelo, 3.0, 2.6, cor(v.camisa));
            membro(c, cotovelo, mao, 2.6, 2.4, cor(v.camisa));
            pontoCheio(c, mao, 1.4, cor('S'));
            return;
        }
        Ponto cotovelo = {ombro.x + 1.0, ombro.y + 5.5};
        membro(c, ombro, cotovelo, 3.0, 2.6, cor(v.camisa));
        membro(c, cotovelo, maos, 2.6, 2.4, cor(v.camisa));
        pontoCheio(c, maos, 1.4, cor('S'));
    });
}

void desenharLaco(BITMAP* bmp, Ponto mao, double balanco)
{
    // The rope runs from the hand to an open loop swinging out ahead.
    Ponto laco{mao.x + 12.0, mao.y + 2.0 + balanco};
    emCamada(bmp, cor('K'), [&](BITMAP* c) {
        int corda = cor('Y');
        tracoFino(c, mao, {laco.x - 5.0, laco.y}, corda);
        tracoFino(c, {mao.x, mao.y + 1}, {laco.x - 5.0, laco.y + 1}, corda);
        Posicao centro{laco.x, laco.y, -0.3 + balanco * 0.1};
        for (int i = 0; i < 28; i++) {
            double t0 = 2.0 * PI * i / 28;
            double t1 = 2.0 * PI * (i + 1) / 28;
            Ponto a = centro.aplicar({5.0 * std::cos(t0), 3.0 * std::sin(t0)});
            Ponto b = centro.aplicar({5.0 * std::cos(t1), 3.0 * std::sin(t1)});
            tracoFino(c, a, b, corda);
        }
    });
}

void desenhar(BITMAP* meia, const Visual& v, int passo, const Pose& pose, double dx, double dy)
{
    Passada p = PASSADAS[passo];
    p.cavalo = assentada(v.cavalo, p.cavalo, 65, 60, 59);
    p.cavalo.x += dx;
    p.cavalo.y += dy;
    desenharQuadrupede(meia, v.cavalo, p.cavalo);
    Ponto sela = selaDoCavalo(p.cavalo);
    sela.y -= p.subida;
    Ponto boca = bocaDoCavalo(p.cavalo);
    desenharCorpoDoCavaleiro(meia, v, sela, boca, pose);
    if (pose.laco) {
        Posicao tronco{sela.x + 0.5, sela.y + 0.5, pose.inclinacao};
        Ponto ombro = tronco.aplicar({0.0, -10.0});
        desenharLaco(meia, {ombro.x + 10.5, ombro.y - 4.0}, static_cast<double>(passo) - 1.0);
    }
}

}  // namespace

void desenharCavaleiro(BITMAP* meia, bool vaqueira, int quadro, double dx, double dy)
{
    bool derrubando = !vaqueira && quadro >= 3;
    Pose pose{derrubando ? 0.55 : 0.12, derrubando};
    desenhar(meia, vaqueira ? VAQUEIRA : VAQUEIRO, quadro % 3, pose, dx, dy);
}

BITMAP* quadroDoVaqueiro(int quadro)
{
    BITMAP* meia = novaFigura(65, 60);
    desenharCavaleiro(meia, false, quadro, 0.0, 0.0);
    return dobrarEApagar(meia);
}

BITMAP* quadroDaVaqueira(int quadro)
{
    BITMAP* meia = novaFigura(65, 60);
    desenharCavaleiro(meia, true, quadro, 0.0, 0.0);
    return dobrarEApagar(meia);
}
