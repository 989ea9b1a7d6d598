#ifndef BRELUMO_ANFITRIAO_H
#define BRELUMO_ANFITRIAO_H

#include <allegro.h>

#include <cstdint>
#include <string>

#include "Som.h"
#include "Teclas.h"

// The host's seat for one remote player. Its own thread runs the connection,
// so nothing here ever waits on the network: the game's hooks below only copy
// what changed and return. Before abrir every hook does nothing.
class Anfitriao {
public:
    static constexpr std::uint16_t PORTA_PADRAO = 24642;

    // Listens on every address at this port; false, with the reason, when it cannot.
    static bool abrir(std::uint16_t porta, std::string& erro);
    static bool aberto();
    // While true the remote's control presses count for nothing: the host's
    // player is on a screen that is the host's alone.
    static void reterPressoes(bool reter);
    static const std::string& codigo();
    // The line to type at the other computer, for the menu: the first address.
    static std::string convite();

    // ---- hooks of the game, from any thread ----
    // Rows primeira..ultima of the 640 x 480 picture changed (quadro at the game's size).
    static void quadroMudou(BITMAP* quadro, int primeira, int ultima);
    static void somTocado(Evento evento, int x);
    static void trilhaTocada(Trilha trilha);
    static void trilhaPausada(bool pausada);
    // True while the seated remote player holds the action.
    static bool segurando(Acao acao);
    // True while a remote player is seated and has not gone away.
    static bool temConvidado();
    // True once after the seated remote player went away.
    static bool tirarAvisoDePerda();
    // The remote player left and has not come back: the line to show, else null.
    static const char* avisoNaTela();
};

#endif
