/*
 * Copies the riders, the bull, the score and the stage into plain numbers that ResumoDoMundo can
 * digest.
 */
#include "RetratoDaSaida.h"

#include "Boi.h"
#include "Estado.h"
#include "Saida.h"
#include "Temporizador.h"
#include "Vaqueira.h"
#include "Vaqueiro.h"

RetratoDoMundo RetratoDaSaida::de(const Saida& s)
{
    RetratoDoMundo r;
    r.vaqueiroX = s.vaqueiro->posX;
    r.vaqueiroY = s.vaqueiro->posY;
    r.vaqueiroQuadro = s.vaqueiro->actualFrame;
    r.vaqueiraX = s.vaqueira->posX;
    r.vaqueiraY = s.vaqueira->posY;
    r.vaqueiraQuadro = s.vaqueira->desenho_atual;
    r.boiX = s.boi->posX;
    r.boiY = s.boi->posY;
    r.boiQuadro = s.boi->desenho_atual;
    r.boiPos = s.boi->pos;
    r.boiValeu = s.boi->valeu;
    // The scroll comes from the global fundoX, not from s, so s must be the world now being
    // played.
    r.pista = fundoX;
    r.pontuacao = s.vaqueira->pontuacao;
    r.estagio = s.estado->getEstado();
    r.pausado = s.estado->getPausado();
    r.pulou = !s.estado->getNaoApertouEsc();
    return r;
}
