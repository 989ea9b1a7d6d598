#ifndef BRELUMO_CODIGOSGRAVADOS_H
#define BRELUMO_CODIGOSGRAVADOS_H

#include <cstdint>

// A replay keeps each command as its place in a fixed table, one byte: the
// tables are the file's, so their order never changes, and a byte past a
// table's end is a damaged file.
class CodigosGravados {
public:
    static constexpr int CODIGOS_DO_VAQUEIRO = 12;
    static constexpr int CODIGOS_DA_VAQUEIRA = 12;
    static constexpr int CODIGOS_DE_CONTROLE = 4;

    // The place of a command code in its table; false for a code the table lacks.
    static bool doVaqueiro(int codigo, std::uint8_t& indice);
    static bool daVaqueira(int codigo, std::uint8_t& indice);
    static bool deControle(int codigo, std::uint8_t& indice);

    // The command code at a place, which must be inside the table.
    static int codigoDoVaqueiro(std::uint8_t indice);
    static int codigoDaVaqueira(std::uint8_t indice);
    static int codigoDeControle(std::uint8_t indice);
};

#endif
