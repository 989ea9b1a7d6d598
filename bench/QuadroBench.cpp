// One match frame as the paint tick makes it, next to the floor it cannot
// beat: two full-window 32-bit copies with memcpy. And the copy of a frame to a
// window enlarged twice, next to its own floor: one memcpy of that window.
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
#include "Saida.h"
#include "SemTela.h"
#include "Vaqueira.h"

namespace {

constexpr size_t BYTES_DA_JANELA = 640 * 480 * 4;
constexpr int ESCALA = 2;
constexpr size_t BYTES_DA_JANELA_AMPLIADA = BYTES_DA_JANELA * ESCALA * ESCALA;

Saida* mundo = nullptr;

void quadroDaPartida(benchmark::State& state)
{
    mundo->vaqueira->pontuacao = 1234;
    for (auto _ : state) {
        mundo->paintback();
        mundo->desenhar_tudo(false);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(quadroDaPartida);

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

void copiaAmpliada(benchmark::State& state)
{
    BITMAP* telaDoJogo = screen;
    screen = create_bitmap(Janela::LARGURA * ESCALA, Janela::ALTURA * ESCALA);
    Janela::usarEscala(ESCALA);
    for (auto _ : state) {
        Janela::mostrar(mundo->buffer);
        benchmark::ClobberMemory();
    }
    Janela::usarEscala(1);
    destroy_bitmap(screen);
    screen = telaDoJogo;
}
BENCHMARK(copiaAmpliada);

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

// Keeps each benchmark's time per iteration so the ratio comes from this run.
class Relator : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            tempos[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> tempos;
};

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
    double quadro = relator.tempos["quadroDaPartida"];
    double piso = relator.tempos["duasCopiasDaJanela"];
    if (piso > 0) {
        std::printf("one match frame = %.2f x two 640x480 memcpy copies\n", quadro / piso);
    }
    double ampliada = relator.tempos["copiaAmpliada"];
    double pisoAmpliado = relator.tempos["umaCopiaDaJanelaAmpliada"];
    if (pisoAmpliado > 0) {
        std::printf("one frame to a window enlarged %dx = %.2f x one %dx%d memcpy copy\n", ESCALA,
                    ampliada / pisoAmpliado, Janela::LARGURA * ESCALA, Janela::ALTURA * ESCALA);
    }
    delete mundo;
    encerrarSemTela();
    return 0;
}
