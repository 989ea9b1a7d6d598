/*
 * apertou sets the held flag and conferir clears it, so a press acts once.
 */
#include "ToqueUnico.h"

ToqueUnico::ToqueUnico(Consulta estaAbaixo) : estaAbaixo_(estaAbaixo) {}

bool ToqueUnico::apertou() { return !segurada_.exchange(true); }

void ToqueUnico::conferir()
{
    if (segurada_ && !estaAbaixo_()) {
        segurada_ = false;
    }
}
