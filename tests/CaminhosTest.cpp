#include "Caminhos.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>
#include <string>

#include "Ambiente.h"

namespace {

using Origem = Caminhos::Origem;

}  // namespace

TEST(Caminhos, FigurasVemDoPrimeiroLugarQueAsTem)
{
    struct Caso {
        const char* nome;
        const char* opcao;
        const char* variavel;
        const char* executavel;
        std::set<std::string> comFiguras;
        bool achou;
        std::string pasta;
        const char* erro;
    };
    // Where this build installs its pictures, and that place seen from the executable's folder.
    const char* compilada = BRELUMO_DADOS_INSTALADOS;
    const std::string junto = std::string("/p/bin/") + BRELUMO_DADOS_RELATIVOS;
    const Caso casos[] = {
        {"the option first", "/d", "/v", "/p/bin", {"/d", "/v", "", junto, compilada}, true,
         "/d", ""},
        {"a named folder without them is the error", "/d", "/v", "/p/bin", {"/v", ""}, false, "/d",
         "the folder /d given with --data-dir does not hold the game's pictures"},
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
        auto escolha = Caminhos::acharFiguras(
            lugares, [&](const std::string& pasta) { return c.comFiguras.count(pasta) > 0; });
        EXPECT_EQ(escolha.achou, c.achou);
        EXPECT_EQ(escolha.lugar.pasta, c.pasta);
        EXPECT_NE(escolha.erro.find(c.erro), std::string::npos) << escolha.erro;
    }
}

TEST(Caminhos, RecordesFicamComAsFigurasDaPastaDeTrabalhoOuNaPastaDeDadosDoJogador)
{
    struct Caso {
        Origem origem;
        const char* xdg;
        const char* home;
        const char* pasta;
    };
    const Caso casos[] = {
        {Caminhos::PASTA_DE_TRABALHO, "/x", "/h", ""},
        {Caminhos::COMPILADA, "/x", "/h", "/x/brelumo"},
        {Caminhos::JUNTO_AO_EXECUTAVEL, "", "/h", "/h/.local/share/brelumo"},
        {Caminhos::OPCAO, nullptr, "/h", "/h/.local/share/brelumo"},
        {Caminhos::AMBIENTE, nullptr, nullptr, ""},
        {Caminhos::COMPILADA, "", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(Caminhos::pastaDosRecordes(c.origem, c.xdg, c.home), c.pasta);
    }
}

TEST(Caminhos, PastaDosRecordesNasceSoParaODono)
{
    DiretorioTemporario dir(false);
    std::string pasta = dir.caminho() + "/dados/brelumo";
    ASSERT_TRUE(Caminhos::criarPasta(pasta));
    ASSERT_TRUE(Caminhos::criarPasta(pasta));
    for (const std::string& p : {dir.caminho() + "/dados", pasta}) {
        struct stat estado {};
        ASSERT_EQ(stat(p.c_str(), &estado), 0);
        EXPECT_EQ(estado.st_mode & 0777, 0700u) << p;
    }
    dir.escrever("arquivo", "x");
    EXPECT_FALSE(Caminhos::criarPasta(dir.caminho() + "/arquivo"));
    EXPECT_TRUE(Caminhos::temFiguras(diretorioDasFiguras()));
    EXPECT_FALSE(Caminhos::temFiguras(dir.caminho()));
}
