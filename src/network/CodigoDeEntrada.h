#ifndef BRELUMO_CODIGODEENTRADA_H
#define BRELUMO_CODIGODEENTRADA_H

#include <cstdint>
#include <string>

// The join code a host makes at each start: eight characters of an alphabet
// without the ones a reader confuses (0 and O, 1, I and L), 31^8 codes, so
// about 39 bits of the system's random source.
class CodigoDeEntrada {
public:
    static constexpr int TAMANHO = 8;
    static const char* alfabeto();

    // A fresh code; empty when the system gave no random bytes.
    static std::string gerar();
    // The code made from these random bytes (TAMANHO of them), for the tests.
    static std::string deBytes(const std::uint8_t* bytes);
    // Whether what a player typed is this code: case does not matter.
    static bool confere(const std::string& codigo, const std::string& digitado);
};

#endif
