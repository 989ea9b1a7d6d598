#ifndef BRELUMO_LEITURADAGRAVACAO_H
#define BRELUMO_LEITURADAGRAVACAO_H

#include <string>

struct Gravacao;

// Reads a replay file, trusting none of it: every field is read through a
// check of the bytes left and of its range, nothing is allocated beyond what
// the file's own size allows, and a file that is not a plain one, or larger
// than any replay, is not read at all. A file refused gets one line that says
// why, naming it.
class LeituraDaGravacao {
public:
    // The recording in bytes; false with the reason (without the file's name).
    static bool deBytes(const std::string& bytes, Gravacao& gravacao, std::string& motivo);
    // The recording in the file; false with the whole line for the player,
    // "brelumo: cannot play FILE: REASON".
    static bool doArquivo(const std::string& caminho, Gravacao& gravacao, std::string& linha);
};

#endif
