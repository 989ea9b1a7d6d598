/*
 * Checks how the key names are written over the instruction picture when keys, pads or riders
 * differ from the defaults. Each test draws on a copy of the picture, then either compares pixels
 * with the untouched original, part by part, or reads the words back by position and letter
 * colour. Key assignments, pads and computer riders are state shared by the whole program, so
 * cases start from a fresh copy and undo or reset what they set.
 */
#include "QuadroDeTeclas.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Ambiente.h"
#include "FonteDeAcoes.h"
#include "Letreiro.h"
#include "Manete.h"
#include "Teclas.h"

namespace {

// The instruction picture, as the game loads it.
class QuadroDeTeclasTest : public ::testing::Test {
protected:
    // Keeps two bitmaps: figura stays as loaded and serves as the reference, while quadro is the
    // copy the tests draw on.
    void SetUp() override
    {
        figura = load_bitmap((diretorioDasFiguras() + "/instrucoes2.bmp").c_str(), nullptr);
        ASSERT_NE(figura, nullptr);
        quadro = create_bitmap(640, 480);
        blit(figura, quadro, 0, 0, 0, 0, 640, 480);
    }
    // Key assignments outlive the fixture, so they go back to the defaults here, or the next test
    // would start with this one's keys.
    void TearDown() override
    {
        destroy_bitmap(quadro);
        destroy_bitmap(figura);
        Teclas::restaurarPadroes();
    }

    // True when some pixel inside the rectangle differs from the picture.
    bool mudou(int x0, int y0, int x1, int y1) const
    {
        // Both corners belong to the rectangle. That lets neighbouring parts touch without sharing
        // a row: player 1's box ends at y 356 and the strip under it begins at 357.
        for (int y = y0; y <= y1; y++) {
            for (int x = x0; x <= x1; x++) {
                if (getpixel(quadro, x, y) != getpixel(figura, x, y)) {
                    return true;
                }
            }
        }
        return false;
    }

    // Null until SetUp fills them: googletest still runs TearDown after a failed load, and
    // destroy_bitmap ignores a null pointer.
    BITMAP* figura = nullptr;
    BITMAP* quadro = nullptr;
};

// Parts of the picture: player 1's box, player 2's box, the rules that name no
// key, the rule naming the score key, the control lines and the title.
struct Parte {
    const char* nome;
    int x0;
    int y0;
    int x1;
    int y1;
};
// The rectangles don't overlap, so a changed pixel belongs to one part at most. Cases name the
// parts they expect to change by these exact strings.
const Parte PARTES[] = {
    {"player 1's box", 16, 208, 314, 356}, {"player 2's box", 326, 208, 624, 356}, {"rules", 0, 66, 639, 150},
    {"score rule", 0, 154, 639, 171},      {"control lines", 0, 372, 639, 411},   {"title", 0, 426, 639, 479},
    {"under player 1's box", 16, 357, 314, 371}, {"under player 2's box", 326, 357, 624, 371},
};

// The colours the picture writes keys, actions and the title in.
int branco() { return makecol(250, 248, 236); }
int cinzaClaro() { return makecol(208, 204, 196); }
int ouro() { return makecol(250, 206, 70); }

// One line of words on the screen: where it is, and the colour of its letters.
struct Linha {
    std::string nome;
    int x0;
    int y0;
    int x1;
    int y1;
    // A function rather than a stored value, because makecol packs a colour for the colour depth
    // in force when it is called.
    int (*cor)();
};

// The key boxes are read row by row: the action in grey, its keys in white.
std::vector<Linha> linhas()
{
    // The order matters: the test that reads the words checks the picture's score, pause and quit
    // lines by their indices 1, 2 and 3.
    std::vector<Linha> todas = {
        {"title", 0, 426, 639, 479, ouro},
        {"score rule", 0, 154, 639, 175, branco},
        {"pause and skip", 0, 372, 639, 393, branco},
        {"quit", 0, 394, 639, 415, branco},
    };
    const struct {
        const char* jogador;
        int x0;
        int x1;
    } caixas[] = {{"player 1", 20, 310}, {"player 2", 330, 620}};
    for (const auto& caixa : caixas) {
        // Rows are 21 pixels apart and 21 high, ends included: row 1 spans y 244 to 264 and row 5
        // spans 328 to 348, still inside the box that ends at 356.
        for (int linha = 0; linha < 5; linha++) {
            const int y = 244 + 21 * linha;
            const std::string nome = std::string(caixa.jogador) + " row " + std::to_string(linha + 1);
            // Action and keys share one rectangle; the letter colour alone tells them apart when
            // the row is read.
            todas.push_back({nome + " action", caixa.x0, y, caixa.x1, y + 20, cinzaClaro});
            todas.push_back({nome + " keys", caixa.x0, y, caixa.x1, y + 20, branco});
        }
    }
    return todas;
}

}  // namespace

// Compares the whole bitmap, so with the default keys even a word redrawn in slightly different
// pixels would fail.
TEST_F(QuadroDeTeclasTest, ComAsTeclasPadraoNadaMuda)
{
    QuadroDeTeclas::desenhar(quadro);
    EXPECT_TRUE(mesmosPixels(quadro, figura));
}

TEST_F(QuadroDeTeclasTest, SoMudamAsPartesQueNomeiamUmaTeclaMudada)
{
    struct Caso {
        std::function<void()> mudar;
        std::vector<std::string> mudadas;
    };
    // One action can be named in several places: the cowgirl's score key stands in her box and in
    // the score rule, so changing it must touch both.
    const std::vector<Caso> casos = {
        {[] { Teclas::definir(Acao::VaqueiroCima, {KEY_I}); }, {"player 1's box"}},
        {[] { Teclas::definir(Acao::VaqueiroDerrubar, {KEY_SPACE}); }, {"player 1's box"}},
        {[] { Teclas::definir(Acao::VaqueiraPontuar, {KEY_V}); }, {"player 2's box", "score rule"}},
        {[] { Teclas::definir(Acao::PularEstagio, {KEY_TAB}); }, {"control lines"}},
        {[] { Teclas::definir(Acao::Confirmar, {KEY_SPACE}); }, {"title"}},
    };
    for (const Caso& caso : casos) {
        blit(figura, quadro, 0, 0, 0, 0, 640, 480);
        // The defaults come back before the case's own change, so that a key set by one case
        // doesn't leak into the next.
        Teclas::restaurarPadroes();
        caso.mudar();
        QuadroDeTeclas::desenhar(quadro);
        for (const Parte& parte : PARTES) {
            bool esperada = false;
            for (const std::string& nome : caso.mudadas) {
                esperada = esperada || nome == parte.nome;
            }
            // Works both ways: a listed part must differ from the picture and an unlisted one must
            // match it pixel for pixel.
            EXPECT_EQ(mudou(parte.x0, parte.y0, parte.x1, parte.y1), esperada)
                << parte.nome << " after changing " << caso.mudadas[0];
        }
        // The title and the boxes' own headings stay as drawn.
        EXPECT_FALSE(mudou(0, 0, 639, 60));
        EXPECT_FALSE(mudou(16, 208, 624, 239));
    }
}

TEST_F(QuadroDeTeclasTest, AsPalavrasNomeiamAsTeclasEmVigor)
{
    struct Caso {
        std::function<void()> mudar;
        // What the changed lines read; every other line reads as on the picture.
        std::vector<std::pair<std::string, std::string>> lidas;
    };
    // Changing one of his keys is expected to leave the whole box in the drawer's own wording, so
    // the rows whose keys stay the same are spelled out too instead of being taken from the
    // picture.
    const std::vector<std::pair<std::string, std::string>> caixaDoVaqueiro = {
        {"player 1 row 1 action", "up"},     {"player 1 row 2 action", "down"},
        {"player 1 row 2 keys", "Down"},     {"player 1 row 3 action", "left"},
        {"player 1 row 3 keys", "Left"},     {"player 1 row 4 action", "right"},
        {"player 1 row 4 keys", "Right"},    {"player 1 row 5 action", "topple"},
        {"player 1 row 5 keys", "Keypad 7/Right Ctrl"},
    };
    auto comCaixaDoVaqueiro = [&](std::string teclasDeCima) {
        auto lidas = caixaDoVaqueiro;
        lidas.push_back({"player 1 row 1 keys", teclasDeCima});
        return lidas;
    };
    // A line with one changed key is also read whole: with new pause keys the skip key reads
    // "Esc", where the picture has "ESC". The first case changes nothing and must read exactly as
    // the picture does.
    const std::vector<Caso> casos = {
        {[] {}, {}},
        {[] { Teclas::definir(Acao::VaqueiroCima, {KEY_I}); }, comCaixaDoVaqueiro("I")},
        {[] { Teclas::definir(Acao::VaqueiroCima, {KEY_I, KEY_8_PAD}); }, comCaixaDoVaqueiro("I/Keypad 8")},
        {[] { Teclas::definir(Acao::VaqueiraPontuar, {KEY_V}); },
         {{"score rule", "The COWGIRL scores points: hold V"},
          {"player 2 row 1 action", "up"},
          {"player 2 row 1 keys", "W"},
          {"player 2 row 2 action", "down"},
          {"player 2 row 2 keys", "S"},
          {"player 2 row 3 action", "left"},
          {"player 2 row 3 keys", "A"},
          {"player 2 row 4 action", "right"},
          {"player 2 row 4 keys", "D"},
          {"player 2 row 5 action", "score"},
          {"player 2 row 5 keys", "V"}}},
        {[] { Teclas::definir(Acao::PularEstagio, {KEY_TAB}); }, {{"pause and skip", "P pause    Tab skip stage"}}},
        {[] { Teclas::definir(Acao::Pausar, {KEY_PAUSE, KEY_F5}); },
         {{"pause and skip", "Pause/F5 pause    Esc skip stage"}}},
        {[] { Teclas::definir(Acao::Sair, {KEY_X}); }, {{"quit", "X quit    F11 fullscreen"}}},
        {[] { Teclas::definir(Acao::Confirmar, {KEY_SPACE}); }, {{"title", "Press Space"}}},
        {[] { Teclas::definir(Acao::Confirmar, {KEY_ENTER, KEY_SPACE}); }, {{"title", "Press Enter/Space"}}},
    };
    // Readings of the untouched picture, in the order linhas() gives, so index i means the same
    // line here and in the loop over the cases.
    std::vector<std::string> naFigura;
    for (const Linha& linha : linhas()) {
        naFigura.push_back(lerTexto(figura, linha.x0, linha.y0, linha.x1, linha.y1, linha.cor()));
    }
    // The picture's own words, as the default keys leave them (a star stands
    // among the title's letters, so the title is read only once written anew).
    ASSERT_EQ(naFigura[1], "The COWGIRL scores points: hold C");
    ASSERT_EQ(naFigura[2], "P pause    ESC skip stage");
    ASSERT_EQ(naFigura[3], "Q quit    F11 fullscreen");
    for (const Caso& caso : casos) {
        blit(figura, quadro, 0, 0, 0, 0, 640, 480);
        Teclas::restaurarPadroes();
        caso.mudar();
        QuadroDeTeclas::desenhar(quadro);
        const std::vector<Linha> todas = linhas();
        for (std::size_t i = 0; i < todas.size(); i++) {
            // The picture's reading is the default expectation; a case's entry replaces it when
            // the line names match.
            std::string esperada = naFigura[i];
            for (const auto& [nome, texto] : caso.lidas) {
                esperada = nome == todas[i].nome ? texto : esperada;
            }
            const Linha& l = todas[i];
            EXPECT_EQ(lerTexto(quadro, l.x0, l.y0, l.x1, l.y1, l.cor()), esperada)
                << l.nome << " with " << Teclas::listagem();
        }
    }
}

TEST_F(QuadroDeTeclasTest, ManeteConectadaNomeiaSeusBotoes)
{
    struct Caso {
        int jogador;
        std::vector<std::string> mudadas;
        std::vector<std::pair<std::string, std::string>> lidas;
    };
    // A pad riding the cowboy: its line under his box, Start and Back by pause and
    // skip, A and Start in the title; riding the cowgirl, her A also in the score rule.
    const std::vector<std::pair<std::string, std::string>> controle = {
        {"pause and skip", "P/START pause    Esc/BACK skip stage"}, {"title", "Press Enter/A/START"}};
    // Adds one more expected line to a copy of the readings common to both cases.
    auto com = [&](std::pair<std::string, std::string> mais) {
        auto lidas = controle;
        lidas.push_back(mais);
        return lidas;
    };
    // His own box is absent from the list of changed parts: the pad is named in the strip below
    // it, and the box must stay as it was.
    const std::vector<Caso> casos = {
        {1, {"under player 1's box", "control lines", "title"}, controle},
        {2, {"under player 2's box", "score rule", "control lines", "title"},
         com({"score rule", "The COWGIRL scores points: hold C/A"})},
    };
    for (const Caso& caso : casos) {
        blit(figura, quadro, 0, 0, 0, 0, 640, 480);
        MapaDaManete mapa = Manete::padrao(0);
        mapa.jogador = caso.jogador;
        Manete::definir(0, mapa);
        // Allegro's joystick count is set by hand to pose as a connected pad, and lerBiblioteca
        // then has Manete take it in. The mapping for pad 0 is the default one apart from the
        // player it rides for.
        num_joysticks = 1;
        Manete::lerBiblioteca();
        QuadroDeTeclas::desenhar(quadro);
        for (const Linha& l : linhas()) {
            for (const auto& [nome, texto] : caso.lidas) {
                if (nome == l.nome) {
                    EXPECT_EQ(lerTexto(quadro, l.x0, l.y0, l.x1, l.y1, l.cor()), texto);
                }
            }
        }
        // Undone inside the loop because TearDown resets the keys but not the pads. The pixel
        // checks that follow need no pad, since quadro already holds the drawing.
        num_joysticks = 0;
        Manete::lerBiblioteca();
        Manete::restaurarPadroes();
        for (const Parte& parte : PARTES) {
            bool esperada = false;
            for (const std::string& nome : caso.mudadas) {
                esperada = esperada || nome == parte.nome;
            }
            // For the strip under the box this is the sole check: its words are not read, just
            // seen to have changed.
            EXPECT_EQ(mudou(parte.x0, parte.y0, parte.x1, parte.y1), esperada)
                << parte.nome << " with a pad riding player " << caso.jogador;
        }
    }
}

TEST_F(QuadroDeTeclasTest, CavaleiroDoComputadorDizQuemOCavalgaEmVezDasTeclas)
{
    // A source that holds no action; for the drawing it matters that a source was handed over, not
    // what it presses.
    struct Eu : FonteDeAcoes {
        bool segurando(Acao) const override { return false; }
    } computador;
    struct Caso {
        Cavaleiro cavaleiro;
        int x0;
        int x1;
        const char* outraCaixa;
    };
    const Caso casos[] = {{Cavaleiro::Vaqueira, 330, 620, "player 1's box"},
                          {Cavaleiro::Vaqueiro, 20, 310, "player 2's box"}};
    for (const Caso& caso : casos) {
        blit(figura, quadro, 0, 0, 0, 0, 640, 480);
        Teclas::entregarAoComputador(caso.cavaleiro, &computador);
        QuadroDeTeclas::desenhar(quadro);
        // Taken back as soon as the drawing is done, so that no pointer to this local object stays
        // behind after the test.
        Teclas::entregarAoComputador(caso.cavaleiro, nullptr);
        // The message is two pairs of lines, white above grey. Within a pair the lines are 21
        // pixels apart, like the key rows, but the second pair starts at 294, off the rows' grid.
        EXPECT_EQ(lerTexto(quadro, caso.x0, 244, caso.x1, 264, branco()), "THE COMPUTER");
        EXPECT_EQ(lerTexto(quadro, caso.x0, 265, caso.x1, 285, cinzaClaro()), "rides");
        EXPECT_EQ(lerTexto(quadro, caso.x0, 294, caso.x1, 314, branco()), "no keys");
        EXPECT_EQ(lerTexto(quadro, caso.x0, 315, caso.x1, 335, cinzaClaro()), "for this rider");
        for (const Parte& parte : PARTES) {
            // Just the other rider's box and the title are held to the original pixels; the
            // remaining parts are not checked here.
            if (std::string(parte.nome) == caso.outraCaixa || std::string(parte.nome) == "title") {
                EXPECT_FALSE(mudou(parte.x0, parte.y0, parte.x1, parte.y1)) << parte.nome;
            }
        }
    }
}
