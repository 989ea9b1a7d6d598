/*
 * Puts every rider's question to one shared Colisao with the asker first, since swapping the
 * arguments would answer for the other character.
 */
#include "FachadaColisao.h"

FachadaColisao::FachadaColisao(Boi* b, Vaqueiro* vo, Vaqueira* va)
    : boi(b),
      vaqueiro(vo),
      vaqueira(va),
      colisao(new Colisao())
{
}

int FachadaColisao::vaqueiroColidiuBoi() { return colisao->colidiu(vaqueiro, boi); }

int FachadaColisao::vaqueiroColidiuVaqueira() { return colisao->colidiu(vaqueiro, vaqueira); }

int FachadaColisao::vaqueiraColidiuBoi() { return colisao->colidiu(vaqueira, boi); }

int FachadaColisao::vaqueiraColidiuVaqueiro() { return colisao->colidiu(vaqueira, vaqueiro); }

bool FachadaColisao::seManteveNaTelaOuPista(Personagem* p) { return colisao->seManteveNaTelaOuPista(p); }

// Only colisao was created here; the three characters are merely pointed to.
FachadaColisao::~FachadaColisao() { delete colisao; }
