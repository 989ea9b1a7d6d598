#ifndef BRELUMO_LEITOR_H
#define BRELUMO_LEITOR_H

#include <cstddef>
#include <cstdint>
#include <vector>

// Every field of a received message is read through this: each read checks
// the bytes left first and, past the end, fails and leaves the value alone.
// Numbers travel little-endian whatever the machine.
class Leitor {
public:
    Leitor(const std::uint8_t* dados, std::size_t tamanho);

    bool ler8(std::uint8_t& valor);
    bool ler16(std::uint16_t& valor);
    bool ler32(std::uint32_t& valor);
    // Exactly n bytes, or nothing.
    bool lerBytes(std::size_t n, const std::uint8_t*& inicio);
    std::size_t restantes() const;
    // The rest of the message, however long; the reader is then at its end.
    const std::uint8_t* resto();
    bool noFim() const;

private:
    const std::uint8_t* dados;
    std::size_t tamanho;
    std::size_t posicao;
};

// Its counterpart: writes the same fields in the same order.
class Escritor {
public:
    void escrever8(std::uint8_t valor);
    void escrever16(std::uint16_t valor);
    void escrever32(std::uint32_t valor);
    void escreverBytes(const std::uint8_t* inicio, std::size_t n);
    std::vector<std::uint8_t>& bytes();

private:
    std::vector<std::uint8_t> saida;
};

#endif
