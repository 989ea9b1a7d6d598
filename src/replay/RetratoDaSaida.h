#ifndef BRELUMO_RETRATODASAIDA_H
#define BRELUMO_RETRATODASAIDA_H

#include "ResumoDoMundo.h"

class Saida;

// The world's state as a replay holds it: read from the current world, the
// track's scroll included.
class RetratoDaSaida {
public:
    static RetratoDoMundo de(const Saida& saida);
};

#endif
