// Games that end at the same moment in the same folder: each recording is a
// real process, as two games are.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Ambiente.h"
#include "ControleArquivos.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> arquivosEm(const fs::path& pasta)
{
    std::set<std::string> nomes;
    for (const auto& entrada : fs::directory_iterator(pasta)) {
        nomes.insert(entrada.path().filename().string());
    }
    return nomes;
}

// A process that records pontos, in the folder pasta when one is given, as
// soon as the parent lets it go, and then ends.
class PartidaEmOutroProcesso {
public:
    PartidaEmOutroProcesso(int pontos, const int largada[2], const std::string& pasta = "")
    {
        int cano[2] = {-1, -1};
        if (pipe(cano) != 0) {
            return;
        }
        std::fflush(stderr);
        id_ = fork();
        if (id_ == 0) {
            close(largada[1]);
            dup2(cano[1], STDERR_FILENO);
            char sinal = 0;
            // Returns when the parent closes its end: every game starts at once.
            while (read(largada[0], &sinal, 1) > 0) {
            }
            ControleArquivos::usarPasta(pasta);
            ControleArquivos controle;
            controle.lerPontuacoes(pontos);
            _exit(0);
        }
        close(cano[1]);
        erro_ = cano[0];
    }

    pid_t id() const { return id_; }

    // True once the process has ended normally, looking until limite.
    bool terminouAte(std::chrono::steady_clock::time_point limite)
    {
        while (id_ > 0 && std::chrono::steady_clock::now() < limite) {
            if (terminou(false)) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return terminou(false);
    }

    // What the process wrote on standard error, once it has ended.
    std::string erro()
    {
        std::string texto;
        char pedaco[256];
        ssize_t lido = 0;
        while (erro_ >= 0 && (lido = read(erro_, pedaco, sizeof pedaco)) > 0) {
            texto.append(pedaco, static_cast<std::size_t>(lido));
        }
        return texto;
    }

    // True once the process has ended, normally.
    bool terminou(bool esperar)
    {
        if (id_ <= 0) {
            return false;
        }
        int status = 0;
        pid_t fim = waitpid(id_, &status, esperar ? 0 : WNOHANG);
        if (fim != id_) {
            return false;
        }
        id_ = -1;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // A test that stopped early leaves no process behind waiting for its start.
    ~PartidaEmOutroProcesso()
    {
        if (id_ > 0) {
            kill(id_, SIGKILL);
            waitpid(id_, nullptr, 0);
        }
        if (erro_ >= 0) {
            close(erro_);
        }
    }

    PartidaEmOutroProcesso(const PartidaEmOutroProcesso&) = delete;
    PartidaEmOutroProcesso& operator=(const PartidaEmOutroProcesso&) = delete;

private:
    pid_t id_ = -1;
    int erro_ = -1;
};

// True once the process sleeps between two looks at the lock: the only sleep
// of a recording is its wait for another game's.
bool esperaPelaTrava(pid_t processo)
{
    std::ifstream chamada("/proc/" + std::to_string(processo) + "/syscall");
    long numero = -1;
    return chamada >> numero && (numero == SYS_clock_nanosleep || numero == SYS_nanosleep);
}

// Locks the folder as a game in the middle of its recording does; the lock is
// taken after the other games were forked, so that they do not share it.
class TravaDeOutraPartida {
public:
    explicit TravaDeOutraPartida(const std::string& pasta)
        : pasta_(open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        EXPECT_EQ(flock(pasta_, LOCK_EX), 0);
    }
    ~TravaDeOutraPartida() { soltar(); }
    TravaDeOutraPartida(const TravaDeOutraPartida&) = delete;
    TravaDeOutraPartida& operator=(const TravaDeOutraPartida&) = delete;

    void soltar()
    {
        if (pasta_ >= 0) {
            close(pasta_);
            pasta_ = -1;
        }
    }

private:
    int pasta_;
};

// The game ending at once (its display gone), from another thread, while its
// recording waits for another game's lock: the end waits for the score to go
// in, and no recording starts after it. Exits with 0 when both hold.
[[noreturn]] void encerrarDuranteAGravacao(const std::string& pasta)
{
    TravaDeOutraPartida trava(pasta);
    std::atomic<pid_t> gravando{0};
    std::thread partida([&gravando] {
        gravando = static_cast<pid_t>(syscall(SYS_gettid));
        ControleArquivos controle;
        controle.lerPontuacoes(845);
    });
    auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ControleArquivos::ESPERA_MAXIMA_MS / 2);
    while ((gravando == 0 || !esperaPelaTrava(gravando)) && std::chrono::steady_clock::now() < limite) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::atomic<bool> encerrado{false};
    std::thread fim([&encerrado] {
        ControleArquivos::encerrarGravacoes();
        encerrado = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const bool cedoDemais = encerrado;
    trava.soltar();
    fim.join();
    partida.join();
    ControleArquivos depois;
    depois.lerPontuacoes(500);
    if (cedoDemais) {
        std::fputs("the end did not wait for the recording\n", stderr);
    }
    _exit(cedoDemais ? 1 : 0);
}

}  // namespace

TEST(RecordesConcorrentes, FimDoJogoEsperaAGravacaoEmCursoENaoComecaOutra)
{
    DiretorioTemporario dir(false);
    dir.escrever(ControleArquivos::ARQUIVO_RECORDES, "1200\n90\n");
    dir.escrever(ControleArquivos::ARQUIVO_CONTAGEM, "2");
    EXPECT_EXIT(encerrarDuranteAGravacao(dir.caminho()), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_RECORDES), "1200\n845\n90\n");
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_CONTAGEM), "3");
}

TEST(RecordesConcorrentes, DuasPartidasAoMesmoTempoGuardamAsDuas)
{
    // Both new scores belong among the ten best, whichever game is first.
    const char* const antes = "1000\n900\n800\n700\n600\n500\n400\n300\n";
    const char* const depois = "1000\n900\n800\n700\n650\n600\n550\n500\n400\n300\n";
    constexpr int RODADAS = 12;
    for (int rodada = 0; rodada < RODADAS; rodada++) {
        SCOPED_TRACE("round " + std::to_string(rodada));
        DiretorioTemporario dir(false);
        dir.escrever(ControleArquivos::ARQUIVO_RECORDES, antes);
        dir.escrever(ControleArquivos::ARQUIVO_CONTAGEM, "8");

        int largada[2];
        ASSERT_EQ(pipe(largada), 0);
        {
            PartidaEmOutroProcesso primeira(650, largada);
            PartidaEmOutroProcesso segunda(550, largada);
            close(largada[0]);
            close(largada[1]);
            EXPECT_TRUE(primeira.terminou(true));
            EXPECT_TRUE(segunda.terminou(true));
        }
        ASSERT_EQ(dir.ler(ControleArquivos::ARQUIVO_RECORDES), depois);
        ASSERT_EQ(dir.ler(ControleArquivos::ARQUIVO_CONTAGEM), "10");
    }
}

TEST(RecordesConcorrentes, PartidaEsperaAGravacaoDaOutra)
{
    DiretorioTemporario dir(false);
    dir.escrever(ControleArquivos::ARQUIVO_RECORDES, "1200\n90\n");
    dir.escrever(ControleArquivos::ARQUIVO_CONTAGEM, "2");

    int largada[2];
    ASSERT_EQ(pipe(largada), 0);
    PartidaEmOutroProcesso outra(845, largada);
    close(largada[0]);
    TravaDeOutraPartida trava(dir.caminho());
    close(largada[1]);

    // Once the other game is seen waiting, it must go on waiting and write
    // nothing for a while: far longer than a recording takes, far shorter
    // than the longest wait.
    auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ControleArquivos::ESPERA_MAXIMA_MS / 2);
    while (!esperaPelaTrava(outra.id()) && std::chrono::steady_clock::now() < limite) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(esperaPelaTrava(outra.id())) << "the other game never waited for the lock";
    auto fimDaObservacao = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < fimDaObservacao) {
        ASSERT_FALSE(outra.terminou(false));
        ASSERT_EQ(dir.ler(ControleArquivos::ARQUIVO_RECORDES), "1200\n90\n");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    trava.soltar();
    EXPECT_TRUE(outra.terminou(true));
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_RECORDES), "1200\n845\n90\n");
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_CONTAGEM), "3");
}

TEST(RecordesConcorrentes, PastasComLinksParaAMesmaListaGuardamAsDuas)
{
    // Two players keep one list in a shared folder, each through links in a
    // folder of their own: the games must wait for each other there.
    constexpr int RODADAS = 12;
    for (int rodada = 0; rodada < RODADAS; rodada++) {
        SCOPED_TRACE("round " + std::to_string(rodada));
        DiretorioTemporario dir(false);
        fs::path raiz = dir.caminho();
        for (const char* pasta : {"comum", "a", "b"}) {
            fs::create_directory(raiz / pasta);
        }
        dir.escrever("comum/recordes.txt", "1000\n900\n800\n");
        dir.escrever("comum/temp2.txt", "3");
        for (const char* pasta : {"a", "b"}) {
            fs::create_symlink("../comum/recordes.txt", raiz / pasta / ControleArquivos::ARQUIVO_RECORDES);
            fs::create_symlink(raiz / "comum" / "temp2.txt", raiz / pasta / ControleArquivos::ARQUIVO_CONTAGEM);
        }

        int largada[2];
        ASSERT_EQ(pipe(largada), 0);
        {
            PartidaEmOutroProcesso primeira(650, largada, (raiz / "a").string());
            PartidaEmOutroProcesso segunda(550, largada, (raiz / "b").string());
            close(largada[0]);
            close(largada[1]);
            EXPECT_TRUE(primeira.terminou(true));
            EXPECT_TRUE(segunda.terminou(true));
        }
        ASSERT_EQ(dir.ler("comum/recordes.txt"), "1000\n900\n800\n650\n550\n");
        ASSERT_EQ(dir.ler("comum/temp2.txt"), "5");
        ASSERT_EQ(arquivosEm(raiz / "comum"), (std::set<std::string>{"recordes.txt", "temp2.txt"}));
    }
}

TEST(RecordesConcorrentes, DesisteDeEsperarSemTocarNoQueAOutraEscreve)
{
    // The game holding the lock is stuck halfway through writing its new
    // list. After the longest wait this one records anyway, with one line,
    // and leaves the other's half-written file alone: the list it saves is
    // whole.
    DiretorioTemporario dir(false);
    dir.escrever(ControleArquivos::ARQUIVO_RECORDES, "1200\n90\n");
    dir.escrever(ControleArquivos::ARQUIVO_CONTAGEM, "2");
    const std::string meiaLista = std::string(ControleArquivos::ARQUIVO_RECORDES) + ".novo";
    dir.escrever(meiaLista, "12");
    // Files a game now gone left are swept only under the lock: this time they stay.
    pid_t morto = fork();
    if (morto == 0) {
        _exit(0);
    }
    ASSERT_EQ(waitpid(morto, nullptr, 0), morto);
    const std::string sobra =
        std::string(ControleArquivos::ARQUIVO_RECORDES) + "." + std::to_string(morto) + "-0-1a.novo";
    dir.escrever(sobra, "34");

    int largada[2];
    ASSERT_EQ(pipe(largada), 0);
    PartidaEmOutroProcesso outra(845, largada);
    close(largada[0]);
    TravaDeOutraPartida trava(dir.caminho());
    auto largou = std::chrono::steady_clock::now();
    close(largada[1]);

    // A game that never gives up would keep its player waiting for good.
    ASSERT_TRUE(outra.terminouAte(largou + std::chrono::milliseconds(6 * ControleArquivos::ESPERA_MAXIMA_MS)));
    auto esperou = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - largou);
    EXPECT_GE(esperou.count(), ControleArquivos::ESPERA_MAXIMA_MS);
    std::string mensagem = outra.erro();
    EXPECT_EQ(std::count(mensagem.begin(), mensagem.end(), '\n'), 1) << mensagem;
    EXPECT_NE(mensagem.find(dir.caminho()), std::string::npos) << mensagem;
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_RECORDES), "1200\n845\n90\n");
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_CONTAGEM), "3");
    EXPECT_EQ(dir.ler(meiaLista), "12");
    EXPECT_EQ(arquivosEm(dir.caminho()), (std::set<std::string>{ControleArquivos::ARQUIVO_RECORDES,
                                                                ControleArquivos::ARQUIVO_CONTAGEM, meiaLista, sobra}));
}
