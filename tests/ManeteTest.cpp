#include "Manete.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Ambiente.h"
#include "Configuracao.h"
#include "Entrada.h"
#include "EntradaVaqueira.h"
#include "EntradaVaqueiro.h"
#include "Teclas.h"

namespace {

// The kernel's numbers for an Xbox-style pad, as the tests' stand-in device uses them.
constexpr int A = 0;
constexpr int B = 1;
constexpr int BACK = 6;
constexpr int START = 7;
constexpr int BOTOES = 11;
constexpr int EIXOS = 8;
constexpr int GATILHO_E = 2;
constexpr int GATILHO_D = 5;
constexpr int DPAD_X = 6;
constexpr int DPAD_Y = 7;
constexpr int M = 127;  // the library's full travel

// A pad as a player holds it: the left stick, the d-pad and the buttons down.
struct Pad {
    int x = 0;
    int y = 0;
    int dpadX = 0;
    int dpadY = 0;
    std::vector<int> botoes = {};
};

// Writes joy[] as the library's Linux driver leaves it for `quantas` pads of
// eight axes (four two-axis sticks) and eleven buttons, triggers at rest.
void ligar(int quantas)
{
    num_joysticks = quantas;
    for (int p = 0; p < quantas; p++) {
        joy[p].num_sticks = EIXOS / 2;
        for (int s = 0; s < EIXOS / 2; s++) {
            joy[p].stick[s].num_axis = 2;
        }
        joy[p].num_buttons = BOTOES;
    }
}

void segurarNoPad(int p, const Pad& pad)
{
    const int eixos[EIXOS] = {pad.x, pad.y, -M, 0, 0, -M, pad.dpadX, pad.dpadY};
    for (int e = 0; e < EIXOS; e++) {
        joy[p].stick[e / 2].axis[e % 2].pos = eixos[e];
    }
    for (int b = 0; b < BOTOES; b++) {
        joy[p].button[b].b = 0;
    }
    for (int b : pad.botoes) {
        joy[p].button[b].b = 1;
    }
}

LeituraDaManete leitura(const Pad& pad)
{
    LeituraDaManete l{{pad.x, pad.y, -M, 0, 0, -M, pad.dpadX, pad.dpadY}, std::vector<bool>(BOTOES, false)};
    for (int b : pad.botoes) {
        l.botoes[b] = true;
    }
    return l;
}

class ManeteTest : public ::testing::Test {
protected:
    void SetUp() override { ligar(2); }
    void TearDown() override
    {
        segurarNoPad(0, {});
        segurarNoPad(1, {});
        num_joysticks = 0;
        Manete::lerBiblioteca();
        Manete::restaurarPadroes();
        Teclas::restaurarPadroes();
        soltarTodasAsTeclas();
    }

    // Holds these keys and these pads, and lets the game read the pads.
    static void segurarTudo(const std::vector<int>& teclas, const Pad& pad1, const Pad& pad2 = {})
    {
        segurar(teclas);
        segurarNoPad(0, pad1);
        segurarNoPad(1, pad2);
        Manete::lerBiblioteca();
    }
};

TEST(Manete, DirecoesDoDirecionalEDaCruz)
{
    struct Caso {
        Pad pad;
        int zonaMorta;
        unsigned direcoes;
    };
    const unsigned C = DIRECAO_CIMA;
    const unsigned D = DIRECAO_BAIXO;
    const unsigned E = DIRECAO_ESQUERDA;
    const unsigned R = DIRECAO_DIREITA;
    const std::vector<Caso> casos = {
        {{}, 50, 0},
        // The eight directions at full travel; a trigger at rest is no direction.
        {{0, -M}, 50, C},
        {{0, M}, 50, D},
        {{-M, 0}, 50, E},
        {{M, 0}, 50, R},
        {{-M, -M}, 50, C | E},
        {{M, -M}, 50, C | R},
        {{-M, M}, 50, D | E},
        {{M, M}, 50, D | R},
        // A diagonal pushed all the way out (45 degrees, 90 on each axis) counts on both.
        {{90, -90}, 50, C | R},
        // The dead zone: 50 % of 127 is 63; a stick at it is still centred, one past it is pushed.
        {{63, 0}, 50, 0},
        {{64, 0}, 50, R},
        {{0, -63}, 50, 0},
        {{0, -64}, 50, C},
        {{100, 20}, 50, R},
        {{30, 0}, 20, R},
        {{30, 0}, 25, 0},
        {{1, 0}, 0, R},
        {{M, M}, 100, 0},
        // The d-pad is on or off, whatever the stick's dead zone.
        {{0, 0, 0, -M}, 50, C},
        {{0, 0, M, M}, 50, D | R},
        {{0, 0, -M, 0}, 100, E},
        // Stick and d-pad together add up.
        {{M, 0, 0, -M}, 50, C | R},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(Manete::direcoes(leitura(caso.pad), caso.zonaMorta), caso.direcoes)
            << "stick " << caso.pad.x << "," << caso.pad.y << " d-pad " << caso.pad.dpadX << "," << caso.pad.dpadY
            << " dead zone " << caso.zonaMorta;
    }
}

TEST(Manete, PadDeDoisEixosEhSoACruz)
{
    LeituraDaManete l{{0, -M}, std::vector<bool>(4, false)};
    EXPECT_EQ(Manete::direcoes(l, 50), DIRECAO_CIMA);
    // Three axes: a stick and a throttle, no d-pad.
    LeituraDaManete comAcelerador{{0, 0, -M}, std::vector<bool>(4, false)};
    EXPECT_EQ(Manete::direcoes(comAcelerador, 50), 0u);
}

TEST(Manete, ACruzSaoOsDoisUltimosEixosQualquerQueSejaAContagem)
{
    struct Caso {
        const char* pad;
        std::vector<int> eixos;
        unsigned direcoes;
    };
    const std::vector<Caso> casos = {
        {"7 axes (X Y Z Rx Rz, hat), hat up", {0, 0, -M, 0, 0, 0, -M}, DIRECAO_CIMA},
        {"7 axes, hat right and down", {0, 0, -M, 0, 0, M, M}, DIRECAO_DIREITA | DIRECAO_BAIXO},
        {"7 axes, hat centred, Z pushed", {0, 0, M, 0, 0, 0, 0}, 0},
        {"8 axes, hat left", {0, 0, -M, 0, 0, -M, -M, 0}, DIRECAO_ESQUERDA},
        {"5 axes, hat down", {0, 0, -M, 0, M}, DIRECAO_BAIXO},
        {"4 axes, hat right", {0, 0, M, 0}, DIRECAO_DIREITA},
    };
    for (const Caso& caso : casos) {
        LeituraDaManete l{caso.eixos, std::vector<bool>(BOTOES, false)};
        EXPECT_EQ(Manete::direcoes(l, 50), caso.direcoes) << caso.pad;
    }
}

TEST_F(ManeteTest, DirecionalRodaComoDuasSetasOuDuasLetras)
{
    struct Caso {
        Pad pad;
        int vaqueiro;
        int vaqueira;
    };
    const std::vector<Caso> casos = {
        {{}, NENHUMA_TECLA, NENHUMA_TECLA},
        {{0, -M}, PRA_CIMA, VAQUEIRA_CIMA},
        {{0, M}, PRA_BAIXO, VAQUEIRA_BAIXO},
        {{-M, 0}, PRA_ESQUERDA, VAQUEIRA_ESQUERDA},
        {{M, 0}, PRA_DIREITA, VAQUEIRA_DIREITA},
        {{-M, -M}, CIMA_ESQUERDA, VAQUEIRA_CIMA_ESQUERDA},
        {{M, -M}, CIMA_DIREITA, VAQUEIRA_CIMA_DIREITA},
        {{-M, M}, BAIXO_ESQUERDA, VAQUEIRA_BAIXO_ESQUERDA},
        {{M, M}, BAIXO_DIREITA, VAQUEIRA_BAIXO_DIREITA},
        {{63, 0}, NENHUMA_TECLA, NENHUMA_TECLA},
        {{0, 0, 0, -M}, PRA_CIMA, VAQUEIRA_CIMA},
        {{0, 0, M, M}, BAIXO_DIREITA, VAQUEIRA_BAIXO_DIREITA},
        // The action button, alone and with the stick: the combined codes.
        {{0, 0, 0, 0, {A}}, DERRUBAR, VAQUEIRA_PONTUAR},
        {{M, -M, 0, 0, {A}}, CIMA_DIREITA_DERRUBAR, VAQUEIRA_CIMA_DIREITA_PONTUAR},
        {{M, M, 0, 0, {A}}, BAIXO_DIREITA_DERRUBAR, VAQUEIRA_BAIXO_DIREITA_PONTUAR},
        {{-M, -M, 0, 0, {A}}, CIMA_ESQUERDA, VAQUEIRA_CIMA_ESQUERDA},
        {{0, -M, 0, 0, {A}}, DERRUBAR, VAQUEIRA_PONTUAR},
        // Start, Back and B ride nothing.
        {{0, 0, 0, 0, {START, BACK, B}}, NENHUMA_TECLA, NENHUMA_TECLA},
    };
    EntradaVaqueiro vaqueiro;
    EntradaVaqueira vaqueira;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(::testing::Message() << "stick " << caso.pad.x << "," << caso.pad.y << " d-pad " << caso.pad.dpadX
                                          << "," << caso.pad.dpadY << " buttons " << caso.pad.botoes.size());
        // Pad 1 rides the cowboy and pad 2 the cowgirl; neither moves the other's rider.
        segurarTudo({}, caso.pad, {});
        EXPECT_EQ(vaqueiro.tecla_apertada(), caso.vaqueiro);
        EXPECT_EQ(vaqueira.tecla_apertada(), NENHUMA_TECLA);
        segurarTudo({}, {}, caso.pad);
        EXPECT_EQ(vaqueiro.tecla_apertada(), NENHUMA_TECLA);
        EXPECT_EQ(vaqueira.tecla_apertada(), caso.vaqueira);
    }
}

TEST_F(ManeteTest, BotoesDaoOsCodigosDeCadaJogador)
{
    struct Caso {
        int manete;
        Pad pad;
        int controle;      // the control reader on a screen
        int naPista;       // the control reader while a stage runs
        int vaqueiro;
        int vaqueira;
    };
    const std::vector<Caso> casos = {
        {0, {0, 0, 0, 0, {A}}, ENTER, NENHUMA_TECLA, DERRUBAR, NENHUMA_TECLA},
        {1, {0, 0, 0, 0, {A}}, ENTER, NENHUMA_TECLA, NENHUMA_TECLA, VAQUEIRA_PONTUAR},
        // Start confirms on a screen and pauses in a stage, on either pad.
        {0, {0, 0, 0, 0, {START}}, ENTER, PAUSE, NENHUMA_TECLA, NENHUMA_TECLA},
        {1, {0, 0, 0, 0, {START}}, ENTER, PAUSE, NENHUMA_TECLA, NENHUMA_TECLA},
        {0, {0, 0, 0, 0, {BACK}}, MUDAR_ESTAGIO, MUDAR_ESTAGIO, NENHUMA_TECLA, NENHUMA_TECLA},
        {1, {0, 0, 0, 0, {BACK}}, MUDAR_ESTAGIO, MUDAR_ESTAGIO, NENHUMA_TECLA, NENHUMA_TECLA},
        {0, {0, 0, 0, 0, {B}}, NENHUMA_TECLA, NENHUMA_TECLA, NENHUMA_TECLA, NENHUMA_TECLA},
        // The control reader's order: confirm, then pause, then skip.
        {0, {0, 0, 0, 0, {START, BACK}}, ENTER, PAUSE, NENHUMA_TECLA, NENHUMA_TECLA},
        {0, {0, 0, 0, 0, {A, BACK}}, ENTER, MUDAR_ESTAGIO, DERRUBAR, NENHUMA_TECLA},
        // Either pad's stick moves the menu: the cowboy's as his arrows, the cowgirl's likewise.
        {0, {M, 0}, PRA_DIREITA, PRA_DIREITA, PRA_DIREITA, NENHUMA_TECLA},
        {1, {-M, 0}, PRA_ESQUERDA, PRA_ESQUERDA, NENHUMA_TECLA, VAQUEIRA_ESQUERDA},
        {1, {0, 0, M, 0}, PRA_DIREITA, PRA_DIREITA, NENHUMA_TECLA, VAQUEIRA_DIREITA},
        // The cowboy's stick hides the control buttons as his arrows hide the control keys ...
        {0, {0, -M, 0, 0, {START}}, PRA_CIMA, PRA_CIMA, PRA_CIMA, NENHUMA_TECLA},
        // ... the cowgirl's hides nothing, as her letters.
        {1, {0, -M, 0, 0, {START}}, ENTER, PAUSE, NENHUMA_TECLA, VAQUEIRA_CIMA},
        {1, {0, -M, 0, 0, {BACK}}, MUDAR_ESTAGIO, MUDAR_ESTAGIO, NENHUMA_TECLA, VAQUEIRA_CIMA},
    };
    Entrada controle;
    EntradaVaqueiro vaqueiro;
    EntradaVaqueira vaqueira;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(::testing::Message() << "pad " << caso.manete + 1 << " stick " << caso.pad.x << ","
                                          << caso.pad.y << " buttons " << caso.pad.botoes.size());
        segurarTudo({}, caso.manete == 0 ? caso.pad : Pad{}, caso.manete == 1 ? caso.pad : Pad{});
        EXPECT_EQ(controle.tecla_apertada(), caso.controle);
        EXPECT_EQ(controle.comandoDaPista(), caso.naPista);
        EXPECT_EQ(vaqueiro.tecla_apertada(), caso.vaqueiro);
        EXPECT_EQ(vaqueira.tecla_apertada(), caso.vaqueira);
        // Let go of everything, so what the stage held is not held over to the next case.
        segurarTudo({}, {}, {});
    }
}

TEST_F(ManeteTest, RegrasDosLeitoresComTeclasEManetesJuntas)
{
    struct Caso {
        std::vector<int> teclas;
        Pad pad1;
        Pad pad2;
        int controle;
        int vaqueiro;
        int vaqueira;
    };
    const std::vector<Caso> casos = {
        // Up and right on the keys, A on the cowboy's pad: the combined code.
        {{KEY_UP, KEY_RIGHT}, {0, 0, 0, 0, {A}}, {}, PRA_CIMA, CIMA_DIREITA_DERRUBAR, NENHUMA_TECLA},
        // Down and right on the stick, keypad 7 on the keys.
        {{KEY_7_PAD}, {M, M}, {}, PRA_BAIXO, BAIXO_DIREITA_DERRUBAR, NENHUMA_TECLA},
        // Up on the keys, down on the stick: as up and down arrows together.
        {{KEY_UP}, {0, M}, {}, PRA_CIMA, PRA_BAIXO, NENHUMA_TECLA},
        // Left on the stick, right on the keys: as left and right arrows.
        {{KEY_RIGHT}, {-M, 0}, {}, PRA_ESQUERDA, PRA_DIREITA, NENHUMA_TECLA},
        // The cowgirl: W and D on the keys, A on her pad; S on the keys, right and A on her pad.
        {{KEY_W, KEY_D}, {}, {0, 0, 0, 0, {A}}, ENTER, NENHUMA_TECLA, VAQUEIRA_CIMA_DIREITA_PONTUAR},
        {{KEY_S}, {}, {M, 0, 0, 0, {A}}, ENTER, NENHUMA_TECLA, VAQUEIRA_BAIXO_DIREITA_PONTUAR},
        {{KEY_C}, {}, {-M, -M}, PRA_CIMA, NENHUMA_TECLA, VAQUEIRA_CIMA_ESQUERDA},
        // The cowboy's stick hides Enter, P, Esc and Q; a held arrow hides the pads' buttons.
        {{KEY_ENTER}, {0, -M}, {}, PRA_CIMA, PRA_CIMA, NENHUMA_TECLA},
        {{KEY_P}, {-M, 0}, {}, PRA_ESQUERDA, PRA_ESQUERDA, NENHUMA_TECLA},
        {{KEY_Q}, {0, 0, 0, M}, {}, PRA_BAIXO, PRA_BAIXO, NENHUMA_TECLA},
        {{KEY_DOWN}, {}, {0, 0, 0, 0, {START}}, PRA_BAIXO, PRA_BAIXO, NENHUMA_TECLA},
        // The cowgirl's stick hides nothing: a control key held with it wins.
        {{KEY_P}, {}, {0, -M}, PAUSE, NENHUMA_TECLA, VAQUEIRA_CIMA},
        {{KEY_Q}, {}, {M, 0}, SAIR, NENHUMA_TECLA, VAQUEIRA_DIREITA},
        // The control reader's order across keys and buttons: Enter before pause, pause before skip.
        {{KEY_P}, {0, 0, 0, 0, {A}}, {}, ENTER, DERRUBAR, NENHUMA_TECLA},
        {{KEY_ESC}, {}, {0, 0, 0, 0, {START}}, ENTER, NENHUMA_TECLA, NENHUMA_TECLA},
        {{KEY_Q}, {0, 0, 0, 0, {BACK}}, {}, MUDAR_ESTAGIO, NENHUMA_TECLA, NENHUMA_TECLA},
    };
    Entrada controle;
    EntradaVaqueiro vaqueiro;
    EntradaVaqueira vaqueira;
    for (std::size_t i = 0; i < casos.size(); i++) {
        const Caso& caso = casos[i];
        SCOPED_TRACE(::testing::Message() << "case " << i);
        segurarTudo(caso.teclas, caso.pad1, caso.pad2);
        EXPECT_EQ(controle.tecla_apertada(), caso.controle);
        EXPECT_EQ(vaqueiro.tecla_apertada(), caso.vaqueiro);
        EXPECT_EQ(vaqueira.tecla_apertada(), caso.vaqueira);
    }
}

TEST_F(ManeteTest, ConfirmarSeguradoNaPistaSoConfirmaDepoisDeSolto)
{
    Entrada controle;
    // The cowgirl scores with A as the track ends ...
    segurarTudo({}, {}, {0, 0, 0, 0, {A}});
    EXPECT_EQ(controle.comandoDaPista(), NENHUMA_TECLA);
    // ... so the result screen does not take that A as a confirmation.
    EXPECT_EQ(controle.tecla_apertada(), NENHUMA_TECLA);
    EXPECT_FALSE(Teclas::segurando(Acao::Confirmar));
    EXPECT_TRUE(Teclas::segurando(Acao::VaqueiraPontuar));
    // Enter on the keyboard still confirms.
    segurarTudo({KEY_ENTER}, {}, {0, 0, 0, 0, {A}});
    EXPECT_EQ(controle.tecla_apertada(), ENTER);
    // Let go and pressed again, A confirms.
    segurarTudo({}, {}, {});
    segurarTudo({}, {}, {0, 0, 0, 0, {A}});
    EXPECT_EQ(controle.tecla_apertada(), ENTER);
    // The other pad's Start was not held through the stage: it confirms.
    segurarTudo({}, {}, {});
    segurarTudo({}, {0, 0, 0, 0, {A}}, {});
    EXPECT_EQ(controle.comandoDaPista(), NENHUMA_TECLA);
    segurarTudo({}, {0, 0, 0, 0, {A}}, {0, 0, 0, 0, {START}});
    EXPECT_EQ(controle.tecla_apertada(), ENTER);
}

TEST_F(ManeteTest, UmaManeteSoRodaOVaqueiroOuQuemAConfiguracaoDisser)
{
    ligar(1);
    EntradaVaqueiro vaqueiro;
    EntradaVaqueira vaqueira;
    segurarTudo({}, {0, -M, 0, 0, {A}});
    EXPECT_EQ(vaqueiro.tecla_apertada(), DERRUBAR);
    EXPECT_EQ(vaqueira.tecla_apertada(), NENHUMA_TECLA);

    MapaDaManete mapa = Manete::padrao(0);
    mapa.jogador = 2;
    Manete::definir(0, mapa);
    segurarTudo({}, {0, -M, 0, 0, {A}});
    EXPECT_EQ(vaqueiro.tecla_apertada(), NENHUMA_TECLA);
    EXPECT_EQ(vaqueira.tecla_apertada(), VAQUEIRA_PONTUAR);
    // With no pad connected (the second one's joy[] entry is ignored) nothing is held.
    num_joysticks = 0;
    segurarTudo({}, {0, -M, 0, 0, {A}}, {0, -M, 0, 0, {A}});
    EXPECT_EQ(vaqueira.tecla_apertada(), NENHUMA_TECLA);
    EXPECT_EQ(Manete::conectadas(), 0);
}

// A settings file's [pad1] and [pad2], and what is in force after reading it.
class ManeteConfiguracaoTest : public ManeteTest {
protected:
    std::string carregar(const std::string& conteudo)
    {
        diretorio.escrever("brelumo.ini", conteudo);
        ::testing::internal::CaptureStderr();
        Configuracao::carregar(diretorio.caminho() + "/brelumo.ini");
        return ::testing::internal::GetCapturedStderr();
    }

    void TearDown() override
    {
        Configuracao::carregar(diretorio.caminho() + "/nenhum.ini");
        ManeteTest::TearDown();
    }

    DiretorioTemporario diretorio{false};
};

std::vector<std::string> linhas(const std::string& texto)
{
    std::istringstream entrada(texto);
    std::vector<std::string> todas;
    for (std::string linha; std::getline(entrada, linha);) {
        todas.push_back(linha);
    }
    return todas;
}

TEST_F(ManeteConfiguracaoTest, EntradasDasManetes)
{
    struct Caso {
        const char* conteudo;
        MapaDaManete pad1;
        MapaDaManete pad2;
        std::vector<std::string> avisos;  // the entries named, one line each
    };
    const MapaDaManete p1 = Manete::padrao(0);
    const MapaDaManete p2 = Manete::padrao(1);
    auto com = [](MapaDaManete m, auto mudar) {
        mudar(m);
        return m;
    };
    const std::vector<Caso> casos = {
        {"", p1, p2, {}},
        {"[pad1]\nplayer = 2\n[pad2]\nplayer = 1\n", com(p1, [](MapaDaManete& m) { m.jogador = 2; }),
         com(p2, [](MapaDaManete& m) { m.jogador = 1; }), {}},
        {"[PAD1]\nTopple = 1 2\nscore = 3\nconfirm = 9\npause = 8 8\nskip = 4\ndeadzone = 25\n",
         com(p1,
             [](MapaDaManete& m) {
                 m.derrubar = {1, 2};
                 m.pontuar = {3};
                 m.confirmar = {9};
                 m.pausar = {8};
                 m.pular = {4};
                 m.zonaMorta = 25;
             }),
         p2,
         {}},
        {"[pad2]\ndeadzone = 0\n", p1, com(p2, [](MapaDaManete& m) { m.zonaMorta = 0; }), {}},
        {"[pad2]\ndeadzone = 100\nconfirm = 31\n", p1, com(p2, [](MapaDaManete& m) {
             m.zonaMorta = 100;
             m.confirmar = {31};
         }),
         {}},
        // Bad values keep their defaults, one line each.
        {"[pad1]\nplayer = 3\ndeadzone = 101\ntopple = A\nconfirm =\npause = 32\nskip = -1\nscore = 1.5\n", p1, p2,
         {"[pad1] player", "[pad1] deadzone", "[pad1] topple", "[pad1] confirm", "[pad1] pause", "[pad1] skip",
          "[pad1] score"}},
        {"[pad2]\nplayer = cowgirl\ndeadzone = -5\nrumble = 1\n", p1, p2,
         {"[pad2] player", "[pad2] deadzone", "[pad2] rumble"}},
        {"[pad3]\nplayer = 1\n", p1, p2, {"[pad3]"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.conteudo);
        const std::vector<std::string> vistas = linhas(carregar(caso.conteudo));
        for (int m = 0; m < NUMERO_DE_MANETES; m++) {
            const MapaDaManete& esperado = m == 0 ? caso.pad1 : caso.pad2;
            const MapaDaManete& visto = Manete::mapa(m);
            EXPECT_EQ(visto.jogador, esperado.jogador) << "pad " << m + 1;
            EXPECT_EQ(visto.derrubar, esperado.derrubar) << "pad " << m + 1;
            EXPECT_EQ(visto.pontuar, esperado.pontuar) << "pad " << m + 1;
            EXPECT_EQ(visto.confirmar, esperado.confirmar) << "pad " << m + 1;
            EXPECT_EQ(visto.pausar, esperado.pausar) << "pad " << m + 1;
            EXPECT_EQ(visto.pular, esperado.pular) << "pad " << m + 1;
            EXPECT_EQ(visto.zonaMorta, esperado.zonaMorta) << "pad " << m + 1;
        }
        ASSERT_EQ(vistas.size(), caso.avisos.size());
        for (std::size_t i = 0; i < vistas.size(); i++) {
            EXPECT_NE(vistas[i].find(": " + caso.avisos[i] + ": "), std::string::npos) << vistas[i];
        }
    }
}

TEST_F(ManeteConfiguracaoTest, BotoesDaConfiguracaoValemNoJogo)
{
    carregar("[pad1]\ntopple = 1\nconfirm = 2\n[pad2]\nscore = 3\npause = 4\ndeadzone = 10\n");
    Entrada controle;
    EntradaVaqueiro vaqueiro;
    EntradaVaqueira vaqueira;
    // The defaults they replace say nothing any more.
    segurarTudo({}, {0, 0, 0, 0, {A}}, {0, 0, 0, 0, {A, START}});
    EXPECT_EQ(vaqueiro.tecla_apertada(), NENHUMA_TECLA);
    EXPECT_EQ(vaqueira.tecla_apertada(), NENHUMA_TECLA);
    EXPECT_EQ(controle.comandoDaPista(), NENHUMA_TECLA);
    segurarTudo({}, {}, {});
    // The cowgirl's stick a sixth of the way up and right: past her dead zone of 10 %.
    segurarTudo({}, {0, 0, 0, 0, {1}}, {20, -20, 0, 0, {3, 4}});
    EXPECT_EQ(vaqueiro.tecla_apertada(), DERRUBAR);
    EXPECT_EQ(vaqueira.tecla_apertada(), VAQUEIRA_CIMA_DIREITA_PONTUAR);
    EXPECT_EQ(controle.comandoDaPista(), PAUSE);
    segurarTudo({}, {0, 0, 0, 0, {2}}, {});
    EXPECT_EQ(controle.tecla_apertada(), ENTER);
}

}  // namespace
