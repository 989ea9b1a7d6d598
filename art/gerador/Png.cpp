/*
 * Builds a whole PNG in memory and writes it in one go. Pixels become filtered RGBA rows, the rows
 * are wrapped in a zlib stream of stored blocks, and each chunk gets its length and CRC as it is
 * appended. Numbers are big-endian, except the stored block lengths, which deflate wants
 * little-endian.
 */
#include "Png.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <vector>

#include "Pintura.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A stored deflate block holds at most this many bytes.
constexpr std::size_t MAIOR_BLOCO_ARMAZENADO = 65535;

// Entry n is byte n after eight bitwise CRC steps, so crc32 handles a byte per lookup. Built once,
// on the first call.
const std::array<std::uint32_t, 256>& tabelaCrc()
{
    static const std::array<std::uint32_t, 256> tabela = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; n++) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; k++) {
                c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    return tabela;
}

// CRC-32 as PNG chunks use it, over the chunk's type and data.
std::uint32_t crc32(const Bytes& dados, std::size_t inicio)
{
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = inicio; i < dados.size(); i++) {
        c = tabelaCrc()[(c ^ dados[i]) & 0xFFu] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

// The zlib stream's checksum of the uncompressed data.
std::uint32_t adler32(const Bytes& dados)
{
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : dados) {
        // Reducing at every step keeps both sums under 65521, so each fits its 16-bit half. A
        // single byte 5 gives a = 6 and b = 6.
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

// Highest byte first: 1 becomes 00 00 00 01.
void acrescentar32(Bytes& saida, std::uint32_t v)
{
    for (int deslocamento = 24; deslocamento >= 0; deslocamento -= 8) {
        saida.push_back(static_cast<std::uint8_t>(v >> deslocamento));
    }
}

void acrescentarPedaco(Bytes& arquivo, const char tipo[5], const Bytes& dados)
{
    acrescentar32(arquivo, static_cast<std::uint32_t>(dados.size()));
    // Taken after the length field, because the CRC covers the type and data but not the length.
    std::size_t inicio = arquivo.size();
    arquivo.insert(arquivo.end(), tipo, tipo + 4);
    arquivo.insert(arquivo.end(), dados.begin(), dados.end());
    acrescentar32(arquivo, crc32(arquivo, inicio));
}

// A zlib stream of stored (uncompressed) deflate blocks.
Bytes zlibArmazenado(const Bytes& bruto)
{
    // Read as one big-endian number these two bytes must be a multiple of 31: 0x7801 is 31 * 991.
    Bytes z{0x78, 0x01};
    std::size_t feito = 0;
    // Runs at least once, so empty input still gets its final block. 70000 bytes make a block of
    // 65535 and a last one of 4465.
    do {
        std::size_t tamanho = std::min(MAIOR_BLOCO_ARMAZENADO, bruto.size() - feito);
        bool ultimo = feito + tamanho == bruto.size();
        z.push_back(ultimo ? 1 : 0);
        auto n = static_cast<std::uint16_t>(tamanho);
        // The format repeats the length with its bits inverted as a check.
        auto complemento = static_cast<std::uint16_t>(~n);
        z.push_back(static_cast<std::uint8_t>(n & 0xFFu));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(complemento & 0xFFu));
        z.push_back(static_cast<std::uint8_t>(complemento >> 8));
        z.insert(z.end(), bruto.begin() + static_cast<std::ptrdiff_t>(feito),
                 bruto.begin() + static_cast<std::ptrdiff_t>(feito + tamanho));
        feito += tamanho;
    } while (feito < bruto.size());
    acrescentar32(z, adler32(bruto));
    return z;
}

// Each row: filter type 0 (none), then red, green, blue, alpha per pixel.
Bytes linhasRgba(BITMAP* bmp)
{
    Bytes bruto;
    bruto.reserve(static_cast<std::size_t>(bmp->h) * (1 + 4 * static_cast<std::size_t>(bmp->w)));
    int mascara = transparente();
    for (int y = 0; y < bmp->h; y++) {
        bruto.push_back(0);
        for (int x = 0; x < bmp->w; x++) {
            int p = getpixel(bmp, x, y);
            // Transparent pixels lose their colour as well as their alpha, so no magenta remains
            // in the file.
            bool vazio = p == mascara;
            bruto.push_back(vazio ? 0 : static_cast<std::uint8_t>(getr(p)));
            bruto.push_back(vazio ? 0 : static_cast<std::uint8_t>(getg(p)));
            bruto.push_back(vazio ? 0 : static_cast<std::uint8_t>(getb(p)));
            bruto.push_back(vazio ? 0 : 255);
        }
    }
    return bruto;
}

}  // namespace

bool gravarPng(BITMAP* bmp, const std::string& caminho)
{
    Bytes arquivo{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes cabecalho;
    acrescentar32(cabecalho, static_cast<std::uint32_t>(bmp->w));
    acrescentar32(cabecalho, static_cast<std::uint32_t>(bmp->h));
    // 8 bits per channel, colour type 6 (RGBA), deflate, adaptive filters, no interlace.
    cabecalho.insert(cabecalho.end(), {8, 6, 0, 0, 0});
    acrescentarPedaco(arquivo, "IHDR", cabecalho);
    acrescentarPedaco(arquivo, "IDAT", zlibArmazenado(linhasRgba(bmp)));
    acrescentarPedaco(arquivo, "IEND", {});
    std::ofstream saida(caminho, std::ios::binary);
    saida.write(reinterpret_cast<const char*>(arquivo.data()), static_cast<std::streamsize>(arquivo.size()));
    // A failed open also ends here as false, since the write then does nothing.
    return static_cast<bool>(saida);
}
