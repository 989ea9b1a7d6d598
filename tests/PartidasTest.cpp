/*
 * Runs one test for each scripted match. The recorded table supplies both the keys to hold and the
 * result to expect: it is read, turned into a script, played, and the new table is compared with
 * it. In recording mode the match's own script is played instead and its table is written out.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Ambiente.h"
#include "Partidas.h"

// Each recorded match, played again from its table's keys, gives its table
// line for line. BRELUMO_GRAVAR_PARTIDAS=1 records the tables anew instead
// (scripts/gravar_partidas.sh), for a change of the rules meant to change them.
class PartidasTest : public ::testing::TestWithParam<Partidas::Partida> {};

namespace {

// A file that cannot be opened gives an empty string, which the caller has to reject.
std::string lerTabela(const std::string& caminho)
{
    std::ifstream arquivo(caminho);
    std::stringstream conteudo;
    conteudo << arquivo.rdbuf();
    return conteudo.str();
}

// Returns an empty string when the tables agree. Otherwise it shows the first differing line,
// counted from 1, with "<end>" for a table that stopped early.
std::string primeiraDiferenca(const std::string& esperada, const std::string& obtida)
{
    std::istringstream a(esperada);
    std::istringstream b(obtida);
    std::string la;
    std::string lb;
    int numero = 1;
    while (true) {
        const bool temA = static_cast<bool>(std::getline(a, la));
        const bool temB = static_cast<bool>(std::getline(b, lb));
        if (!temA && !temB) {
            return "";
        }
        if (!temA || !temB || la != lb) {
            return "line " + std::to_string(numero) + "\n  recorded: " + (temA ? la : "<end>") +
                   "\n  now:      " + (temB ? lb : "<end>");
        }
        numero++;
    }
}

}  // namespace

TEST_P(PartidasTest, ReproduzATabelaGravada)
{
    DiretorioTemporario diretorio;
    const Partidas::Partida& partida = GetParam();
    const std::string caminho = Partidas::caminhoDaTabela(partida.nome);
    // Only the variable's presence counts, so even a value of 0 records.
    if (std::getenv("BRELUMO_GRAVAR_PARTIDAS") != nullptr) {
        std::ofstream(caminho) << Partidas::jogar(partida);
        GTEST_SKIP() << "recorded " << caminho;
    }
    const std::string gravada = lerTabela(caminho);
    ASSERT_FALSE(gravada.empty()) << caminho;
    // Only the script is replaced; the computer's riders and the time limit stay the match's own.
    Partidas::Partida repetida = partida;
    repetida.roteiro = Partidas::roteiroDaTabela(gravada);
    const std::string obtida = Partidas::jogar(repetida);
    EXPECT_EQ(primeiraDiferenca(gravada, obtida), "");
}

INSTANTIATE_TEST_SUITE_P(Gravadas, PartidasTest, ::testing::ValuesIn(Partidas::todas()),
                         [](const ::testing::TestParamInfo<Partidas::Partida>& caso) {
                             // The test library accepts only letters, digits and underscores here,
                             // and no name twice.
                             return std::string(caso.param.nome);
                         });
