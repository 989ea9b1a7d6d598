/*
 * Breaks texts with a limit of 38 characters a line and 2 lines, first from a table of exact
 * results, then with one text too long for both lines, where line length, beginning, dots and end
 * are checked instead.
 */
#include "QuebraDeLinhas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(QuebraDeLinhas, QuebraNosEspacosEmAteDuasLinhas)
{
    struct Caso {
        const char* texto;
        std::vector<std::string> linhas;
    };
    // The 38th character still fits: the text ending in "yes" is 38 long and stays whole, while
    // the added "!" makes it 39 and sends the last word down.
    const Caso casos[] = {
        {"Saved", {"Saved"}},
        {"", {}},
        {"Left is already player 1's Left: S kept", {"Left is already player 1's Left: S", "kept"}},
        {"Settings not saved:\nthe folder is read-only", {"Settings not saved:", "the folder is read-only"}},
        {"F11 is fixed: it switches fullscreen", {"F11 is fixed: it switches fullscreen"}},
        {"exactly thirty-eight letters wide, yes", {"exactly thirty-eight letters wide, yes"}},
        {"exactly thirty-eight letters wide, yes!", {"exactly thirty-eight letters wide,", "yes!"}},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(QuebraDeLinhas::quebrar(c.texto, 38, 2), c.linhas) << c.texto;
    }
}

TEST(QuebraDeLinhas, LongaDemaisPerdeOMeioEGuardaOFim)
{
    const std::string texto = "Settings not saved: /home/someone/a/very/long/folder/name/that/goes/on/and/on/"
                              "brelumo.ini: Permission denied";
    const std::vector<std::string> linhas = QuebraDeLinhas::quebrar(texto, 38, 2);
    // Both lines are indexed below, so any other count must stop the test here.
    ASSERT_EQ(linhas.size(), 2u);
    for (const std::string& l : linhas) {
        EXPECT_LE(l.size(), 38u);
    }
    const std::string junto = linhas[0] + linhas[1];
    EXPECT_EQ(junto.rfind("Settings not", 0), 0u) << junto;
    EXPECT_NE(junto.find("..."), std::string::npos) << junto;
    EXPECT_EQ(junto.substr(junto.size() - 17), "Permission denied") << junto;
}
