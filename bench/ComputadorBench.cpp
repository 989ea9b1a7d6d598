// What the computer costs a paint tick: its look at the world and both riders'
// choices, as the paint tick of a demo (both riders on the computer) makes
// them, beside one whole match frame.
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>

#include "Boi.h"
#include "Computador.h"
#include "Decisao.h"
#include "Retrato.h"
#include "Saida.h"
#include "SemTela.h"
#include "Temporizador.h"
#include "Vaqueira.h"
#include "Vaqueiro.h"

namespace {

Saida* mundo = nullptr;

// The animal and the riders somewhere else each time, the track a step on:
// every look finds a new world.
void mexer(int i)
{
    mundo->boi->posX = 5 + (i * 35) % 495;
    mundo->boi->posY = 240 + (i * 15) % 140;
    mundo->vaqueiro->posX = (i * 55) % 500;
    mundo->vaqueira->posY = 240 + (i * 25) % 120;
    mundo->setX((i * 15) % FIM_DA_PISTA);
}

void computadorPorTickDePintura(benchmark::State& state)
{
    Computador::assumir(true, true);
    int i = 0;
    for (auto _ : state) {
        mexer(i++);
        Computador::pintar(*mundo);
        benchmark::ClobberMemory();
    }
    Computador::assumir(false, false);
}
BENCHMARK(computadorPorTickDePintura);

void soAsDecisoes(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state) {
        mexer(i++);
        const Retrato retrato = Retrato::olhar(*mundo);
        benchmark::DoNotOptimize(Decisao::vaqueiro(retrato) | Decisao::vaqueira(retrato));
    }
}
BENCHMARK(soAsDecisoes);

void quadroDaPartida(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state) {
        mundo->setX((i++ * 15) % FIM_DA_PISTA);
        mundo->paintback();
        mundo->desenhar_tudo(false);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(quadroDaPartida);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc != 2 || chdir(argv[1]) != 0 || !iniciarSemTela()) {
        std::fprintf(stderr, "usage: bench_computador <folder with the game's pictures>\n");
        return 1;
    }
    mundo = new Saida;
    benchmark::RunSpecifiedBenchmarks();
    delete mundo;
    encerrarSemTela();
    return 0;
}
