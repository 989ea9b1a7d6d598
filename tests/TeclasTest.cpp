/*
 * Checks the key bindings: their defaults, their listing, the names of keys, and the lookup of
 * actions by section and entry. The bindings are static state shared by the whole program, so
 * tests that change them go through a fixture that puts the defaults back. Key presses are
 * simulated by helpers that set which keys are held, and no keyboard is needed.
 */
#include "Teclas.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Ambiente.h"

namespace {

// Every test leaves the defaults in force and no key held for the next one.
class TeclasTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT has left the test early, so a failed test can't pass its bindings
    // or held keys on to the next.
    void TearDown() override
    {
        Teclas::restaurarPadroes();
        soltarTodasAsTeclas();
    }
};

}  // namespace

TEST_F(TeclasTest, PadroesSaoAsTeclasDeSempreMaisOCtrlDireitoParaDerrubar)
{
    // The whole text is compared, so the order of the actions, the spaces between keys and the
    // final newline all count. A new action or a changed default has to be added here.
    EXPECT_EQ(Teclas::listagem(),
              "player1.up = UP\n"
              "player1.down = DOWN\n"
              "player1.left = LEFT\n"
              "player1.right = RIGHT\n"
              "player1.topple = 7_PAD RCONTROL\n"
              "player2.up = W\n"
              "player2.down = S\n"
              "player2.left = A\n"
              "player2.right = D\n"
              "player2.score = C\n"
              "control.confirm = ENTER\n"
              "control.pause = P\n"
              "control.skip = ESC\n"
              "control.quit = Q\n"
              "control.mute = M\n");
    EXPECT_TRUE(Teclas::todasPadrao());
}

TEST_F(TeclasTest, ListagemMostraAsTeclasEmVigor)
{
    // Setting keys replaces the old list instead of adding to it: the line expected below runs
    // from the entry name to the newline, which leaves no room for the default 7_PAD and RCONTROL.
    Teclas::definir(Acao::VaqueiroDerrubar, {KEY_SPACE, KEY_LCONTROL, KEY_0_PAD});
    Teclas::definir(Acao::Confirmar, {KEY_ENTER_PAD});
    const std::string listagem = Teclas::listagem();
    EXPECT_NE(listagem.find("player1.topple = SPACE LCONTROL 0_PAD\n"), std::string::npos) << listagem;
    EXPECT_NE(listagem.find("control.confirm = ENTER_PAD\n"), std::string::npos) << listagem;
    EXPECT_NE(listagem.find("control.pause = P\n"), std::string::npos) << listagem;
    EXPECT_FALSE(Teclas::todasPadrao());
    EXPECT_FALSE(Teclas::ehPadrao(Acao::Confirmar));
    EXPECT_TRUE(Teclas::ehPadrao(Acao::Pausar));

    Teclas::restaurarPadroes();
    EXPECT_TRUE(Teclas::todasPadrao());
}

TEST_F(TeclasTest, NomesDasTeclasSaoOsDasConstantesSemKEY)
{
    struct Caso {
        const char* nome;
        int codigo;
    };
    // Case is ignored, but the rest must match exactly: "SPACE " with a trailing space is refused.
    // 0 means no such key, which works because real key codes start at 1. KEY_MODIFIERS and
    // KEY_MAX are markers in the library's list, not keys, so their names are refused too.
    const Caso casos[] = {
        {"A", KEY_A},           {"z", KEY_Z},         {"0", KEY_0},           {"9", KEY_9},
        {"0_PAD", KEY_0_PAD},   {"7_pad", KEY_7_PAD}, {"F1", KEY_F1},         {"F12", KEY_F12},
        {"ESC", KEY_ESC},       {"ENTER", KEY_ENTER}, {"ENTER_PAD", KEY_ENTER_PAD},
        {"SPACE", KEY_SPACE},   {"Space", KEY_SPACE}, {"LCONTROL", KEY_LCONTROL},
        {"RCONTROL", KEY_RCONTROL}, {"UP", KEY_UP},   {"PAUSE", KEY_PAUSE},   {"CAPSLOCK", KEY_CAPSLOCK},
        {"LSHIFT", KEY_LSHIFT}, {"BACKSLASH2", KEY_BACKSLASH2},
        // Not names of the library's constants: X keysym names, the prefix, near misses.
        {"", 0},                {"KEY_A", 0},         {"Return", 0},          {"KP_Home", 0},
        {"Control_R", 0},       {"7PAD", 0},          {"F13", 0},             {"SPACE ", 0},
        {"MODIFIERS", 0},       {"MAX", 0},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(Teclas::codigoDaTecla(caso.nome), caso.codigo) << '"' << caso.nome << '"';
    }
}

TEST_F(TeclasTest, TodaTeclaTemUmNomeQueVoltaAEla)
{
    std::set<std::string> vistos;
    for (int codigo = 1; codigo < KEY_MAX; codigo++) {
        const char* nome = Teclas::nomeDaTecla(codigo);
        // Must stop the test here: the lines below build strings from the name, which a null
        // pointer would break.
        ASSERT_NE(nome, nullptr) << "key code " << codigo;
        EXPECT_EQ(Teclas::codigoDaTecla(nome), codigo) << nome;
        // The set compares the text, not the pointers, and insert gives false in second when the
        // name was already there.
        EXPECT_TRUE(vistos.insert(nome).second) << nome << " names two keys";
    }
    EXPECT_EQ(Teclas::nomeDaTecla(0), nullptr);
    EXPECT_EQ(Teclas::nomeDaTecla(KEY_MAX), nullptr);
}

TEST_F(TeclasTest, SegurandoQualquerTeclaDaAcao)
{
    Teclas::definir(Acao::VaqueiroDerrubar, {KEY_SPACE, KEY_RCONTROL});
    struct Caso {
        std::vector<int> teclas;
        bool segurando;
    };
    // One bound key is enough, and others held beside it don't matter. 7_PAD is a default for this
    // action, so its row shows that the old binding is gone.
    const Caso casos[] = {
        {{}, false},
        {{KEY_SPACE}, true},
        {{KEY_RCONTROL}, true},
        {{KEY_SPACE, KEY_RCONTROL}, true},
        {{KEY_7_PAD}, false},
        {{KEY_LCONTROL, KEY_ENTER}, false},
    };
    for (const Caso& caso : casos) {
        // Has to replace the keys held by the row before, not add to them: otherwise SPACE would
        // still be down in the 7_PAD row, which expects false.
        segurar(caso.teclas);
        EXPECT_EQ(Teclas::segurando(Acao::VaqueiroDerrubar), caso.segurando) << caso.teclas.size() << " keys";
    }
}

TEST_F(TeclasTest, SecoesEEntradasDoArquivo)
{
    struct Caso {
        const char* secao;
        const char* entrada;
        bool existe;
        Acao acao;
    };
    // Section and entry are matched together and without regard to case: "up" gives a different
    // action under each player, and "score" exists only for player2. In rows that don't exist the
    // action is a filler and is never compared.
    const Caso casos[] = {
        {"player1", "topple", true, Acao::VaqueiroDerrubar},
        {"PLAYER1", "Up", true, Acao::VaqueiroCima},
        {"player2", "up", true, Acao::VaqueiraCima},
        {"player2", "score", true, Acao::VaqueiraPontuar},
        {"control", "confirm", true, Acao::Confirmar},
        {"control", "skip", true, Acao::PularEstagio},
        {"player1", "score", false, Acao::Confirmar},
        {"player2", "topple", false, Acao::Confirmar},
        {"display", "scale", false, Acao::Confirmar},
        {"", "up", false, Acao::Confirmar},
    };
    for (const Caso& caso : casos) {
        Acao achada = Acao::Confirmar;
        EXPECT_EQ(Teclas::acharAcao(caso.secao, caso.entrada, achada), caso.existe)
            << caso.secao << "." << caso.entrada;
        if (caso.existe) {
            EXPECT_EQ(achada, caso.acao) << caso.secao << "." << caso.entrada;
        }
    }
}
