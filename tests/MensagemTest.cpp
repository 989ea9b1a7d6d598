/*
 * Turns messages between a host and its guest into bytes and back, and compares what returns with
 * what went in. Pictures are made up by formula, so the tests know the count of colours in a range
 * of rows beforehand. For malformed pictures, compressed rows are cut out of a well-formed message
 * and put behind a header written by hand, which lets a case contradict its own rows. The later
 * tests cover the merging of changed rows before sending, the entry code, the silencing of an
 * address after wrong tries, and the reading of a typed address.
 */
#include "Mensagem.h"

#include <gtest/gtest.h>
#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Bloqueio.h"
#include "CodigoDeEntrada.h"
#include "Convidado.h"
#include "QuadroAEnviar.h"

namespace {

using Mensagem::Bytes;

// Gives a picture with far more than 256 colours even within one row, so its rows travel as whole
// pixels with a colour count of 0. The multiplication scatters neighbouring indices, and the shift
// by 8 leaves the top byte of each pixel zero.
std::vector<std::uint32_t> quadroDeTeste()
{
    std::vector<std::uint32_t> pixels(Mensagem::LARGURA * Mensagem::ALTURA);
    for (std::size_t i = 0; i < pixels.size(); i++) {
        pixels[i] = static_cast<std::uint32_t>(i * 2654435761u) >> 8;
    }
    return pixels;
}

// A match's picture in small: a flat sky, then ground of a few colours in
// blocks of two rows, with a little noise in it; one row in four a grey ramp.
std::vector<std::uint32_t> quadroDePoucasCores(std::uint32_t semente)
{
    // The first entry is the sky that fills the picture; the loops below draw only from the five
    // after it. Changing this list changes the counts the tests expect.
    static const std::uint32_t CORES[] = {0x0087CEEB, 0x00D2B48C, 0x00228B22, 0x008B4513, 0x00FFFFFF, 0x00000000};
    std::vector<std::uint32_t> pixels(Mensagem::LARGURA * Mensagem::ALTURA, CORES[0]);
    for (int y = 100; y < Mensagem::ALTURA; y++) {
        for (int x = 0; x < Mensagem::LARGURA; x++) {
            // Halving x and y gives each block of two by two pixels one value, and 977, being
            // above the 320 blocks of a row, keeps different blocks from sharing an input. The top
            // three bits give 0 to 7, brought down to 0 to 4: a 6 becomes 1 and picks CORES[2].
            // The added 1 skips the sky.
            const std::uint32_t ruido = (static_cast<std::uint32_t>(x / 2 + (y / 2) * 977) + semente) * 2654435761u;
            std::uint32_t cor = CORES[1 + (ruido >> 29) % 5];
            if (y % 4 == 3) {
                // Greys run from 0 to 199 and start over. Grey 0 equals the black in CORES, while
                // white, which would be grey 255, stays outside the ramp; so only one colour is
                // shared.
                cor = static_cast<std::uint32_t>(x % 200) * 0x00010101u;
            }
            pixels[static_cast<std::size_t>(y) * Mensagem::LARGURA + x] = cor;
        }
    }
    return pixels;
}

// The ground's five colours and the ramp's 200 greys, one of them the ground's black; and the sky.
const std::uint16_t CORES_DO_CHAO = 5 + 200 - 1;
// 205, for ranges that include rows above 100, where the sky is. A range starting at row 100 or
// lower down has 204 at most.
const std::uint16_t CORES_DO_CEU_E_DO_CHAO = CORES_DO_CHAO + 1;

// One byte of type, then two bytes each for the first row, the last row and the count of colours.
const std::size_t TIPO_E_NUMEROS = 7;
// The four bytes of checksum follow, so compressed rows begin at byte 11.
const std::size_t TIPO_NUMEROS_E_SOMA = TIPO_E_NUMEROS + 4;

// The checksum a picture's compressed rows travel with.
std::uint32_t soma(const Bytes& comprimidas)
{
    // The inner call with a null buffer returns the value zlib wants a checksum to start from.
    // Only the compressed bytes are covered, not the header, so a test can alter row numbers or
    // the colour count without upsetting the checksum.
    return static_cast<std::uint32_t>(crc32_z(crc32_z(0, nullptr, 0), comprimidas.data(), comprimidas.size()));
}

// A picture's message around compressed rows, their checksum as given.
Bytes comCabecalhoDeQuadro(std::uint16_t primeira, std::uint16_t ultima, std::uint16_t cores, std::uint32_t somaDada,
                           const Bytes& resto)
{
    // Laid out by hand, since the numbers may disagree with the rows on purpose. Each number goes
    // low byte first: a last row of 479, which is 0x01DF, is written as DF and then 01.
    Bytes b(TIPO_NUMEROS_E_SOMA + resto.size());
    b[0] = 5;
    b[1] = static_cast<std::uint8_t>(primeira & 0xFF);
    b[2] = static_cast<std::uint8_t>(primeira >> 8);
    b[3] = static_cast<std::uint8_t>(ultima & 0xFF);
    b[4] = static_cast<std::uint8_t>(ultima >> 8);
    b[5] = static_cast<std::uint8_t>(cores & 0xFF);
    b[6] = static_cast<std::uint8_t>(cores >> 8);
    for (std::size_t i = 0; i < 4; i++) {
        b[TIPO_E_NUMEROS + i] = static_cast<std::uint8_t>(somaDada >> (8 * i));
    }
    std::copy(resto.begin(), resto.end(), b.begin() + TIPO_NUMEROS_E_SOMA);
    return b;
}

// The same with the checksum of the rows as they are.
Bytes comCabecalhoDeQuadro(std::uint16_t primeira, std::uint16_t ultima, std::uint16_t cores, const Bytes& resto)
{
    // A matching checksum matters to the malformed cases: with a wrong one, a picture could be
    // refused for that alone and the fault under test would go unproven.
    return comCabecalhoDeQuadro(primeira, ultima, cores, soma(resto), resto);
}

// The compressed rows of an encoded picture, without its type, row numbers, count of colours and checksum.
Bytes linhasComprimidas(const std::vector<std::uint32_t>& pixels, int primeira, int ultima)
{
    // The pointer is to row 0 of the whole picture, not to the first row wanted; the encoder finds
    // the range itself.
    const Bytes inteiro = Mensagem::codificarQuadro(pixels.data(), primeira, ultima);
    return Bytes(inteiro.begin() + TIPO_NUMEROS_E_SOMA, inteiro.end());
}

// Rows of the many-coloured picture, to be put behind a header with a colour count of 0.
Bytes linhasComprimidas(int primeira, int ultima) { return linhasComprimidas(quadroDeTeste(), primeira, ultima); }

// Makes a valid zstd frame around any body, so that a case can be wrong in its contents while its
// compression is right.
Bytes comprimir(const Bytes& corpo)
{
    // The bound is the room needed in the worst case; the size that ZSTD_compress returns then
    // trims the buffer to what was really written.
    Bytes saida(ZSTD_compressBound(corpo.size()));
    saida.resize(ZSTD_compress(saida.data(), saida.size(), corpo.data(), corpo.size(), 1));
    return saida;
}

// The pixels expected back for a range. Both ends are included, hence the 1 added to the last row:
// rows 10 to 479 are 470 rows, or 300800 pixels.
std::vector<std::uint32_t> linhasDe(const std::vector<std::uint32_t>& pixels, int primeira, int ultima)
{
    return std::vector<std::uint32_t>(pixels.begin() + primeira * Mensagem::LARGURA,
                                      pixels.begin() + (ultima + 1) * Mensagem::LARGURA);
}

// Comes back empty both when the decoder refuses the bytes and when they hold some other message,
// so one ASSERT_TRUE on the result settles both.
std::optional<Mensagem::Quadro> decodificarQuadro(const Bytes& b)
{
    auto m = Mensagem::decodificarDoAnfitriao(b.data(), b.size());
    if (!m || !std::holds_alternative<Mensagem::Quadro>(*m)) {
        return std::nullopt;
    }
    return std::get<Mensagem::Quadro>(*m);
}

}  // namespace

// What the guest sends goes through decodificarDoConvidado and what the host sends through
// decodificarDoAnfitriao; each direction has its own set of types. The variant is asserted before
// std::get, which would throw on another type.
TEST(Mensagem, CadaMensagemVoltaComoFoi)
{
    const Bytes ola = Mensagem::codificar(
        Mensagem::Ola{Mensagem::VERSAO_DO_PROTOCOLO, "CPK428V7", Mensagem::Cavaleiro::Vaqueiro});
    auto m = Mensagem::decodificarDoConvidado(ola.data(), ola.size());
    ASSERT_TRUE(m && std::holds_alternative<Mensagem::Ola>(*m));
    EXPECT_EQ(std::get<Mensagem::Ola>(*m).codigo, "CPK428V7");
    EXPECT_EQ(std::get<Mensagem::Ola>(*m).cavaleiro, Mensagem::Cavaleiro::Vaqueiro);

    // Two actions held at once, to show that the mask comes back whole and not as a single action.
    const std::uint32_t bits = Mensagem::bit(Acao::VaqueiraPontuar) | Mensagem::bit(Acao::Pausar);
    const Bytes acoes = Mensagem::codificar(Mensagem::Acoes{7, bits});
    auto a = Mensagem::decodificarDoConvidado(acoes.data(), acoes.size());
    ASSERT_TRUE(a && std::holds_alternative<Mensagem::Acoes>(*a));
    EXPECT_EQ(std::get<Mensagem::Acoes>(*a).numero, 7u);
    EXPECT_EQ(std::get<Mensagem::Acoes>(*a).seguradas, bits);

    // A negative position shows that the sign survives the trip.
    const Bytes efeito = Mensagem::codificar(Mensagem::Efeito{Evento::Derrubada, -20});
    auto e = Mensagem::decodificarDoAnfitriao(efeito.data(), efeito.size());
    ASSERT_TRUE(e && std::holds_alternative<Mensagem::Efeito>(*e));
    EXPECT_EQ(std::get<Mensagem::Efeito>(*e).evento, Evento::Derrubada);
    EXPECT_EQ(std::get<Mensagem::Efeito>(*e).x, -20);

    const Bytes musica = Mensagem::codificar(Mensagem::Musica{Trilha::Bandido, true});
    auto t = Mensagem::decodificarDoAnfitriao(musica.data(), musica.size());
    ASSERT_TRUE(t && std::holds_alternative<Mensagem::Musica>(*t));
    EXPECT_EQ(std::get<Mensagem::Musica>(*t).trilha, Trilha::Bandido);
    EXPECT_TRUE(std::get<Mensagem::Musica>(*t).pausada);
}

TEST(Mensagem, QuadroVoltaComAsMesmasLinhasEEncolhe)
{
    // A single flat colour, the easiest case to compress. The raw rows take 470 * 640 * 4 =
    // 1203200 bytes, so the message has to stay under 12032.
    const std::vector<std::uint32_t> pixels(Mensagem::LARGURA * Mensagem::ALTURA, 0x00C08040u);
    const Bytes b = Mensagem::codificarQuadro(pixels.data(), 10, 479);
    EXPECT_LT(b.size(), 470u * 640u * 4u / 100u);
    auto q = decodificarQuadro(b);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->primeira, 10);
    EXPECT_EQ(q->ultima, 479);
    EXPECT_EQ(q->pixels, linhasDe(pixels, 10, 479));
}

// A picture of the game's few colours travels as a byte a pixel; one of more
// colours than a byte tells apart travels as its pixels. Both come back whole.
TEST(Mensagem, QuadroDePoucasOuMuitasCoresVoltaPixelAPixel)
{
    // The count depends on the rows chosen. Rows 120 to 479 leave out the sky and give 204; row
    // 477 is no ramp row, as 477 % 4 is 1, and has just the five ground colours. A count of 0
    // marks rows sent as whole pixels.
    const struct {
        const char* nome;
        std::vector<std::uint32_t> pixels;
        int primeira;
        int ultima;
        std::uint16_t cores;
    } casos[] = {
        {"a match's few colours, every row", quadroDePoucasCores(1), 0, 479, CORES_DO_CEU_E_DO_CHAO},
        {"a match's few colours, the ground only", quadroDePoucasCores(2), 120, 479, CORES_DO_CHAO},
        {"one row", quadroDePoucasCores(3), 477, 477, 5},
        {"a colour a pixel", quadroDeTeste(), 4, 479, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const Bytes b = Mensagem::codificarQuadro(c.pixels.data(), c.primeira, c.ultima);
        // Makes sure bytes 5 and 6 exist before the next check puts the count of colours together
        // from them.
        ASSERT_GE(b.size(), TIPO_E_NUMEROS);
        EXPECT_EQ(b[5] | b[6] << 8, c.cores);
        auto q = decodificarQuadro(b);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->primeira, c.primeira);
        EXPECT_EQ(q->ultima, c.ultima);
        EXPECT_TRUE(q->pixels == linhasDe(c.pixels, c.primeira, c.ultima));
    }
}

// The game shows pictures faster than the link takes them: the remote gets
// the newest pixels of every row changed since the last picture it got, and
// nothing more until the game changes a row again.
TEST(QuadroAEnviar, SoONovoVaiComTodasAsLinhasMudadasDesdeOUltimoTirado)
{
    // The moment at which the picture is made ready must not change what the remote gets, so both
    // ways go through the same steps and the same expectations.
    for (const bool preparar : {false, true}) {
        SCOPED_TRACE(preparar ? "made ready as shown" : "made ready when taken");
        QuadroAEnviar aEnviar;
        const std::vector<std::uint32_t> velho = quadroDePoucasCores(1);
        const std::vector<std::uint32_t> novo = quadroDePoucasCores(2);
        // Rows are written straight into the sender's own picture and announced afterwards:
        // mudaram may make the picture ready at once, so the pixels have to be in place by then.
        auto mostrar = [&](const std::vector<std::uint32_t>& pixels, int primeira, int ultima) {
            for (int y = primeira; y <= ultima; y++) {
                std::copy_n(&pixels[static_cast<std::size_t>(y) * Mensagem::LARGURA], Mensagem::LARGURA,
                            aEnviar.linha(y));
            }
            aEnviar.mudaram(primeira, ultima, preparar);
        };
        // Two overlapping changes with nothing taken in between. They must merge into rows 150 to
        // 400, with the newer pixels winning in rows 200 to 300.
        mostrar(velho, 150, 300);
        mostrar(novo, 200, 400);
        Mensagem::QuadroPronto pronto;
        ASSERT_TRUE(aEnviar.tirar(pronto));
        auto q = decodificarQuadro(Mensagem::codificar(pronto));
        ASSERT_TRUE(q);
        EXPECT_EQ(q->primeira, 150);
        EXPECT_EQ(q->ultima, 400);
        // 50 rows survive from the old picture and 201 come from the new one, 251 in all.
        std::vector<std::uint32_t> esperado = linhasDe(velho, 150, 199);
        const std::vector<std::uint32_t> doNovo = linhasDe(novo, 200, 400);
        esperado.insert(esperado.end(), doNovo.begin(), doNovo.end());
        EXPECT_TRUE(q->pixels == esperado);
        // Taking the picture uses up the changes, so a second try finds nothing.
        EXPECT_FALSE(aEnviar.tirar(pronto));

        // The range starts afresh after a picture is taken: row 479 goes alone, not joined to the
        // rows sent before.
        mostrar(velho, 479, 479);
        ASSERT_TRUE(aEnviar.tirar(pronto));
        q = decodificarQuadro(Mensagem::codificar(pronto));
        ASSERT_TRUE(q);
        EXPECT_EQ(q->primeira, 479);
        EXPECT_TRUE(q->pixels == linhasDe(velho, 479, 479));
    }
}

// Unlike a malformed hello, one of another version is still decoded, so the receiver can learn
// which version knocked. Its code does not come through.
TEST(Mensagem, OlaDeOutraVersaoDizSoAVersao)
{
    // The version before pictures travelled a byte a pixel, and one from later on.
    for (const std::uint16_t versao : {std::uint16_t{1}, std::uint16_t{99}}) {
        const Bytes ola = Mensagem::codificar(Mensagem::Ola{versao, "X", Mensagem::Cavaleiro::Vaqueira});
        auto m = Mensagem::decodificarDoConvidado(ola.data(), ola.size());
        ASSERT_TRUE(m && std::holds_alternative<Mensagem::Ola>(*m));
        EXPECT_EQ(std::get<Mensagem::Ola>(*m).versao, versao);
        EXPECT_EQ(std::get<Mensagem::Ola>(*m).codigo, "");
    }
}

// Each of these is dropped whole: no field of it reaches the game.
TEST(Mensagem, MensagensMalFeitasSaoDescartadas)
{
    // A valid hello from which the bad ones are made, each with one thing changed.
    const Bytes ola = Mensagem::codificar(Mensagem::Ola{Mensagem::VERSAO_DO_PROTOCOLO, "ABC",
                                                        Mensagem::Cavaleiro::Vaqueira});
    Bytes olaTruncado(ola.begin(), ola.end() - 1);
    Bytes olaComSobra = ola;
    olaComSobra.push_back(0);
    Bytes olaOutroCavaleiro = ola;
    // The rider is the last byte of the hello.
    olaOutroCavaleiro.back() = 2;
    // The longest code the hello carries, and one letter more.
    Bytes olaCodigoLongo = Mensagem::codificar(Mensagem::Ola{
        Mensagem::VERSAO_DO_PROTOCOLO, std::string(Mensagem::MAIOR_CODIGO, 'A'), Mensagem::Cavaleiro::Vaqueira});
    // Byte 7 is the length of the code and its letters start at byte 8. The length and the extra
    // letter change together, so the message still agrees with itself and only the limit is
    // broken.
    olaCodigoLongo[7] = Mensagem::MAIOR_CODIGO + 1;
    olaCodigoLongo.insert(olaCodigoLongo.begin() + 8, 'A');
    Bytes olaSemAssinatura = ola;
    // Byte 0 is the type; the signature begins right after it.
    olaSemAssinatura[1] = 'X';
    // Actions are nine bytes: the type, a four-byte number and a four-byte mask. The last case has
    // its full length, so only the bit set by 0x80 can get it refused.
    const struct {
        const char* nome;
        Bytes bytes;
    } doConvidado[] = {
        {"empty", {}},
        {"unknown type", {42}},
        {"a host's message", Mensagem::codificar(Mensagem::BemVindo{})},
        {"hello cut short", olaTruncado},
        {"hello with bytes after", olaComSobra},
        {"hello of a rider that is none", olaOutroCavaleiro},
        {"hello with a code too long", olaCodigoLongo},
        {"hello of another program", olaSemAssinatura},
        {"actions cut short", {2, 1, 0, 0, 0, 1}},
        {"actions past the last action", {2, 1, 0, 0, 0, 0, 0x80, 0, 0}},
    };
    for (const auto& c : doConvidado) {
        SCOPED_TRACE(c.nome);
        // An empty vector may hand over a null pointer along with its size of 0.
        EXPECT_FALSE(Mensagem::decodificarDoConvidado(c.bytes.data(), c.bytes.size()));
    }

    // Each case is wrong in one way only: a picture's rows hold as many rows as
    // its numbers say unless the case is about that.
    const Bytes linhas = linhasComprimidas(0, 9);
    Bytes estragadas = linhas;
    // Flipping all bits changes the byte whatever it held. The case sends it with the checksum of
    // the undamaged rows.
    estragadas[estragadas.size() / 2] ^= 0xFF;
    // The same with a byte a pixel: ten rows of the ground.
    const std::vector<std::uint32_t> poucas = quadroDePoucasCores(1);
    // These ten rows include ramp rows 123 and 127, so they hold all 204 colours of the ground.
    const Bytes indexadas = linhasComprimidas(poucas, 120, 129);
    const std::uint16_t CORES = CORES_DO_CHAO;
    Bytes indexadasEstragadas = indexadas;
    indexadasEstragadas[indexadasEstragadas.size() / 2] ^= 0xFF;
    // A byte that stands for no colour sent: the rows of one row say 3 colours, a byte says 3.
    Bytes foraDasCores(640 + 3 * 4, 0);
    // With 3 colours the bytes 0, 1 and 2 stand for one, so 3 is the first that stands for none.
    foraDasCores[320] = 3;
    // One row and 257 colours, every byte standing for the first.
    const Bytes demaisCores(640 + 257 * 4, 0);
    Bytes somSemEvento = Mensagem::codificar(Mensagem::Efeito{Evento::Recorde, 0});
    // Byte 1 is the event. The case relies on Recorde being the last one: an event added after it
    // would make these bytes valid, and the same goes for Creditos among the tunes below.
    somSemEvento[1]++;
    Bytes trilhaSemTrilha = Mensagem::codificar(Mensagem::Musica{Trilha::Creditos, false});
    trilhaSemTrilha[1]++;
    // The numbers are picked to isolate the fault. Rows 471 to 480 are ten, just as many as linhas
    // holds, so only row 480 is wrong. Ten indexed rows with 204 colours unpack to 6400 + 816 =
    // 7216 bytes; claiming 205 or 203 colours asks for 7220 or 7212.
    const struct {
        const char* nome;
        Bytes bytes;
    } doAnfitriao[] = {
        {"empty", {}},
        {"unknown type", {200}},
        {"a remote's message", Mensagem::codificar(Mensagem::Acoes{1, 0})},
        {"welcome with bytes after", {3, 0}},
        {"refusal of no known reason", {4, 9, 1, 0}},
        {"refusal cut short", {4, 1}},
        {"picture rows the wrong way round", comCabecalhoDeQuadro(9, 0, 0, linhas)},
        {"picture below the last row", comCabecalhoDeQuadro(471, 480, 0, linhas)},
        {"picture of one row below the last", comCabecalhoDeQuadro(480, 480, 0, linhasComprimidas(0, 0))},
        {"picture claiming more rows than it holds", comCabecalhoDeQuadro(0, 10, 0, linhas)},
        {"picture claiming fewer rows than it holds", comCabecalhoDeQuadro(0, 8, 0, linhas)},
        {"picture cut short", comCabecalhoDeQuadro(0, 9, 0, Bytes(linhas.begin(), linhas.end() - 3))},
        {"picture damaged", comCabecalhoDeQuadro(0, 9, 0, soma(linhas), estragadas)},
        {"picture of rows whose checksum is not theirs", comCabecalhoDeQuadro(0, 9, 0, soma(linhas) ^ 1, linhas)},
        {"picture without rows", {5, 0, 0, 0}},
        {"picture without its count of colours", {5, 0, 0, 0, 0}},
        {"picture without its checksum", {5, 0, 0, 0, 0, 0, 0, 1, 2}},
        {"picture of no compressed data", comCabecalhoDeQuadro(0, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8})},
        {"picture of more colours than a byte tells apart", comCabecalhoDeQuadro(0, 0, 257, comprimir(demaisCores))},
        {"picture claiming more colours than it holds", comCabecalhoDeQuadro(120, 129, CORES + 1, indexadas)},
        {"picture claiming fewer colours than it holds", comCabecalhoDeQuadro(120, 129, CORES - 1, indexadas)},
        {"picture of a byte a pixel claiming more rows", comCabecalhoDeQuadro(120, 130, CORES, indexadas)},
        {"picture of a byte a pixel damaged", comCabecalhoDeQuadro(120, 129, CORES, soma(indexadas), indexadasEstragadas)},
        {"picture of a byte standing for no colour", comCabecalhoDeQuadro(0, 0, 3, comprimir(foraDasCores))},
        {"sound of no event", somSemEvento},
        {"sound cut short", {6, 1, 0}},
        {"tune of no tune", trilhaSemTrilha},
        {"tune neither paused nor playing", {7, 1, 2}},
        {"goodbye with bytes after", {8, 8}},
    };
    for (const auto& c : doAnfitriao) {
        SCOPED_TRACE(c.nome);
        EXPECT_FALSE(Mensagem::decodificarDoAnfitriao(c.bytes.data(), c.bytes.size()));
    }
}

TEST(CodigoDeEntrada, OitoLetrasSemAsQueSeConfundem)
{
    const std::string codigo = CodigoDeEntrada::gerar();
    ASSERT_EQ(codigo.size(), 8u);
    for (char c : codigo) {
        EXPECT_NE(std::string(CodigoDeEntrada::alfabeto()).find(c), std::string::npos) << c;
    }
    for (char confusa : std::string("01OIL")) {
        EXPECT_EQ(std::string(CodigoDeEntrada::alfabeto()).find(confusa), std::string::npos) << confusa;
    }
    EXPECT_NE(CodigoDeEntrada::gerar(), codigo);
    // Case is ignored, but the length and every letter count: a code that is merely the beginning
    // of the right one is refused.
    EXPECT_TRUE(CodigoDeEntrada::confere("CPK428V7", "cpk428v7"));
    EXPECT_FALSE(CodigoDeEntrada::confere("CPK428V7", "CPK428V"));
    EXPECT_FALSE(CodigoDeEntrada::confere("CPK428V7", "CPK428V8"));
    EXPECT_FALSE(CodigoDeEntrada::confere("", ""));
}

// Times are in milliseconds and handed in by the caller, so the test needs no waiting.
TEST(Bloqueio, CincoErrosNumMinutoCalamOEnderecoPorUmMinuto)
{
    Bloqueio b;
    const std::uint32_t ladrao = 0x0100007F;
    const std::uint32_t outro = 0x0200007F;
    // Errors at 0, 1000, 2000 and 3000: four are still forgiven.
    for (int i = 0; i < 4; i++) {
        b.errou(ladrao, 1000L * i);
    }
    EXPECT_FALSE(b.bloqueado(ladrao, 5000));
    // The fifth error starts the minute, which runs from 5000 up to but not including 65000. The
    // other address stays free throughout.
    b.errou(ladrao, 5000);
    EXPECT_TRUE(b.bloqueado(ladrao, 5001));
    EXPECT_FALSE(b.bloqueado(outro, 5001));
    EXPECT_TRUE(b.bloqueado(ladrao, 64999));
    EXPECT_FALSE(b.bloqueado(ladrao, 65000));
    // Errors spread over more than a minute never add up to five.
    Bloqueio espacado;
    // At 20 seconds apart, the fifth error comes 80 seconds after the first, so no minute holds
    // five of them.
    for (int i = 0; i < 10; i++) {
        espacado.errou(outro, 20000L * i);
        EXPECT_FALSE(espacado.bloqueado(outro, 20000L * i + 1));
    }
}

TEST(Convidado, EnderecoComOuSemPorta)
{
    // Without a port the default passed in, 24642, is used. A port has to be a whole number from 1
    // to 65535, and a colon needs something on both sides. Refused rows carry fillers for name and
    // port.
    const struct {
        const char* texto;
        bool valido;
        const char* nome;
        std::uint16_t porta;
    } casos[] = {
        {"127.0.0.1", true, "127.0.0.1", 24642}, {"127.0.0.1:7000", true, "127.0.0.1", 7000},
        {"localhost:65535", true, "localhost", 65535}, {"127.0.0.1:0", false, "", 0},
        {"127.0.0.1:65536", false, "", 0},         {"127.0.0.1:", false, "", 0},
        {":7000", false, "", 0},                   {"127.0.0.1:7a", false, "", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        std::string nome;
        std::uint16_t porta = 0;
        ASSERT_EQ(Convidado::lerEndereco(c.texto, 24642, nome, porta), c.valido);
        // Name and port are checked only after a success; what a refusal leaves in them is not
        // part of the test.
        if (c.valido) {
            EXPECT_EQ(nome, c.nome);
            EXPECT_EQ(porta, c.porta);
        }
    }
}
