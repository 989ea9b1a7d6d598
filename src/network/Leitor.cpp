/*
 * Takes numbers and byte runs out of a borrowed buffer, and appends the same kinds of field to an
 * owned vector. The fixed-size reads go through lerBytes, which checks the length before the
 * position moves, so a failed read can be followed by another from the same place.
 */
#include "Leitor.h"

Leitor::Leitor(const std::uint8_t* inicio, std::size_t n) : dados(inicio), tamanho(inicio == nullptr ? 0 : n), posicao(0)
{
}

std::size_t Leitor::restantes() const { return tamanho - posicao; }

bool Leitor::noFim() const { return posicao == tamanho; }

bool Leitor::lerBytes(std::size_t n, const std::uint8_t*& inicio)
{
    // Compared with what is left, because posicao + n could wrap around for a huge n.
    if (n > restantes()) {
        return false;
    }
    // Points into the caller's buffer, so it is good only while that buffer lives.
    inicio = dados + posicao;
    posicao += n;
    return true;
}

const std::uint8_t* Leitor::resto()
{
    const std::uint8_t* inicio = dados + posicao;
    posicao = tamanho;
    return inicio;
}

bool Leitor::ler8(std::uint8_t& valor)
{
    const std::uint8_t* p = nullptr;
    if (!lerBytes(1, p)) {
        return false;
    }
    valor = p[0];
    return true;
}

bool Leitor::ler16(std::uint16_t& valor)
{
    const std::uint8_t* p = nullptr;
    if (!lerBytes(2, p)) {
        return false;
    }
    valor = static_cast<std::uint16_t>(p[0] | p[1] << 8);
    return true;
}

bool Leitor::ler32(std::uint32_t& valor)
{
    const std::uint8_t* p = nullptr;
    if (!lerBytes(4, p)) {
        return false;
    }
    // Widened before shifting: as an int, a top byte of 0x80 or more would overflow at << 24.
    valor = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
            static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    return true;
}

void Escritor::escrever8(std::uint8_t valor) { saida.push_back(valor); }

void Escritor::escrever16(std::uint16_t valor)
{
    escrever8(static_cast<std::uint8_t>(valor & 0xFF));
    escrever8(static_cast<std::uint8_t>(valor >> 8));
}

void Escritor::escrever32(std::uint32_t valor)
{
    escrever16(static_cast<std::uint16_t>(valor & 0xFFFF));
    escrever16(static_cast<std::uint16_t>(valor >> 16));
}

void Escritor::escreverBytes(const std::uint8_t* inicio, std::size_t n) { saida.insert(saida.end(), inicio, inicio + n); }

std::vector<std::uint8_t>& Escritor::bytes() { return saida; }
