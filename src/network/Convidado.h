#ifndef BRELUMO_CONVIDADO_H
#define BRELUMO_CONVIDADO_H

#include <cstdint>
#include <string>

#include "Mensagem.h"

// The remote player's game: a window and a speaker for the host's game, and
// its player's keys and pads sent the other way. No rule of the game runs here.
class Convidado {
public:
    struct Pedido {
        std::string anfitriao;
        std::uint16_t porta;
        std::string codigo;
        Mensagem::Cavaleiro cavaleiro;
    };

    // "HOST" or "HOST:PORT" (the port 1 to 65535); false when it is neither.
    static bool lerEndereco(const std::string& texto, std::uint16_t portaPadrao, std::string& anfitriao,
                            std::uint16_t& porta);

    // Reaches the host and asks for the seat; on a refusal or no answer it
    // ends the program after one line. Needs no display.
    static void entrar(const Pedido& pedido);
    // With the window and sound open: shows and plays what the host sends
    // until the host ends (status 0 when it quit, 1 when the link was lost)
    // or this player quits (status 0).
    [[noreturn]] static void jogar();
    // The actions this player holds now, as bits of Mensagem::Acoes.
    static std::uint32_t acoesSeguradas(Mensagem::Cavaleiro cavaleiro);
};

#endif
