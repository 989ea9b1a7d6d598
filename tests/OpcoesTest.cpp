/*
 * Feeds made-up command lines to Opcoes::ler and checks both halves of its result: the chosen
 * values and the error text. The cases sit in tables, one row per command line, and each row is
 * parsed afresh, so no row depends on another. A good line must leave erro empty; a bad one is
 * compared with its whole message. The last tests call the help and version printers directly,
 * first on a scratch file that is read back, then on a device that refuses every write.
 */
#include "Opcoes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Builds an argv from the words and parses it. The vector comes by value, so putting the program
// name in front leaves the caller's table row as it was.
Opcoes ler(std::vector<const char*> palavras)
{
    // Position 0 of an argv holds the program name, so the words under test start at 1. An empty
    // list still gives a count of 1.
    palavras.insert(palavras.begin(), "brelumo");
    return Opcoes::ler(static_cast<int>(palavras.size()), palavras.data());
}

}  // namespace

TEST(Opcoes, LinhaDeComandoVirandoEscolhas)
{
    struct Caso {
        std::vector<const char*> palavras;
        bool ajuda, versao, teclas;
        const char* dados;
        const char* config;
        int escala;
    };
    // An empty string or a scale of 0 in a row means the option was not given. A repeated --scale
    // keeps its last value: 1 then 2 gives 2. A lone "--" is accepted and changes nothing.
    const Caso casos[] = {
        {{}, false, false, false, "", "", 0},
        {{"--help"}, true, false, false, "", "", 0},
        {{"-h"}, true, false, false, "", "", 0},
        {{"--version"}, false, true, false, "", "", 0},
        {{"--keys"}, false, false, true, "", "", 0},
        {{"--data-dir", "/opt/b"}, false, false, false, "/opt/b", "", 0},
        {{"--data-dir=/opt/b"}, false, false, false, "/opt/b", "", 0},
        {{"--config", "x.ini", "--scale", "3"}, false, false, false, "", "x.ini", 3},
        {{"--scale=8"}, false, false, false, "", "", 8},
        {{"--scale", "1", "--scale", "2"}, false, false, false, "", "", 2},
        {{"--scale", "2", "--"}, false, false, false, "", "", 2},
        {{"--"}, false, false, false, "", "", 0},
    };
    for (const Caso& c : casos) {
        Opcoes o = ler(c.palavras);
        // Names the failing row by its first word. The empty row needs its own label because it
        // has no element 0 to read.
        SCOPED_TRACE(c.palavras.empty() ? "(none)" : c.palavras[0]);
        EXPECT_EQ(o.erro, "");
        EXPECT_EQ(o.ajuda, c.ajuda);
        EXPECT_EQ(o.versao, c.versao);
        EXPECT_EQ(o.teclas, c.teclas);
        EXPECT_EQ(o.pastaDeDados, c.dados);
        EXPECT_EQ(o.configuracao, c.config);
        EXPECT_EQ(o.escala, c.escala);
    }
}

TEST(Opcoes, ComputadorNomeiaUmCavaleiro)
{
    EXPECT_EQ(ler({}).computador, "");
    EXPECT_EQ(ler({"--computer", "cowboy"}).computador, "cowboy");
    // The value may be joined with "=" or stand as the next word, and an option after it does not
    // disturb the rider already read.
    EXPECT_EQ(ler({"--computer=cowgirl", "--host"}).computador, "cowgirl");
    // The same rider twice is still one rider.
    Opcoes o = ler({"--computer", "cowgirl", "--computer", "cowgirl"});
    EXPECT_EQ(o.erro, "");
    EXPECT_EQ(o.computador, "cowgirl");
}

TEST(Opcoes, FullscreenOuJanelaValeOUltimo)
{
    struct Caso {
        std::vector<const char*> palavras;
        Opcoes::Modo modo;
    };
    // With neither option the mode stays DA_CONFIGURACAO. With both, the later one wins even when
    // another option stands between them, as in the last row.
    const Caso casos[] = {
        {{}, Opcoes::DA_CONFIGURACAO},
        {{"--fullscreen"}, Opcoes::CHEIA},
        {{"--window"}, Opcoes::EM_JANELA},
        {{"--window", "--fullscreen"}, Opcoes::CHEIA},
        {{"--fullscreen", "--scale", "2", "--window"}, Opcoes::EM_JANELA},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.palavras.empty() ? "(none)" : c.palavras.back());
        Opcoes o = ler(c.palavras);
        EXPECT_EQ(o.erro, "");
        EXPECT_EQ(o.telaCheia, c.modo);
    }
    // Only the presence of an error is checked here, not its wording.
    EXPECT_NE(ler({"--fullscreen=yes"}).erro, "");
}

TEST(Opcoes, LinhaErradaDizOQueEApontaOHelp)
{
    struct Caso {
        std::vector<const char*> palavras;
        const char* erro;
    };
    // A value is checked as a whole, so "2x" is refused although it starts with a digit, and 0 and
    // 9 fall just outside 1 to 8. After "--" each word is a plain argument, so "--help" and even a
    // second "--" are unexpected there. An empty value is an error in both spellings, and it is
    // reported even when a valid option follows.
    const Caso casos[] = {
        {{"--bogus"}, "brelumo: unknown option '--bogus'; try 'brelumo --help'"},
        {{"-x"}, "brelumo: unknown option '-x'; try 'brelumo --help'"},
        {{"sobra"}, "brelumo: unexpected argument 'sobra'; try 'brelumo --help'"},
        {{"--data-dir"}, "brelumo: --data-dir needs an argument DIR; try 'brelumo --help'"},
        {{"--scale"}, "brelumo: --scale needs an argument N; try 'brelumo --help'"},
        {{"--scale", "0"}, "brelumo: --scale takes a whole number from 1 to 8, not '0'; try 'brelumo --help'"},
        {{"--scale", "9"}, "brelumo: --scale takes a whole number from 1 to 8, not '9'; try 'brelumo --help'"},
        {{"--scale", "2x"}, "brelumo: --scale takes a whole number from 1 to 8, not '2x'; try 'brelumo --help'"},
        {{"--help=yes"}, "brelumo: --help takes no argument; try 'brelumo --help'"},
        {{"--", "--help"}, "brelumo: unexpected argument '--help'; try 'brelumo --help'"},
        {{"--", "--"}, "brelumo: unexpected argument '--'; try 'brelumo --help'"},
        {{"--config="}, "brelumo: --config needs a non-empty FILE; try 'brelumo --help'"},
        {{"--data-dir="}, "brelumo: --data-dir needs a non-empty DIR; try 'brelumo --help'"},
        {{"--data-dir", ""}, "brelumo: --data-dir needs a non-empty DIR; try 'brelumo --help'"},
        {{"--config", "", "--scale", "2"}, "brelumo: --config needs a non-empty FILE; try 'brelumo --help'"},
        {{"--computer", "horse"}, "brelumo: --computer takes cowboy or cowgirl, not 'horse'; try 'brelumo --help'"},
        {{"--computer", "cowboy", "--computer=cowgirl"},
         "brelumo: --computer twice: the computer rides one rider at most (a match of the computer alone is the "
         "menu's demo); try 'brelumo --help'"},
        {{"--computer", "cowgirl", "--join", "h", "--code", "C"},
         "brelumo: --computer goes with a game of this computer's own, not --join; try 'brelumo --help'"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.erro);
        EXPECT_EQ(ler(c.palavras).erro, c.erro);
    }
}

namespace {

// What a printer writes, read back from a scratch file.
std::string impresso(bool (*imprimir)(std::FILE*))
{
    // The scratch file is removed by the system when it is closed.
    std::FILE* arquivo = std::tmpfile();
    // An EXPECT is needed here: the ASSERT forms return without a value and do not compile in a
    // function that returns a string.
    EXPECT_TRUE(imprimir(arquivo));
    // Going from writing to reading on one stream needs a reposition in between, and the reading
    // has to start at the first byte.
    std::rewind(arquivo);
    std::string texto;
    // The character is kept as an int so that EOF stays distinct from every real byte.
    for (int c = std::fgetc(arquivo); c != EOF; c = std::fgetc(arquivo)) {
        texto += static_cast<char>(c);
    }
    std::fclose(arquivo);
    return texto;
}

}  // namespace

TEST(Opcoes, AjudaListaCadaOpcaoComSeuArgumentoEOQueFaz)
{
    const std::string ajuda = impresso(Opcoes::imprimirAjuda);
    // A search backwards from position 0 can match only at the start, so this checks that the help
    // opens with the usage line.
    EXPECT_EQ(ajuda.rfind("Usage: brelumo [OPTION]...\n", 0), 0u) << ajuda;
    // Each piece is searched for on its own, so their order and any text between them are not
    // checked. Spacing inside a piece is exact, which pins the column alignment.
    for (const char* linha : {
             "  -h, --help           show this help and exit\n",
             "      --version        show the version and exit\n",
             "      --data-dir DIR   load the pictures from DIR\n",
             "      --config FILE    read the settings from FILE\n",
             "      --scale N        enlarge the window N times (1 to 8)\n",
             "      --keys           list the keys in force and exit\n",
             "      --mute           play without any sound (no sound device is opened)\n",
             "      --computer RIDER the computer rides cowboy or cowgirl this time (not both)\n",
             "             [riders] cowboy and cowgirl take player or computer;\n",
             "  player 1, the cowboy   arrows ride, keypad 7 or Right Ctrl topples the animal\n",
             "  settings   $XDG_CONFIG_HOME/brelumo/brelumo.ini (~/.config/brelumo/brelumo.ini);\n",
             "             [sound] effects and music set the volumes, 0 to 100;\n",
             "             [video] fullscreen, pause_on_focus_loss and smooth (a stage drawn at\n"
             "             the display's rate; no draws one picture a 60 ms tick) take yes or no;\n",
             "             [network] port is the UDP port of --host and --join\n",
             "      --fullscreen     start in fullscreen (F11 or Alt+Enter switches)\n",
             "      --window         start in a window, whatever the settings say\n",
             "                         F11 or Alt+Enter switches fullscreen at any moment,\n",
             "                         O on the menu opens the options (every setting)\n",
             "      --check-replay FILE play FILE headless and say if it still matches\n",
             "  replays    the folder replays beside the scores: the last match and every match\n",
         }) {
        EXPECT_NE(ajuda.find(linha), std::string::npos) << linha << "\nin:\n" << ajuda;
    }
    EXPECT_EQ(impresso(Opcoes::imprimirVersao), "brelumo " BRELUMO_VERSAO "\n");
}

TEST(Opcoes, SaidaQueNaoSeEscreveEFalha)
{
    // On Linux, writes to /dev/full fail for lack of space. Output to a file is buffered, so a
    // short text fails only when it is flushed; a printer has to notice that before it returns.
    for (bool (*imprimir)(std::FILE*) : {Opcoes::imprimirAjuda, Opcoes::imprimirVersao}) {
        std::FILE* cheio = std::fopen("/dev/full", "w");
        // Stops here if the device cannot be opened, since the printer and fclose below need a
        // real stream.
        ASSERT_NE(cheio, nullptr);
        EXPECT_FALSE(imprimir(cheio));
        std::fclose(cheio);
    }
}
