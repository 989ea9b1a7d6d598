/*
 * Feeds short configuration texts to TextoDeConfiguracao and compares what it read with what a
 * table expects. The constructor takes the whole text; the entries and the refused lines are then
 * read back from the object. resumo flattens the entries into strings, so a row can state its
 * result compactly, while refused lines are compared by number.
 */
#include "TextoDeConfiguracao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// What a text is cut into, written back compactly: "[section] name=value|value"
// for every entry, "name=value" for those above any section, and the numbers
// of the invalid lines.
struct Caso {
    const char* descricao;
    std::string texto;
    std::vector<std::string> entradas;
    std::vector<int> invalidas;
};

// Entries above any section come first, then the sections in the order secoes() gives them, and a
// row's entradas must follow that order. In the repeated-name row, [a] Up=1|3 therefore stands
// before [B] x=2, although the 3 comes last in the text.
std::vector<std::string> resumo(const TextoDeConfiguracao& lido)
{
    std::vector<std::string> linhas;
    auto escrever = [&linhas](const std::string& inicio, const TextoDeConfiguracao::Entrada& e) {
        std::string linha = inicio + e.nome + "=";
        for (std::size_t i = 0; i < e.valores.size(); i++) {
            // The bar goes before each value but the first, so 1 and 3 give 1|3.
            linha += (i > 0 ? "|" : "") + e.valores[i];
        }
        linhas.push_back(linha);
    };
    for (const auto& e : lido.foraDeSecao()) {
        escrever("", e);
    }
    for (const auto& s : lido.secoes()) {
        for (const auto& e : s.entradas) {
            escrever("[" + s.nome + "] ", e);
        }
    }
    return linhas;
}

}  // namespace

TEST(TextoDeConfiguracao, CadaLinhaFicaEmSuaSecao)
{
    const Caso casos[] = {
        {"entries, blanks and comments", "# mine\n\n[player1]\n  up =  I \ndown=K\n[control]\nquit = Q W\n",
         {"[player1] up=I", "[player1] down=K", "[control] quit=Q W"}, {}},
        {"the library's spacing: equals signs and blanks", "[a]\nx == 1\ny 2\nz=\n", {"[a] x=1", "[a] y=2", "[a] z="},
         {}},
        {"above any section", "x = 1\n[a]\ny = 2\n", {"x=1", "[a] y=2"}, {}},
        {"repeated, in any case, under the first spelling", "[a]\nUp = 1\n[B]\nx = 2\n[A]\nup = 3\n",
         {"[a] Up=1|3", "[B] x=2"}, {}},
        {"a comment after a section line", "[a] # the first\nx = 1\n", {"[a] x=1"}, {}},
        {"a # after a name starts its value", "[a]\nx = T # top\n", {"[a] x=T # top"}, {}},
        {"Latin-1 spoils its own line only", "[a]\nx = \xE9\n[b]\ny = 1\n", {"[b] y=1"}, {2}},
        {"a Latin-1 section line takes its entries along", "[a]\nx = 1\n[\xE9]\nx = 2\n[b]\ny = 3\n",
         {"[a] x=1", "[b] y=3"}, {3}},
        {"a NUL byte", "[a]\nx = 1\0 2\ny = 3\n"s, {"[a] y=3"}, {2}},
        {"control bytes, DEL and a lone CR", "[a]\nx = \x1B\ny = \x7F\nz = 1\r2\nw = 4\n", {"[a] w=4"}, {2, 3, 4}},
        {"UTF-8 is text", "[a]\nx = \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x90\x82\n", {"[a] x=\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x90\x82"},
         {}},
        {"not UTF-8: a cut, an overlong form, a UTF-16 half",
         "[a]\nx = \xC3\ny = \xC0\xAF\nz = \xED\xA0\x80\nw = 1\n", {"[a] w=1"}, {2, 3, 4}},
        {"section lines that are not", "[a\nx = 1\n[]\ny = 2\n[b] c\nz = 3\n[ok]\nw = 4\n", {"[ok] w=4"}, {1, 3, 5}},
        {"no name", "[a]\n= 1\nx = 2\n", {"[a] x=2"}, {2}},
        {"CR LF, the UTF-8 mark and no line end at the end", "\xEF\xBB\xBF[a]\r\nx = 1\r\ny = 2",
         {"[a] x=1", "[a] y=2"}, {}},
        {"line numbers count every line", "\n\n# c\n\n[a]\n\nx = \xE9\n", {}, {7}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        const TextoDeConfiguracao lido(caso.texto);
        EXPECT_EQ(resumo(lido), caso.entradas);
        std::vector<int> numeros;
        for (const auto& linha : lido.invalidas()) {
            numeros.push_back(linha.numero);
            // The wording of the problem is left free; it just may not be empty.
            EXPECT_FALSE(linha.problema.empty());
        }
        EXPECT_EQ(numeros, caso.invalidas);
    }
}
