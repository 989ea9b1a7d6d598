#include "PassosDaPartida.h"

#include <allegro.h>

#include <algorithm>

#include "ControleArquivos.h"
#include "Estado.h"
#include "PinturaSuave.h"
#include "Saida.h"
#include "Temporizador.h"
#include "Vaqueira.h"

namespace {

// A tick installs the ticks again as it sees fit; here only the caller steps.
void semTicks()
{
    remove_int(gox);
    remove_int(rodarJogo);
    // What the match loop would take: a tick's request to install them.
    Temporizador::olharPintar();
}

// The world the replay was started from (the board's), back once it ends.
Saida* guardada = nullptr;

}  // namespace

void PassosDaPartida::comecar()
{
    guardada = saida;
    saida = nullptr;
    comecarSaida();
}

void PassosDaPartida::cavaleiros()
{
    rodarJogo();
    semTicks();
}

void PassosDaPartida::pista()
{
    gox();
    semTicks();
}

bool PassosDaPartida::terminou() { return saida->estado->getVoltar(); }

Desfecho PassosDaPartida::desfecho()
{
    if (terminou()) {
        return Desfecho::Terminada;
    }
    return Temporizador::olharFimDoEstagio() == FimDoEstagio::PERDIDO ? Desfecho::Perdida : Desfecho::Interrompida;
}

int PassosDaPartida::pontuacaoFinal(int segundos)
{
    if (terminou()) {
        saida->dePontuar(segundos);
    }
    return std::clamp(saida->vaqueira->pontuacao, ControleArquivos::PONTUACAO_MINIMA,
                      ControleArquivos::PONTUACAO_MAXIMA);
}

void PassosDaPartida::encerrar()
{
    semTicks();
    // No picture is drawn from a world that is about to go.
    PinturaSuave::parar();
    delete saida;
    saida = guardada;
    guardada = nullptr;
    fundoX = saida != nullptr ? saida->x : 0;
}
