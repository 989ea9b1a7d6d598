/*
 * Turns samples into the bytes of a WAV file and back. bytesDoWav lays down a fixed 44-byte header
 * followed by the samples, low byte first, and gravarWav puts those bytes on disk. lerWav relies
 * on that same fixed layout: it looks for the data size at one known offset and does not walk the
 * chunks.
 */
#include "Wav.h"

#include <fstream>
#include <iterator>

#include "Sintese.h"

namespace {

constexpr int CABECALHO = 44;
constexpr int BITS = 16;
constexpr int CANAIS = 1;

void escrever32(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 0; i < 4; i++) {
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}

void escrever16(std::vector<uint8_t>& b, uint16_t v)
{
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

void escreverTexto(std::vector<uint8_t>& b, const char* t)
{
    for (int i = 0; i < 4; i++) {
        b.push_back(static_cast<uint8_t>(t[i]));
    }
}

uint32_t ler32(const std::vector<uint8_t>& b, std::size_t i)
{
    // The top byte is widened to unsigned before the shift, since shifting it as an int could run
    // into the sign bit.
    return b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (static_cast<uint32_t>(b[i + 3]) << 24);
}

}  // namespace

std::vector<uint8_t> bytesDoWav(const std::vector<int16_t>& amostras)
{
    const uint32_t dados = static_cast<uint32_t>(amostras.size() * 2);
    std::vector<uint8_t> b;
    b.reserve(CABECALHO + dados);
    escreverTexto(b, "RIFF");
    // The RIFF size leaves out its own eight bytes: 100 samples make 200 data bytes, so 36 + 200 =
    // 236 is written.
    escrever32(b, CABECALHO - 8 + dados);
    escreverTexto(b, "WAVE");
    escreverTexto(b, "fmt ");
    escrever32(b, 16);
    escrever16(b, 1);  // PCM
    escrever16(b, CANAIS);
    escrever32(b, TAXA_DE_AMOSTRAGEM);
    escrever32(b, TAXA_DE_AMOSTRAGEM * CANAIS * BITS / 8);
    escrever16(b, CANAIS * BITS / 8);
    escrever16(b, BITS);
    escreverTexto(b, "data");
    escrever32(b, dados);
    for (int16_t a : amostras) {
        escrever16(b, static_cast<uint16_t>(a));
    }
    return b;
}

bool gravarWav(const std::string& caminho, const std::vector<int16_t>& amostras)
{
    const std::vector<uint8_t> b = bytesDoWav(amostras);
    std::ofstream arquivo(caminho, std::ios::binary);
    arquivo.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return static_cast<bool>(arquivo);
}

bool lerWav(const std::string& caminho, std::vector<int16_t>& amostras)
{
    std::ifstream arquivo(caminho, std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
    // The length test comes first because ler32 does no bounds check. The size at offset 40 must
    // equal what follows the header, so a truncated file is refused and amostras stays untouched.
    if (b.size() < CABECALHO || ler32(b, 40) != b.size() - CABECALHO) {
        return false;
    }
    amostras.resize((b.size() - CABECALHO) / 2);
    for (std::size_t i = 0; i < amostras.size(); i++) {
        // The cast brings the sign back: bytes FF FF join to 65535 and become -1.
        amostras[i] = static_cast<int16_t>(b[CABECALHO + 2 * i] | (b[CABECALHO + 2 * i + 1] << 8));
    }
    return true;
}
