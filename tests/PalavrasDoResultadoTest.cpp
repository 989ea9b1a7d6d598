/*
 * Checks how a stage's flags become an ending, and how an ending with its score and time becomes
 * the words of the result screen. The two steps are tested apart: the second table names its
 * endings directly and does not go through comoAcabou.
 */
#include "PalavrasDoResultado.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Como = PalavrasDoResultado::ComoAcabou;

// Joins screen lines with " | " so a row can hold them as one string, and a wrong line break fails
// like a wrong word.
std::string juntar(const std::vector<std::string>& linhas)
{
    std::string texto;
    for (const std::string& linha : linhas) {
        texto += (texto.empty() ? "" : " | ") + linha;
    }
    return texto;
}

}  // namespace

TEST(PalavrasDoResultado, ComoOEstagioAcabouPeloQueOAnimalGuardou)
{
    struct Caso {
        bool pulou, valeu, derrubado;
        Como como;
    };
    // A skip wins over the other flags: with all three set the ending is still Pulou. Without a
    // skip, valeu separates a win from a topple outside the zone, and derrubado separates that
    // from no topple.
    const Caso casos[] = {
        {false, true, true, Como::Ganhou},      {false, false, true, Como::DerrubouForaDaZona},
        {false, false, false, Como::NaoDerrubou}, {true, true, false, Como::Pulou},
        {true, true, true, Como::Pulou},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(PalavrasDoResultado::comoAcabou(c.pulou, c.valeu, c.derrubado), c.como)
            << c.pulou << c.valeu << c.derrubado;
    }
}

TEST(PalavrasDoResultado, CadaFimDizOQueAconteceu)
{
    struct Caso {
        int estagio;
        Como como;
        int pontos;
        int segundos;
        const char* titulo;
        const char* linhas;
    };
    // Time counts only in a second stage that was won, at 5 points for each second under or over
    // 90. 62 s gives (90 - 62) * 5 = 140, so 4080 + 140 = 4220. 130 s gives -200, which takes the
    // doubled 200 to 0.
    const Caso casos[] = {
        {1, Como::Ganhou, 2040, 30, "STAGE 1 WON!", "Score 2040: Enter doubles it to 4080"},
        {2, Como::Ganhou, 2040, 62, "YOU WON | THE MATCH!",
         "Score 2040 x2 = 4080 | Time 62 s: bonus +140 | Final score 4220"},
        {2, Como::Ganhou, 100, 130, "YOU WON | THE MATCH!",
         "Score 100 x2 = 200 | Time 130 s: penalty -200 | Final score 0"},
        {1, Como::DerrubouForaDaZona, 35, 30, "STAGE 1 LOST", "Toppled outside the ZONE."},
        {2, Como::DerrubouForaDaZona, 35, 30, "STAGE 2 LOST", "Toppled outside the ZONE."},
        {1, Como::NaoDerrubou, 0, 30, "STAGE 1 LOST", "Not toppled even once."},
        {2, Como::NaoDerrubou, 0, 30, "STAGE 2 LOST", "Not toppled even once."},
        {1, Como::Pulou, 15, 10, "STAGE 1 SKIPPED", "Score 15, not doubled."},
        {2, Como::Pulou, 15, 40, "STAGE 2 | SKIPPED", "Score 15, not doubled. | Enter plays STAGE 2 again."},
    };
    for (const Caso& c : casos) {
        // The fixed 90 and 5 are the time and the points per second that the expected bonuses are
        // worked out from.
        const PalavrasDoResultado::Palavras p = PalavrasDoResultado::de({c.estagio, c.como, c.pontos, c.segundos, 90, 5});
        EXPECT_EQ(juntar(p.titulo), c.titulo) << c.estagio << " " << static_cast<int>(c.como);
        EXPECT_EQ(juntar(p.linhas), c.linhas) << c.estagio << " " << static_cast<int>(c.como);
        // No skip of the second stage says the match was won.
        if (c.como == Como::Pulou) {
            EXPECT_EQ(juntar(p.titulo).find("WON"), std::string::npos);
        }
    }
}
