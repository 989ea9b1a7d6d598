#include "ControleArquivos.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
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
    {"blank-padded count and CRLF", "40\r\n30\r\n20\r\n", " 2\n", 35, "40\n35\n30\n", "3"},
    {"no line end at the end", "40\n30", "2", 35, "40\n35\n30\n", "3"},
    {"only the counted words", "40\n30\n20\n", "2", 35, "40\n35\n30\n", "3"},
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
        EXPECT_FALSE(dir.existe(ControleArquivos::ARQUIVO_RASCUNHO));
    }
    EXPECT_EQ(descritoresAbertos(), abertos);
    EXPECT_EQ(controle.referencia1, ControleArquivos::SEM_DESCRITOR);
}

TEST(ControleArquivos, RascunhoSoDoDonoEEsvaziado)
{
    DiretorioTemporario dir(false);
    dir.escrever(ControleArquivos::ARQUIVO_RASCUNHO, "left over");
    chmod(ControleArquivos::ARQUIVO_RASCUNHO, 0777);

    ControleArquivos controle;
    controle.criarArquivo();
    ASSERT_NE(controle.referencia1, ControleArquivos::SEM_DESCRITOR);
    close(static_cast<int>(controle.referencia1));
    struct stat estado {};
    ASSERT_EQ(stat(ControleArquivos::ARQUIVO_RASCUNHO, &estado), 0);
    EXPECT_EQ(estado.st_mode & 07777, 0600u);
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_RASCUNHO), "");

    controle.deletarArquivo();
    EXPECT_FALSE(dir.existe(ControleArquivos::ARQUIVO_RASCUNHO));
}

TEST(ControleArquivos, RascunhoAntigoSomeDepoisDeGravar)
{
    DiretorioTemporario dir(false);
    dir.escrever(ControleArquivos::ARQUIVO_RASCUNHO, "99999");
    ControleArquivos controle;
    controle.lerPontuacoes(-35);
    EXPECT_FALSE(dir.existe(ControleArquivos::ARQUIVO_RASCUNHO));
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_RECORDES), "-35\n");
}

TEST(ControleArquivos, LinkNoLugarDoRascunhoNaoApagaOAlvo)
{
    DiretorioTemporario dir(false);
    dir.escrever("precioso.txt", "keep me");
    fs::create_symlink(fs::path(dir.caminho()) / "precioso.txt", fs::path(dir.caminho()) / "temp.txt");

    ControleArquivos controle;
    controle.lerPontuacoes(845);

    EXPECT_EQ(dir.ler("precioso.txt"), "keep me");
    EXPECT_FALSE(dir.existe(ControleArquivos::ARQUIVO_RASCUNHO));
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_RECORDES), "845\n");
    EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_CONTAGEM), "1");
}

TEST(ControleArquivos, SemRascunhoConverteNaMemoria)
{
    // A directory under the scratch name can be neither created nor removed.
    DiretorioTemporario dir(false);
    fs::create_directory(fs::path(dir.caminho()) / ControleArquivos::ARQUIVO_RASCUNHO);
    dir.escrever(ControleArquivos::ARQUIVO_RECORDES, "1200\n90\n");
    dir.escrever(ControleArquivos::ARQUIVO_CONTAGEM, "2");

    ControleArquivos controle;
    controle.lerPontuacoes(-35);

    EXPECT_STREQ(controle.pontuacao, "-35");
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
    // Whatever the scratch name is, the file under it goes and a new one is
    // made: a second name of another file must not let the game empty it.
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
        ASSERT_EQ(link(ligacao.alvo, ControleArquivos::ARQUIVO_RASCUNHO), 0);

        ControleArquivos controle;
        controle.lerPontuacoes(845);

        EXPECT_EQ(dir.ler("precioso.txt"), "keep me");
        struct stat estado {};
        ASSERT_EQ(stat("precioso.txt", &estado), 0);
        EXPECT_EQ(estado.st_mode & 07777, 0640u);
        EXPECT_EQ(estado.st_nlink, 1u);
        EXPECT_FALSE(dir.existe(ControleArquivos::ARQUIVO_RASCUNHO));
        EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_RECORDES), "1200\n845\n90\n");
        EXPECT_EQ(dir.ler(ControleArquivos::ARQUIVO_CONTAGEM), "3");
    }
}

TEST(ControleArquivos, TrocaQueFalhaDizOQueFicouGravado)
{
    // A directory under one of the two names makes its replacement fail; the
    // count is replaced first, so the board never hides a line of the list.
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
        {"score file cannot be replaced after the count", ControleArquivos::ARQUIVO_RECORDES,
         ControleArquivos::ARQUIVO_CONTAGEM, "0", "1", "only the count in \"temp2.txt\" was saved"},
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
        // Neither a name left beside the target nor a link under it may be written through.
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
        EXPECT_EQ(arquivosEm((raiz / "fora").string()), (std::set<std::string>{"lista.txt", "quantas.txt"}));
    }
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
        dir.escrever((fs::path(caso.caminho) / ControleArquivos::ARQUIVO_RASCUNHO).string(), "left over");
        PastaEmUso uso(caso.absoluta ? pasta.string() : std::string(caso.caminho));

        ControleArquivos controle;
        controle.lerPontuacoes(845);
        int contagem = 0;
        std::vector<std::string> palavras;

        EXPECT_TRUE(ControleArquivos::lerContagem(contagem));
        EXPECT_EQ(contagem, 3);
        EXPECT_TRUE(ControleArquivos::lerPalavras(ControleArquivos::RECORDES_GUARDADOS, palavras));
        EXPECT_EQ(palavras, (std::vector<std::string>{"1200", "845", "90"}));
        EXPECT_EQ(arquivosEm(pasta.string()),
                  (std::set<std::string>{ControleArquivos::ARQUIVO_RECORDES, ControleArquivos::ARQUIVO_CONTAGEM}));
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
