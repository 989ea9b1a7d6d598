/*
 * Keeps a paused match on screen from two bitmaps shared by all calls: the frame copied on the
 * first paused tick, and that frame composed with the panel.
 */
#include "PausaNaJanela.h"

#include "Janela.h"
#include "Recurso.h"

namespace {

BITMAP* congelado = nullptr;
BITMAP* composto = nullptr;
bool naTela = false;
// Compared by address, not by text.
const char* avisoMostrado = nullptr;
unsigned long quadrosAteAPausa = 0;

}  // namespace

void PausaNaJanela::mostrar(BITMAP* quadro, const PainelDaPausa::Valores& valores)
{
    if (composto == nullptr) {
        congelado = Recurso::criarQuadro(Janela::LARGURA, Janela::ALTURA);
        composto = Recurso::criarQuadro(Janela::LARGURA, Janela::ALTURA);
    }
    if (!naTela) {
        blit(quadro, congelado, 0, 0, 0, 0, Janela::LARGURA, Janela::ALTURA);
    }
    if (!naTela || valores.aviso != avisoMostrado) {
        PainelDaPausa::desenhar(composto, congelado, valores);
        avisoMostrado = valores.aviso;
    } else if (Janela::quadrosMostrados() == quadrosAteAPausa) {
        // Nothing has drawn over it since: the window keeps it as it is.
        Janela::manter();
        return;
    }
    Janela::mostrar(composto);
    naTela = true;
    quadrosAteAPausa = Janela::quadrosMostrados();
}

// The bitmaps stay allocated; the lowered flag alone makes the next mostrar copy and compose anew.
void PausaNaJanela::retomar() { naTela = false; }
