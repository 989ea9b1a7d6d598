#ifndef BRELUMO_QUEMCAVALGA_H
#define BRELUMO_QUEMCAVALGA_H

#include <string>

#include "FonteDeAcoes.h"

// Who rides each rider: a player (the default) or the computer. The settings
// file's [riders] section says it for good, --computer for one run; never
// both riders on the computer, which is the demo's alone.
class QuemCavalga {
public:
    static constexpr const char* SECAO = "riders";
    static constexpr const char* SO_UM =
        "the computer rides one rider at most (a match of the computer alone is the menu's demo)";

    static void restaurarPadroes();
    static std::string nomesDasEntradas();
    static bool ehEntrada(const std::string& entrada);
    // Reads one entry's value; empty when it is good, else what is wrong
    // with it (the entry then keeps its value).
    static std::string lerEntrada(const std::string& entrada, const std::string& valor);
    // --computer: this rider on the computer and the other with a player,
    // whatever the file said.
    static void soNestaVez(Cavaleiro cavaleiro);

    static bool doComputador(Cavaleiro cavaleiro);
    // The command line's and the file's name of a rider: "cowboy", "cowgirl".
    static const char* nome(Cavaleiro cavaleiro);
    static bool acharCavaleiro(const std::string& nome, Cavaleiro& cavaleiro);

    // --keys: "riders.cowboy = player", one line a rider.
    static std::string listagem();
    static void imprimir();
};

#endif
