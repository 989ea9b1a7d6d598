#ifndef BRELUMO_DECISAO_H
#define BRELUMO_DECISAO_H

#include "Retrato.h"
#include "Teclas.h"

// What a computer rider holds for one frame, one bit per Acao (bit n is Acao n).
using Seguradas = unsigned;

constexpr Seguradas bitDe(Acao acao) { return 1u << static_cast<unsigned>(acao); }

// The computer's choices, plain functions of what it sees. Each rider uses
// only the actions a player has: eight directions, and topple or score; the
// rules they count on (reach, flight, who blocks whom) are the ones a player
// learns by playing.
namespace Decisao {

// The cowboy waits within his reach of the animal, out of its flight
// distance, on the shortest ride the collision rules leave him (round a rider
// or the animal in his way up or down), and topples it once it stands well
// inside the scoring zone.
Seguradas vaqueiro(const Retrato& r);

// The cowgirl keeps touching the animal from the side away from the cowboy,
// too far to make it flee and too far from him to block his way, and scores
// all the while she touches it.
Seguradas vaqueira(const Retrato& r);

}  // namespace Decisao

#endif
