/*
 * Draws the sounds it can read on one bitmap and saves it. montarFolhaDeOndas first reads each WAV
 * and gives it a place, because the bitmap's height is known only once the last row is laid out;
 * then it draws each place's label, waveform and spectrogram. Allegro must be started and the
 * colour depth set before the call, since makecol and create_bitmap depend on them.
 */
#include "FolhaDeOndas.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Wav.h"

namespace {

const int LARGURA = 1400;
const int MARGEM = 12;
const int ALTURA_DO_ROTULO = 24;
const int LARGURA_MINIMA = 300;
const int ALTURA_DA_ONDA = 72;
const int ALTURA_DO_ESPECTRO = 64;
// One row and the gap under it: 12 + 24 + 72 + 2 + 64 = 174 pixels. The 2 parts waveform from
// spectrogram and is repeated where the spectrogram is placed, so change both together.
const int ESPACO = MARGEM + ALTURA_DO_ROTULO + ALTURA_DA_ONDA + 2 + ALTURA_DO_ESPECTRO;
// Effects are drawn at one pixel a millisecond, so their lengths compare at a glance;
// a tune is squeezed into the width.
const double PIXELS_POR_MS = 1.0;
const int JANELA_DO_ESPECTRO = 256;
// The dashed lines of the waveform box: the -1 dBFS ceiling no sound may cross.
const double TETO_DB = -1.0;

struct Som {
    std::string nome;
    bool musica;
};

void desenharOnda(BITMAP* folha, const std::vector<int16_t>& a, int x0, int y0, int largura)
{
    const int meio = y0 + ALTURA_DA_ONDA / 2;
    rectfill(folha, x0, y0, x0 + largura - 1, y0 + ALTURA_DA_ONDA - 1, makecol(20, 24, 32));
    const int teto = static_cast<int>(std::pow(10.0, TETO_DB / 20.0) * (ALTURA_DA_ONDA / 2 - 1));
    for (int x = x0; x < x0 + largura; x += 6) {
        putpixel(folha, x, meio - teto, makecol(200, 60, 60));
        putpixel(folha, x, meio + teto, makecol(200, 60, 60));
    }
    hline(folha, x0, meio, x0 + largura - 1, makecol(70, 76, 90));
    for (int x = 0; x < largura; x++) {
        std::size_t de = a.size() * x / largura;
        // Takes at least one sample, so a sound with fewer samples than columns leaves no gaps.
        // With 1000 samples over 300 columns, column 1 covers samples 3 to 5.
        std::size_t ate = std::max(de + 1, a.size() * (x + 1) / largura);
        // Both extremes start at 0, so each line touches the middle even when its samples lie on
        // one side.
        int menor = 0;
        int maior = 0;
        for (std::size_t i = de; i < ate && i < a.size(); i++) {
            menor = std::min<int>(menor, a[i]);
            maior = std::max<int>(maior, a[i]);
        }
        vline(folha, x0 + x, meio - maior * (ALTURA_DA_ONDA / 2 - 1) / 32768,
              meio - menor * (ALTURA_DA_ONDA / 2 - 1) / 32768, makecol(120, 230, 140));
    }
}

// Low pitches at the bottom, 11 kHz at the top; brighter is louder (60 dB of range).
void desenharEspectro(BITMAP* folha, const std::vector<int16_t>& a, int x0, int y0, int largura)
{
    const double pi = 3.14159265358979323846;
    for (int x = 0; x < largura; x++) {
        std::size_t centro = a.size() * x / largura + a.size() / largura / 2;
        for (int y = 0; y < ALTURA_DO_ESPECTRO; y++) {
            // Each row stands for two bins and reads the odd one: row 0 reads bin 1, row 63 reads
            // bin 127.
            const double bin = (y + 0.5) * (JANELA_DO_ESPECTRO / 2) / ALTURA_DO_ESPECTRO;
            double re = 0;
            double im = 0;
            for (int n = 0; n < JANELA_DO_ESPECTRO; n++) {
                long i = static_cast<long>(centro) - JANELA_DO_ESPECTRO / 2 + n;
                if (i < 0 || i >= static_cast<long>(a.size())) {
                    continue;
                }
                const double hann = 0.5 - 0.5 * std::cos(2 * pi * n / JANELA_DO_ESPECTRO);
                const double v = hann * a[i] / 32768.0;
                re += v * std::cos(2 * pi * bin * n / JANELA_DO_ESPECTRO);
                im -= v * std::sin(2 * pi * bin * n / JANELA_DO_ESPECTRO);
            }
            // A full-scale sine through the Hann window has a magnitude of a quarter of the
            // window, 64, which this division makes 0 dB. The 1e-9 keeps the logarithm finite on
            // silence.
            const double db = 20 * std::log10(std::sqrt(re * re + im * im) / (JANELA_DO_ESPECTRO / 4) + 1e-9);
            // -60 dB maps to 0, -30 dB to 127 and 0 dB to 255; what lies outside is clamped.
            const int brilho = std::clamp(static_cast<int>((db + 60) * 255 / 60), 0, 255);
            putpixel(folha, x0 + x, y0 + ALTURA_DO_ESPECTRO - 1 - y, makecol(brilho, brilho * 3 / 4, brilho / 3));
        }
    }
}

}  // namespace

bool montarFolhaDeOndas(const Fontes& fontes, const std::string& pastaDosSons, const std::string& saida)
{
    std::vector<Som> sons;
    for (const Efeito& e : fontes.efeitos) {
        sons.push_back({e.nome, false});
    }
    for (const Musica& m : fontes.musicas) {
        sons.push_back({m.nome, true});
    }
    // Laid out left to right like a page of text; a tune takes a row of its own.
    struct Lugar {
        std::vector<int16_t> amostras;
        bool musica;
        std::string nome;
        int x;
        int y;
        int largura;
    };
    std::vector<Lugar> lugares;
    bool tudoLido = true;
    int x = MARGEM;
    int y = MARGEM;
    for (const Som& som : sons) {
        Lugar l{{}, som.musica, som.nome, 0, 0, 0};
        // An unreadable sound takes no place on the sheet; the rest are still drawn and saved, and
        // the function returns false at the end.
        if (!lerWav(pastaDosSons + "/" + som.nome + ".wav", l.amostras)) {
            std::fprintf(stderr, "contact sheet: cannot read %s.wav\n", som.nome.c_str());
            tudoLido = false;
            continue;
        }
        const double ms = 1000.0 * static_cast<double>(l.amostras.size()) / TAXA_DE_AMOSTRAGEM;
        // Effects from 300 to 1376 ms keep the scale; shorter ones are stretched to 300 pixels and
        // longer ones squeezed to 1376.
        l.largura = som.musica ? LARGURA - 2 * MARGEM
                               : std::clamp(static_cast<int>(ms * PIXELS_POR_MS), LARGURA_MINIMA, LARGURA - 2 * MARGEM);
        // The widest place ends exactly at the right margin (12 + 1376 = 1388), so it fits at the
        // start of a row, and whatever follows it moves down.
        if (x + l.largura > LARGURA - MARGEM) {
            x = MARGEM;
            y += ESPACO;
        }
        l.x = x;
        l.y = y;
        x += l.largura + MARGEM;
        lugares.push_back(std::move(l));
    }
    BITMAP* folha = create_bitmap(LARGURA, y + ESPACO + MARGEM);
    clear_to_color(folha, makecol(60, 64, 72));
    for (const Lugar& l : lugares) {
        const double ms = 1000.0 * static_cast<double>(l.amostras.size()) / TAXA_DE_AMOSTRAGEM;
        char medidas[160];
        std::snprintf(medidas, sizeof medidas, "%.0f ms%s  peak %.1f  rms %.1f dBFS", ms,
                      l.musica ? " (the whole loop)" : "", picoEmDb(l.amostras), rmsEmDb(l.amostras));
        textout_ex(folha, font, (l.nome + ".wav").c_str(), l.x, l.y, makecol(255, 255, 255), -1);
        textout_ex(folha, font, medidas, l.x, l.y + 10, makecol(200, 200, 200), -1);
        desenharOnda(folha, l.amostras, l.x, l.y + ALTURA_DO_ROTULO, l.largura);
        desenharEspectro(folha, l.amostras, l.x, l.y + ALTURA_DO_ROTULO + ALTURA_DA_ONDA + 2, l.largura);
    }
    bool gravou = save_bitmap(saida.c_str(), folha, nullptr) == 0;
    destroy_bitmap(folha);
    return tudoLido && gravou;
}
