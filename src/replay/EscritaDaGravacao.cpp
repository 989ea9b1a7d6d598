/*
 * Lays a recording out as one string of bytes in a fixed order: header, match facts, tick count,
 * ticks, checksum. Each helper appends to the same string, so the order of the calls is the file's
 * layout.
 */
#include "EscritaDaGravacao.h"

#include <cstdint>

#include "FormatoDaGravacao.h"
#include "Gravacao.h"

namespace {

// The argument's type sets how many bytes are written, low byte first on every machine: VERSAO, a
// 16-bit 1, becomes 01 00.
template <typename T>
void numero(std::string& bytes, T valor)
{
    const auto semSinal = static_cast<std::uint64_t>(valor);
    for (std::size_t i = 0; i < sizeof(T); i++) {
        bytes.push_back(static_cast<char>((semSinal >> (8 * i)) & 0xFF));
    }
}

void byte(std::string& bytes, std::uint8_t valor) { bytes.push_back(static_cast<char>(valor)); }

void tick(std::string& bytes, const Tick& t)
{
    byte(bytes, static_cast<std::uint8_t>(t.tipo));
    if (t.tipo == TipoDeTick::Cavaleiros) {
        byte(bytes, t.vaqueiro);
        byte(bytes, t.vaqueira);
        return;
    }
    byte(bytes, t.controle);
    byte(bytes, t.pausaForcada ? 1 : 0);
    numero(bytes, t.resumo);
}

}  // namespace

std::string EscritaDaGravacao::bytes(const Gravacao& g)
{
    std::string bytes(FormatoDaGravacao::MARCA, sizeof FormatoDaGravacao::MARCA);
    numero(bytes, FormatoDaGravacao::VERSAO);
    // The cut at 32 keeps the length within its single byte.
    const std::string versao = g.versaoDoJogo.substr(0, FormatoDaGravacao::VERSAO_DO_JOGO_MAXIMA);
    byte(bytes, static_cast<std::uint8_t>(versao.size()));
    bytes += versao;
    numero(bytes, g.inicio);
    byte(bytes, static_cast<std::uint8_t>(g.vaqueiro));
    byte(bytes, static_cast<std::uint8_t>(g.vaqueira));
    byte(bytes, static_cast<std::uint8_t>(g.desfecho));
    numero(bytes, g.pontuacao);
    numero(bytes, g.segundos);
    numero(bytes, static_cast<std::uint32_t>(g.ticks.size()));
    for (const Tick& t : g.ticks) {
        tick(bytes, t);
    }
    // The sum is computed before numero appends it, so it covers everything but itself.
    numero(bytes, FormatoDaGravacao::soma(bytes, bytes.size()));
    return bytes;
}
