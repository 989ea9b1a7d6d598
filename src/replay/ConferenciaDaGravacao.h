#ifndef BRELUMO_CONFERENCIADAGRAVACAO_H
#define BRELUMO_CONFERENCIADAGRAVACAO_H

#include <cstddef>
#include <string>

#include "Gravacao.h"

// Plays a recording headless, as fast as the machine goes, holding the game to
// it at every tick: the riders' commands read, the world's digest after every
// track's tick, and at the end how the match ended and its score.
class ConferenciaDaGravacao {
public:
    struct Resultado {
        bool confere = false;
        // The first tick that differs; the number of ticks when only the end does.
        std::size_t tick = 0;
        Desfecho desfecho = Desfecho::Interrompida;
        int pontuacao = 0;
    };

    static Resultado conferir(const Gravacao& gravacao);
    // The line the player reads: "4080 matches", or where it stopped matching.
    static std::string linha(const Gravacao& gravacao, const Resultado& resultado);
    // What a replay says, on the screen and on standard error, at its first difference.
    static std::string linhaDaDiferenca(const Gravacao& gravacao);
    // --check-replay: reads the file, checks it and prints the line; the
    // exit status, 0 when it matches, 1 otherwise (a file refused included).
    static int conferirArquivo(const std::string& caminho);
};

#endif
