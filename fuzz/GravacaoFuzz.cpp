// Arbitrary replay files: the reader must refuse or accept each without a
// crash, a hang or a large allocation, and a file it accepts must be exactly
// the bytes the game's writer makes of what was read: nothing in it is
// ignored, nothing read past its end.
//
// Input: byte 0 holds flags (1: the checksum at the end is made right first,
// so the fuzzer reaches past it into the ticks); the rest is the file.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "EscritaDaGravacao.h"
#include "FormatoDaGravacao.h"
#include "Gravacao.h"
#include "LeituraDaGravacao.h"

namespace {

constexpr std::uint8_t ACERTAR_SOMA = 1;

void acertarSoma(std::string& bytes)
{
    if (bytes.size() < FormatoDaGravacao::SOMA) {
        return;
    }
    const std::uint32_t soma = FormatoDaGravacao::soma(bytes, bytes.size() - FormatoDaGravacao::SOMA);
    for (std::size_t i = 0; i < FormatoDaGravacao::SOMA; i++) {
        bytes[bytes.size() - FormatoDaGravacao::SOMA + i] = static_cast<char>((soma >> (8 * i)) & 0xFF);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    if (tamanho < 1) {
        return 0;
    }
    std::string bytes(reinterpret_cast<const char*>(dados + 1), tamanho - 1);
    if (dados[0] & ACERTAR_SOMA) {
        acertarSoma(bytes);
    }
    Gravacao gravacao;
    std::string motivo;
    if (!LeituraDaGravacao::deBytes(bytes, gravacao, motivo)) {
        if (motivo.empty() || motivo.find('\n') != std::string::npos) {
            std::fprintf(stderr, "broken rule: a refusal is one line: \"%s\"\n", motivo.c_str());
            std::abort();
        }
        return 0;
    }
    if (EscritaDaGravacao::bytes(gravacao) != bytes) {
        std::fprintf(stderr, "broken rule: an accepted file is what the writer makes of what was read\n");
        std::abort();
    }
    return 0;
}
