// One match frame as the paint tick makes it, next to the floor it cannot
// beat: two full-window 32-bit copies with memcpy. And the copy of a match
// frame to a window enlarged twice, next to its own floor: one memcpy of that
// window; beside it, the same frame shown again, as a screen that does not move.
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Estado.h"
#include "Janela.h"
#include "Passos.h"
#include "Pintor.h"
#include "Relator.h"
#include "Saida.h"
#include "SemTela.h"
#include "Temporizador.h"
#include "Vaqueira.h"

namespace {

constexpr size_t BYTES_DA_JANELA = 640 * 480 * 4;
constexpr int ESCALA = 2;
constexpr size_t BYTES_DA_JANELA_AMPLIADA = BYTES_DA_JANELA * ESCALA * ESCALA;

Saida* mundo = nullptr;

// The track a step further on, as every logic tick of a match moves it: no
// two frames in a row are alike, so none is spared its copy to the window.
void avancarPista(int& x)
{
    x = (x + PASSO_DA_PISTA) % FIM_DA_PISTA;
    mundo->setX(x);
}

void quadroDaPartida(benchmark::State& state)
{
    mundo->vaqueira->pontuacao = 1234;
    int x = 0;
    for (auto _ : state) {
        avancarPista(x);
        mundo->paintback();
        mundo->desenhar_tudo(false);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(quadroDaPartida);

// One smooth picture, as the display-rate drawer makes it between two ticks:
// everything placed, composed and shown; at 60 Hz there are 60 of these a
// second where a tick's own picture came 16.7 times.
void quadroSuave(benchmark::State& state)
{
    Instantaneo de = Passos::curto(*mundo);
    Instantaneo para = Passos::curto(*mundo);
    BITMAP* quadro = create_bitmap(Janela::LARGURA, Janela::ALTURA);
    int x = 0;
    int vez = 0;
    for (auto _ : state) {
        // A new picture every time: the track a pixel or two on.
        x = (x + 1) % FIM_DA_PISTA;
        Instantaneo i = Pintor::entre(de, para, (vez++ % 4) / 4.0);
        i.x = Pintor::pistaEntre(x, x + PASSO_DA_PISTA, 0.1);
        Pintor::compor(*mundo, i, quadro);
        Janela::mostrar(quadro);
        benchmark::ClobberMemory();
    }
    destroy_bitmap(quadro);
}
BENCHMARK(quadroSuave);

void duasCopiasDaJanela(benchmark::State& state)
{
    std::vector<unsigned char> origem(BYTES_DA_JANELA, 7), meio(BYTES_DA_JANELA), destino(BYTES_DA_JANELA);
    for (auto _ : state) {
        std::memcpy(meio.data(), origem.data(), BYTES_DA_JANELA);
        std::memcpy(destino.data(), meio.data(), BYTES_DA_JANELA);
        benchmark::DoNotOptimize(destino.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(duasCopiasDaJanela);

// Shows frames on a memory window enlarged ESCALA times: two match frames a
// track step apart, one after the other, or the same frame over and over.
void mostrarAmpliado(benchmark::State& state, bool parado)
{
    BITMAP* telaDoJogo = screen;
    screen = create_bitmap(Janela::LARGURA * ESCALA, Janela::ALTURA * ESCALA);
    Janela::usarEscala(ESCALA);
    BITMAP* quadros[2];
    int x = 0;
    for (BITMAP*& quadro : quadros) {
        avancarPista(x);
        mundo->paintback();
        quadro = create_bitmap(Janela::LARGURA, Janela::ALTURA);
        blit(mundo->buffer, quadro, 0, 0, 0, 0, Janela::LARGURA, Janela::ALTURA);
    }
    int vez = 0;
    for (auto _ : state) {
        Janela::mostrar(quadros[vez]);
        vez = parado ? 0 : 1 - vez;
        benchmark::ClobberMemory();
    }
    for (BITMAP* quadro : quadros) {
        destroy_bitmap(quadro);
    }
    Janela::usarEscala(1);
    destroy_bitmap(screen);
    screen = telaDoJogo;
}

void copiaAmpliada(benchmark::State& state) { mostrarAmpliado(state, false); }
BENCHMARK(copiaAmpliada);

void quadroParadoAmpliado(benchmark::State& state) { mostrarAmpliado(state, true); }
BENCHMARK(quadroParadoAmpliado);

void umaCopiaDaJanelaAmpliada(benchmark::State& state)
{
    std::vector<unsigned char> origem(BYTES_DA_JANELA_AMPLIADA, 7), destino(BYTES_DA_JANELA_AMPLIADA);
    for (auto _ : state) {
        std::memcpy(destino.data(), origem.data(), BYTES_DA_JANELA_AMPLIADA);
        benchmark::DoNotOptimize(destino.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(umaCopiaDaJanelaAmpliada);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc != 2 || chdir(argv[1]) != 0 || !iniciarSemTela()) {
        std::fprintf(stderr, "usage: bench_quadro <folder with the game's pictures>\n");
        return 1;
    }
    mundo = new Saida;
    Relator relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    double quadro = relator.tempo("quadroDaPartida");
    double piso = relator.tempo("duasCopiasDaJanela");
    if (piso > 0) {
        std::printf("one match frame = %.2f x two 640x480 memcpy copies\n", quadro / piso);
    }
    const double suave = relator.tempo("quadroSuave");
    if (quadro > 0) {
        // Adjusted CPU times are in nanoseconds.
        std::printf("one smooth picture = %.2f x one tick's picture; at 60 Hz %.2f %% of a core, against %.2f %% "
                    "for 16.7 tick pictures a second (%.2f x)\n",
                    suave / quadro, suave * 60 / 1e7, quadro * (1000.0 / 60) / 1e7,
                    (suave * 60) / (quadro * 1000.0 / 60));
    }
    double ampliada = relator.tempo("copiaAmpliada");
    double parado = relator.tempo("quadroParadoAmpliado");
    double pisoAmpliado = relator.tempo("umaCopiaDaJanelaAmpliada");
    if (pisoAmpliado > 0) {
        std::printf("one match frame to a window enlarged %dx = %.2f x one %dx%d memcpy copy; "
                    "the same frame again = %.2f x\n",
                    ESCALA, ampliada / pisoAmpliado, Janela::LARGURA * ESCALA, Janela::ALTURA * ESCALA,
                    parado / pisoAmpliado);
    }
    delete mundo;
    encerrarSemTela();
    return 0;
}
