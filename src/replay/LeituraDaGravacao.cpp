/*
 * Turns a replay's bytes into a Gravacao, or into one reason for refusing them. doArquivo reads
 * the file within the size limit and passes its bytes to deBytes, which checks the marker, format
 * version, header, ticks and checksum in that order. A Cursor walks the bytes, and the helpers
 * return false through recusar at the first fault. A refusal can leave the Gravacao partly filled,
 * so its contents count only when the result is true.
 */
#include "LeituraDaGravacao.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "CodigosGravados.h"
#include "FormatoDaGravacao.h"
#include "Gravacao.h"

namespace {

using F = FormatoDaGravacao;

// Every read checks the bytes left; the first one short leaves the cursor
// spent, so all reads after it fail too and the first failure is the one told.
class Cursor {
public:
    // The bytes are held by reference and must outlive the cursor. Reads are checked against fim
    // alone, so fim must not exceed the string's size.
    Cursor(const std::string& bytes, std::size_t fim) : bytes_(bytes), fim_(fim) {}

    template <typename T>
    bool numero(T& valor)
    {
        if (restam() < sizeof(T)) {
            return falta();
        }
        std::uint64_t lido = 0;
        for (std::size_t i = 0; i < sizeof(T); i++) {
            // The least significant byte comes first, whatever the machine's own order: bytes 2C
            // 01 read as a 16-bit number give 44 + 256 = 300. The cast through unsigned char keeps
            // a byte above 7F from spreading its sign over the higher bits.
            lido |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[posicao_ + i])) << (8 * i);
        }
        posicao_ += sizeof(T);
        valor = static_cast<T>(lido);
        return true;
    }
    bool texto(std::size_t tamanho, std::string& valor)
    {
        if (restam() < tamanho) {
            return falta();
        }
        valor = bytes_.substr(posicao_, tamanho);
        posicao_ += tamanho;
        return true;
    }
    // posicao_ never passes fim_, so this cannot wrap. Comparing a size with what is left also
    // avoids a sum of position and size that could overflow.
    std::size_t restam() const { return fim_ - posicao_; }

private:
    bool falta()
    {
        posicao_ = fim_;
        return false;
    }

    const std::string& bytes_;
    std::size_t fim_;
    std::size_t posicao_ = 0;
};

const char* const TRUNCADO = "it is truncated";

bool recusar(std::string& motivo, const std::string& porque)
{
    motivo = porque;
    return false;
}

bool versaoLegivel(const std::string& versao)
{
    if (versao.empty()) {
        return false;
    }
    for (char c : versao) {
        // The range is printable ASCII without the space. Bytes above 7F fail as well: they are
        // negative where char is signed, and above '~' where it is not.
        if (c < '!' || c > '~') {
            return false;
        }
    }
    return true;
}

bool lerCabecalho(Cursor& cursor, Gravacao& g, std::uint32_t& quantos, std::string& motivo)
{
    std::uint8_t tamanhoDaVersao = 0;
    std::uint8_t condutores[2] = {0, 0};
    std::uint8_t desfecho = 0;
    // The chain follows the order of the fields in the file and stops at the first short read. The
    // length byte has to come first, because texto needs it.
    if (!cursor.numero(tamanhoDaVersao) || !cursor.texto(tamanhoDaVersao, g.versaoDoJogo) ||
        !cursor.numero(g.inicio) || !cursor.numero(condutores[0]) || !cursor.numero(condutores[1]) ||
        !cursor.numero(desfecho) || !cursor.numero(g.pontuacao) || !cursor.numero(g.segundos) ||
        !cursor.numero(quantos)) {
        return recusar(motivo, TRUNCADO);
    }
    if (tamanhoDaVersao > F::VERSAO_DO_JOGO_MAXIMA || !versaoLegivel(g.versaoDoJogo)) {
        return recusar(motivo, "its game version is not readable");
    }
    // Each limit is one past the highest value of its enum, 2 in both. A new enumerator needs its
    // limit raised, or files that use it are refused.
    constexpr std::uint8_t CONDUTORES = 3;
    constexpr std::uint8_t DESFECHOS = 3;
    if (condutores[0] >= CONDUTORES || condutores[1] >= CONDUTORES || desfecho >= DESFECHOS) {
        return recusar(motivo, "its riders or its end are out of range");
    }
    g.vaqueiro = static_cast<Condutor>(condutores[0]);
    g.vaqueira = static_cast<Condutor>(condutores[1]);
    g.desfecho = static_cast<Desfecho>(desfecho);
    if (quantos > F::MAXIMO_DE_TICKS) {
        return recusar(motivo, "it claims " + std::to_string(quantos) + " ticks, more than any match has");
    }
    return true;
}

bool lerTick(Cursor& cursor, Tick& t, std::string& motivo, std::uint32_t numero)
{
    // The number is the zero-based index from deBytes, so the first tick is told as "tick 0".
    const std::string qual = "tick " + std::to_string(numero) + ": ";
    std::uint8_t tipo = 0;
    if (!cursor.numero(tipo)) {
        return recusar(motivo, TRUNCADO);
    }
    if (tipo == static_cast<std::uint8_t>(TipoDeTick::Cavaleiros)) {
        t.tipo = TipoDeTick::Cavaleiros;
        if (!cursor.numero(t.vaqueiro) || !cursor.numero(t.vaqueira)) {
            return recusar(motivo, TRUNCADO);
        }
        if (t.vaqueiro >= CodigosGravados::CODIGOS_DO_VAQUEIRO || t.vaqueira >= CodigosGravados::CODIGOS_DA_VAQUEIRA) {
            return recusar(motivo, qual + "a rider's action is out of range");
        }
        return true;
    }
    if (tipo != static_cast<std::uint8_t>(TipoDeTick::Pista)) {
        return recusar(motivo, qual + "no such kind of tick (" + std::to_string(tipo) + ")");
    }
    t.tipo = TipoDeTick::Pista;
    std::uint8_t forcada = 0;
    // With its kind byte, a track's tick takes 1 + 1 + 1 + 4 = 7 bytes, against 3 for a riders'
    // tick.
    if (!cursor.numero(t.controle) || !cursor.numero(forcada) || !cursor.numero(t.resumo)) {
        return recusar(motivo, TRUNCADO);
    }
    // The flag must be exactly 0 or 1: a 2 is refused rather than taken as true.
    if (t.controle >= CodigosGravados::CODIGOS_DE_CONTROLE || forcada > 1) {
        return recusar(motivo, qual + "a control action is out of range");
    }
    t.pausaForcada = forcada == 1;
    return true;
}

std::string descreverErro(int erro) { return std::strerror(erro); }

}  // namespace

bool LeituraDaGravacao::deBytes(const std::string& bytes, Gravacao& g, std::string& motivo)
{
    g = Gravacao{};
    if (bytes.size() > F::TAMANHO_MAXIMO) {
        return recusar(motivo, "it is larger than any replay");
    }
    // The size is tested first so that memcmp does not read past the end of a short string.
    if (bytes.size() < sizeof F::MARCA || std::memcmp(bytes.data(), F::MARCA, sizeof F::MARCA) != 0) {
        return recusar(motivo, "it is not a Brelumo replay");
    }
    // This cursor stops before the checksum, so no field can be read out of it. A file shorter
    // than the checksum gets an end of 0, as the unsigned subtraction would wrap.
    Cursor cursor(bytes, bytes.size() < F::SOMA ? 0 : bytes.size() - F::SOMA);
    std::uint16_t versao = 0;
    std::string marca;
    if (!cursor.texto(sizeof F::MARCA, marca) || !cursor.numero(versao)) {
        return recusar(motivo, TRUNCADO);
    }
    // Judged before the header is read, so a file of another format is told as such and not as a
    // damaged one.
    if (versao != F::VERSAO) {
        return recusar(motivo, "it is a replay of format version " + std::to_string(versao) +
                                   ", and this game reads version " + std::to_string(F::VERSAO) + " only");
    }
    std::uint32_t quantos = 0;
    if (!lerCabecalho(cursor, g, quantos, motivo)) {
        return false;
    }
    // The smallest tick takes three bytes: a count the bytes left cannot hold
    // is told before anything is reserved for it.
    constexpr std::size_t MENOR_TICK = 3;
    // With 10 bytes left, 10 / 3 allows 3 ticks, and a count of 4 is refused here. Passing does
    // not prove that the ticks fit, since a track's tick is longer: lerTick still checks each
    // read.
    if (quantos > cursor.restam() / MENOR_TICK) {
        return recusar(motivo, TRUNCADO);
    }
    g.ticks.resize(quantos);
    for (std::uint32_t i = 0; i < quantos; i++) {
        if (!lerTick(cursor, g.ticks[i], motivo, i)) {
            return false;
        }
    }
    if (cursor.restam() != 0) {
        return recusar(motivo, "it has bytes past its last tick");
    }
    std::uint32_t soma = 0;
    // A second cursor spans the whole file and skips to the checksum. The first one has already
    // read the marker and version before it, so the file is longer than SOMA and the subtraction
    // cannot wrap.
    Cursor fimDoArquivo(bytes, bytes.size());
    std::string antes;
    if (!fimDoArquivo.texto(bytes.size() - F::SOMA, antes) || !fimDoArquivo.numero(soma)) {
        return recusar(motivo, TRUNCADO);
    }
    // Compared last, so a field out of range is told by its own reason and not as general damage.
    if (soma != F::soma(bytes, bytes.size() - F::SOMA)) {
        return recusar(motivo, "it is damaged (its checksum does not match)");
    }
    return true;
}

bool LeituraDaGravacao::doArquivo(const std::string& caminho, Gravacao& g, std::string& linha)
{
    const std::string antes = "brelumo: cannot play " + caminho + ": ";
    // Not blocking: a pipe under the name would otherwise wait for a writer.
    int descritor = open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descritor < 0) {
        linha = antes + descreverErro(errno);
        return false;
    }
    struct stat estado {};
    std::string bytes;
    std::string motivo;
    bool lido = false;
    // fstat asks about the open descriptor, so the kind and size belong to the very file read
    // below, even if the name comes to point elsewhere.
    if (fstat(descritor, &estado) != 0) {
        motivo = descreverErro(errno);
    } else if (!S_ISREG(estado.st_mode)) {
        motivo = "it is not a plain file";
    } else if (static_cast<unsigned long long>(estado.st_size) > F::TAMANHO_MAXIMO) {
        motivo = "it is larger than any replay";
    } else {
        // One byte more than measured is asked for, so a file that grew since
        // is told apart.
        bytes.resize(static_cast<std::size_t>(estado.st_size) + 1);
        std::size_t feito = 0;
        // For a file measured at 100 bytes the buffer has 101: reading 100 and then 0 is a normal
        // end, while filling all 101 means it grew. A file that shrank also ends with 0, and
        // deBytes judges the bytes that came.
        while (feito < bytes.size()) {
            ssize_t n = read(descritor, &bytes[feito], bytes.size() - feito);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                lido = n == 0;
                motivo = n < 0 ? descreverErro(errno) : "";
                break;
            }
            feito += static_cast<std::size_t>(n);
        }
        if (feito == bytes.size()) {
            lido = false;
            motivo = "it changed while it was read";
        }
        bytes.resize(feito);
    }
    close(descritor);
    // When reading failed, motivo already holds the reason and deBytes is not run, so g stays
    // untouched.
    if (lido && deBytes(bytes, g, motivo)) {
        return true;
    }
    linha = antes + motivo;
    return false;
}
