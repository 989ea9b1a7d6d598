#include "ControleArquivos.h"

#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Ambiente.h"

namespace fs = std::filesystem;

namespace {

const char* const AUSENTE = "<missing>";
// A name a player may well use for a file of his own in any folder the scores
// end up in; the game must leave whatever is under it alone.
const char* const TEMP_DO_JOGADOR = "temp.txt";

struct Caso {
    const char* nome;
    const char* recordesAntes;
    const char* contagemAntes;
    int pontos;
    const char* recordesDepois;
    const char* contagemDepois;
};

const char* const DEZ = "1000\n900\n800\n700\n600\n500\n400\n300\n200\n100\n";

const Caso CASOS[] = {
    {"first recording", AUSENTE, AUSENTE, 845, "845\n", "1"},
    {"equal score merged", "1200\n845\n90\n", "3", 845, "1200\n845\n845\n90\n", "4"},
    {"above ten", DEZ, "10", 1500, "1500\n1000\n900\n800\n700\n600\n500\n400\n300\n200\n", "10"},
    {"equal to the lowest of ten", DEZ, "10", 100, DEZ, "10"},
    {"below ten", DEZ, "10", 50, DEZ, "10"},
    {"zero", AUSENTE, AUSENTE, 0, "0\n", "1"},
    {"cap", AUSENTE, AUSENTE, 9999, "9999\n", "1"},
    {"negative below zero", "12\n0\n", "2", -35, "12\n0\n-35\n", "3"},
    {"above the cap", "5\n", "1", 12000, "9999\n5\n", "2"},
    {"below the floor", "5\n", "1", -5000, "5\n-999\n", "2"},
    {"lowest int", AUSENTE, AUSENTE, INT_MIN, "-999\n", "1"},
    {"count of 99 reads ten", "10\n20\n30\n40\n50\n60\n70\n80\n90\n100\n990\n980\n", "99", 5,
     "100\n90\n80\n70\n60\n50\n40\n30\n20\n10\n", "10"},
    {"huge count", "7\n", "99999999999999999999999", 3, "7\n3\n", "2"},
    {"fewer words than the count", "1200\n845\n", "5", 90, "1200\n845\n90\n", "3"},
    {"count without a score file", AUSENTE, "3", 50, "50\n", "1"},
    {"missing count", "1200\n845\n90\n", AUSENTE, 100, "1200\n845\n100\n90\n", "4"},
    {"count not a number", "1200\n845\n90\n", "x3", 100, "1200\n845\n100\n90\n", "4"},
    {"count beyond ten words read", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n", AUSENTE, 0,
     "10\n9\n8\n7\n6\n5\n4\n3\n2\n1\n", "10"},
    {"nine-character word dropped", "1200\n123456789\n90\n", "3", 845, "1200\n845\n90\n", "3"},
    {"words read as atoi", "12ab\nabc\n", "2", 7, "12\n7\n0\n", "3"},
    {"blank-padded count and CRLF", "40\r\n30\r\n20\r\n", " 3\n", 35, "40\n35\n30\n20\n", "4"},
    {"no line end at the end", "40\n30", "2", 35, "40\n35\n30\n", "3"},
    // The list may be shared through links, each with a count of its own beside it.
    {"words past the count kept", "40\n30\n20\n", "2", 35, "40\n35\n30\n20\n", "4"},
};

void escreverSeHouver(const DiretorioTemporario& dir, const char* nome, const char* conteudo)
{
    if (std::string(conteudo) != AUSENTE) {
        dir.escrever(nome, conteudo);
    }
}

std::set<std::string> arquivosEm(const std::string& caminho)
{
    std::set<std::string> nomes;
    for (const auto& entrada : fs::directory_iterator(caminho)) {
        nomes.insert(entrada.path().filename().string());
    }
    return nomes;
}

int descritoresAbertos()
{
    int abertos = 0;
    for ([[maybe_unused]] const auto& entrada : fs::directory_iterator("/proc/self/fd")) {
        abertos++;
    }
    return abertos;
}

// Standard error is sent to a pipe rather than a file, so that a limit on file
// sizes does not swallow the message under test.
class CapturaDeErro {
public:
    CapturaDeErro()
    {
        fflush(stderr);
        EXPECT_EQ(pipe(cano_), 0);
        antigo_ = dup(STDERR_FILENO);
        dup2(cano_[1], STDERR_FILENO);
    }
    std::string terminar()
    {
        fflush(stderr);
        dup2(antigo_, STDERR_FILENO);
        close(antigo_);
        close(cano_[1]);
        std::string texto;
        char pedaco[256];
        ssize_t lido = 0;
        while ((lido = read(cano_[0], pedaco, sizeof pedaco)) > 0) {
            texto.append(pedaco, static_cast<std::size_t>(lido));
        }
        close(cano_[0]);
        return texto;
    }

private:
    int cano_[2] = {-1, -1};
    int antigo_ = -1;
};

// Puts the score files in another folder for one test.
class PastaEmUso {
public:
    explicit PastaEmUso(const std::string& pasta) { ControleArquivos::usarPasta(pasta); }
    ~PastaEmUso() { ControleArquivos::usarPasta(""); }
    PastaEmUso(const PastaEmUso&) = delete;
    PastaEmUso& operator=(const PastaEmUso&) = delete;
};

struct Desfecho {
    int status;
    std::string erro;
};

// Runs corpo in a child process, so that the limits it sets die with it; its
// exit status is what corpo returns, and its standard error comes back as text.
Desfecho emOutroProcesso(const std::function<int()>& corpo)
{
    int cano[2];
    if (pipe(cano) != 0) {
        return {-1, "no pipe"};
    }
    std::fflush(stderr);
    pid_t filho = fork();
    if (filho == 0) {
        dup2(cano[1], STDERR_FILENO);
        close(cano[0]);
        close(cano[1]);
        _exit(corpo());
    }
    close(cano[1]);
    std::string texto;
    char pedaco[256];
    ssize_t lido = 0;
    while ((lido = read(cano[0], pedaco, sizeof pedaco)) > 0) {
        texto.append(pedaco, static_cast<std::size_t>(lido));
    }
    close(cano[0]);
    int status = 0;
    if (filho < 0 || waitpid(filho, &status, 0) != filho || !WIFEXITED(status)) {
        return {-1, texto};
    }
    return {WEXITSTATUS(status), texto};
}

}  // namespace

TEST(ControleArquivos, GravaOsDezMelhores)
{
    for (const Caso& caso : CASOS) {
        SCOPED_TRACE(caso.nome);
        DiretorioTemporario dir(false);
        escreverSeHouver(dir, ControleArquivos::ARQUIVO_RECORDES, caso.recordesAntes);
        escreverSeHouver(dir, ControleArquivos::ARQUIVO_CONTAGEM, caso.contagemAntes);

        ControleArquivos controle;
        controle.lerPontuacoes(caso.pontos);

        EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_RECORDES), caso.recordesDepois);
        EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_CONTAGEM), caso.contagemDepois);
        EXPECT_EQ(arquivosEm(dir.caminho()),
                  (std::set<std::string>{ControleArquivos::ARQUIVO_RECORDES, ControleArquivos::ARQUIVO_CONTAGEM}));
    }
}

TEST(ControleArquivos, ConverteOTextoPeloRascunhoDentroDoFormato)
{
    struct Conversao {
        int pontos;
        const char* texto;
    };
    const Conversao conversoes[] = {
        {1234, "1234"}, {0, "0"}, {-35, "-35"}, {9999, "9999"}, {10000, "9999"}, {-999, "-999"}, {-5000, "-999"},
    };
    DiretorioTemporario dir(false);
    ControleArquivos controle;
    int abertos = descritoresAbertos();
    for (const Conversao& c : conversoes) {
        controle.retornarPontuacao(c.pontos);
        EXPECT_STREQ(controle.pontuacao, c.texto) << "score " << c.pontos;
        EXPECT_EQ(arquivosEm(dir.caminho()), std::set<std::string>{});
    }
    EXPECT_EQ(descritoresAbertos(), abertos);
    EXPECT_EQ(controle.referencia1, ControleArquivos::SEM_DESCRITOR);
}

TEST(ControleArquivos, RascunhoTemNomeProprioESoDoDono)
{
    DiretorioTemporario dir(false);
    dir.escrever(TEMP_DO_JOGADOR, "left over");
    chmod(TEMP_DO_JOGADOR, 0777);
    int abertos = descritoresAbertos();

    ControleArquivos controle;
    controle.criarArquivo();
    ASSERT_NE(controle.referencia1, ControleArquivos::SEM_DESCRITOR);
    std::set<std::string> nomes = arquivosEm(dir.caminho());
    nomes.erase(TEMP_DO_JOGADOR);
    ASSERT_EQ(nomes.size(), 1u);
    const std::string rascunho = *nomes.begin();
    struct stat estado {};
    struct stat aberto {};
    ASSERT_EQ(stat(rascunho.c_str(), &estado), 0);
    ASSERT_EQ(fstat(static_cast<int>(controle.referencia1), &aberto), 0);
    EXPECT_EQ(estado.st_ino, aberto.st_ino);
    EXPECT_EQ(estado.st_mode & 07777, 0600u);
    EXPECT_EQ(dir.ler(rascunho), "");

    controle.deletarArquivo();
    EXPECT_EQ(arquivosEm(dir.caminho()), std::set<std::string>{TEMP_DO_JOGADOR});
    EXPECT_EQ(descritoresAbertos(), abertos);
    EXPECT_EQ(controle.referencia1, ControleArquivos::SEM_DESCRITOR);
    EXPECT_EQ(dir.ler(TEMP_DO_JOGADOR), "left over");
    ASSERT_EQ(stat(TEMP_DO_JOGADOR, &estado), 0);
    EXPECT_EQ(estado.st_mode & 07777, 0777u);
}

TEST(ControleArquivos, CriarDuasVezesGuardaUmDescritorSo)
{
    DiretorioTemporario dir(false);
    int abertos = descritoresAbertos();
    {
        ControleArquivos controle;
        controle.criarArquivo();
        controle.criarArquivo();
        EXPECT_NE(controle.referencia1, ControleArquivos::SEM_DESCRITOR);
        EXPECT_EQ(descritoresAbertos(), abertos + 1);
        EXPECT_EQ(arquivosEm(dir.caminho()).size(), 1u);
        controle.deletarArquivo();
        EXPECT_EQ(descritoresAbertos(), abertos);
        EXPECT_EQ(arquivosEm(dir.caminho()), std::set<std::string>{});
        // A scratch file still held when the object goes is released with it.
        controle.criarArquivo();
    }
    EXPECT_EQ(descritoresAbertos(), abertos);
    EXPECT_EQ(arquivosEm(dir.caminho()), std::set<std::string>{});
}

TEST(ControleArquivos, OTempDoJogadorFicaComoEstava)
{
    // Whatever the player keeps under "temp.txt" (the scores may live in any
    // folder of his) is his: the game neither empties nor removes it.
    struct Temp {
        const char* nome;
        std::function<void()> fazer;
        std::function<void()> conferir;
    };
    const Temp casos[] = {
        {"a file of the player's",
         [] {
             std::FILE* f = std::fopen(TEMP_DO_JOGADOR, "w");
             std::fputs("99999", f);
             std::fclose(f);
             chmod(TEMP_DO_JOGADOR, 0777);
         },
         [] {
             struct stat estado {};
             ASSERT_EQ(stat(TEMP_DO_JOGADOR, &estado), 0);
             EXPECT_EQ(estado.st_mode & 07777, 0777u);
             EXPECT_EQ(estado.st_size, 5);
         }},
        {"a link to another file", [] { fs::create_symlink("precioso.txt", TEMP_DO_JOGADOR); },
         [] { EXPECT_EQ(fs::read_symlink(TEMP_DO_JOGADOR), "precioso.txt"); }},
        {"a second name of another file", [] { fs::create_hard_link("precioso.txt", TEMP_DO_JOGADOR); },
         [] { EXPECT_EQ(fs::hard_link_count("precioso.txt"), 2u); }},
        {"a folder", [] { fs::create_directory(TEMP_DO_JOGADOR); },
         [] { EXPECT_TRUE(fs::is_directory(TEMP_DO_JOGADOR)); }},
    };
    for (const Temp& caso : casos) {
        SCOPED_TRACE(caso.nome);
        DiretorioTemporario dir(false);
        dir.escrever("precioso.txt", "keep me");
        dir.escrever(ControleArquivos::ARQUIVO_RECORDES, "1200\n90\n");
        dir.escrever(ControleArquivos::ARQUIVO_CONTAGEM, "2");
        caso.fazer();

        ControleArquivos controle;
        controle.lerPontuacoes(845);

        caso.conferir();
        EXPECT_EQ(dir.ler("precioso.txt"), "keep me");
        EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_RECORDES), "1200\n845\n90\n");
        EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_CONTAGEM), "3");
        EXPECT_EQ(arquivosEm(dir.caminho()), (std::set<std::string>{"precioso.txt", TEMP_DO_JOGADOR,
                                                                     ControleArquivos::ARQUIVO_RECORDES,
                                                                     ControleArquivos::ARQUIVO_CONTAGEM}));
    }
}

TEST(ControleArquivos, LinkNoLugarDoRascunhoNaoApagaOAlvo)
{
    DiretorioTemporario dir(false);
    dir.escrever("precioso.txt", "keep me");
    fs::create_symlink(fs::path(dir.caminho()) / "precioso.txt", fs::path(dir.caminho()) / "temp.txt");

    ControleArquivos controle;
    controle.lerPontuacoes(845);

    EXPECT_EQ(dir.ler("precioso.txt"), "keep me");
    EXPECT_TRUE(fs::is_symlink(fs::path(dir.caminho()) / TEMP_DO_JOGADOR));
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_RECORDES), "845\n");
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_CONTAGEM), "1");
}

TEST(ControleArquivos, SemRascunhoConverteNaMemoria)
{
    // A folder under the name the scratch file once had is the player's and stays.
    DiretorioTemporario dir(false);
    fs::create_directory(fs::path(dir.caminho()) / TEMP_DO_JOGADOR);
    dir.escrever(ControleArquivos::ARQUIVO_RECORDES, "1200\n90\n");
    dir.escrever(ControleArquivos::ARQUIVO_CONTAGEM, "2");

    ControleArquivos controle;
    controle.lerPontuacoes(-35);

    EXPECT_STREQ(controle.pontuacao, "-35");
    EXPECT_TRUE(fs::is_directory(fs::path(dir.caminho()) / TEMP_DO_JOGADOR));
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_RECORDES), "1200\n90\n-35\n");
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_CONTAGEM), "3");
}

TEST(ControleArquivos, DiscoCheioDeixaAListaAnteriorInteira)
{
    DiretorioTemporario dir(false);
    dir.escrever(ControleArquivos::ARQUIVO_RECORDES, "1200\n845\n90\n");
    dir.escrever(ControleArquivos::ARQUIVO_CONTAGEM, "3");

    // No file may grow past 0 bytes: the scratch file and both new files fail
    // to be written, as on a full disk, even for root.
    struct rlimit antes {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    struct rlimit cheio = antes;
    cheio.rlim_cur = 0;
    auto sinalAntigo = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &cheio), 0);
    CapturaDeErro erro;
    ControleArquivos controle;
    controle.lerPontuacoes(845);
    std::string mensagem = erro.terminar();
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, sinalAntigo);

    EXPECT_STREQ(controle.pontuacao, "845");
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_RECORDES), "1200\n845\n90\n");
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_CONTAGEM), "3");
    EXPECT_EQ(arquivosEm(dir.caminho()),
              (std::set<std::string>{ControleArquivos::ARQUIVO_RECORDES, ControleArquivos::ARQUIVO_CONTAGEM}));
    ASSERT_FALSE(mensagem.empty());
    EXPECT_EQ(mensagem.find('\n'), mensagem.size() - 1) << mensagem;
    EXPECT_NE(mensagem.find(dir.caminho()), std::string::npos) << mensagem;
}

TEST(ControleArquivos, PastaSoDeLeituraDeixaAListaAnteriorInteira)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders; the full-disk test covers the failed save";
    }
    DiretorioTemporario dir(false);
    dir.escrever(ControleArquivos::ARQUIVO_RECORDES, "1200\n845\n90\n");
    dir.escrever(ControleArquivos::ARQUIVO_CONTAGEM, "3");
    chmod(dir.caminho().c_str(), 0555);

    CapturaDeErro erro;
    ControleArquivos controle;
    controle.lerPontuacoes(845);
    std::string mensagem = erro.terminar();
    chmod(dir.caminho().c_str(), 0755);

    EXPECT_STREQ(controle.pontuacao, "845");
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_RECORDES), "1200\n845\n90\n");
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_CONTAGEM), "3");
    EXPECT_EQ(std::count(mensagem.begin(), mensagem.end(), '\n'), 1) << mensagem;
}

TEST(ControleArquivos, ListaIlegivelNaoESubstituida)
{
    // A score file that is there but cannot be opened: a link to itself fails
    // for root too, as a file without read permission does for a player.
    DiretorioTemporario dir(false);
    fs::create_symlink(ControleArquivos::ARQUIVO_RECORDES,
                       fs::path(dir.caminho()) / ControleArquivos::ARQUIVO_RECORDES);
    dir.escrever(ControleArquivos::ARQUIVO_CONTAGEM, "3");

    CapturaDeErro erro;
    ControleArquivos controle;
    controle.lerPontuacoes(845);
    std::string mensagem = erro.terminar();

    EXPECT_TRUE(fs::is_symlink(fs::path(dir.caminho()) / ControleArquivos::ARQUIVO_RECORDES));
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_CONTAGEM), "3");
    EXPECT_EQ(std::count(mensagem.begin(), mensagem.end(), '\n'), 1) << mensagem;
}

TEST(ControleArquivos, ListaNovaTemPermissoesComuns)
{
    DiretorioTemporario dir(false);
    mode_t mascaraAntiga = umask(022);
    ControleArquivos controle;
    controle.lerPontuacoes(10);
    umask(mascaraAntiga);
    for (const char* nome : {ControleArquivos::ARQUIVO_RECORDES, ControleArquivos::ARQUIVO_CONTAGEM}) {
        struct stat estado {};
        ASSERT_EQ(stat(nome, &estado), 0);
        EXPECT_EQ(estado.st_mode & 07777, 0644u) << nome;
    }
}

TEST(ControleArquivos, OMesmoObjetoGravaDeNovo)
{
    DiretorioTemporario dir(false);
    ControleArquivos controle;
    for (int pontos = 1; pontos <= 12; pontos++) {
        controle.lerPontuacoes(pontos);
    }
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_RECORDES), "12\n11\n10\n9\n8\n7\n6\n5\n4\n3\n");
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_CONTAGEM), "10");
}

TEST(ControleArquivos, RascunhoComLinkFisicoNaoTocaOOutroNome)
{
    // A second name of another file under the old scratch name must not let
    // the game empty or remove that file.
    struct Ligacao {
        const char* nome;
        const char* alvo;
    };
    const Ligacao ligacoes[] = {
        {"hard link to another file", "precioso.txt"},
        {"hard link to the score file", ControleArquivos::ARQUIVO_RECORDES},
    };
    for (const Ligacao& ligacao : ligacoes) {
        SCOPED_TRACE(ligacao.nome);
        DiretorioTemporario dir(false);
        dir.escrever("precioso.txt", "keep me");
        chmod("precioso.txt", 0640);
        dir.escrever(ControleArquivos::ARQUIVO_RECORDES, "1200\n90\n");
        dir.escrever(ControleArquivos::ARQUIVO_CONTAGEM, "2");
        ASSERT_EQ(link(ligacao.alvo, TEMP_DO_JOGADOR), 0);

        ControleArquivos controle;
        controle.lerPontuacoes(845);

        EXPECT_EQ(dir.ler("precioso.txt"), "keep me");
        struct stat estado {};
        ASSERT_EQ(stat("precioso.txt", &estado), 0);
        EXPECT_EQ(estado.st_mode & 07777, 0640u);
        EXPECT_TRUE(dir.existe(TEMP_DO_JOGADOR));
        EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_RECORDES), "1200\n845\n90\n");
        EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_CONTAGEM), "3");
    }
}

TEST(ControleArquivos, TrocaQueFalhaDizOQueFicouGravado)
{
    // A directory under one of the two names is no list the game may
    // replace: nothing is written, and the line says which name it is.
    struct Falha {
        const char* nome;
        const char* diretorio;
        const char* outro;
        const char* outroAntes;
        const char* outroDepois;
        const char* aviso;
    };
    const Falha falhas[] = {
        {"count file cannot be replaced", ControleArquivos::ARQUIVO_CONTAGEM, ControleArquivos::ARQUIVO_RECORDES,
         "1200\n90\n", "1200\n90\n", "the high scores stay as they were"},
        {"score file cannot be replaced", ControleArquivos::ARQUIVO_RECORDES, ControleArquivos::ARQUIVO_CONTAGEM,
         "0", "0", "the high scores stay as they were"},
    };
    for (const Falha& falha : falhas) {
        SCOPED_TRACE(falha.nome);
        DiretorioTemporario dir(false);
        fs::create_directory(fs::path(dir.caminho()) / falha.diretorio);
        dir.escrever(falha.outro, falha.outroAntes);

        CapturaDeErro erro;
        ControleArquivos controle;
        controle.lerPontuacoes(845);
        std::string mensagem = erro.terminar();

        EXPECT_EQ(dir.ler(falha.outro), falha.outroDepois);
        EXPECT_TRUE(fs::is_directory(fs::path(dir.caminho()) / falha.diretorio));
        EXPECT_EQ(arquivosEm(dir.caminho()),
                  (std::set<std::string>{ControleArquivos::ARQUIVO_RECORDES, ControleArquivos::ARQUIVO_CONTAGEM}));
        EXPECT_EQ(std::count(mensagem.begin(), mensagem.end(), '\n'), 1) << mensagem;
        EXPECT_NE(mensagem.find(falha.aviso), std::string::npos) << mensagem;
        EXPECT_NE(mensagem.find(dir.caminho()), std::string::npos) << mensagem;
    }
}

TEST(ControleArquivos, ListaGuardadaPorLinkContinuaLink)
{
    // A player who keeps the list elsewhere links to it: the file the link
    // names is replaced, beside itself, and the link stays.
    struct Ligacoes {
        const char* nome;
        bool absolutas;
        bool porOutroLink;
        bool alvosExistem;
        const char* recordesDepois;
        const char* contagemDepois;
    };
    const Ligacoes casos[] = {
        {"relative links", false, false, true, "1200\n845\n90\n50\n", "4"},
        {"absolute links", true, false, true, "1200\n845\n90\n50\n", "4"},
        {"a link to a link", false, true, true, "1200\n845\n90\n50\n", "4"},
        {"links to files not made yet", false, false, false, "845\n50\n", "2"},
    };
    for (const Ligacoes& caso : casos) {
        SCOPED_TRACE(caso.nome);
        DiretorioTemporario dir(false);
        fs::path raiz = dir.caminho();
        fs::create_directory(raiz / "fora");
        if (caso.alvosExistem) {
            dir.escrever("fora/lista.txt", "1200\n90\n");
            dir.escrever("fora/quantas.txt", "2");
        }
        // Names left beside the target, links included, are neither written
        // through nor removed: they are not the game's.
        dir.escrever("precioso.txt", "keep me");
        fs::create_symlink(raiz / "precioso.txt", raiz / "fora" / "lista.txt.novo");
        fs::create_symlink(raiz / "precioso.txt", raiz / "fora" / "quantas.txt.novo");
        fs::path base = caso.absolutas ? raiz : fs::path();
        fs::path lista = base / "fora" / "lista.txt";
        if (caso.porOutroLink) {
            fs::create_symlink(lista, raiz / "meio.txt");
            lista = "meio.txt";
        }
        fs::create_symlink(lista, raiz / ControleArquivos::ARQUIVO_RECORDES);
        fs::create_symlink(base / "fora" / "quantas.txt", raiz / ControleArquivos::ARQUIVO_CONTAGEM);

        for (int pontos : {845, 50}) {
            ControleArquivos controle;
            controle.lerPontuacoes(pontos);
        }

        EXPECT_EQ(fs::read_symlink(raiz / ControleArquivos::ARQUIVO_RECORDES), lista);
        EXPECT_EQ(fs::read_symlink(raiz / ControleArquivos::ARQUIVO_CONTAGEM), base / "fora" / "quantas.txt");
        EXPECT_EQ(dir.ler("fora/lista.txt"), caso.recordesDepois);
        EXPECT_EQ(dir.ler("fora/quantas.txt"), caso.contagemDepois);
        EXPECT_EQ(dir.ler("precioso.txt"), "keep me");
        EXPECT_EQ(arquivosEm((raiz / "fora").string()),
                  (std::set<std::string>{"lista.txt", "quantas.txt", "lista.txt.novo", "quantas.txt.novo"}));
    }
}

TEST(ControleArquivos, ListaDeOutraPastaPorLinkGuardaTodasAsPontuacoes)
{
    // Two players share one list: B links to A's. B's own count was left by
    // B's last recording, when the list was shorter; A's games made it longer.
    DiretorioTemporario dir(false);
    fs::create_directory(fs::path(dir.caminho()) / "A");
    fs::create_directory(fs::path(dir.caminho()) / "B");
    dir.escrever("A/recordes.txt", "9000\n8000\n7000\n6000\n5000\n4000\n3000\n2000\n1000\n");
    dir.escrever("A/temp2.txt", "9");
    fs::create_symlink("../A/recordes.txt", fs::path(dir.caminho()) / "B" / ControleArquivos::ARQUIVO_RECORDES);
    dir.escrever("B/temp2.txt", "2");

    {
        PastaEmUso emB(dir.caminho() + "/B");
        ControleArquivos controle;
        controle.lerPontuacoes(500);
    }

    EXPECT_EQ(dir.ler("A/recordes.txt"), "9000\n8000\n7000\n6000\n5000\n4000\n3000\n2000\n1000\n500\n");
    EXPECT_EQ(dir.ler("B/temp2.txt"), "10");
    EXPECT_TRUE(fs::is_symlink(fs::path(dir.caminho()) / "B" / ControleArquivos::ARQUIVO_RECORDES));
}

TEST(ControleArquivos, GravaELeNaPastaEscolhida)
{
    // An installed game keeps its scores in a folder of its own, wherever it
    // is started from; the board reads them from there too.
    struct Pasta {
        const char* nome;
        bool absoluta;
        const char* caminho;
        const char* primeiroNivel;
    };
    const Pasta pastas[] = {
        {"absolute path", true, "dados", "dados"},
        {"relative path", false, "dados", "dados"},
        {"trailing slash", false, "dados/", "dados"},
        {"two levels down", false, "local/brelumo", "local"},
    };
    for (const Pasta& caso : pastas) {
        SCOPED_TRACE(caso.nome);
        DiretorioTemporario dir(false);
        fs::path pasta = fs::path(dir.caminho()) / caso.caminho;
        fs::create_directories(pasta);
        dir.escrever((fs::path(caso.caminho) / ControleArquivos::ARQUIVO_RECORDES).string(), "1200\n90\n");
        dir.escrever((fs::path(caso.caminho) / ControleArquivos::ARQUIVO_CONTAGEM).string(), "2");
        dir.escrever((fs::path(caso.caminho) / TEMP_DO_JOGADOR).string(), "left over");
        PastaEmUso uso(caso.absoluta ? pasta.string() : std::string(caso.caminho));

        ControleArquivos controle;
        controle.lerPontuacoes(845);
        int contagem = 0;
        std::vector<std::string> palavras;

        EXPECT_TRUE(ControleArquivos::lerContagem(contagem));
        EXPECT_EQ(contagem, 3);
        EXPECT_TRUE(ControleArquivos::lerPalavras(ControleArquivos::RECORDES_GUARDADOS, palavras));
        EXPECT_EQ(palavras, (std::vector<std::string>{"1200", "845", "90"}));
        EXPECT_EQ(arquivosEm(pasta.string()), (std::set<std::string>{ControleArquivos::ARQUIVO_RECORDES,
                                                                      ControleArquivos::ARQUIVO_CONTAGEM,
                                                                      TEMP_DO_JOGADOR}));
        EXPECT_EQ(dir.ler((fs::path(caso.caminho) / TEMP_DO_JOGADOR).string()), "left over");
        EXPECT_EQ(arquivosEm(dir.caminho()), (std::set<std::string>{caso.primeiroNivel}));
    }
}

TEST(ControleArquivos, PastaQueNaoExisteNaoTemRecordes)
{
    DiretorioTemporario dir(false);
    PastaEmUso uso("nenhuma");
    int contagem = 7;
    std::vector<std::string> palavras{"x"};
    EXPECT_FALSE(ControleArquivos::lerContagem(contagem));
    EXPECT_EQ(contagem, 7);
    EXPECT_TRUE(ControleArquivos::lerPalavras(ControleArquivos::RECORDES_GUARDADOS, palavras));
    EXPECT_TRUE(palavras.empty());

    CapturaDeErro erro;
    ControleArquivos controle;
    controle.lerPontuacoes(845);
    std::string mensagem = erro.terminar();
    EXPECT_STREQ(controle.pontuacao, "845");
    EXPECT_EQ(arquivosEm(dir.caminho()), std::set<std::string>{});
    EXPECT_EQ(std::count(mensagem.begin(), mensagem.end(), '\n'), 1) << mensagem;
    EXPECT_NE(mensagem.find(dir.caminho() + "/nenhuma"), std::string::npos) << mensagem;
}

TEST(ControleArquivos, LimiteDeTamanhoDeixaAListaAnteriorInteiraMesmoParaRoot)
{
    // A limit on file sizes makes writes fail for root too, where a read-only
    // folder does not; it is set in a child process, where it dies with it.
    struct Limite {
        const char* nome;
        rlim_t bytes;
    };
    const Limite limites[] = {
        {"nothing can be written", 0},
        {"the scratch file fits, the new list does not", ControleArquivos::TAMANHO_PONTUACAO},
    };
    for (const Limite& limite : limites) {
        SCOPED_TRACE(limite.nome);
        DiretorioTemporario dir(false);
        fs::create_directory(fs::path(dir.caminho()) / "dados");
        dir.escrever("dados/recordes.txt", "1200\n845\n90\n");
        dir.escrever("dados/temp2.txt", "3");
        PastaEmUso uso("dados");

        Desfecho desfecho = emOutroProcesso([&limite] {
            struct rlimit cheio {};
            getrlimit(RLIMIT_FSIZE, &cheio);
            cheio.rlim_cur = limite.bytes;
            std::signal(SIGXFSZ, SIG_IGN);
            if (setrlimit(RLIMIT_FSIZE, &cheio) != 0) {
                return 2;
            }
            ControleArquivos controle;
            controle.lerPontuacoes(845);
            return std::string(controle.pontuacao) == "845" ? 0 : 1;
        });

        EXPECT_EQ(desfecho.status, 0);
        EXPECT_EQ(dir.ler("dados/recordes.txt"), "1200\n845\n90\n");
        EXPECT_EQ(dir.ler("dados/temp2.txt"), "3");
        EXPECT_EQ(arquivosEm(dir.caminho() + "/dados"),
                  (std::set<std::string>{ControleArquivos::ARQUIVO_RECORDES, ControleArquivos::ARQUIVO_CONTAGEM}));
        EXPECT_EQ(arquivosEm(dir.caminho()), (std::set<std::string>{"dados"}));
        const std::string& mensagem = desfecho.erro;
        EXPECT_EQ(std::count(mensagem.begin(), mensagem.end(), '\n'), 1) << mensagem;
        EXPECT_NE(mensagem.find(dir.caminho() + "/dados"), std::string::npos) << mensagem;
        EXPECT_NE(mensagem.find(std::strerror(EFBIG)), std::string::npos) << mensagem;
        EXPECT_NE(mensagem.find("the high scores stay as they were"), std::string::npos) << mensagem;
    }
}

namespace {

// Someone other than the player: "nobody" on every Linux system.
constexpr uid_t OUTRO_USUARIO = 65534;

// Makes a link that another user owns, as one planted in a folder others may
// write to; false where this process may not give a file away.
bool linkDeOutro(const fs::path& alvo, const fs::path& link)
{
    fs::create_symlink(alvo, link);
    return lchown(link.c_str(), OUTRO_USUARIO, OUTRO_USUARIO) == 0;
}

}  // namespace

TEST(ControleArquivos, LinkDeOutroUsuarioNaoESeguido)
{
    // A link another user made under a name of the list would have the game
    // replace the file of the player's that it names: it is not followed, for
    // writing or for reading, and nothing outside the folder changes.
    struct Link {
        const char* nome;
        const char* nomeDoLink;
        const char* outro;
        const char* outroAntes;
        bool porUmLinkDoJogador;
    };
    const Link casos[] = {
        {"score file", ControleArquivos::ARQUIVO_RECORDES, ControleArquivos::ARQUIVO_CONTAGEM, "2", false},
        {"count file", ControleArquivos::ARQUIVO_CONTAGEM, ControleArquivos::ARQUIVO_RECORDES, "1200\n90\n", false},
        {"the player's link to another's", ControleArquivos::ARQUIVO_RECORDES, ControleArquivos::ARQUIVO_CONTAGEM,
         "2", true},
    };
    for (const Link& caso : casos) {
        SCOPED_TRACE(caso.nome);
        DiretorioTemporario dir(false);
        fs::path raiz = dir.caminho();
        fs::create_directory(raiz / "vitima");
        dir.escrever("vitima/.profile", "7\n");
        dir.escrever(caso.outro, caso.outroAntes);
        fs::path plantado = raiz / caso.nomeDoLink;
        if (caso.porUmLinkDoJogador) {
            plantado = raiz / "meio.txt";
            fs::create_symlink("meio.txt", raiz / caso.nomeDoLink);
        }
        if (!linkDeOutro(raiz / "vitima" / ".profile", plantado)) {
            GTEST_SKIP() << "only root can make a link that another user owns";
        }

        CapturaDeErro erro;
        ControleArquivos controle;
        controle.lerPontuacoes(845);
        std::string mensagem = erro.terminar();
        int contagem = -1;
        std::vector<std::string> palavras;
        bool contou = ControleArquivos::lerContagem(contagem);
        ControleArquivos::lerPalavras(ControleArquivos::RECORDES_GUARDADOS, palavras);

        EXPECT_EQ(dir.ler("vitima/.profile"), "7\n");
        EXPECT_EQ(arquivosEm((raiz / "vitima").string()), std::set<std::string>{".profile"});
        EXPECT_EQ(fs::read_symlink(plantado), raiz / "vitima" / ".profile");
        EXPECT_EQ(dir.ler(caso.outro), caso.outroAntes);
        EXPECT_EQ(std::count(mensagem.begin(), mensagem.end(), '\n'), 1) << mensagem;
        EXPECT_NE(mensagem.find(plantado.filename().string()), std::string::npos) << mensagem;
        EXPECT_NE(mensagem.find("another user"), std::string::npos) << mensagem;
        if (std::string(caso.nomeDoLink) == ControleArquivos::ARQUIVO_CONTAGEM) {
            EXPECT_FALSE(contou) << contagem;
        } else {
            EXPECT_EQ(palavras, std::vector<std::string>{});
        }
    }
}

TEST(ControleArquivos, ArquivoQueNaoEComumNaoTravaNemESubstituido)
{
    // A pipe or a device under a name of the list would block a reading for
    // good, or feed it without end: it reads as no list, and a recording over
    // it is refused with one line. Each case runs in a child process that an
    // alarm ends, so that a hang fails the case instead of the whole run.
    struct Estranho {
        const char* nome;
        const char* estranho;
        std::function<void()> fazer;
        const char* outro;
        const char* outroAntes;
    };
    const Estranho casos[] = {
        {"a pipe as the count file", ControleArquivos::ARQUIVO_CONTAGEM,
         [] { mkfifo(ControleArquivos::ARQUIVO_CONTAGEM, 0644); }, ControleArquivos::ARQUIVO_RECORDES, "1200\n90\n"},
        {"a pipe as the score file", ControleArquivos::ARQUIVO_RECORDES,
         [] { mkfifo(ControleArquivos::ARQUIVO_RECORDES, 0644); }, ControleArquivos::ARQUIVO_CONTAGEM, "3"},
        {"the score file linked to /dev/zero", ControleArquivos::ARQUIVO_RECORDES,
         [] { fs::create_symlink("/dev/zero", ControleArquivos::ARQUIVO_RECORDES); },
         ControleArquivos::ARQUIVO_CONTAGEM, "3"},
    };
    for (const Estranho& caso : casos) {
        SCOPED_TRACE(caso.nome);
        DiretorioTemporario dir(false);
        dir.escrever(caso.outro, caso.outroAntes);
        caso.fazer();
        struct stat antes {};
        ASSERT_EQ(lstat(caso.estranho, &antes), 0);

        bool contagemEstranha = std::string(caso.estranho) == ControleArquivos::ARQUIVO_CONTAGEM;
        Desfecho desfecho = emOutroProcesso([contagemEstranha] {
            alarm(10);
            int contagem = 0;
            std::vector<std::string> palavras{"x"};
            bool contou = ControleArquivos::lerContagem(contagem);
            ControleArquivos::lerPalavras(ControleArquivos::RECORDES_GUARDADOS, palavras);
            if (contagemEstranha ? contou : !palavras.empty()) {
                return 3;
            }
            ControleArquivos controle;
            controle.lerPontuacoes(845);
            return 0;
        });

        EXPECT_EQ(desfecho.status, 0) << desfecho.erro;
        struct stat depois {};
        ASSERT_EQ(lstat(caso.estranho, &depois), 0);
        EXPECT_EQ(depois.st_ino, antes.st_ino);
        EXPECT_EQ(depois.st_mode, antes.st_mode);
        EXPECT_EQ(dir.ler(caso.outro), caso.outroAntes);
        EXPECT_EQ(arquivosEm(dir.caminho()),
                  (std::set<std::string>{ControleArquivos::ARQUIVO_RECORDES, ControleArquivos::ARQUIVO_CONTAGEM}));
        const std::string& mensagem = desfecho.erro;
        EXPECT_EQ(std::count(mensagem.begin(), mensagem.end(), '\n'), 1) << mensagem;
        EXPECT_NE(mensagem.find(caso.estranho), std::string::npos) << mensagem;
    }
}

TEST(ControleArquivos, ArquivoEnormeELidoSoNoComeco)
{
    // A file of a terabyte, holes and all, takes no disk and no time to make;
    // only its start is read, and a recording goes on over it at once.
    DiretorioTemporario dir(false);
    dir.escrever(ControleArquivos::ARQUIVO_RECORDES, "1200\n90\n");
    dir.escrever(ControleArquivos::ARQUIVO_CONTAGEM, "5");
    ASSERT_EQ(truncate(ControleArquivos::ARQUIVO_RECORDES, off_t{1} << 40), 0);

    Desfecho desfecho = emOutroProcesso([] {
        alarm(10);
        std::vector<std::string> palavras;
        ControleArquivos::lerPalavras(ControleArquivos::RECORDES_GUARDADOS, palavras);
        if (palavras.size() != 3 || palavras[0] != "1200" || palavras[1] != "90") {
            return 3;
        }
        ControleArquivos controle;
        controle.lerPontuacoes(845);
        return 0;
    });

    // Reading the file whole here would take as long as the fault under test.
    ASSERT_EQ(desfecho.status, 0) << desfecho.erro;
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_RECORDES), "1200\n845\n90\n");
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_CONTAGEM), "3");
}

namespace {

// What a recording asks of the system that matters for a saved list: each
// rename into a folder and each sync, with the folder or file it names.
struct Chamada {
    bool troca;
    std::string caminho;
};

std::string caminhoDoDescritor(pid_t processo, std::uint64_t descritor)
{
    std::error_code erro;
    return fs::read_symlink("/proc/" + std::to_string(processo) + "/fd/" + std::to_string(descritor), erro)
        .string();
}

// Runs corpo in a child process that this one traces, and lists its renames
// and syncs in the order the kernel saw them.
std::vector<Chamada> chamadasAoGravar(const std::function<void()>& corpo)
{
    std::vector<Chamada> chamadas;
    std::fflush(stderr);
    pid_t filho = fork();
    if (filho == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        raise(SIGSTOP);
        corpo();
        _exit(0);
    }
    int status = 0;
    if (filho < 0 || waitpid(filho, &status, 0) != filho || !WIFSTOPPED(status)) {
        ADD_FAILURE() << "cannot trace a child process";
        return chamadas;
    }
    ptrace(PTRACE_SETOPTIONS, filho, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int sinal = 0;
    while (ptrace(PTRACE_SYSCALL, filho, nullptr, sinal) == 0 && waitpid(filho, &status, 0) == filho &&
           WIFSTOPPED(status)) {
        sinal = 0;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            sinal = WSTOPSIG(status);
            continue;
        }
        struct __ptrace_syscall_info info {};
        if (ptrace(PTRACE_GET_SYSCALL_INFO, filho, sizeof info, &info) <= 0 || info.op != PTRACE_SYSCALL_INFO_ENTRY) {
            continue;
        }
        const auto& a = info.entry.args;
        switch (info.entry.nr) {
        case SYS_renameat:
        case SYS_renameat2:
            chamadas.push_back({true, caminhoDoDescritor(filho, a[2])});
            break;
        case SYS_fsync:
        case SYS_fdatasync:
            chamadas.push_back({false, caminhoDoDescritor(filho, a[0])});
            break;
        default:
            break;
        }
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return chamadas;
}

}  // namespace

TEST(ControleArquivos, ListaGravadaSobreviveAQuedaDeEnergia)
{
    // A rename is only lasting once its folder reaches the disk: every folder
    // a file of the list was renamed into is synced after its last rename.
    struct Pasta {
        const char* nome;
        bool porLinks;
    };
    const Pasta casos[] = {{"the list in the game's folder", false}, {"the list linked into another folder", true}};
    for (const Pasta& caso : casos) {
        SCOPED_TRACE(caso.nome);
        DiretorioTemporario dir(false);
        fs::path raiz = dir.caminho();
        fs::path onde = raiz;
        if (caso.porLinks) {
            onde = raiz / "fora";
            fs::create_directory(onde);
            fs::create_symlink("fora/recordes.txt", raiz / ControleArquivos::ARQUIVO_RECORDES);
            fs::create_symlink("fora/temp2.txt", raiz / ControleArquivos::ARQUIVO_CONTAGEM);
        }
        dir.escrever((onde / ControleArquivos::ARQUIVO_RECORDES).string(), "1200\n90\n");
        dir.escrever((onde / ControleArquivos::ARQUIVO_CONTAGEM).string(), "2");

        std::vector<Chamada> chamadas = chamadasAoGravar([] {
            ControleArquivos controle;
            controle.lerPontuacoes(845);
        });

        EXPECT_EQ(dir.ler((onde / ControleArquivos::ARQUIVO_RECORDES).string()), "1200\n845\n90\n");
        auto ultimaTroca = std::find_if(chamadas.rbegin(), chamadas.rend(), [](const Chamada& c) { return c.troca; });
        ASSERT_NE(ultimaTroca, chamadas.rend());
        EXPECT_EQ(ultimaTroca->caminho, onde.string());
        bool sincronizada = std::any_of(chamadas.rbegin(), ultimaTroca, [&onde](const Chamada& c) {
            return !c.troca && c.caminho == onde.string();
        });
        EXPECT_TRUE(sincronizada) << "the folder " << onde << " is not synced after the rename";
    }
}

namespace {

// Runs a recording in a child process that this one traces, and kills it as
// it enters its first call of one of chamadas: a game killed in the middle of
// saving.
void matarAoGravar(const std::set<long>& chamadas)
{
    std::fflush(stderr);
    pid_t filho = fork();
    if (filho == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        raise(SIGSTOP);
        ControleArquivos controle;
        controle.lerPontuacoes(7);
        _exit(0);
    }
    int status = 0;
    ASSERT_TRUE(filho > 0 && waitpid(filho, &status, 0) == filho && WIFSTOPPED(status));
    ptrace(PTRACE_SETOPTIONS, filho, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int sinal = 0;
    bool morto = false;
    while (!morto && ptrace(PTRACE_SYSCALL, filho, nullptr, sinal) == 0 && waitpid(filho, &status, 0) == filho &&
           WIFSTOPPED(status)) {
        sinal = WSTOPSIG(status) == (SIGTRAP | 0x80) ? 0 : WSTOPSIG(status);
        struct __ptrace_syscall_info info {};
        if (sinal == 0 && ptrace(PTRACE_GET_SYSCALL_INFO, filho, sizeof info, &info) > 0 &&
            info.op == PTRACE_SYSCALL_INFO_ENTRY && chamadas.count(static_cast<long>(info.entry.nr)) > 0) {
            kill(filho, SIGKILL);
            morto = true;
        }
    }
    waitpid(filho, &status, 0);
    ASSERT_TRUE(morto) << "the recording never made that call";
}

// A child that runs until the guard goes: a game still playing.
class JogoVivo {
public:
    JogoVivo() : id_(fork())
    {
        if (id_ == 0) {
            pause();
            _exit(0);
        }
    }
    ~JogoVivo()
    {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }
    JogoVivo(const JogoVivo&) = delete;
    JogoVivo& operator=(const JogoVivo&) = delete;

    std::string marca() const { return "." + std::to_string(id_) + "-0-1a2b"; }

private:
    pid_t id_;
};

std::set<std::string> sobrasEm(const std::string& caminho)
{
    std::set<std::string> sobras;
    for (const std::string& nome : arquivosEm(caminho)) {
        if (nome != ControleArquivos::ARQUIVO_RECORDES && nome != ControleArquivos::ARQUIVO_CONTAGEM) {
            sobras.insert(nome);
        }
    }
    return sobras;
}

}  // namespace

TEST(ControleArquivos, SobrasDeJogosMortosAoGravarSaoApagadasNaGravacaoSeguinte)
{
    // Killed after writing its new files and before renaming them, or while
    // its scratch file was there, a game leaves them behind; a hundred such
    // games would leave hundreds. The next recording sweeps them, and only
    // them: never a file of a game still running, nor a file the game did not
    // make, whatever its name looks like.
    DiretorioTemporario dir(false);
    dir.escrever(ControleArquivos::ARQUIVO_RECORDES, "1200\n90\n");
    dir.escrever(ControleArquivos::ARQUIVO_CONTAGEM, "2");
    // The scratch file goes before the lock is taken: the second game dies
    // before it could sweep the first one's files.
    matarAoGravar({SYS_renameat, SYS_renameat2});
    matarAoGravar({SYS_unlinkat});
    const std::set<std::string> deixadas = sobrasEm(dir.caminho());
    ASSERT_EQ(deixadas.size(), 3u) << "a scratch file and two new files: " << ::testing::PrintToString(deixadas);

    // The mark of the game killed first, on its scratch file.
    const std::string rascunho = *deixadas.begin();
    const std::string morto = rascunho.substr(rascunho.find('.', 1), rascunho.rfind('.') - rascunho.find('.', 1));
    JogoVivo vivo;
    const std::string lista = ControleArquivos::ARQUIVO_RECORDES;
    const std::set<std::string> alheios = {
        ".brelumo-rascunho" + vivo.marca() + ".tmp",
        lista + vivo.marca() + ".novo",
        TEMP_DO_JOGADOR,
        lista + ".novo",
        lista + ".12x-0-1a.novo",
        "outro.txt" + morto + ".novo",
        lista + morto + ".novo.bak",
    };
    for (const std::string& nome : alheios) {
        dir.escrever(nome, "keep me");
    }
    // A link is no file of the game's, whatever it is called.
    const std::string link = lista + morto + ".novo";
    fs::create_symlink(TEMP_DO_JOGADOR, fs::path(dir.caminho()) / link);
    std::set<std::string> esperadas = alheios;
    esperadas.insert(link);

    ControleArquivos controle;
    controle.lerPontuacoes(845);

    EXPECT_EQ(sobrasEm(dir.caminho()), esperadas);
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_RECORDES), "1200\n845\n90\n");
    EXPECT_EQ(dir.ler(TEMP_DO_JOGADOR), "keep me");
}

TEST(ControleArquivos, LinkDoDonoDeUmaPastaSoDeleESeguido)
{
    // The system's own links (/var/run, say) are the owner's of a folder no
    // one else may write to: no one else could have planted them, and a
    // player's link may lead through them. The same link in a folder others
    // may write to is not followed.
    struct Pasta {
        const char* nome;
        mode_t permissao;
        bool seguido;
    };
    const Pasta casos[] = {{"only its owner writes there", 0755, true},
                           {"its group writes there too", 0775, false},
                           {"anyone writes there", 01777, false}};
    for (const Pasta& caso : casos) {
        SCOPED_TRACE(caso.nome);
        DiretorioTemporario dir(false);
        fs::path raiz = dir.caminho();
        fs::create_directory(raiz / "fora");
        fs::create_directory(raiz / "sistema");
        dir.escrever("fora/recordes.txt", "1200\n90\n");
        dir.escrever("fora/temp2.txt", "2");
        if (!linkDeOutro(raiz / "fora", raiz / "sistema" / "dados")) {
            GTEST_SKIP() << "only root can make a link that another user owns";
        }
        ASSERT_EQ(chown((raiz / "sistema").c_str(), OUTRO_USUARIO, OUTRO_USUARIO), 0);
        ASSERT_EQ(chmod((raiz / "sistema").c_str(), caso.permissao), 0);
        fs::create_symlink("sistema/dados/recordes.txt", raiz / ControleArquivos::ARQUIVO_RECORDES);
        fs::create_symlink("sistema/dados/temp2.txt", raiz / ControleArquivos::ARQUIVO_CONTAGEM);

        CapturaDeErro erro;
        ControleArquivos controle;
        controle.lerPontuacoes(845);
        std::string mensagem = erro.terminar();

        EXPECT_EQ(dir.ler("fora/recordes.txt"), caso.seguido ? "1200\n845\n90\n" : "1200\n90\n");
        EXPECT_EQ(dir.ler("fora/temp2.txt"), caso.seguido ? "3" : "2");
        EXPECT_EQ(mensagem.empty(), caso.seguido) << mensagem;
    }
}
