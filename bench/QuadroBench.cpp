// One match frame as the paint tick makes it, next to the floor it cannot
// beat: two full-window 32-bit copies with memcpy.
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Estado.h"
#include "Saida.h"
#include "SemTela.h"
#include "Vaqueira.h"

namespace {

constexpr size_t BYTES_DA_JANELA = 640 * 480 * 4;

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
    delete mundo;
    encerrarSemTela();
    return 0;
}
