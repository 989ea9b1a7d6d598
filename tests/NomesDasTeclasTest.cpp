/*
 * Checks the translation between the library's key names and the words a player reads, in both
 * directions, first on chosen examples and then over the keys that Teclas can name.
 */
#include "NomesDasTeclas.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include "Teclas.h"

TEST(NomesDasTeclas, ComoOTecladoEscreveEDeVolta)
{
    struct Caso {
        const char* biblioteca;
        const char* jogador;
    };
    // Covers keypad, left and right, abbreviated and unchanged names; "LEFT" alone must not be
    // mistaken for a side.
    const Caso casos[] = {
        {"7_PAD", "Keypad 7"},    {"RCONTROL", "Right Ctrl"}, {"LSHIFT", "Left Shift"}, {"LEFT", "Left"},
        {"ENTER_PAD", "Keypad Enter"}, {"PGDN", "Page Down"}, {"ESC", "Esc"},            {"SPACE", "Space"},
        {"A", "A"},               {"F11", "F11"},             {"5", "5"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(NomesDasTeclas::paraOJogador(c.biblioteca), c.jogador);
        EXPECT_EQ(NomesDasTeclas::daBiblioteca(c.jogador), c.biblioteca);
    }
}

// Every key the settings file can name comes back to that name, and no two
// keys read alike to the player.
TEST(NomesDasTeclas, CadaTeclaTemUmNomeSoSeuQueVolta)
{
    std::vector<std::string> vistos;
    // Codes start at 1 and KEY_MAX is one past the last. Codes without a name are skipped.
    for (int codigo = 1; codigo < KEY_MAX; codigo++) {
        const char* nome = Teclas::nomeDaTecla(codigo);
        if (nome == nullptr) {
            continue;
        }
        const std::string doJogador = NomesDasTeclas::paraOJogador(nome);
        EXPECT_EQ(NomesDasTeclas::daBiblioteca(doJogador), nome);
        // Two keys with the same words could not both be turned back into their own names.
        for (const std::string& outro : vistos) {
            EXPECT_NE(outro, doJogador) << nome;
        }
        vistos.push_back(doJogador);
    }
}

TEST(NomesDasTeclas, VariasTeclasSeLeemComOu)
{
    // The "or" goes only between keys, so a single key stands alone.
    EXPECT_EQ(NomesDasTeclas::lista({KEY_7_PAD, KEY_RCONTROL}), "Keypad 7 or Right Ctrl");
    EXPECT_EQ(NomesDasTeclas::lista({KEY_S}), "S");
    EXPECT_EQ(NomesDasTeclas::lista({}), "");
}
