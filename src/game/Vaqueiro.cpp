/*
 * Plays player 1's side: mover steps the cowboy by his command's table row and then, if the row
 * acts, tries to topple the bull. A topple in reach reaches the painting side through the correndo
 * flag, which derrubar clears and passoDaCavalgada sets again once it has picked the pose. The
 * bull has to be given through setBoi before toppling can do anything.
 */
#include "Vaqueiro.h"

#include "Entrada.h"
#include "Figuras.h"
#include "Recurso.h"

namespace {

const char* const (&FIGURAS_DO_VAQUEIRO)[QUADROS_DO_VAQUEIRO] = Figuras::VAQUEIRO;
// The toppling poses follow the riding frames in the picture array, one for each step of the
// cycle, so a step plus this offset is its pose.
constexpr int PRIMEIRA_POSE = PASSOS_DA_CAVALGADA;

constexpr int VAQUEIRO_X_INICIAL = 20;
constexpr int VAQUEIRO_Y_INICIAL = 240;

constexpr Manobra MANOBRAS_DO_VAQUEIRO[] = {
    {PRA_CIMA, Vertical::cima, Horizontal::nenhum, false},
    {PRA_BAIXO, Vertical::baixo, Horizontal::nenhum, false},
    {PRA_ESQUERDA, Vertical::nenhum, Horizontal::esquerda, false},
    {PRA_DIREITA, Vertical::nenhum, Horizontal::direita, false},
    {DERRUBAR, Vertical::nenhum, Horizontal::nenhum, true},
    {CIMA_ESQUERDA, Vertical::cima, Horizontal::esquerda, false},
    {CIMA_DIREITA, Vertical::cima, Horizontal::direita, false},
    {BAIXO_ESQUERDA, Vertical::baixo, Horizontal::esquerda, false},
    {BAIXO_DIREITA, Vertical::baixo, Horizontal::direita, false},
    {CIMA_DIREITA_DERRUBAR, Vertical::cima, Horizontal::direita, true},
    {BAIXO_DIREITA_DERRUBAR, Vertical::baixo, Horizontal::direita, true},
};
constexpr int LINHAS_DO_VAQUEIRO = sizeof MANOBRAS_DO_VAQUEIRO / sizeof MANOBRAS_DO_VAQUEIRO[0];

}  // namespace

Vaqueiro::Vaqueiro()
    : correndo(true),
      actualFrame(0),
      boi(nullptr),
      vaqueiro{},
      entradaVaqueiro(new EntradaVaqueiro())
{
    posX = VAQUEIRO_X_INICIAL;
    posY = VAQUEIRO_Y_INICIAL;
    carregarFiguras();
}

Vaqueiro::~Vaqueiro()
{
    delete entradaVaqueiro;
    Recurso::liberarFiguras(vaqueiro);
}

void Vaqueiro::carregarFiguras()
{
    for (int k = 0; k < QUADROS_DO_VAQUEIRO; k++) {
        // The array must hold null or a loaded picture here, which is why the constructor clears
        // it before the first load.
        Recurso::liberarFigura(vaqueiro[k]);
        vaqueiro[k] = Recurso::carregarFigura(FIGURAS_DO_VAQUEIRO[k]);
    }
}

// The bull is only borrowed: the destructor leaves it alone, so its owner must keep it alive or
// set another pointer while this one can still be used.
void Vaqueiro::setBoi(Boi* b) { boi = b; }

void Vaqueiro::derrubar()
{
    if (boi == nullptr) {
        return;
    }
    // Neither the collision results nor a bull already down stop him: toppling
    // a lying bull again lets it check the scoring zone where it now lies.
    if (boi->modulo(boi->getX(), getX()) <= ALCANCE_DO_LACO && boi->modulo(boi->getY(), getY()) <= ALCANCE_DO_LACO) {
        boi->cair();
        correndo = false;
    }
}

void Vaqueiro::paint(BITMAP* bmp) { desenhar(bmp, posX, posY, passoDaCavalgada()); }

int Vaqueiro::passoDaCavalgada()
{
    int passo = ::passoDaCavalgada(actualFrame);
    // The field already holds the following step, while passo keeps the one to show now.
    actualFrame = depoisDoPasso(passo);
    int quadro = passo;
    // Several topples between two paints still show a single pose, since the flag only records
    // that one happened.
    if (!correndo) {
        // The pose shows for one tick only, on the current step of the cycle.
        quadro = PRIMEIRA_POSE + passo;
        correndo = true;
    }
    return quadro;
}

void Vaqueiro::desenhar(BITMAP* bmp, int x, int y, int quadro) const { draw_sprite(bmp, vaqueiro[quadro], x, y); }

int Vaqueiro::mover(int colidiuComOBoi, int colidiuComOVaqueira, bool taDentroDosLimites)
{
    comandoLido = entradaVaqueiro->tecla_apertada();
    const Manobra* manobra =
        acharManobra(MANOBRAS_DO_VAQUEIRO, LINHAS_DO_VAQUEIRO, comandoLido);
    if (manobra != nullptr) {
        andar(*this, *manobra, colidiuComOBoi, colidiuComOVaqueira, taDentroDosLimites);
        // Toppling comes after the step, so the reach is measured from his position once andar is
        // done, not from where the collision results were taken.
        if (manobra->acao) {
            derrubar();
        }
    }
    return getY();
}
