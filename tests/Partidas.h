#ifndef BRELUMO_TESTES_PARTIDAS_H
#define BRELUMO_TESTES_PARTIDAS_H

#include <functional>
#include <ostream>
#include <string>
#include <vector>

class Saida;

// Scripted matches played headless on a fixed clock, and their tick-by-tick
// tables: every character's place and picture, the track, the score, the
// stage, the flags and a checksum of the screen. A table is the match's held
// keys and what they must give, so a table replays by itself.
namespace Partidas {

// The keys a script holds at a moment of the match (milliseconds from its start).
using Roteiro = std::function<std::vector<int>(const Saida& saida, long ms)>;

struct Partida {
    const char* nome;
    // Riders the computer takes for the whole match.
    bool computadorVaqueiro;
    bool computadorVaqueira;
    // The match is cut here if it has not ended by itself.
    long duracaoMs;
    Roteiro roteiro;
};

// A failing case is named by its match.
inline void PrintTo(const Partida& partida, std::ostream* saida) { *saida << partida.nome; }

// The scripted matches, each named after its table file.
const std::vector<Partida>& todas();

// Plays the match on a fresh world and returns its table.
std::string jogar(const Partida& partida);

// A script that holds the keys the table says, at the moments it says.
Roteiro roteiroDaTabela(const std::string& tabela);

// Where the tables live in the source tree.
std::string caminhoDaTabela(const char* nome);

}  // namespace Partidas

#endif
