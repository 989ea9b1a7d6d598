/*
 * Turns the text files of a folder into effects and tunes, stopping at the first error. lerFontes
 * reads the effects and the hits first, because a tune's hit lines look names up among the hits,
 * then reads the tunes. Each file reader skips blank and comment lines, hands the others to a line
 * parser that fills an error text, and prints that text with the file and line number. Effects and
 * hits share one parser. On failure the output may already hold what was read before the error.
 */
#include "Fontes.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>

namespace {

struct NomeDeOnda {
    const char* nome;
    Onda onda;
};
const NomeDeOnda ONDAS[] = {
    {"square", Onda::Quadrada}, {"triangle", Onda::Triangulo}, {"saw", Onda::Serra},
    {"sine", Onda::Seno},       {"noise", Onda::Ruido},
};

// Leaves onda as it was when no name matches, so use it only after a true result.
bool lerOnda(const std::string& nome, Onda& onda)
{
    for (const NomeDeOnda& o : ONDAS) {
        if (nome == o.nome) {
            onda = o.onda;
            return true;
        }
    }
    return false;
}

// "-" is no arpeggio; otherwise semitones joined by commas: "0,4,7,12".
bool lerArpejo(const std::string& texto, std::vector<int>& arpejo)
{
    arpejo.clear();
    if (texto == "-") {
        return true;
    }
    std::istringstream partes(texto);
    std::string parte;
    while (std::getline(partes, parte, ',')) {
        try {
            std::size_t usados = 0;
            arpejo.push_back(std::stoi(parte, &usados));
            // stoi stops at the first character it cannot use: "4x" reads 4 with one character
            // used of two, so it is refused. An empty part, as in "0,,7", makes stoi throw and is
            // refused as well.
            if (usados != parte.size()) {
                return false;
            }
        } catch (const std::exception&) {
            return false;
        }
    }
    return !arpejo.empty();
}

// Blank lines and lines starting with '#' say nothing.
bool vazia(const std::string& linha)
{
    // The carriage return counts as blank, so an empty line with a Windows line end is still
    // skipped.
    auto primeiro = linha.find_first_not_of(" \t\r");
    return primeiro == std::string::npos || linha[primeiro] == '#';
}

std::istringstream fluxo(const std::string& linha)
{
    std::istringstream f(linha);
    // The classic locale reads "0.5" with a point, whatever locale the program runs in.
    f.imbue(std::locale::classic());
    return f;
}

bool lerEfeitos(const std::string& caminho, std::vector<Efeito>& efeitos)
{
    std::ifstream arquivo(caminho);
    if (!arquivo) {
        std::fprintf(stderr, "cannot read %s\n", caminho.c_str());
        return false;
    }
    std::string linha;
    for (int numero = 1; std::getline(arquivo, linha); numero++) {
        if (vazia(linha)) {
            continue;
        }
        Efeito efeito;
        std::string erro;
        if (!lerLinhaDeEfeito(linha, efeito, erro)) {
            std::fprintf(stderr, "%s:%d: %s\n", caminho.c_str(), numero, erro.c_str());
            return false;
        }
        efeitos.push_back(efeito);
    }
    return true;
}

// Gives the first effect of that name, or null. The pointer leads into the vector and must not
// outlive a change to it.
const Efeito* acharEfeito(const std::vector<Efeito>& efeitos, const std::string& nome)
{
    for (const Efeito& e : efeitos) {
        if (e.nome == nome) {
            return &e;
        }
    }
    return nullptr;
}

// "voice NAME WAVE DUTY VOLUME SUSTAIN VIBRATO" or "voice NAME hits VOLUME".
bool lerVoz(std::istringstream& f, Voz& voz)
{
    std::string onda;
    f >> voz.nome >> onda;
    if (onda == "hits") {
        voz.percussao = true;
        return static_cast<bool>(f >> voz.volume);
    }
    return lerOnda(onda, voz.onda) && static_cast<bool>(f >> voz.ciclo >> voz.volume >> voz.sustentacao >> voz.vibratoSemitons);
}

bool lerLinhaDeMusica(const std::string& linha, const std::vector<Efeito>& batidas, Musica& musica, std::string& erro)
{
    std::istringstream f = fluxo(linha);
    std::string palavra;
    f >> palavra;
    if (palavra == "tune") {
        // A step of zero or less is refused: the step length sizes the mix and spaces the notes.
        if (!(f >> musica.passoMs >> musica.picoDb) || musica.passoMs <= 0) {
            erro = "expected: tune STEP_MS PEAK_DB";
            return false;
        }
        return true;
    }
    if (palavra == "hit") {
        char letra = 0;
        std::string nome;
        f >> letra >> nome;
        const Efeito* efeito = acharEfeito(batidas, nome);
        if (efeito == nullptr) {
            erro = "no hit named \"" + nome + "\" in batidas.txt";
            return false;
        }
        musica.batidas.push_back({letra, *efeito});
        return true;
    }
    if (palavra == "voice") {
        Voz voz;
        if (!lerVoz(f, voz)) {
            erro = "expected: voice NAME WAVE DUTY VOLUME SUSTAIN VIBRATO, or voice NAME hits VOLUME";
            return false;
        }
        musica.vozes.push_back(voz);
        return true;
    }
    // "NAME: steps..." adds steps to a voice declared above.
    if (!palavra.empty() && palavra.back() == ':') {
        palavra.pop_back();
        // Steps are appended, so a voice may be written over several lines. If two voices share a
        // name, the first takes them all.
        for (Voz& voz : musica.vozes) {
            if (voz.nome == palavra) {
                std::string passo;
                while (f >> passo) {
                    if (passo == "|") {
                        continue;  // bar lines are for the reader
                    }
                    // In a voice of notes "." holds the note before it and "-" rests. Neither is a
                    // note, so both are let through before frequenciaDaNota, whose 0 means it
                    // cannot read the word. Percussion steps are not checked here;
                    // tocarVozDeBatidas plays nothing for a word that is not the letter of a hit.
                    if (!voz.percussao && passo != "." && passo != "-" && frequenciaDaNota(passo) <= 0) {
                        erro = "\"" + passo + "\" is not a note";
                        return false;
                    }
                    voz.passos.push_back(passo);
                }
                return true;
            }
        }
        erro = "no voice named \"" + palavra + "\" above";
        return false;
    }
    erro = "unknown line";
    return false;
}

bool lerMusica(const std::string& caminho, const std::vector<Efeito>& batidas, Musica& musica)
{
    std::ifstream arquivo(caminho);
    if (!arquivo) {
        std::fprintf(stderr, "cannot read %s\n", caminho.c_str());
        return false;
    }
    musica.nome = std::filesystem::path(caminho).stem().string();
    std::string linha;
    for (int numero = 1; std::getline(arquivo, linha); numero++) {
        std::string erro;
        if (!vazia(linha) && !lerLinhaDeMusica(linha, batidas, musica, erro)) {
            std::fprintf(stderr, "%s:%d: %s\n", caminho.c_str(), numero, erro.c_str());
            return false;
        }
    }
    // With no voices this loop does not run, so front() is not called on an empty list, and the
    // tune is refused below.
    for (const Voz& voz : musica.vozes) {
        if (voz.passos.size() != musica.vozes.front().passos.size()) {
            std::fprintf(stderr, "%s: voice %s has %zu steps, %s has %zu: a loop needs them equal\n", caminho.c_str(),
                         voz.nome.c_str(), voz.passos.size(), musica.vozes.front().nome.c_str(),
                         musica.vozes.front().passos.size());
            return false;
        }
    }
    return !musica.vozes.empty();
}

}  // namespace

bool lerLinhaDeEfeito(const std::string& linha, Efeito& efeito, std::string& erro)
{
    std::istringstream f = fluxo(linha);
    std::string onda;
    std::string arpejo;
    f >> efeito.nome >> onda >> efeito.ciclo >> efeito.deHz >> efeito.ateHz >> efeito.duracaoMs >> efeito.ataqueMs >>
        efeito.queda >> efeito.ruido >> efeito.vibratoHz >> efeito.vibratoSemitons >> arpejo >> efeito.passoMs >>
        efeito.picoDb;
    std::string sobra;
    // The stream fails if a column is missing or a number cannot be read. The second test runs
    // only when all 14 were read, and catches a fifteenth.
    if (!f || f >> sobra) {
        erro = "expected 14 columns: name wave duty from_hz to_hz ms attack_ms fall noise vib_hz vib_semitones "
               "arpeggio step_ms peak_db";
        return false;
    }
    if (!lerOnda(onda, efeito.onda)) {
        erro = "unknown wave \"" + onda + "\" (square, triangle, saw, sine or noise)";
        return false;
    }
    if (!lerArpejo(arpejo, efeito.arpejo)) {
        erro = "bad arpeggio \"" + arpejo + "\" (- or semitones joined by commas)";
        return false;
    }
    // efeitoCru divides by deHz and raises the ratio of the pitches to a power, so both must be
    // positive. A peak below 0 dB keeps the scaled samples within 16 bits.
    if (efeito.deHz <= 0 || efeito.ateHz <= 0 || efeito.duracaoMs <= 0 || efeito.picoDb >= 0) {
        erro = "pitches and length must be above 0, the peak below 0 dB";
        return false;
    }
    return true;
}

bool lerFontes(const std::string& pasta, Fontes& fontes)
{
    std::vector<Efeito> batidas;
    // The hits stay local: they are material for the tunes and are not listed among the sounds in
    // fontes.
    if (!lerEfeitos(pasta + "/efeitos.txt", fontes.efeitos) || !lerEfeitos(pasta + "/batidas.txt", batidas)) {
        return false;
    }
    std::vector<std::string> musicas;
    for (const auto& entrada : std::filesystem::directory_iterator(pasta)) {
        const std::string nome = entrada.path().filename().string();
        if (nome.rfind("musica_", 0) == 0 && entrada.path().extension() == ".txt") {
            musicas.push_back(entrada.path().string());
        }
    }
    // Directory order is not stable; the sounds must not depend on it.
    std::sort(musicas.begin(), musicas.end());
    for (const std::string& caminho : musicas) {
        Musica musica;
        if (!lerMusica(caminho, batidas, musica)) {
            return false;
        }
        fontes.musicas.push_back(musica);
    }
    return true;
}
