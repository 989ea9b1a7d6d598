#ifndef BRELUMO_ESCRITADAGRAVACAO_H
#define BRELUMO_ESCRITADAGRAVACAO_H

#include <string>

struct Gravacao;

// A recording as the bytes of its file: little-endian, versioned, with a
// checksum of the whole at its end.
class EscritaDaGravacao {
public:
    static std::string bytes(const Gravacao& gravacao);
};

#endif
