#include "Mensagem.h"

#include <zstd.h>

#include <algorithm>
#include <memory>

#include "Leitor.h"

namespace Mensagem {

namespace {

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
// Fast enough for every picture on the network's own thread, and small
// enough for a track that scrolls on every one of 60 a second: level 5 sent
// about 4.1 Mbit/s in a match, over its 4; level 7 about 3.4, at about a
// fifth more CPU (a picture a tick: level 3 sent 1.45 Mbit/s, 5 about 1.0).
constexpr int NIVEL_DE_COMPRESSAO = 7;

// One context of each kind a thread, kept: a picture every paint tick would
// otherwise allocate one each time.
ZSTD_CCtx* compressor()
{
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
    if (!leitor.lerBytes(sizeof ASSINATURA, assinatura) || !std::equal(assinatura, assinatura + 4, ASSINATURA) ||
        !leitor.ler16(ola.versao)) {
        return std::nullopt;
    }
    if (ola.versao != VERSAO_DO_PROTOCOLO) {
        return ola;
    }
    std::uint8_t tamanho = 0;
    std::uint8_t cavaleiro = 0;
    const std::uint8_t* codigo = nullptr;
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
    if (!leitor.ler8(motivo) || !leitor.ler16(versao) || !leitor.noFim() ||
        motivo < static_cast<std::uint8_t>(Motivo::CodigoErrado) || motivo > static_cast<std::uint8_t>(Motivo::Versao)) {
        return std::nullopt;
    }
    return Recusa{static_cast<Motivo>(motivo), versao};
}

// The rows' size is known from their numbers before anything is unpacked,
// and the unpacking never writes past it: a message can neither claim more
// than one picture nor make the remote allocate more.
std::optional<DoAnfitriao> lerQuadro(Leitor& leitor)
{
    std::uint16_t primeira = 0;
    std::uint16_t ultima = 0;
    if (!leitor.ler16(primeira) || !leitor.ler16(ultima) || primeira > ultima || ultima >= ALTURA) {
        return std::nullopt;
    }
    const std::size_t comprimidos = leitor.restantes();
    const std::uint8_t* dados = leitor.resto();
    Quadro quadro{primeira, ultima, {}};
    const std::size_t esperados = static_cast<std::size_t>(ultima - primeira + 1) * BYTES_POR_LINHA;
    if (ZSTD_getFrameContentSize(dados, comprimidos) != esperados) {
        return std::nullopt;
    }
    quadro.pixels.resize(esperados / sizeof(std::uint32_t));
    const std::size_t obtidos = ZSTD_decompressDCtx(descompressor(), quadro.pixels.data(), esperados, dados, comprimidos);
    if (ZSTD_isError(obtidos) || obtidos != esperados) {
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

std::uint32_t bit(Acao acao) { return 1u << static_cast<unsigned>(acao); }

Bytes codificar(const Ola& m)
{
    Escritor e = comTipo(OLA);
    e.escreverBytes(ASSINATURA, sizeof ASSINATURA);
    e.escrever16(m.versao);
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

Bytes codificarQuadro(const std::uint32_t* linhas, int primeira, int ultima)
{
    Escritor e = comTipo(QUADRO);
    e.escrever16(para16(primeira));
    e.escrever16(para16(ultima));
    const std::size_t tamanho = static_cast<std::size_t>(ultima - primeira + 1) * BYTES_POR_LINHA;
    Bytes& bytes = e.bytes();
    const std::size_t cabecalho = bytes.size();
    bytes.resize(cabecalho + ZSTD_compressBound(tamanho));
    // The frame carries its checksum: a damaged picture is dropped, never shown.
    ZSTD_CCtx* contexto = compressor();
    ZSTD_CCtx_setParameter(contexto, ZSTD_c_compressionLevel, NIVEL_DE_COMPRESSAO);
    ZSTD_CCtx_setParameter(contexto, ZSTD_c_checksumFlag, 1);
    const std::size_t comprimidos = ZSTD_compress2(contexto, bytes.data() + cabecalho, bytes.size() - cabecalho,
                                                   linhas + static_cast<std::size_t>(primeira) * LARGURA, tamanho);
    bytes.resize(ZSTD_isError(comprimidos) ? cabecalho : cabecalho + comprimidos);
    return bytes;
}

Bytes codificar(const Efeito& m)
{
    Escritor e = comTipo(EFEITO);
    e.escrever8(static_cast<std::uint8_t>(m.evento));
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
