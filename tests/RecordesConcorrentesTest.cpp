// Games that end at the same moment in the same folder: each recording is a
// real process, as two games are.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "Ambiente.h"
#include "ControleArquivos.h"

namespace {

// A process that records pontos as soon as the parent lets it go, and then ends.
class PartidaEmOutroProcesso {
public:
    PartidaEmOutroProcesso(int pontos, const int largada[2])
    {
        id_ = fork();
        if (id_ == 0) {
            close(largada[1]);
            char sinal = 0;
            // Returns when the parent closes its end: every game starts at once.
            while (read(largada[0], &sinal, 1) > 0) {
            }
            ControleArquivos controle;
            controle.lerPontuacoes(pontos);
            _exit(0);
        }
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
    }

    PartidaEmOutroProcesso(const PartidaEmOutroProcesso&) = delete;
    PartidaEmOutroProcesso& operator=(const PartidaEmOutroProcesso&) = delete;

private:
    pid_t id_ = -1;
};

}  // namespace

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
    // This process stands for a game in the middle of its recording; the lock
    // is taken after the fork, so that the other game does not share it.
    int pasta = open(dir.caminho().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(pasta, 0);
    ASSERT_EQ(flock(pasta, LOCK_EX), 0);
    close(largada[1]);

    // Far longer than a recording takes, far shorter than the longest wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(outra.terminou(false));
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_RECORDES), "1200\n90\n");

    close(pasta);
    EXPECT_TRUE(outra.terminou(true));
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_RECORDES), "1200\n845\n90\n");
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_CONTAGEM), "3");
}
