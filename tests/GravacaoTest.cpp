/*
 * Checks that a recording survives being turned into bytes and read back, and that cut, altered or
 * oversized bytes are refused with a fitting reason. The damage tests encode exemplo(), change
 * bytes at known offsets and hand the result to recusado(), which turns the reader's answer into
 * text to compare. Where a field itself is on trial, comSomaCerta() first renews the trailing
 * checksum, so the refusal comes from that field and not from the sum. The offsets hold only for
 * the version text and tick order set in exemplo(), so these must change together. The last test
 * goes through real files, where the reader returns a whole line for the player.
 */
#include "Gravacao.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include "Ambiente.h"
#include "CodigosGravados.h"
#include "Entrada.h"
#include "EscritaDaGravacao.h"
#include "FormatoDaGravacao.h"
#include "LeituraDaGravacao.h"

namespace {

using F = FormatoDaGravacao;

// Takes indices into the tables of CodigosGravados, not key codes. Only the riders' fields are
// set; the track's keep what Tick gives them by default.
Tick cavaleiros(std::uint8_t vaqueiro, std::uint8_t vaqueira)
{
    Tick t;
    t.tipo = TipoDeTick::Cavaleiros;
    t.vaqueiro = vaqueiro;
    t.vaqueira = vaqueira;
    return t;
}

Tick pista(std::uint8_t controle, bool forcada, std::uint32_t resumo)
{
    Tick t;
    t.tipo = TipoDeTick::Pista;
    t.controle = controle;
    t.pausaForcada = forcada;
    t.resumo = resumo;
    return t;
}

// The values reach for the edges of the format: a negative score, a summary with all bits set,
// riders' index 11 and each control index from 0 to 3. Changing the length of "1.0.0" moves every
// later field and breaks the offsets below.
Gravacao exemplo()
{
    Gravacao g;
    g.versaoDoJogo = "1.0.0";
    g.inicio = 1767550000;
    g.vaqueiro = Condutor::Computador;
    g.vaqueira = Condutor::Remoto;
    g.desfecho = Desfecho::Terminada;
    g.pontuacao = -35;
    g.segundos = 71;
    // A riders' tick takes 3 bytes and a track's 7, so these seven start at 0, 3, 6, 13, 16, 23
    // and 30 from the first tick and end at 37. The range tests rely on tick 1 being a riders'
    // tick and tick 4 a track's.
    g.ticks = {cavaleiros(0, 0), cavaleiros(11, 5), pista(0, false, 0xDEADBEEF), cavaleiros(3, 11),
               pista(2, true, 7), pista(3, false, 0xFFFFFFFF), pista(1, false, 0)};
    return g;
}

// The same bytes with their checksum made right again: what a hostile file
// looks like, or one written by a careless program.
std::string comSomaCerta(std::string bytes)
{
    // The sum covers everything before its own bytes. The input must hold at least F::SOMA bytes,
    // or the unsigned subtraction wraps round.
    const std::uint32_t soma = F::soma(bytes, bytes.size() - F::SOMA);
    for (std::size_t i = 0; i < F::SOMA; i++) {
        bytes[bytes.size() - F::SOMA + i] = static_cast<char>((soma >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// Overwrites four bytes in place, lowest first, and leaves the length alone: 4000000000 is
// 0xEE6B2800 and is stored as 00 28 6B EE. The caller must make sure that onde + 4 lies within the
// string.
void escreverNumero(std::string& bytes, std::size_t onde, std::uint32_t valor)
{
    for (std::size_t i = 0; i < 4; i++) {
        bytes[onde + i] = static_cast<char>((valor >> (8 * i)) & 0xFF);
    }
}

// Where the tick count of exemplo() stands: after the mark, the format, the
// game's version, the start, the riders, the end, the score and the length.
constexpr std::size_t ONDE_A_CONTAGEM = 4 + 2 + 1 + 5 + 8 + 3 + 4 + 4;
// The count stands at 31 and takes four bytes, so the first tick starts at 35.
constexpr std::size_t ONDE_OS_TICKS = ONDE_A_CONTAGEM + 4;

// Gives the reader's reason, or "<read>" when the bytes were accepted, so an unexpected success
// shows up in a comparison like any wrong reason.
std::string recusado(const std::string& bytes)
{
    Gravacao g;
    std::string motivo;
    if (LeituraDaGravacao::deBytes(bytes, g, motivo)) {
        return "<read>";
    }
    return motivo;
}

}  // namespace

TEST(GravacaoTest, EscritaELeituraDaoAMesmaGravacao)
{
    const Gravacao g = exemplo();
    Gravacao lida;
    std::string motivo;
    ASSERT_TRUE(LeituraDaGravacao::deBytes(EscritaDaGravacao::bytes(g), lida, motivo)) << motivo;
    EXPECT_EQ(lida, g);
}

TEST(GravacaoTest, ArquivoComecaPelaMarcaEPelaVersaoDoFormatoEmLittleEndian)
{
    const std::string bytes = EscritaDaGravacao::bytes(exemplo());
    // The explicit length of 6 keeps the final zero byte, which a plain literal would lose.
    EXPECT_EQ(bytes.substr(0, 6), std::string("BRRP\x01\x00", 6));
    // The count of seven ticks, then three bytes a riders' tick, seven a track's.
    EXPECT_EQ(bytes.substr(ONDE_A_CONTAGEM, 4), std::string("\x07\x00\x00\x00", 4));
    EXPECT_EQ(bytes.size(), ONDE_OS_TICKS + 3 * 3 + 4 * 7 + F::SOMA);
}

TEST(GravacaoTest, PartidaInteiraCabeEmPoucosKiB)
{
    // Two stages of 126 track ticks and about 420 riders' ticks each, and a
    // few result screens waiting for Enter.
    Gravacao g = exemplo();
    g.ticks.clear();
    for (int i = 0; i < 2 * 420; i++) {
        g.ticks.push_back(cavaleiros(1, 2));
    }
    // That makes 840 riders' ticks of 3 bytes and 292 track ticks of 7: 2520 + 2044 = 4564 bytes,
    // which leaves about half a KiB for the header and checksum.
    for (int i = 0; i < 2 * 126 + 40; i++) {
        g.ticks.push_back(pista(0, false, static_cast<std::uint32_t>(i)));
    }
    EXPECT_LT(EscritaDaGravacao::bytes(g).size(), 5u * 1024u);
}

TEST(GravacaoTest, VersaoCurtaEMaiorPontoMenor)
{
    Gravacao g;
    const std::pair<const char*, const char*> casos[] = {{"1.0.0", "1.0"}, {"2.13.4", "2.13"}, {"3", "3"}};
    for (const auto& [completa, curta] : casos) {
        g.versaoDoJogo = completa;
        EXPECT_EQ(g.versaoCurta(), curta);
    }
}

TEST(GravacaoTest, CadaCodigoDeCadaTabelaVoltaAoMesmoCodigo)
{
    const std::vector<int> vaqueiro = {NENHUMA_TECLA, PRA_CIMA, PRA_BAIXO, PRA_ESQUERDA, PRA_DIREITA, DERRUBAR,
                                       CIMA_ESQUERDA, CIMA_DIREITA, BAIXO_ESQUERDA, BAIXO_DIREITA,
                                       CIMA_DIREITA_DERRUBAR, BAIXO_DIREITA_DERRUBAR};
    for (int codigo : vaqueiro) {
        // Set afresh each round, so an index left from the previous code cannot pass for a new
        // one.
        std::uint8_t indice = 99;
        ASSERT_TRUE(CodigosGravados::doVaqueiro(codigo, indice)) << codigo;
        EXPECT_EQ(CodigosGravados::codigoDoVaqueiro(indice), codigo);
    }
    for (int codigo : {0, 20, 21, 22, 23, 24, 25, 26, 27, 28, 291, 292}) {
        std::uint8_t indice = 99;
        ASSERT_TRUE(CodigosGravados::daVaqueira(codigo, indice)) << codigo;
        EXPECT_EQ(CodigosGravados::codigoDaVaqueira(indice), codigo);
    }
    for (int codigo : {NENHUMA_TECLA, ENTER, PAUSE, MUDAR_ESTAGIO}) {
        std::uint8_t indice = 99;
        ASSERT_TRUE(CodigosGravados::deControle(codigo, indice)) << codigo;
        EXPECT_EQ(CodigosGravados::codigoDeControle(indice), codigo);
    }
    std::uint8_t indice = 0;
    // Each table refuses a code that belongs elsewhere: the riders' keys do not cross over, and
    // SAIR is not a control that gets recorded.
    EXPECT_FALSE(CodigosGravados::doVaqueiro(VAQUEIRA_CIMA, indice));
    EXPECT_FALSE(CodigosGravados::daVaqueira(PRA_CIMA, indice));
    EXPECT_FALSE(CodigosGravados::deControle(SAIR, indice));
}

TEST(GravacaoTest, ArquivoCortadoEmQualquerPontoERecusado)
{
    const std::string bytes = EscritaDaGravacao::bytes(exemplo());
    // Stops one short of the full size, since the whole file would be read. Length 0 is included.
    for (std::size_t tamanho = 0; tamanho < bytes.size(); tamanho++) {
        EXPECT_NE(recusado(bytes.substr(0, tamanho)), "<read>") << tamanho;
    }
}

TEST(GravacaoTest, QualquerBitTrocadoERecusado)
{
    const std::string bytes = EscritaDaGravacao::bytes(exemplo());
    for (std::size_t i = 0; i < bytes.size(); i++) {
        for (int bit = 0; bit < 8; bit++) {
            std::string trocado = bytes;
            trocado[i] = static_cast<char>(trocado[i] ^ (1 << bit));
            EXPECT_NE(recusado(trocado), "<read>") << "byte " << i << " bit " << bit;
        }
    }
}

// Files a careless or hostile program could write, each with a right checksum:
// every one is refused for what is wrong with it.
TEST(GravacaoTest, CadaArquivoHostilERecusadoPeloQueTemDeErrado)
{
    const std::string certo = EscritaDaGravacao::bytes(exemplo());
    struct Caso {
        const char* nome;
        std::string bytes;
        const char* motivo;
    };
    std::vector<Caso> casos;
    casos.push_back({"empty", "", "not a Brelumo replay"});
    // Bytes 4 and 5 are replaced too, yet the reason names the kind of file: the mark is judged
    // before the version.
    casos.push_back({"another kind of file", "GIF89a" + certo.substr(6), "not a Brelumo replay"});
    {
        std::string b = certo;
        b[4] = 2;
        casos.push_back({"format version 2", comSomaCerta(b), "format version 2, and this game reads version 1"});
    }
    {
        std::string b = certo;
        b[4] = 0;
        b[5] = 1;
        // Bytes 00 01 make 256 in little endian, which shows that both bytes count. The checksum
        // is left stale on purpose: the version must be reported first, as another format might
        // sum differently.
        casos.push_back({"format version 256", b, "format version 256"});
    }
    {
        std::string b = certo;
        escreverNumero(b, ONDE_A_CONTAGEM, 4000000000u);
        casos.push_back({"billions of ticks", comSomaCerta(b), "claims 4000000000 ticks"});
    }
    {
        std::string b = certo;
        // The largest count allowed passes the limit, so the refusal has to come from comparing it
        // with the bytes present.
        escreverNumero(b, ONDE_A_CONTAGEM, F::MAXIMO_DE_TICKS);
        casos.push_back({"more ticks than bytes", comSomaCerta(b), "truncated"});
    }
    {
        std::string b = certo;
        // Tick 1 starts at 3, after one riders' tick; its kind comes first, then the cowboy's
        // index, then the cowgirl's.
        b[ONDE_OS_TICKS + 3 + 1] = static_cast<char>(CodigosGravados::CODIGOS_DO_VAQUEIRO);
        casos.push_back({"a cowboy's action out of range", comSomaCerta(b), "tick 1: a rider's action is out of range"});
    }
    {
        std::string b = certo;
        b[ONDE_OS_TICKS + 3 + 2] = static_cast<char>(0xFF);
        casos.push_back({"a cowgirl's action out of range", comSomaCerta(b), "tick 1: a rider's action"});
    }
    {
        std::string b = certo;
        // Tick 4 starts at 16 (3 + 3 + 7 + 3). Its control follows the kind, and the pause flag
        // follows the control.
        b[ONDE_OS_TICKS + 16 + 1] = static_cast<char>(CodigosGravados::CODIGOS_DE_CONTROLE);
        casos.push_back({"a control out of range", comSomaCerta(b), "tick 4: a control action is out of range"});
    }
    {
        std::string b = certo;
        b[ONDE_OS_TICKS + 16 + 2] = 2;
        casos.push_back({"a pause flag out of range", comSomaCerta(b), "tick 4: a control action"});
    }
    {
        std::string b = certo;
        b[ONDE_OS_TICKS] = 3;
        casos.push_back({"a kind of tick unknown", comSomaCerta(b), "tick 0: no such kind of tick (3)"});
    }
    {
        std::string b = certo;
        // The extra bytes go in before the checksum, which must stay last for comSomaCerta() to
        // overwrite it.
        b.insert(b.size() - F::SOMA, "\x01\x00", 2);
        casos.push_back({"bytes past the last tick", comSomaCerta(b), "bytes past its last tick"});
    }
    {
        std::string b = certo;
        // 31 - 11 = 20, the first of the three bytes that hold the two riders and the end.
        b[ONDE_A_CONTAGEM - 11] = 3;
        casos.push_back({"a rider nobody rides", comSomaCerta(b), "out of range"});
    }
    {
        std::string b = certo;
        // Byte 6 holds the length of the version text, so 7 is its first character.
        b[7] = '\n';
        casos.push_back({"a version with a line feed", comSomaCerta(b), "game version is not readable"});
    }
    {
        std::string b = certo;
        b[6] = static_cast<char>(F::VERSAO_DO_JOGO_MAXIMA + 1);
        casos.push_back({"a version longer than any", comSomaCerta(b), "not readable"});
    }
    {
        std::string b = certo;
        b[b.size() - 1] = static_cast<char>(b[b.size() - 1] ^ 0x10);
        casos.push_back({"a checksum that lies", b, "damaged (its checksum does not match)"});
    }
    {
        std::string b = certo;
        // One byte over the limit with a stale checksum: size is reported ahead of the sum.
        b.resize(F::TAMANHO_MAXIMO + 1, '\0');
        casos.push_back({"larger than any replay", b, "larger than any replay"});
    }
    for (const Caso& caso : casos) {
        // Looks for the reason anywhere in the text, so a case may give just a part of it.
        EXPECT_NE(recusado(caso.bytes).find(caso.motivo), std::string::npos)
            << caso.nome << ": " << recusado(caso.bytes);
    }
}

TEST(GravacaoTest, ArquivoQueNaoEArquivoComumERecusadoSemEsperar)
{
    DiretorioTemporario diretorio(false);
    // Opening a pipe for reading normally waits for a writer, and none ever comes here. The
    // relative names need diretorio to be built first.
    ASSERT_EQ(mkfifo("cano.replay", 0600), 0);
    ASSERT_EQ(mkdir("pasta.replay", 0700), 0);
    diretorio.escrever("certo.replay", EscritaDaGravacao::bytes(exemplo()));
    diretorio.escrever("cortado.replay", EscritaDaGravacao::bytes(exemplo()).substr(0, 20));
    ASSERT_EQ(symlink("certo.replay", "link.replay"), 0);
    const std::pair<const char*, const char*> casos[] = {
        {"cano.replay", "brelumo: cannot play cano.replay: it is not a plain file"},
        {"pasta.replay", "brelumo: cannot play pasta.replay: it is not a plain file"},
        {"nenhum.replay", "brelumo: cannot play nenhum.replay: No such file or directory"},
        {"cortado.replay", "brelumo: cannot play cortado.replay: it is truncated"},
    };
    for (const auto& [nome, linha] : casos) {
        // The clock catches a slow refusal; a reader that blocked for good would hang the test
        // instead.
        const auto comeco = std::chrono::steady_clock::now();
        Gravacao g;
        std::string dita;
        EXPECT_FALSE(LeituraDaGravacao::doArquivo(nome, g, dita)) << nome;
        EXPECT_EQ(dita, linha);
        EXPECT_EQ(dita.find('\n'), std::string::npos);
        EXPECT_LT(std::chrono::steady_clock::now() - comeco, std::chrono::seconds(1)) << nome;
    }
    // A link the player made to a replay plays it.
    Gravacao g;
    std::string linha;
    EXPECT_TRUE(LeituraDaGravacao::doArquivo("link.replay", g, linha)) << linha;
    EXPECT_EQ(g, exemplo());
}
