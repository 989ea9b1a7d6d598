#include "Recurso.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Ambiente.h"
#include "Boi.h"
#include "Estado.h"
#include "Saida.h"
#include "Temporizador.h"
#include "Vaqueira.h"
#include "Vaqueiro.h"

namespace {

// Leaves this process a little room to grow past what it already maps, far
// less than a whole frame takes.
void limitarMemoria()
{
    long paginas = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr || std::fscanf(statm, "%ld", &paginas) != 1) {
        std::_Exit(3);
    }
    std::fclose(statm);
    rlim_t limite = static_cast<rlim_t>(paginas) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + 256 * 1024;
    struct rlimit r = {limite, limite};
    if (setrlimit(RLIMIT_AS, &r) != 0) {
        std::_Exit(3);
    }
}

void* volatile memoriaOcupada = nullptr;

// Memory that earlier tests freed stays mapped and could hold a frame without
// asking the system. Taking every free block of a megabyte or more leaves the
// frame nowhere to come from but beyond the limit; smaller blocks stay free
// for the message.
void ocuparMemoriaLivre()
{
    constexpr std::size_t BLOCO = 1 << 20;
    void* anterior = nullptr;
    while (void* bloco = std::malloc(BLOCO)) {
        // Chained through their first bytes, so the blocks are in use.
        *static_cast<void**>(bloco) = anterior;
        anterior = bloco;
    }
    memoriaOcupada = anterior;
}

}  // namespace

TEST(Recurso, QuadroSemMemoriaDizOQueFaltouESaiComStatus1)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' allocators stop the process themselves when memory runs out";
#endif
    EXPECT_EXIT(
        {
            limitarMemoria();
            ocuparMemoriaLivre();
            Recurso::criarQuadro(640, 480);
        },
        ::testing::ExitedWithCode(1), "^brelumo: cannot go on: no memory left for a 640x480 picture; close other");
}

TEST(Recurso, QuadroCriadoTemOTamanhoPedido)
{
    BITMAP* quadro = Recurso::criarQuadro(640, 480);
    ASSERT_NE(quadro, nullptr);
    EXPECT_EQ(quadro->w, 640);
    EXPECT_EQ(quadro->h, 480);
    Recurso::liberarFigura(quadro);
    EXPECT_EQ(quadro, nullptr);
}

TEST(Recurso, FigurasVemDaPastaEscolhidaENaoDaDeTrabalho)
{
    DiretorioTemporario vazio(false);
    Recurso::usarPasta(diretorioDasFiguras());
    BITMAP* menu = Recurso::carregarFigura("menu.bmp");
    EXPECT_NE(menu, nullptr);
    Recurso::liberarFigura(menu);
    EXPECT_EXIT(Recurso::carregarFigura("nenhuma.bmp"), ::testing::ExitedWithCode(1),
                "\"nenhuma\\.bmp\" from " + diretorioDasFiguras() + "; reinstall the game, or start it with --data-dir");
    Recurso::usarPasta("");
}

// Every picture is loaded through the one loader, so a missing one ends the game
// the one way, naming the file and the folder, whoever asks for it: a character
// as the world is made, the second stage's animal on the main thread or, when
// the logic tick starts that stage, on the timer's own thread.
TEST(Recurso, FiguraQueFaltaDizQualEOndeESaiComStatus1)
{
    struct Caso {
        const char* falta;  // null: the folder holds no picture at all
        std::function<void()> carregar;
    };
    const Caso casos[] = {
        {nullptr, [] { Boi boi(1); }},
        {"bandido5.bmp", [] { Boi boi(1); boi.setBoi(2); }},
        {"vaqueiro.bmp", [] { Vaqueiro vaqueiro; }},
        {"vaqueiro6.bmp", [] { Vaqueiro vaqueiro; }},
        {"vaqueira.bmp", [] { Vaqueira vaqueira; }},
        {"vaqueira3.bmp", [] { Vaqueira vaqueira; }},
        {"bandido.bmp",
         [] {
             // The first stage won and Enter held: the next logic tick starts the second.
             comecarSaida();
             fundoX = FIM_DA_PISTA;
             saida->boi->valeu = true;
             segurar({KEY_ENTER});
             install_int(gox, PERIODO_LOGICA);
             rest(10 * PERIODO_LOGICA);
         }},
    };
    // A forked child would have no timer thread: each case starts a fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Caso& c : casos) {
        const std::string falta = c.falta != nullptr ? c.falta : "malhada.bmp";
        SCOPED_TRACE(falta);
        DiretorioTemporario dir(c.falta != nullptr);
        if (c.falta != nullptr) {
            std::remove(c.falta);
        }
        std::string nome = falta;
        nome.insert(nome.find('.'), "\\");
        EXPECT_EXIT(c.carregar(), ::testing::ExitedWithCode(1),
                    "^brelumo: cannot load the picture \"" + nome + "\" from .*brelumo-teste-.*; reinstall the game");
    }
}

namespace {

// A 16-bit mono WAV at 22 050 Hz whose header says `bytes` of samples, followed by `dados`.
std::string wav(uint32_t bytes, const std::string& dados)
{
    auto palavra = [](uint32_t v, int n) {
        std::string s;
        for (int i = 0; i < n; i++) {
            s += static_cast<char>((v >> (8 * i)) & 0xFF);
        }
        return s;
    };
    return "RIFF" + palavra(36 + bytes, 4) + "WAVE" + "fmt " + palavra(16, 4) + palavra(1, 2) + palavra(1, 2) +
           palavra(22050, 4) + palavra(44100, 4) + palavra(2, 2) + palavra(16, 2) + "data" + palavra(bytes, 4) + dados;
}

}  // namespace

TEST(Recurso, SomSemAmostrasOuCortadoEhRecusado)
{
    struct Caso {
        const char* descricao;
        std::string conteudo;
        bool carrega;
    };
    const std::vector<Caso> casos = {
        {"two samples", wav(4, std::string("\x10\x00\xf0\xff", 4)), true},
        {"a valid header and no samples", wav(0, ""), false},
        {"cut short of its samples", wav(400, std::string("\x10\x00\xf0\xff", 4)), false},
    };
    DiretorioTemporario diretorio(false);
    Recurso::usarPasta(diretorio.caminho());
    for (const Caso& caso : casos) {
        diretorio.escrever("som.wav", caso.conteudo);
        SAMPLE* som = Recurso::carregarSom("som.wav");
        EXPECT_EQ(som != nullptr, caso.carrega) << caso.descricao;
        if (som != nullptr) {
            destroy_sample(som);
        }
    }
    Recurso::usarPasta("");
}
