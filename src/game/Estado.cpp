/*
 * Keeps the stage number and the flags of a match as separate atomics: each read or write is whole
 * by itself, but two calls in a row are not one step.
 */
#include "Estado.h"

Estado::Estado()
{
    setEstado(1);
    setPausado(false);
    setPintar(true);
    setNaoApertouEsc(true);
    setVoltar(false);
}

Estado::~Estado() = default;

int Estado::getEstado() { return estagioAtual; }

void Estado::setEstado(int estagio) { estagioAtual = estagio; }

bool Estado::getPausado() { return pausado; }

void Estado::setPausado(bool valor) { pausado = valor; }

bool Estado::getPintar() { return pintar; }

void Estado::setPintar(bool valor) { pintar = valor; }

bool Estado::consumirPintar() { return pintar.exchange(false); }

bool Estado::getNaoApertouEsc() { return naoapertouEsc; }

void Estado::setNaoApertouEsc(bool valor) { naoapertouEsc = valor; }

bool Estado::getVoltar() { return voltar; }

void Estado::setVoltar(bool valor) { voltar = valor; }

void Estado::switchPause()
{
    if (getPausado()) {
        setPausado(false);
        setPintar(false);
    } else {
        setPausado(true);
        // Raised after pausado, so a thread that takes this request already finds the pause set.
        setPintar(true);
    }
}
