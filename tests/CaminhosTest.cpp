/*
 * Checks which folder the game takes its pictures from, what it says when none will do, and where
 * the records go. The search has two steps: lugaresDasFiguras turns the option, the variable and
 * the executable's folder into places to try, and acharFiguras asks a callback which pictures each
 * place lacks. The search tests answer through that callback, so their folders need not exist,
 * while the later ones check real files, the picture list and folder permissions on disk. An empty
 * folder name means the working directory.
 */
#include "Caminhos.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Ambiente.h"
#include "Figuras.h"

namespace {

using Origem = Caminhos::Origem;

// The home the password database gives the player running the tests.
std::string casaDaConta()
{
    // getpwuid gives null for a user without an entry, and otherwise points at storage that a
    // later call may overwrite, so the folder is copied into a string.
    const passwd* conta = getpwuid(getuid());
    return conta != nullptr ? conta->pw_dir : "";
}

}  // namespace

TEST(Caminhos, FigurasVemDoPrimeiroLugarQueAsTem)
{
    struct Caso {
        const char* nome;
        const char* opcao;
        // Null is a variable that is not set, while an empty text is one that is set to nothing.
        // Both must make the search step on.
        const char* variavel;
        const char* executavel;
        // The folders where the callback reports nothing missing.
        std::set<std::string> comFiguras;
        bool achou;
        std::string pasta;
        const char* erro;
    };
    // Where this build installs its pictures, and that place seen from the executable's folder.
    const char* compilada = BRELUMO_DADOS_INSTALADOS;
    // Folders are compared as text, so the place beside the executable must come back spelled
    // exactly like this join, with any ".." left in it.
    const std::string junto = std::string("/p/bin/") + BRELUMO_DADOS_RELATIVOS;
    // Rows take the pictures away from the places ahead of the one expected, which fixes the order
    // of the search. The option is the exception: with "/d" named and lacking them, the search
    // ends there with an error, although "/v" and the working directory hold them.
    const Caso casos[] = {
        {"the option first", "/d", "/v", "/p/bin", {"/d", "/v", "", junto, compilada}, true,
         "/d", ""},
        {"a named folder without them is the error", "/d", "/v", "/p/bin", {"/v", ""}, false, "/d",
         "the folder /d given with --data-dir does not hold the game's pictures (no \"touro7.bmp\")"},
        {"then the variable", "", "/v", "/p/bin", {"/v", ""}, true, "/v", ""},
        {"a variable without them steps on", "", "/v", "/p/bin", {""}, true, "", ""},
        {"an empty variable counts as unset", "", "", "/p/bin", {"", junto}, true, "", ""},
        {"then the working directory", "", nullptr, "/p/bin", {"", compilada}, true, "", ""},
        {"then beside the executable", "", nullptr, "/p/bin", {junto, compilada}, true,
         junto, ""},
        {"then the folder compiled in", "", nullptr, "/p/bin", {compilada}, true, compilada, ""},
        {"an unknown executable skips its place", "", nullptr, "", {compilada}, true, compilada, ""},
        {"nowhere names every place", "", "/v", "/p/bin", {}, false, "",
         "are in none of these folders: /v (BRELUMO_DATA_DIR), the working directory"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto lugares = Caminhos::lugaresDasFiguras(c.opcao, c.variavel, c.executavel);
        // The callback returns the pictures a folder lacks, so an empty vector means the folder is
        // complete.
        auto escolha = Caminhos::acharFiguras(lugares, [&](const std::string& pasta) {
            return c.comFiguras.count(pasta) > 0 ? std::vector<std::string>() : std::vector<std::string>{"touro7.bmp"};
        });
        EXPECT_EQ(escolha.achou, c.achou);
        EXPECT_EQ(escolha.lugar.pasta, c.pasta);
        // The expected text may stand anywhere in the message. An empty one is found at position 0
        // of any text, so those rows do not check the message.
        EXPECT_NE(escolha.erro.find(c.erro), std::string::npos) << escolha.erro;
    }
}

TEST(Caminhos, SemPastaCompletaNomeiaOQueFaltaNaQueTemMais)
{
    // One picture deleted from the working directory, which held them all,
    // and a stray folder named by the variable: the player must be told which
    // picture to put back, and where.
    const std::vector<std::string> todas = Figuras::todas();
    // The message gives the working directory's full path, which depends on where the tests run,
    // so the expected text is built here.
    const std::string pastaDeTrabalho =
        "(the working directory (" + std::filesystem::current_path().string() + "), which holds the most of them";
    struct Caso {
        const char* nome;
        // Both lists hold what the folder lacks, not what it has.
        std::vector<std::string> naVariavel;
        std::vector<std::string> naPastaDeTrabalho;
        std::string erro;
    };
    // In the first row "/v" holds just two pictures and the working directory lacks just one, so
    // the latter is named. In the second both lack two, and the tie goes to "/v", which is
    // searched first.
    const Caso casos[] = {
        {"the working directory lacks one", {todas.begin() + 2, todas.end()}, {"touro7.bmp"},
         pastaDeTrabalho + ", lacks \"touro7.bmp\")"},
        {"the first of the fullest folders", {"logo.bmp", "touro.bmp"}, {"menu.bmp", "um.bmp"},
         "/v (BRELUMO_DATA_DIR), which holds the most of them, lacks \"logo.bmp\""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto escolha = Caminhos::acharFiguras(Caminhos::lugaresDasFiguras("", "/v", "/p/bin"), [&](const std::string& pasta) {
            // The remaining places lack every picture, so they cannot be the fullest.
            return pasta == "/v" ? c.naVariavel : pasta.empty() ? c.naPastaDeTrabalho : todas;
        });
        EXPECT_FALSE(escolha.achou);
        EXPECT_NE(escolha.erro.find(c.erro), std::string::npos) << escolha.erro;
        // The message must stay on a single line.
        EXPECT_EQ(escolha.erro.find('\n'), std::string::npos) << escolha.erro;
    }
    // No folder holds any of them: there is no damaged folder to speak of.
    auto nenhuma = Caminhos::acharFiguras(Caminhos::lugaresDasFiguras("", "/v", "/p/bin"),
                                          [&](const std::string&) { return todas; });
    EXPECT_EQ(nenhuma.erro.find("lacks"), std::string::npos) << nenhuma.erro;
}

// Pictures found in the working directory keep the records there too, whatever the variables say.
// Otherwise an absolute XDG folder comes first, then .local/share under an absolute HOME, then the
// account's home. Relative values are passed over: "./x" with "/h" gives
// "/h/.local/share/brelumo".
TEST(Caminhos, RecordesFicamComAsFigurasDaPastaDeTrabalhoOuNaPastaDeDadosDoJogador)
{
    struct Caso {
        Origem origem;
        const char* xdg;
        const char* home;
        const char* pasta;
    };
    // Without a usable HOME the home is the password database's.
    const std::string conta = casaDaConta() + "/.local/share/brelumo";
    // An account without a home would turn the expected path into one at the root, so the test
    // stops here.
    ASSERT_NE(casaDaConta(), "");
    // The last rows point into conta's text, so that string must outlive the table and stay
    // unchanged.
    const Caso casos[] = {
        {Caminhos::PASTA_DE_TRABALHO, "/x", "/h", ""},
        {Caminhos::COMPILADA, "/x", "/h", "/x/brelumo"},
        {Caminhos::JUNTO_AO_EXECUTAVEL, "", "/h", "/h/.local/share/brelumo"},
        {Caminhos::OPCAO, nullptr, "/h", "/h/.local/share/brelumo"},
        {Caminhos::COMPILADA, "relativo", "/h", "/h/.local/share/brelumo"},
        {Caminhos::COMPILADA, "./x", "/h", "/h/.local/share/brelumo"},
        {Caminhos::AMBIENTE, nullptr, nullptr, conta.c_str()},
        {Caminhos::COMPILADA, "", "", conta.c_str()},
        {Caminhos::COMPILADA, "relativo", "casa", conta.c_str()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(Caminhos::pastaDosRecordes(c.origem, c.xdg, c.home), c.pasta);
    }
}

TEST(Caminhos, PastaSoTemAsFigurasQuandoTemTodasElas)
{
    DiretorioTemporario dir(false);
    const std::vector<std::string> todas = Figuras::todas();
    // With nothing in the folder, the answer is the first name in the list's order.
    EXPECT_EQ(Caminhos::figuraQueFalta(dir.caminho()), todas.front());
    // A stray menu picture alone is not the game's pictures.
    dir.escrever("menu.bmp", "x");
    EXPECT_NE(Caminhos::figuraQueFalta(dir.caminho()), "");
    EXPECT_NE(Caminhos::figuraQueFalta(""), "");
    // Every picture but one: that one is named.
    for (const std::string& nome : todas) {
        // One byte is enough, since the check is for the files' presence and not for valid
        // bitmaps. The unnamed stream closes at the end of the statement, so the file is complete
        // before the next check.
        std::ofstream(dir.caminho() + "/" + nome) << "x";
    }
    // The second and the last name show that the check goes on past the first picture and reaches
    // the end of the list.
    for (const std::string& falta : {todas[1], todas.back()}) {
        SCOPED_TRACE(falta);
        ASSERT_EQ(unlink((dir.caminho() + "/" + falta).c_str()), 0);
        EXPECT_EQ(Caminhos::figuraQueFalta(dir.caminho()), falta);
        EXPECT_EQ(Caminhos::figuraQueFalta(""), falta);
        // Put back so that the next turn lacks a single picture, and so that the folder is whole
        // after the loop.
        std::ofstream(dir.caminho() + "/" + falta) << "x";
    }
    EXPECT_EQ(Caminhos::figuraQueFalta(dir.caminho()), "");
    EXPECT_EQ(Caminhos::figuraQueFalta(diretorioDasFiguras()), "");
}

TEST(Caminhos, ListaDasFigurasEOQueOGeradorDesenha)
{
    // The art generator draws exactly the pictures the game loads: one drawn
    // but left out of the list would be missed by the check of a folder.
    const std::vector<std::string> todas = Figuras::todas();
    const std::set<std::string> lista(todas.begin(), todas.end());
    // A name listed twice would shrink the set and make the sizes differ.
    EXPECT_EQ(lista.size(), todas.size());
    std::set<std::string> geradas;
    for (const auto& arquivo : std::filesystem::directory_iterator(diretorioDasFiguras())) {
        if (arquivo.path().extension() == ".bmp") {
            geradas.insert(arquivo.path().filename().string());
        }
    }
    // Equality works both ways: a picture listed but not drawn fails as well. Sets are used
    // because a folder is read in no fixed order.
    EXPECT_EQ(geradas, lista);
}

TEST(Caminhos, PastaDosRecordesNasceSoParaODono)
{
    DiretorioTemporario dir(false);
    std::string pasta = dir.caminho() + "/dados/brelumo";
    ASSERT_TRUE(Caminhos::criarPasta(pasta));
    // The second call finds the folder already there and must still succeed.
    ASSERT_TRUE(Caminhos::criarPasta(pasta));
    for (const std::string& p : {dir.caminho() + "/dados", pasta}) {
        struct stat estado {};
        ASSERT_EQ(stat(p.c_str(), &estado), 0);
        // The mask drops the file type bits. The parent made on the way must be as private as the
        // last folder.
        EXPECT_EQ(estado.st_mode & 0777, 0700u) << p;
    }
    dir.escrever("arquivo", "x");
    // A plain file already holding the name is a failure, not a folder that exists.
    EXPECT_FALSE(Caminhos::criarPasta(dir.caminho() + "/arquivo"));
}
