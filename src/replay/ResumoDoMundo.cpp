#include "ResumoDoMundo.h"

#include <zlib.h>

#include <string>

namespace {

// Each value as four little-endian bytes, in a fixed order: the digest is
// the same on every machine, so a replay checks wherever it is played.
void juntar(std::string& bytes, int valor)
{
    const auto semSinal = static_cast<std::uint32_t>(valor);
    for (int i = 0; i < 4; i++) {
        bytes.push_back(static_cast<char>((semSinal >> (8 * i)) & 0xFF));
    }
}

}  // namespace

std::uint32_t ResumoDoMundo::de(const RetratoDoMundo& r)
{
    std::string bytes;
    const int valores[] = {r.vaqueiroX, r.vaqueiroY, r.vaqueiroQuadro, r.vaqueiraX, r.vaqueiraY,
                           r.vaqueiraQuadro, r.boiX, r.boiY, r.boiQuadro, r.boiPos,
                           r.boiValeu ? 1 : 0, r.pista, r.pontuacao, r.estagio, r.pausado ? 1 : 0,
                           r.pulou ? 1 : 0};
    for (int valor : valores) {
        juntar(bytes, valor);
    }
    const auto* dados = reinterpret_cast<const Bytef*>(bytes.data());
    return static_cast<std::uint32_t>(crc32(crc32(0L, Z_NULL, 0), dados, static_cast<uInt>(bytes.size())));
}
