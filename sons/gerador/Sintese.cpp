/*
 * Builds each sound as floating-point samples and rounds them to 16 bits at the end. An effect is
 * mixed, filtered and faded by efeitoCru, then scaled by normalizar. A tune adds its voices into
 * one shared buffer as long as the loop, filters it as a circle and scales the sum once, so voice
 * volumes count relative to one another. An effect's noise is seeded by its name, so renaming the
 * effect changes the noise.
 */
#include "Sintese.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr double PI = 3.14159265358979323846;

// Every sound ends on silence and starts from it, so no sound clicks as it
// starts or stops.
constexpr double BORDA_MS = 2;
// A soft low-pass takes the harshest edge off the square waves and leaves them bright.
constexpr double CORTE_HZ = 7000;
// A tune's notes: a quick attack, a fall to the voice's sustain level, and a
// release before the next step.
constexpr double ATAQUE_DA_NOTA_MS = 4;
constexpr double QUEDA_DA_NOTA_MS = 60;
constexpr double SOLTURA_DA_NOTA_MS = 25;
constexpr double VIBRATO_DA_NOTA_HZ = 5.5;
constexpr double VIBRATO_ATRASO_MS = 120;
// The arpeggio's notes are told apart by a small swell and fall within each step.
constexpr double ARTICULACAO = 0.5;

int amostras(double ms) { return static_cast<int>(std::lround(ms * TAXA_DE_AMOSTRAGEM / 1000.0)); }

// A small fixed generator: noise is part of the source, the same on every build.
class Aleatorio {
public:
    explicit Aleatorio(const std::string& semente) : estado(2166136261u)
    {
        for (unsigned char c : semente) {
            estado = (estado ^ c) * 16777619u;
        }
        // Shifts and xors cannot leave 0, which would give -1 for ever.
        if (estado == 0) {
            estado = 1;
        }
    }
    // A value from -1 to 1.
    double proximo()
    {
        estado ^= estado << 13;
        estado ^= estado >> 17;
        estado ^= estado << 5;
        return static_cast<double>(estado) / 2147483647.5 - 1.0;
    }

private:
    uint32_t estado;
};

// fase must be in [0, 1). A square with ciclo 0.25 is high for the first quarter; the triangle
// starts at 1, reaches -1 at 0.5 and climbs back.
double oscilar(Onda onda, double fase, double ciclo, double ruidoRetido)
{
    switch (onda) {
    case Onda::Quadrada:
        return fase < ciclo ? 1.0 : -1.0;
    case Onda::Triangulo:
        return 4.0 * std::fabs(fase - 0.5) - 1.0;
    case Onda::Serra:
        return 2.0 * fase - 1.0;
    case Onda::Seno:
        return std::sin(2 * PI * fase);
    case Onda::Ruido:
        return ruidoRetido;
    }
    return 0;
}

void passaBaixa(std::vector<double>& sinal, bool circular)
{
    const double a = 1.0 - std::exp(-2 * PI * CORTE_HZ / TAXA_DE_AMOSTRAGEM);
    double y = 0;
    // A loop is filtered once to settle the filter at its own end, then for
    // real, so the seam is filtered like any other point.
    if (circular) {
        for (double x : sinal) {
            y += a * (x - y);
        }
    }
    for (double& x : sinal) {
        y += a * (x - y);
        x = y;
    }
}

void bordasEmSilencio(std::vector<double>& sinal)
{
    const int n = static_cast<int>(sinal.size());
    // Half the length is the limit, so the two ramps never overlap. The first gain is 0, which
    // makes both end samples exactly 0.
    const int borda = std::min(amostras(BORDA_MS), n / 2);
    for (int i = 0; i < borda; i++) {
        double ganho = static_cast<double>(i) / borda;
        sinal[i] *= ganho;
        sinal[n - 1 - i] *= ganho;
    }
}

std::vector<int16_t> normalizar(const std::vector<double>& sinal, double picoDb)
{
    double pico = 0;
    for (double x : sinal) {
        pico = std::max(pico, std::fabs(x));
    }
    // The loudest sample lands on picoDb: -6 dB gives a peak of about 16422. picoDb must not be
    // above 0, or the result leaves 16 bits. Silence gets gain 0 instead of a division by zero.
    const double ganho = pico > 0 ? std::pow(10.0, picoDb / 20.0) * 32767.0 / pico : 0.0;
    std::vector<int16_t> saida(sinal.size());
    for (std::size_t i = 0; i < sinal.size(); i++) {
        saida[i] = static_cast<int16_t>(std::lround(sinal[i] * ganho));
    }
    return saida;
}

double envelopeDoEfeito(const Efeito& e, int i, int n)
{
    const int ataque = std::max(1, amostras(e.ataqueMs));
    // A straight rise, then a fall from 1 towards 0 shaped by queda: halfway down, a queda of 1
    // gives 0.5 and 2 gives 0.25.
    double env = i < ataque ? static_cast<double>(i) / ataque
                            : std::pow(1.0 - static_cast<double>(i - ataque) / std::max(1, n - ataque), e.queda);
    const int passo = amostras(e.passoMs);
    // Each arpeggio step but the last starts from 0, which covers the jump in pitch, then sinks
    // towards half: past the swell, the middle of a step has 0.75. The last note rings on under
    // the main envelope.
    if (passo > 0 && e.arpejo.size() > 1 && i < passo * static_cast<int>(e.arpejo.size() - 1)) {
        const int j = i % passo;
        env *= std::min(1.0, j / static_cast<double>(amostras(BORDA_MS))) *
               (1.0 - ARTICULACAO * j / static_cast<double>(passo));
    }
    return env;
}

std::vector<double> efeitoCru(const Efeito& e)
{
    const int n = std::max(1, amostras(e.duracaoMs));
    const int passo = amostras(e.passoMs);
    Aleatorio aleatorio(e.nome);
    std::vector<double> sinal(n);
    double fase = 0;
    double retido = aleatorio.proximo();
    for (int i = 0; i < n; i++) {
        const double t = static_cast<double>(i) / TAXA_DE_AMOSTRAGEM;
        // The glide is even in musical intervals: from 880 to 220 Hz, the middle is 440 and not
        // 550.
        double f = e.deHz * std::pow(e.ateHz / e.deHz, static_cast<double>(i) / n);
        if (passo > 0 && !e.arpejo.empty()) {
            std::size_t k = std::min<std::size_t>(i / passo, e.arpejo.size() - 1);
            f *= std::pow(2.0, e.arpejo[k] / 12.0);
        }
        f *= std::pow(2.0, e.vibratoSemitons * std::sin(2 * PI * e.vibratoHz * t) / 12.0);
        // The phase is summed sample by sample, so a change of pitch bends the wave without a
        // jump.
        fase += f / TAXA_DE_AMOSTRAGEM;
        if (fase >= 1.0) {
            fase -= std::floor(fase);
            retido = aleatorio.proximo();
        }
        // Drawn even when ruido is 0. This and the held value share one generator, so changing the
        // order or number of draws changes the noise.
        const double branco = aleatorio.proximo();
        const double x = (1.0 - e.ruido) * oscilar(e.onda, fase, e.ciclo, retido) + e.ruido * branco;
        sinal[i] = x * envelopeDoEfeito(e, i, n);
    }
    passaBaixa(sinal, false);
    // Comes last, because filtering after the fade would leave the end off zero.
    bordasEmSilencio(sinal);
    return sinal;
}

double envelopeDaNota(const Voz& voz, int i, int n)
{
    const double t = 1000.0 * i / TAXA_DE_AMOSTRAGEM;
    const double ataque = std::min(1.0, t / ATAQUE_DA_NOTA_MS);
    // The time constant is 20 ms, so after 60 ms about 5% of the drop is left: a sustain of 0.5 is
    // then near 0.525.
    const double queda = voz.sustentacao + (1.0 - voz.sustentacao) * std::exp(-t / (QUEDA_DA_NOTA_MS / 3));
    const int soltura = std::min(amostras(SOLTURA_DA_NOTA_MS), n / 3);
    // With fewer than 3 samples soltura is 0 and the test fails, so nothing is divided by it.
    const double fim = i >= n - soltura ? static_cast<double>(n - 1 - i) / soltura : 1.0;
    return ataque * queda * std::max(0.0, fim);
}

void tocarNota(const Voz& voz, double hz, int inicio, int n, std::vector<double>& mistura)
{
    double fase = 0;
    const int total = static_cast<int>(mistura.size());
    for (int i = 0; i < n; i++) {
        const double t = 1000.0 * i / TAXA_DE_AMOSTRAGEM;
        double f = hz;
        if (t > VIBRATO_ATRASO_MS) {
            f *= std::pow(2.0, voz.vibratoSemitons * std::sin(2 * PI * VIBRATO_DA_NOTA_HZ * t / 1000.0) / 12.0);
        }
        fase += f / TAXA_DE_AMOSTRAGEM;
        fase -= std::floor(fase);
        mistura[(inicio + i) % total] += voz.volume * oscilar(voz.onda, fase, voz.ciclo, 0) * envelopeDaNota(voz, i, n);
    }
}

void tocarVozDeNotas(const Voz& voz, int porPasso, std::vector<double>& mistura)
{
    const int passos = static_cast<int>(voz.passos.size());
    for (int k = 0; k < passos; k++) {
        const double hz = frequenciaDaNota(voz.passos[k]);
        if (hz <= 0) {
            continue;
        }
        int comprimento = 1;
        // "C4 . . -" plays one note three steps long. The outer loop meets the held steps again
        // and skips them, as their frequency is 0. A hold does not cross the end of the loop.
        while (k + comprimento < passos && voz.passos[k + comprimento] == ".") {
            comprimento++;
        }
        tocarNota(voz, hz, k * porPasso, comprimento * porPasso, mistura);
    }
}

void tocarVozDeBatidas(const Voz& voz, const Musica& musica, int porPasso, std::vector<double>& mistura)
{
    std::map<char, std::vector<double>> sons;
    for (const auto& [letra, efeito] : musica.batidas) {
        std::vector<int16_t> pronto = normalizar(efeitoCru(efeito), efeito.picoDb);
        std::vector<double>& som = sons[letra];
        for (int16_t a : pronto) {
            som.push_back(a / 32767.0);
        }
    }
    const int total = static_cast<int>(mistura.size());
    for (std::size_t k = 0; k < voz.passos.size(); k++) {
        const std::string& passo = voz.passos[k];
        auto achado = passo.size() == 1 ? sons.find(passo[0]) : sons.end();
        if (achado == sons.end()) {
            continue;
        }
        for (std::size_t i = 0; i < achado->second.size(); i++) {
            // The tail wraps, so a hit on the last step rings into the start: in a loop of 1000
            // samples, 300 samples from 900 end at 199.
            mistura[(k * porPasso + i) % total] += voz.volume * achado->second[i];
        }
    }
}

}  // namespace

double frequenciaDaNota(const std::string& nota)
{
    static const int SEMITOM[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (nota.size() < 2 || nota[0] < 'A' || nota[0] > 'G') {
        return 0;
    }
    int semitom = SEMITOM[nota[0] - 'A'];
    std::size_t i = 1;
    if (nota[i] == '#') {
        semitom++;
        i++;
    } else if (nota[i] == 'b') {
        semitom--;
        i++;
    }
    if (i + 1 != nota.size() || nota[i] < '0' || nota[i] > '8') {
        return 0;
    }
    // A4 gives 12 * 5 + 9 = 69, hence 440 Hz. Cb4 gives 59, the same as B3.
    const int midi = 12 * (nota[i] - '0' + 1) + semitom;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<int16_t> sintetizarEfeito(const Efeito& efeito) { return normalizar(efeitoCru(efeito), efeito.picoDb); }

std::vector<int16_t> sintetizarMusica(const Musica& musica)
{
    const int porPasso = amostras(musica.passoMs);
    std::size_t passos = 0;
    for (const Voz& voz : musica.vozes) {
        passos = std::max(passos, voz.passos.size());
    }
    // At least one sample, so the modulo in the voices never divides by zero.
    std::vector<double> mistura(std::max<std::size_t>(1, passos * porPasso), 0.0);
    for (const Voz& voz : musica.vozes) {
        if (voz.percussao) {
            tocarVozDeBatidas(voz, musica, porPasso, mistura);
        } else {
            tocarVozDeNotas(voz, porPasso, mistura);
        }
    }
    // No fade here: the ends of a loop meet, and a fade would cut a gap at the seam.
    passaBaixa(mistura, true);
    return normalizar(mistura, musica.picoDb);
}

double picoEmDb(const std::vector<int16_t>& amostras)
{
    int pico = 0;
    for (int16_t a : amostras) {
        pico = std::max(pico, std::abs(static_cast<int>(a)));
    }
    return pico == 0 ? -200.0 : 20.0 * std::log10(pico / 32768.0);
}

double rmsEmDb(const std::vector<int16_t>& amostras)
{
    double soma = 0;
    for (int16_t a : amostras) {
        soma += static_cast<double>(a) * a;
    }
    // Ten times the logarithm of the mean square equals twenty times that of its root. Empty or
    // silent input gives -200, as the logarithm of 0 is not finite.
    return amostras.empty() || soma == 0 ? -200.0 : 10.0 * std::log10(soma / static_cast<double>(amostras.size()) / (32768.0 * 32768.0));
}
