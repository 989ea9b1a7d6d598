/*
 * Checks the options list by acting on its rows and reading back what each shows and what would be
 * written to the settings file. A list is built from a state of settings, the largest window scale
 * and, optionally, a number of pads. Tests find a row by its label, change it with a step, a key
 * or a button, then compare the row's text and the list of pending changes with what they expect.
 * Keys, pads and riders live outside the list, shared by the whole process, so the fixture resets
 * them around each test.
 */
#include "ListaDeOpcoes.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Manete.h"
#include "QuemCavalga.h"

// Where the library looks for them: beside the struct.
inline bool operator==(const GravacaoDeConfiguracao::Mudanca& a, const GravacaoDeConfiguracao::Mudanca& b)
{
    return a.secao == b.secao && a.entrada == b.entrada && a.valor == b.valor;
}

// Lets a failed comparison print an entry readably, for example "[video] smooth = no".
inline std::ostream& operator<<(std::ostream& saida, const GravacaoDeConfiguracao::Mudanca& m)
{
    return saida << "[" << m.secao << "] " << m.entrada << " = " << m.valor;
}

namespace {

using Tipo = ListaDeOpcoes::Tipo;
using Mudanca = GravacaoDeConfiguracao::Mudanca;

// In order: effects volume 100, music volume 30, not fullscreen, window scale 2, pause on focus
// loss. Smooth motion is not given here, and the tests expect it to read YES.
const ListaDeOpcoes::Estado COMO_VEIO = {100, 30, false, 2, true};

// The keys and pads are the game's own, in force: each test starts and ends on the defaults.
class ListaDeOpcoesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Teclas::restaurarPadroes();
        Manete::restaurarPadroes();
        QuemCavalga::restaurarPadroes();
    }
    void TearDown() override
    {
        Teclas::restaurarPadroes();
        Manete::restaurarPadroes();
        QuemCavalga::restaurarPadroes();
    }

    // Returns the index of the first row with this label. A label not in the list records a
    // failure without stopping the test, which then goes on with row 0, so later failures in the
    // same test may only follow from this one. Pad rows are in the list only when it was built
    // with pads.
    static std::size_t posicao(const ListaDeOpcoes& lista, const std::string& rotulo)
    {
        for (std::size_t i = 0; i < lista.opcoes().size(); i++) {
            if (lista.opcoes()[i].rotulo == rotulo) {
                return i;
            }
        }
        ADD_FAILURE() << "no entry " << rotulo;
        return 0;
    }
};

}  // namespace

TEST_F(ListaDeOpcoesTest, EntradasNaOrdemDoJogo)
{
    ListaDeOpcoes lista(COMO_VEIO, 3, 2);
    std::vector<Tipo> tipos;
    for (const ListaDeOpcoes::Opcao& o : lista.opcoes()) {
        // Neighbouring rows of one type count once, so the test fixes the order of the blocks and
        // not how many keys or buttons each holds. With two pads the rider and button blocks come
        // twice.
        if (tipos.empty() || tipos.back() != o.tipo) {
            tipos.push_back(o.tipo);
        }
    }
    const std::vector<Tipo> ordem = {
        Tipo::VolumeDosEfeitos, Tipo::VolumeDaMusica,  Tipo::TelaCheia,       Tipo::Escala,
        Tipo::PausaNoFoco,      Tipo::Suave,           Tipo::Cavaleiro,       Tipo::Tecla,           Tipo::ManeteDoJogador, Tipo::BotaoDaManete,
        Tipo::ManeteDoJogador,  Tipo::BotaoDaManete,   Tipo::Restaurar,       Tipo::Voltar,
    };
    EXPECT_EQ(tipos, ordem);
}

TEST_F(ListaDeOpcoesTest, MovimentoSuaveVaiEVoltaEFicaEmVideo)
{
    ListaDeOpcoes lista(COMO_VEIO, 3);
    const std::size_t suave = posicao(lista, "SMOOTH MOTION");
    EXPECT_EQ(lista.valor(suave), "YES");
    // A row with two values flips on a step: YES goes to NO, and the file entry takes the
    // lower-case "no".
    EXPECT_TRUE(lista.mudar(suave, 1));
    EXPECT_EQ(lista.valor(suave), "NO");
    EXPECT_EQ(lista.mudancas(), (std::vector<Mudanca>{{"video", "smooth", "no"}}));
    lista.restaurarPadroes();
    EXPECT_EQ(lista.valor(suave), "YES");
}

TEST_F(ListaDeOpcoesTest, SoOQueMudouVaiParaOArquivo)
{
    // The command line's scale or fullscreen shows here but is written only once changed here.
    ListaDeOpcoes lista(COMO_VEIO, 3, 2);
    EXPECT_TRUE(lista.mudancas().empty());
    const std::size_t efeitos = posicao(lista, "EFFECTS VOLUME");
    EXPECT_TRUE(lista.mudar(efeitos, -1));
    EXPECT_EQ(lista.valor(efeitos), "90");
    EXPECT_EQ(lista.mudancas(), (std::vector<Mudanca>{{"sound", "effects", "90"}}));
    // Back where it was is no change.
    EXPECT_TRUE(lista.mudar(efeitos, 1));
    // Pending changes come from comparing values with the starting ones, not from a log of steps:
    // 100 to 90 and back to 100 leaves nothing to write.
    EXPECT_TRUE(lista.mudancas().empty());
    EXPECT_FALSE(lista.mudar(efeitos, 1)) << "past 100";

    const std::size_t escala = posicao(lista, "WINDOW SCALE");
    // The scale starts at 2 and the list was built with 3 as the largest, so one step succeeds and
    // the next returns false.
    EXPECT_TRUE(lista.mudar(escala, 1));
    EXPECT_FALSE(lista.mudar(escala, 1)) << "past the largest that fits";
    EXPECT_TRUE(lista.mudar(posicao(lista, "FULLSCREEN"), 1));
    lista.darBotao(posicao(lista, "PAD 2 SCORE"), 1);
    EXPECT_TRUE(lista.mudar(posicao(lista, "PAD 1 RIDES"), 1));
    EXPECT_EQ(lista.valor(posicao(lista, "PAD 1 RIDES")), "COWGIRL");
    EXPECT_EQ(lista.valor(posicao(lista, "PAD 2 SCORE")), "B");
    // The entries come in the list's own order, not the order of the edits: the scale was changed
    // before fullscreen, and pad 2 before pad 1. The file gets numbers where the screen shows
    // names, so COWGIRL is written as 2 and button B as 1.
    EXPECT_EQ(lista.mudancas(), (std::vector<Mudanca>{{"video", "fullscreen", "yes"},
                                                      {"display", "scale", "3"},
                                                      {"pad1", "player", "2"},
                                                      {"pad2", "score", "1"}}));
}

TEST_F(ListaDeOpcoesTest, TeclaEmUsoOuFixaERecusadaComSuaLinha)
{
    ListaDeOpcoes lista(COMO_VEIO, 3);
    const std::size_t cima = posicao(lista, "P1 UP");
    struct Caso {
        int tecla;
        const char* linha;
    };
    const Caso casos[] = {
        {KEY_W, "W is already player 2's Up: Up kept"},
        {KEY_C, "C is already player 2's Score: Up kept"},
        {KEY_ENTER, "Enter is already Confirm: Up kept"},
        // Another action's second key is as much its own as its first.
        {KEY_RCONTROL, "Right Ctrl is already player 1's Topple: Up kept"},
        {KEY_F11, "F11 is fixed: it switches fullscreen"},
        {KEY_O, "O is fixed: it opens the options"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.linha);
        // The returned line is the whole refusal, and an empty one means the key was taken. After
        // a refusal the old key must still be in force, which the next check proves for each case.
        EXPECT_EQ(lista.darTecla(cima, caso.tecla), caso.linha);
        EXPECT_EQ(Teclas::emVigor(Acao::VaqueiroCima), std::vector<int>{KEY_UP});
    }
    EXPECT_TRUE(lista.mudancas().empty());

    EXPECT_EQ(lista.darTecla(cima, KEY_I), "");
    // An accepted key is in force at once, before anything is saved.
    EXPECT_EQ(Teclas::emVigor(Acao::VaqueiroCima), std::vector<int>{KEY_I});
    // Its own key again is no clash: the topple's two keys become one.
    const std::size_t derrubar = posicao(lista, "P1 TOPPLE");
    // The screen shows keys as a keyboard prints them; the file keeps the library's names.
    EXPECT_EQ(lista.valor(derrubar), "Keypad 7 or Right Ctrl");
    EXPECT_EQ(lista.darTecla(derrubar, KEY_RCONTROL), "");
    EXPECT_EQ(lista.valor(derrubar), "Right Ctrl");
    EXPECT_EQ(lista.mudancas(),
              (std::vector<Mudanca>{{"player1", "up", "I"}, {"player1", "topple", "RCONTROL"}}));
}

TEST_F(ListaDeOpcoesTest, VolumesAndamDeDezEmDezDeZeroACem)
{
    ListaDeOpcoes lista({100, 30, false, 2, true}, 3);
    struct Caso {
        const char* rotulo;
        int passo;
        bool muda;
        const char* valor;
    };
    // The cases share one list, so their order matters: music goes 30, 40, 30, 20, 10, 0 and then
    // stays at 0 with a false result. Effects start at the top, so the first step up is refused.
    const Caso casos[] = {
        {"MUSIC VOLUME", 1, true, "40"},   {"MUSIC VOLUME", -1, true, "30"}, {"MUSIC VOLUME", -1, true, "20"},
        {"MUSIC VOLUME", -1, true, "10"},  {"MUSIC VOLUME", -1, true, "0"},  {"MUSIC VOLUME", -1, false, "0"},
        {"EFFECTS VOLUME", 1, false, "100"}, {"EFFECTS VOLUME", -1, true, "90"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.rotulo) + " " + std::to_string(caso.passo));
        const std::size_t i = posicao(lista, caso.rotulo);
        EXPECT_EQ(lista.mudar(i, caso.passo), caso.muda);
        EXPECT_EQ(lista.valor(i), caso.valor);
    }
    EXPECT_EQ(lista.mudancas(), (std::vector<Mudanca>{{"sound", "effects", "90"}, {"sound", "music", "0"}}));
}

TEST_F(ListaDeOpcoesTest, MudancaMedidaContraOArquivo)
{
    // Effects went to 90 on an earlier visit and could not be saved: the file still holds 100.
    ListaDeOpcoes antes(COMO_VEIO, 3);
    // Every entry with its value, changed or not, standing in for what the file holds: effects at
    // 100.
    const std::vector<Mudanca> doArquivo = antes.todas();
    ListaDeOpcoes lista({90, 30, false, 2, true}, 3);
    EXPECT_EQ(lista.mudancas(), std::vector<Mudanca>{}) << "against what was in force";
    // Replaces the values that changes are measured from. Effects at 90 were no change against the
    // list's own start, but are one against the file's 100.
    lista.medirContra(doArquivo);
    EXPECT_EQ(lista.mudancas(), (std::vector<Mudanca>{{"sound", "effects", "90"}}));
    EXPECT_TRUE(lista.mudar(posicao(lista, "MUSIC VOLUME"), -1));
    EXPECT_EQ(lista.mudancas(), (std::vector<Mudanca>{{"sound", "effects", "90"}, {"sound", "music", "20"}}));
}

TEST_F(ListaDeOpcoesTest, RestaurarPoeOsPadroes)
{
    ListaDeOpcoes lista({40, 0, true, 2, false}, 3);
    lista.darTecla(posicao(lista, "QUIT"), KEY_X);
    lista.restaurarPadroes();
    EXPECT_TRUE(Teclas::todasPadrao());
    // Restoring does not move the starting point, so each setting that began away from its default
    // is now a change to write. The quit key went to X and back, so it leaves no entry.
    EXPECT_EQ(lista.mudancas(), (std::vector<Mudanca>{{"sound", "effects", "100"},
                                                      {"sound", "music", "100"},
                                                      {"video", "fullscreen", "no"},
                                                      {"video", "pause_on_focus_loss", "yes"}}));
}

TEST_F(ListaDeOpcoesTest, ComputadorNumCavaleiroSoENuncaNosDois)
{
    // --computer for this run shows, and is written only when changed here.
    QuemCavalga::soNestaVez(Cavaleiro::Vaqueira);
    // Built after the override, so the computer on the cowgirl is part of the starting values and
    // not a change.
    ListaDeOpcoes lista(COMO_VEIO, 3);
    const std::size_t vaqueiro = posicao(lista, "COWBOY RIDER");
    const std::size_t vaqueira = posicao(lista, "COWGIRL RIDER");
    EXPECT_EQ(lista.valor(vaqueira), "COMPUTER");
    // Refused because the cowgirl already has the computer. The reason is kept for the caller to
    // read, and the cowboy stays with the player.
    EXPECT_FALSE(lista.mudar(vaqueiro, 1));
    EXPECT_EQ(lista.recusa(), QuemCavalga::SO_UM);
    EXPECT_FALSE(QuemCavalga::doComputador(Cavaleiro::Vaqueiro));
    EXPECT_TRUE(lista.mudancas().empty());

    // The cowgirl must go back to a player first; only then can the cowboy take the computer. The
    // successful change also clears the earlier refusal.
    EXPECT_TRUE(lista.mudar(vaqueira, 1));
    EXPECT_TRUE(lista.mudar(vaqueiro, 1));
    EXPECT_EQ(lista.recusa(), "");
    EXPECT_EQ(lista.valor(vaqueiro), "COMPUTER");
    EXPECT_EQ(lista.mudancas(),
              (std::vector<Mudanca>{{"riders", "cowboy", "computer"}, {"riders", "cowgirl", "player"}}));
}

TEST_F(ListaDeOpcoesTest, TitulosNaOrdemEPadsSoComManeteLigada)
{
    struct Caso {
        int manetes;
        std::vector<std::string> grupos;
        int linhasDePad;
    };
    const Caso casos[] = {
        {0, {"Sound", "Video", "Riders", "Player 1", "Player 2", "Control", ""}, 0},
        {1, {"Sound", "Video", "Riders", "Player 1", "Player 2", "Control", "Pads", ""}, 6},
        {2, {"Sound", "Video", "Riders", "Player 1", "Player 2", "Control", "Pads", ""}, 12},
    };
    for (const Caso& c : casos) {
        ListaDeOpcoes lista(COMO_VEIO, 3, c.manetes);
        std::vector<std::string> grupos;
        int linhasDePad = 0;
        for (const ListaDeOpcoes::Opcao& o : lista.opcoes()) {
            const std::string g = ListaDeOpcoes::grupo(o);
            // A title is added only when it differs from the one before, so a group split in two
            // would appear twice and fail the comparison.
            if (grupos.empty() || grupos.back() != g) {
                grupos.push_back(g);
            }
            // The comparison adds 1 for each pad row, at six rows a pad: 0, 6 and 12 for the three
            // cases.
            linhasDePad += g == "Pads";
        }
        EXPECT_EQ(grupos, c.grupos) << c.manetes << " pads";
        EXPECT_EQ(linhasDePad, c.linhasDePad) << c.manetes << " pads";
    }
}
