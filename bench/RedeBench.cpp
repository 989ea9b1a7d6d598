// A match's smooth picture on its way to the remote player, as the host sends
// one every display refresh: made ready where it is shown (a byte a pixel
// beside its colours), compressed on the network's thread, and unpacked at the
// remote. Prints each step's share of a core at 60 pictures a second and the
// bits a second they make.
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Janela.h"
#include "Mensagem.h"
#include "Passos.h"
#include "Pintor.h"
#include "Relator.h"
#include "Saida.h"
#include "SemTela.h"
#include "Temporizador.h"

namespace {

constexpr int QUADROS = 16;
constexpr double POR_SEGUNDO = 60;

// Consecutive pictures of a stage: the track a pixel or two on each time, the
// riders between two ticks, as the display-rate drawer places them.
std::vector<std::vector<std::uint32_t>> quadros;
std::size_t bytesPorQuadro = 0;

void comporQuadros()
{
    Saida mundo;
    Instantaneo de = Passos::curto(mundo);
    Instantaneo para = Passos::curto(mundo);
    BITMAP* quadro = create_bitmap(Janela::LARGURA, Janela::ALTURA);
    for (int vez = 0; vez < QUADROS; vez++) {
        Instantaneo i = Pintor::entre(de, para, (vez % 4) / 4.0);
        i.x = Pintor::pistaEntre(vez * 5 / 4, vez * 5 / 4 + PASSO_DA_PISTA, 0.1);
        Pintor::compor(mundo, i, quadro);
        std::vector<std::uint32_t> pixels(Mensagem::LARGURA * Mensagem::ALTURA);
        for (int y = 0; y < Janela::ALTURA; y++) {
            const auto* linha = reinterpret_cast<const std::uint32_t*>(quadro->line[y]);
            std::copy(linha, linha + Mensagem::LARGURA, pixels.begin() + y * Mensagem::LARGURA);
        }
        quadros.push_back(pixels);
    }
    destroy_bitmap(quadro);
}

void prepararQuadro(benchmark::State& state)
{
    Mensagem::QuadroPronto pronto;
    std::size_t vez = 0;
    for (auto _ : state) {
        Mensagem::prepararQuadro(quadros[vez++ % QUADROS].data(), 0, Mensagem::ALTURA - 1, pronto);
        benchmark::DoNotOptimize(pronto.corpo.data());
    }
}
BENCHMARK(prepararQuadro);

void comprimirQuadro(benchmark::State& state)
{
    std::vector<Mensagem::QuadroPronto> prontos(QUADROS);
    for (int i = 0; i < QUADROS; i++) {
        Mensagem::prepararQuadro(quadros[static_cast<std::size_t>(i)].data(), 0, Mensagem::ALTURA - 1,
                                 prontos[static_cast<std::size_t>(i)]);
    }
    std::size_t vez = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes += Mensagem::codificar(prontos[vez++ % QUADROS]).size();
    }
    bytesPorQuadro = vez > 0 ? bytes / vez : 0;
}
BENCHMARK(comprimirQuadro);

void desempacotarQuadro(benchmark::State& state)
{
    std::vector<Mensagem::Bytes> mensagens;
    for (const auto& pixels : quadros) {
        mensagens.push_back(Mensagem::codificarQuadro(pixels.data(), 0, Mensagem::ALTURA - 1));
    }
    std::size_t vez = 0;
    for (auto _ : state) {
        const Mensagem::Bytes& m = mensagens[vez++ % QUADROS];
        auto quadro = Mensagem::decodificarDoAnfitriao(m.data(), m.size());
        benchmark::DoNotOptimize(quadro);
    }
}
BENCHMARK(desempacotarQuadro);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc != 2 || chdir(argv[1]) != 0 || !iniciarSemTela()) {
        std::fprintf(stderr, "usage: bench_rede <folder with the game's pictures>\n");
        return 1;
    }
    comporQuadros();
    Relator relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    // Adjusted CPU times are in nanoseconds: at 60 a second, ns * 60 / 1e7 is a percentage of a core.
    std::printf("at %.0f pictures a second: made ready %.2f %% of a core, compressed %.2f %%, unpacked at the remote "
                "%.2f %%; %zu bytes a picture, %.0f kbit/s\n",
                POR_SEGUNDO, relator.tempo("prepararQuadro") * POR_SEGUNDO / 1e7,
                relator.tempo("comprimirQuadro") * POR_SEGUNDO / 1e7,
                relator.tempo("desempacotarQuadro") * POR_SEGUNDO / 1e7, bytesPorQuadro,
                static_cast<double>(bytesPorQuadro) * 8 * POR_SEGUNDO / 1000);
    encerrarSemTela();
    return 0;
}
