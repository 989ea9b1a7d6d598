#include "Mensagem.h"

#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "Leitor.h"
#include "Paleta.h"

namespace Mensagem {

namespace {

// These numbers travel on the wire, so changing one needs a new VERSAO_DO_PROTOCOLO. Each decoder
// takes only its own side's types: 1 and 2 from the remote player, 3 to 8 from the host.
enum Tipo : std::uint8_t {
    OLA = 1,
    ACOES = 2,
    BEM_VINDO = 3,
    RECUSA = 4,
    QUADRO = 5,
    EFEITO = 6,
    MUSICA = 7,
    TCHAU = 8,
};

// The hello starts with these, so a stray packet of another program is not
// taken for a player.
constexpr std::uint8_t ASSINATURA[] = {'B', 'R', 'L', 'M'};
constexpr std::uint32_t TODAS_AS_ACOES = (1u << NUMERO_DE_ACOES) - 1;
constexpr int NUMERO_DE_EVENTOS = static_cast<int>(Evento::Recorde) + 1;
constexpr int NUMERO_DE_TRILHAS = static_cast<int>(Trilha::Creditos) + 1;
constexpr std::size_t BYTES_POR_LINHA = LARGURA * sizeof(std::uint32_t);
constexpr std::size_t BYTES_POR_COR = sizeof(std::uint32_t);
// A match's picture a byte a pixel, at 60 a second: level 1 sends about
// 2.8 Mbit/s in about 0.09 ms a picture; level 7 of the pixels themselves
// sent 3.3 Mbit/s in 0.75 ms, which doubled the host's CPU. Higher levels
// of the bytes save little: level 3 about 2 %, level 7 a fifth at five times the time.
constexpr int NIVEL_DE_COMPRESSAO = 1;

// One context of each kind a thread, kept: a picture every paint tick would
// otherwise allocate one each time.
ZSTD_CCtx* compressor()
{
    // The unique_ptr frees the context when its thread ends; callers borrow the pointer and must
    // neither free it nor pass it to another thread.
    thread_local std::unique_ptr<ZSTD_CCtx, std::size_t (*)(ZSTD_CCtx*)> contexto(ZSTD_createCCtx(), ZSTD_freeCCtx);
    return contexto.get();
}

ZSTD_DCtx* descompressor()
{
    thread_local std::unique_ptr<ZSTD_DCtx, std::size_t (*)(ZSTD_DCtx*)> contexto(ZSTD_createDCtx(), ZSTD_freeDCtx);
    return contexto.get();
}

Escritor comTipo(Tipo tipo)
{
    Escritor e;
    e.escrever8(tipo);
    return e;
}

std::uint16_t para16(int valor) { return static_cast<std::uint16_t>(valor); }

std::optional<DoConvidado> lerOla(Leitor& leitor)
{
    const std::uint8_t* assinatura = nullptr;
    Ola ola{0, "", Cavaleiro::Vaqueira};
    // The order matters: lerBytes must succeed before std::equal may follow the pointer.
    if (!leitor.lerBytes(sizeof ASSINATURA, assinatura) || !std::equal(assinatura, assinatura + 4, ASSINATURA) ||
        !leitor.ler16(ola.versao)) {
        return std::nullopt;
    }
    // Returns before reading further, and without asking for the end of the packet, since another
    // version may lay out the rest differently. The code and rider are then just the initial
    // values above.
    if (ola.versao != VERSAO_DO_PROTOCOLO) {
        return ola;
    }
    std::uint8_t tamanho = 0;
    std::uint8_t cavaleiro = 0;
    const std::uint8_t* codigo = nullptr;
    // The length is held to MAIOR_CODIGO before that many bytes are taken. A code "AB" arrives as
    // 2, 'A', 'B' and then the rider's byte, with nothing after it.
    if (!leitor.ler8(tamanho) || tamanho > MAIOR_CODIGO || !leitor.lerBytes(tamanho, codigo) ||
        !leitor.ler8(cavaleiro) || cavaleiro > static_cast<std::uint8_t>(Cavaleiro::Vaqueiro) || !leitor.noFim()) {
        return std::nullopt;
    }
    ola.codigo.assign(codigo, codigo + tamanho);
    ola.cavaleiro = static_cast<Cavaleiro>(cavaleiro);
    return ola;
}

std::optional<DoConvidado> lerAcoes(Leitor& leitor)
{
    Acoes acoes{0, 0};
    // An unknown action bit refuses the whole message; it is not masked away here.
    if (!leitor.ler32(acoes.numero) || !leitor.ler32(acoes.seguradas) || !leitor.noFim() ||
        (acoes.seguradas & ~TODAS_AS_ACOES) != 0) {
        return std::nullopt;
    }
    return acoes;
}

std::optional<DoAnfitriao> lerRecusa(Leitor& leitor)
{
    std::uint8_t motivo = 0;
    std::uint16_t versao = 0;
    // Motives start at 1, so a zero byte is refused as well as one above 3.
    if (!leitor.ler8(motivo) || !leitor.ler16(versao) || !leitor.noFim() ||
        motivo < static_cast<std::uint8_t>(Motivo::CodigoErrado) || motivo > static_cast<std::uint8_t>(Motivo::Versao)) {
        return std::nullopt;
    }
    return Recusa{static_cast<Motivo>(motivo), versao};
}

// A picture's compressed rows carry this checksum: a damaged picture is
// dropped, never shown. Over the few kilobytes that travel rather than the
// rows unpacked, it costs a sixth of the compression less than zstd's own.
std::uint32_t somaDe(const std::uint8_t* dados, std::size_t tamanho)
{
    return static_cast<std::uint32_t>(crc32_z(crc32_z(0, nullptr, 0), dados, tamanho));
}

std::size_t pixelsDe(int primeira, int ultima) { return static_cast<std::size_t>(ultima - primeira + 1) * LARGURA; }

// What a picture's rows unpack to: a byte a pixel and the colours, or the pixels.
std::size_t tamanhoDoCorpo(std::size_t pixels, int cores)
{
    return cores == 0 ? pixels * sizeof(std::uint32_t) : pixels + static_cast<std::size_t>(cores) * BYTES_POR_COR;
}

// Unpacks exactly `tamanho` bytes or nothing.
bool descomprimir(const std::uint8_t* dados, std::size_t comprimidos, void* destino, std::size_t tamanho)
{
    if (ZSTD_getFrameContentSize(dados, comprimidos) != tamanho) {
        return false;
    }
    const std::size_t obtidos = ZSTD_decompressDCtx(descompressor(), destino, tamanho, dados, comprimidos);
    return !ZSTD_isError(obtidos) && obtidos == tamanho;
}

// Every byte must stand for one of the colours sent with it.
bool expandir(const std::uint8_t* indices, std::size_t pixels, const std::uint8_t* bytesDasCores, int cores,
              std::uint32_t* saida)
{
    std::uint32_t cor[Paleta::MAIOR] = {};
    std::memcpy(cor, bytesDasCores, static_cast<std::size_t>(cores) * BYTES_POR_COR);
    std::uint8_t maior = 0;
    for (std::size_t i = 0; i < pixels; i++) {
        maior = std::max(maior, indices[i]);
        saida[i] = cor[indices[i]];
    }
    return maior < cores;
}

// The rows' size is known from their numbers before anything is unpacked,
// and the unpacking never writes past it: a message can neither claim more
// than one picture nor make the remote allocate more.
std::optional<DoAnfitriao> lerQuadro(Leitor& leitor)
{
    std::uint16_t primeira = 0;
    std::uint16_t ultima = 0;
    std::uint16_t cores = 0;
    if (!leitor.ler16(primeira) || !leitor.ler16(ultima) || !leitor.ler16(cores) || primeira > ultima ||
        ultima >= ALTURA || cores > Paleta::MAIOR) {
        return std::nullopt;
    }
    std::uint32_t soma = 0;
    if (!leitor.ler32(soma)) {
        return std::nullopt;
    }
    const std::size_t comprimidos = leitor.restantes();
    const std::uint8_t* dados = leitor.resto();
    if (somaDe(dados, comprimidos) != soma) {
        return std::nullopt;
    }
    Quadro quadro{primeira, ultima, {}};
    const std::size_t pixels = pixelsDe(primeira, ultima);
    quadro.pixels.resize(pixels);
    if (cores == 0) {
        if (!descomprimir(dados, comprimidos, quadro.pixels.data(), tamanhoDoCorpo(pixels, 0))) {
            return std::nullopt;
        }
        return quadro;
    }
    // Kept from one picture to the next, as the contexts are.
    thread_local Bytes corpo;
    corpo.resize(tamanhoDoCorpo(pixels, cores));
    if (!descomprimir(dados, comprimidos, corpo.data(), corpo.size()) ||
        !expandir(corpo.data(), pixels, corpo.data() + pixels, cores, quadro.pixels.data())) {
        return std::nullopt;
    }
    return quadro;
}

std::optional<DoAnfitriao> lerEfeito(Leitor& leitor)
{
    std::uint8_t evento = 0;
    std::uint16_t x = 0;
    if (!leitor.ler8(evento) || !leitor.ler16(x) || !leitor.noFim() || evento >= NUMERO_DE_EVENTOS) {
        return std::nullopt;
    }
    // Where the sound is heard: a spot may lie a little off the picture.
    return Efeito{static_cast<Evento>(evento), static_cast<std::int16_t>(x)};
}

std::optional<DoAnfitriao> lerMusica(Leitor& leitor)
{
    std::uint8_t trilha = 0;
    std::uint8_t pausada = 0;
    if (!leitor.ler8(trilha) || !leitor.ler8(pausada) || !leitor.noFim() || trilha >= NUMERO_DE_TRILHAS ||
        pausada > 1) {
        return std::nullopt;
    }
    return Musica{static_cast<Trilha>(trilha), pausada == 1};
}

}  // namespace

// The action's own number is the bit's position, so action 3 gives 8; renumbering Acao changes
// what the packets mean.
std::uint32_t bit(Acao acao) { return 1u << static_cast<unsigned>(acao); }

Bytes codificar(const Ola& m)
{
    Escritor e = comTipo(OLA);
    e.escreverBytes(ASSINATURA, sizeof ASSINATURA);
    e.escrever16(m.versao);
    // A longer code is cut to what lerOla accepts: of 20 characters the first 16 travel.
    const std::size_t tamanho = std::min(m.codigo.size(), MAIOR_CODIGO);
    e.escrever8(static_cast<std::uint8_t>(tamanho));
    e.escreverBytes(reinterpret_cast<const std::uint8_t*>(m.codigo.data()), tamanho);
    e.escrever8(static_cast<std::uint8_t>(m.cavaleiro));
    return e.bytes();
}

Bytes codificar(const Acoes& m)
{
    Escritor e = comTipo(ACOES);
    e.escrever32(m.numero);
    // Masked because lerAcoes would drop the whole message over one stray bit.
    e.escrever32(m.seguradas & TODAS_AS_ACOES);
    return e.bytes();
}

Bytes codificar(const BemVindo&) { return comTipo(BEM_VINDO).bytes(); }

Bytes codificar(const Recusa& m)
{
    Escritor e = comTipo(RECUSA);
    e.escrever8(static_cast<std::uint8_t>(m.motivo));
    e.escrever16(m.versaoDoAnfitriao);
    return e.bytes();
}

namespace {

// The game's art is drawn in blocks of two rows, and the sky is flat: over
// half a match picture's rows are their row above again, whose bytes are
// copied rather than looked up.
bool indexarLinhas(Paleta& paleta, const std::uint32_t* pixels, int linhas, std::uint8_t* indices)
{
    for (int y = 0; y < linhas; y++) {
        const std::size_t aqui = static_cast<std::size_t>(y) * LARGURA;
        if (y > 0 && std::memcmp(pixels + aqui, pixels + aqui - LARGURA, BYTES_POR_LINHA) == 0) {
            std::memcpy(indices + aqui, indices + aqui - LARGURA, LARGURA);
        } else if (!paleta.indexar(pixels + aqui, LARGURA, indices + aqui)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void prepararQuadro(const std::uint32_t* linhas, int primeira, int ultima, QuadroPronto& pronto)
{
    thread_local Paleta paleta;
    const std::size_t pixels = pixelsDe(primeira, ultima);
    const std::uint32_t* inicio = linhas + static_cast<std::size_t>(primeira) * LARGURA;
    pronto.primeira = primeira;
    pronto.ultima = ultima;
    paleta.limpar();
    pronto.corpo.resize(pixels + Paleta::MAIOR * BYTES_POR_COR);
    if (indexarLinhas(paleta, inicio, ultima - primeira + 1, pronto.corpo.data())) {
        pronto.cores = paleta.tamanho();
        pronto.corpo.resize(tamanhoDoCorpo(pixels, pronto.cores));
        std::memcpy(pronto.corpo.data() + pixels, paleta.cores(), static_cast<std::size_t>(pronto.cores) * BYTES_POR_COR);
        return;
    }
    pronto.cores = 0;
    pronto.corpo.resize(tamanhoDoCorpo(pixels, 0));
    std::memcpy(pronto.corpo.data(), inicio, pronto.corpo.size());
}

Bytes codificar(const QuadroPronto& pronto)
{
    Escritor e = comTipo(QUADRO);
    e.escrever16(para16(pronto.primeira));
    e.escrever16(para16(pronto.ultima));
    e.escrever16(para16(pronto.cores));
    // Kept, as the context is: a picture at every display refresh would
    // otherwise allocate and clear a buffer of its size each time.
    thread_local Bytes comprimidos;
    comprimidos.resize(ZSTD_compressBound(pronto.corpo.size()));
    ZSTD_CCtx* contexto = compressor();
    ZSTD_CCtx_setParameter(contexto, ZSTD_c_compressionLevel, NIVEL_DE_COMPRESSAO);
    const std::size_t tamanho = ZSTD_compress2(contexto, comprimidos.data(), comprimidos.size(), pronto.corpo.data(),
                                               pronto.corpo.size());
    if (ZSTD_isError(tamanho)) {
        return e.bytes();
    }
    e.escrever32(somaDe(comprimidos.data(), tamanho));
    e.escreverBytes(comprimidos.data(), tamanho);
    return e.bytes();
}

Bytes codificarQuadro(const std::uint32_t* linhas, int primeira, int ultima)
{
    QuadroPronto pronto;
    prepararQuadro(linhas, primeira, ultima, pronto);
    return codificar(pronto);
}

Bytes codificar(const Efeito& m)
{
    Escritor e = comTipo(EFEITO);
    e.escrever8(static_cast<std::uint8_t>(m.evento));
    // A negative x keeps its bits: -5 travels as 0xFFFB and lerEfeito's cast to int16_t makes it
    // -5 again.
    e.escrever16(static_cast<std::uint16_t>(static_cast<std::int16_t>(m.x)));
    return e.bytes();
}

Bytes codificar(const Musica& m)
{
    Escritor e = comTipo(MUSICA);
    e.escrever8(static_cast<std::uint8_t>(m.trilha));
    e.escrever8(m.pausada ? 1 : 0);
    return e.bytes();
}

Bytes codificar(const Tchau&) { return comTipo(TCHAU).bytes(); }

std::optional<DoConvidado> decodificarDoConvidado(const std::uint8_t* dados, std::size_t tamanho)
{
    Leitor leitor(dados, tamanho);
    std::uint8_t tipo = 0;
    if (!leitor.ler8(tipo)) {
        return std::nullopt;
    }
    switch (tipo) {
    case OLA:
        return lerOla(leitor);
    case ACOES:
        return lerAcoes(leitor);
    default:
        return std::nullopt;
    }
}

std::optional<DoAnfitriao> decodificarDoAnfitriao(const std::uint8_t* dados, std::size_t tamanho)
{
    Leitor leitor(dados, tamanho);
    std::uint8_t tipo = 0;
    if (!leitor.ler8(tipo)) {
        return std::nullopt;
    }
    switch (tipo) {
    case BEM_VINDO:
        // A welcome has no fields, so the type byte must be the entire packet; the goodbye below
        // follows the same rule.
        return leitor.noFim() ? std::optional<DoAnfitriao>(BemVindo{}) : std::nullopt;
    case RECUSA:
        return lerRecusa(leitor);
    case QUADRO:
        return lerQuadro(leitor);
    case EFEITO:
        return lerEfeito(leitor);
    case MUSICA:
        return lerMusica(leitor);
    case TCHAU:
        return leitor.noFim() ? std::optional<DoAnfitriao>(Tchau{}) : std::nullopt;
    default:
        return std::nullopt;
    }
}

}  // namespace Mensagem
