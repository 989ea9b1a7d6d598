#ifndef BRELUMO_QUADRO_A_ENVIAR_H
#define BRELUMO_QUADRO_A_ENVIAR_H

#include <cstdint>
#include <vector>

#include "Mensagem.h"

// What the remote player is to see next: the rows the game changed since the
// network last took a picture, with their newest pixels. However many
// pictures the game shows before the network takes one, only the newest
// goes: a slow link gets fewer, larger pictures, never a queue of them.
// Not guarded: its owner holds a lock around every call.
class QuadroAEnviar {
public:
    // Where row y of the newest picture is written, LARGURA pixels.
    std::uint32_t* linha(int y);
    // Rows primeira..ultima were written. With preparar, every row changed
    // since the last take is made ready to travel at once, while its pixels
    // are in this processor's cache (the network's thread, reading them
    // afresh, took half as long again).
    void mudaram(int primeira, int ultima, bool preparar);
    // The remote player needs the whole picture: one just seated.
    void tudo();
    // The rows changed since the last take, ready to travel; false when none
    // changed. pronto's buffers are swapped with this one's, kept from one
    // picture to the next.
    bool tirar(Mensagem::QuadroPronto& pronto);

private:
    std::vector<std::uint32_t> quadro = std::vector<std::uint32_t>(Mensagem::LARGURA * Mensagem::ALTURA);
    int primeira = Mensagem::ALTURA;
    int ultima = -1;
    Mensagem::QuadroPronto pronto;
    bool prontoEmDia = false;
};

#endif
