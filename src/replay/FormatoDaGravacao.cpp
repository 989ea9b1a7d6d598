/*
 * Computes the replay file's checksum and proves its size limit at compile time.
 */
#include "FormatoDaGravacao.h"

#include <zlib.h>

// 7 + 32 + 8 + 3 + 12 + 140000 * 7 + 4 is 980066, under the 1048576 allowed.
static_assert(FormatoDaGravacao::INICIO + FormatoDaGravacao::VERSAO_DO_JOGO_MAXIMA + 8 + 3 + 12 +
                      FormatoDaGravacao::MAXIMO_DE_TICKS * FormatoDaGravacao::MAIOR_TICK + FormatoDaGravacao::SOMA <=
                  FormatoDaGravacao::TAMANHO_MAXIMO,
              "the longest replay the game keeps fits the size every reader accepts");

std::uint32_t FormatoDaGravacao::soma(const std::string& bytes, std::size_t tamanho)
{
    const auto* dados = reinterpret_cast<const Bytef*>(bytes.data());
    // The inner call gives zlib's starting value.
    return static_cast<std::uint32_t>(crc32(crc32(0L, Z_NULL, 0), dados, static_cast<uInt>(tamanho)));
}
