/*
 * Checks the game's sounds from their text sources to the built WAV files. The sources are read
 * once and shared; each effect and tune is synthesised again in memory and compared byte for byte
 * with its file. A table of names and length limits then drives the checks on header, length,
 * peak, quiet ends and loudness, all made on the files as built. The last tests need no files:
 * they feed the synthesiser a small tune and give the note and effect-line parsers good and bad
 * text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Ambiente.h"
#include "Fontes.h"
#include "Sintese.h"
#include "Wav.h"

namespace {

enum Tipo { EFEITO, MUSICA };

// Every sound the game loads, and the longest each may be.
struct Medida {
    const char* nome;
    Tipo tipo;
    int maximoMs;
};
// The length, peak and loudness checks walk this table, not the sources, so a new sound needs a
// row here to get them. The type matters too: a MUSICA row must also have a tune of the same name
// in the sources.
const Medida SONS_DO_JOGO[] = {
    {"marcador", EFEITO, 100},     {"confirmar", EFEITO, 250},        {"casco1", EFEITO, 80},
    {"casco2", EFEITO, 80},        {"derrubada", EFEITO, 400},        {"derrubada_valida", EFEITO, 400},
    {"ponto", EFEITO, 200},        {"pausa", EFEITO, 250},            {"retomada", EFEITO, 250},
    {"pulo", EFEITO, 400},         {"vitoria", EFEITO, 700},          {"derrota", EFEITO, 700},
    {"dobro", EFEITO, 400},        {"recorde", EFEITO, 700},          {"musica_menu", MUSICA, 20000},
    {"musica_malhada", MUSICA, 20000}, {"musica_bandido", MUSICA, 20000}, {"musica_creditos", MUSICA, 20000},
};

// No sample may reach -1 dBFS, so nothing clips on its way out.
constexpr double TETO_DB = -1.0;
// A sound starts and ends this close to silence, so it does not click.
constexpr int QUASE_SILENCIO = 64;

std::string pastaDasFontes() { return BRELUMO_FONTES_DOS_SONS; }

const Fontes& fontes()
{
    // The lambda runs once, on the first call, so a failure to read the sources is reported in
    // whichever test calls first, and later tests work with what was read.
    static const Fontes lidas = [] {
        Fontes f;
        EXPECT_TRUE(lerFontes(pastaDasFontes(), f));
        return f;
    }();
    return lidas;
}

std::vector<int16_t> doArquivo(const std::string& nome)
{
    std::vector<int16_t> amostras;
    EXPECT_TRUE(lerWav(diretorioDasFiguras() + "/" + nome + ".wav", amostras)) << nome;
    return amostras;
}

std::vector<uint8_t> bytesDoArquivo(const std::string& nome)
{
    std::ifstream arquivo(diretorioDasFiguras() + "/" + nome + ".wav", std::ios::binary);
    // The extra parentheses keep the compiler from reading this as a function declaration. A file
    // that can't be opened gives an empty vector, not an error, so callers must check the size or
    // compare the contents.
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
}

int maiorSalto(const std::vector<int16_t>& a)
{
    int maior = 0;
    for (std::size_t i = 1; i < a.size(); i++) {
        // The samples are promoted to int before the subtraction, so even a swing from -32768 to
        // 32767 doesn't overflow. With fewer than two samples the result stays 0.
        maior = std::max(maior, std::abs(a[i] - a[i - 1]));
    }
    return maior;
}

const Musica* acharMusica(const std::string& nome)
{
    for (const Musica& m : fontes().musicas) {
        if (m.nome == nome) {
            // Points into the shared static sources, so it stays valid for the rest of the run.
            return &m;
        }
    }
    return nullptr;
}

}  // namespace

TEST(Sons, OsArquivosDaConstrucaoSaoOsBytesDasFontesEAsFontesDaoSempreOsMesmos)
{
    for (const Efeito& e : fontes().efeitos) {
        SCOPED_TRACE(e.nome);
        const std::vector<uint8_t> primeira = bytesDoWav(sintetizarEfeito(e));
        // A second synthesis must give the same bytes, so nothing random or left over from the
        // first run may enter the sound; otherwise the comparison with the built file would mean
        // little.
        EXPECT_EQ(primeira, bytesDoWav(sintetizarEfeito(e)));
        EXPECT_EQ(primeira, bytesDoArquivo(e.nome));
    }
    for (const Musica& m : fontes().musicas) {
        SCOPED_TRACE(m.nome);
        const std::vector<uint8_t> primeira = bytesDoWav(sintetizarMusica(m));
        EXPECT_EQ(primeira, bytesDoWav(sintetizarMusica(m)));
        EXPECT_EQ(primeira, bytesDoArquivo(m.nome));
    }
}

TEST(Sons, CadaSomTemSeuTamanhoPicoAbaixoDoTetoEComecaETerminaEmSilencio)
{
    for (const Medida& m : SONS_DO_JOGO) {
        SCOPED_TRACE(m.nome);
        const std::vector<uint8_t> bytes = bytesDoArquivo(m.nome);
        // Stops the test before the fixed header offsets below are read from a short or missing
        // file. It also asks for more than the 44-byte header alone.
        ASSERT_GT(bytes.size(), 44u);
        // 16-bit PCM, mono, 22 050 Hz, as the library loads it.
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
        // Header numbers are little-endian, and << binds tighter than |, so bytes 1 and 0 give 1 +
        // 0 * 256 = 1. Three bytes are enough for the sample rate.
        EXPECT_EQ(bytes[20] | bytes[21] << 8, 1);
        EXPECT_EQ(bytes[22] | bytes[23] << 8, 1);
        EXPECT_EQ(bytes[24] | bytes[25] << 8 | bytes[26] << 16, TAXA_DE_AMOSTRAGEM);
        EXPECT_EQ(bytes[34] | bytes[35] << 8, 16);

        const std::vector<int16_t> a = doArquivo(m.nome);
        ASSERT_FALSE(a.empty());
        // Multiplied across instead of divided, so no fraction is lost: at 22 050 Hz an 80 ms
        // limit allows 80 * 22050 / 1000 = 1764 samples, and 1765 fail.
        EXPECT_LE(a.size() * 1000, static_cast<std::size_t>(m.maximoMs) * TAXA_DE_AMOSTRAGEM);
        EXPECT_LT(picoEmDb(a), TETO_DB);
        EXPECT_GT(picoEmDb(a), -20.0) << "too quiet to hear";
        EXPECT_LE(std::abs(a.front()), QUASE_SILENCIO);
        EXPECT_LE(std::abs(a.back()), QUASE_SILENCIO);
    }
}

TEST(Sons, MusicaDaVoltaSemEmendaENuncaMaisAltaQueUmEfeito)
{
    // Starts at 0 dB, above the level of the effects, so the minimum ends up as the quietest
    // effect. This loop must finish before the music is compared with it.
    double efeitoMaisBaixo = 0;
    for (const Medida& m : SONS_DO_JOGO) {
        if (m.tipo == EFEITO) {
            efeitoMaisBaixo = std::min(efeitoMaisBaixo, rmsEmDb(doArquivo(m.nome)));
        }
    }
    for (const Medida& m : SONS_DO_JOGO) {
        if (m.tipo != MUSICA) {
            continue;
        }
        SCOPED_TRACE(m.nome);
        const Musica* musica = acharMusica(m.nome);
        ASSERT_NE(musica, nullptr);
        const std::vector<int16_t> a = doArquivo(m.nome);
        // A whole number of steps: the loop ends where its first bar begins again.
        const std::size_t porPasso = (static_cast<std::size_t>(musica->passoMs) * TAXA_DE_AMOSTRAGEM + 500) / 1000;
        // The step length is rounded to the nearest sample before it is multiplied: a 130 ms step
        // is 2866.5 samples and becomes 2867. The first voice's step count sets the length for the
        // whole tune.
        EXPECT_EQ(a.size(), porPasso * musica->vozes.front().passos.size());
        // From the last sample back to the first is no bigger a jump than any inside.
        EXPECT_LE(std::abs(a.front() - a.back()), maiorSalto(a));
        EXPECT_LT(rmsEmDb(a), efeitoMaisBaixo);
    }
}

TEST(Sons, UmaVoltaDaMusicaSeEmendaNelaMesmaMesmoComNotasAteOFim)
{
    // A note held to the very end and a hit on the last step: the seam must still be smooth.
    Musica m;
    m.passoMs = 100;
    Voz nota;
    nota.nome = "melody";
    // C5 starts on the third step and "." carries it through the fourth, so the note is still on
    // when the loop comes round. Four steps of 100 ms make 8820 samples.
    nota.passos = {"-", "-", "C5", "."};
    m.vozes.push_back(nota);
    const std::vector<int16_t> a = sintetizarMusica(m);
    EXPECT_LE(std::abs(a.front()), QUASE_SILENCIO);
    EXPECT_LE(std::abs(a.back()), QUASE_SILENCIO);
    EXPECT_LE(std::abs(a.front() - a.back()), maiorSalto(a));
}

TEST(Sons, NomesDeNotas)
{
    struct Caso {
        const char* nota;
        double hz;
    };
    // The pitches are equal-tempered from A4 = 440: C#5 lies four semitones above it, 440 *
    // 2^(4/12) = 554.365. Names that don't parse, and the rest "-", give 0; letters must be
    // capitals and the octave a single digit.
    const Caso casos[] = {
        {"A4", 440.0}, {"A5", 880.0}, {"C4", 261.626}, {"C#5", 554.365}, {"Bb3", 233.082}, {"F#2", 92.499},
        {"H4", 0},     {"C", 0},      {"c4", 0},       {"C#", 0},        {"C45", 0},       {"-", 0},
    };
    for (const Caso& caso : casos) {
        EXPECT_NEAR(frequenciaDaNota(caso.nota), caso.hz, 0.01) << caso.nota;
    }
}

TEST(Sons, LinhaDeEfeito)
{
    struct Caso {
        const char* linha;
        bool vale;
    };
    // A line has exactly 14 fields. The rejected ones are the first line with one thing spoiled,
    // except that the bad arpeggio also takes the 20 used with the good arpeggio in the second
    // line.
    const Caso casos[] = {
        {"bip square 0.5 880 1320 60 1 2 0 0 0 - 0 -6", true},
        {"bip triangle 0.5 880 880 60 1 2 0.3 6 0.2 0,4,7 20 -3", true},
        {"bip square 0.5 880 1320 60 1 2 0 0 0 - 0", false},        // a column short
        {"bip square 0.5 880 1320 60 1 2 0 0 0 - 0 -6 9", false},   // one too many
        {"bip organ 0.5 880 1320 60 1 2 0 0 0 - 0 -6", false},      // no such wave
        {"bip square 0.5 880 1320 60 1 2 0 0 0 0,x 20 -6", false},  // a bad arpeggio
        {"bip square 0.5 880 1320 0 1 2 0 0 0 - 0 -6", false},      // no length
        {"bip square 0.5 880 1320 60 1 2 0 0 0 - 0 0", false},      // a peak at full scale
    };
    for (const Caso& caso : casos) {
        Efeito e;
        std::string erro;
        EXPECT_EQ(lerLinhaDeEfeito(caso.linha, e, erro), caso.vale) << caso.linha << ": " << erro;
    }
}
