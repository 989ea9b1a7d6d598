#include "SilencioNaJanela.h"

#include <allegro.h>

#include "Figuras.h"
#include "Janela.h"
#include "Recurso.h"
#include "Som.h"

void SilencioNaJanela::mostrar()
{
    // Kept for the whole run: the window draws it until the program ends.
    static BITMAP* const mudo = Recurso::carregarFigura(Figuras::MUDO);
    Janela::usarMarca(mudo, X, Y);
    Som::ouvirSilencio(Janela::mostrarMarca);
    Janela::mostrarMarca(Som::silenciado());
}
