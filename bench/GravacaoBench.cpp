// What recording a match costs: the recorder's work at a riders' tick and at
// a track's tick (the world's digest), beside one whole match frame. A second
// of play has about 17 riders' ticks and 5 track's ticks; at these costs the
// recording takes a few microseconds a second, far under 0.1 % of a core.
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>

#include "Entrada.h"
#include "GravadorDaPartida.h"
#include "Saida.h"
#include "SemTela.h"
#include "Temporizador.h"

namespace {

Saida* mundo = nullptr;

void gravacaoPorTickDosCavaleiros(benchmark::State& state)
{
    GravadorDaPartida gravador("");
    for (auto _ : state) {
        // A match's worth at a time, so the recording never outgrows one.
        state.PauseTiming();
        gravador.partidaComecou(0);
        state.ResumeTiming();
        for (int i = 0; i < 1000; i++) {
            gravador.depoisDosCavaleiros(PRA_CIMA, VAQUEIRA_PONTUAR);
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(gravacaoPorTickDosCavaleiros);

void gravacaoPorTickDaPista(benchmark::State& state)
{
    GravadorDaPartida gravador("");
    for (auto _ : state) {
        state.PauseTiming();
        gravador.partidaComecou(0);
        state.ResumeTiming();
        for (int i = 0; i < 300; i++) {
            mundo->setX(i * 15);
            gravador.depoisDaPista(NENHUMA_TECLA, false);
        }
    }
    state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(gravacaoPorTickDaPista);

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
        std::fprintf(stderr, "usage: bench_gravacao <folder with the game's pictures>\n");
        return 1;
    }
    mundo = new Saida;
    saida = mundo;
    benchmark::RunSpecifiedBenchmarks();
    saida = nullptr;
    delete mundo;
    encerrarSemTela();
    return 0;
}
