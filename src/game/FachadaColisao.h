#ifndef BRELUMO_FACHADACOLISAO_H
#define BRELUMO_FACHADACOLISAO_H

#include "Boi.h"
#include "Colisao.h"
#include "Personagem.h"
#include "Vaqueira.h"
#include "Vaqueiro.h"

// The world asks its collision questions here, without having to know which
// character asks about which.
class FachadaColisao {
public:
    Boi* boi;
    Vaqueiro* vaqueiro;
    Vaqueira* vaqueira;
    Colisao* colisao;

    FachadaColisao(Boi* boi, Vaqueiro* vaqueiro, Vaqueira* vaqueira);
    FachadaColisao(const FachadaColisao&) = delete;
    FachadaColisao& operator=(const FachadaColisao&) = delete;
    int vaqueiroColidiuBoi();
    int vaqueiroColidiuVaqueira();
    int vaqueiraColidiuBoi();
    int vaqueiraColidiuVaqueiro();
    bool seManteveNaTelaOuPista(Personagem* p);
    ~FachadaColisao();
};

#endif
