#ifndef BRELUMO_SONS_FONTES_H
#define BRELUMO_SONS_FONTES_H

#include <string>
#include <vector>

#include "Sintese.h"

// The readable sources of every sound, from the sound folder:
//   efeitos.txt      the game's effects, one row each;
//   batidas.txt      the percussion the tunes play, in the same columns;
//   musica_*.txt     one tune each: its step, its voices and their notes.
struct Fontes {
    std::vector<Efeito> efeitos;
    std::vector<Musica> musicas;
};

// False at the first line it cannot read, after naming the file and line on standard error.
bool lerFontes(const std::string& pasta, Fontes& fontes);

// One effect row: "name wave duty from_hz to_hz ms attack_ms fall noise vib_hz vib_semitones arpeggio step_ms peak_db".
bool lerLinhaDeEfeito(const std::string& linha, Efeito& efeito, std::string& erro);

#endif
