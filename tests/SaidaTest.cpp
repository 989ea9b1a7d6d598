/*
 * Drives the game world through its paint calls and compares the result, pixel by pixel or word by
 * word, with pictures composed by hand. The tests set the world's public fields directly, call one
 * paint method, then read the global screen or the world's own buffer. A match frame takes two
 * calls in order: paintback lays the track at the current scroll into the buffer, and
 * desenhar_tudo moves the riders, adds the characters and shows it. The result screens advance an
 * animation counter on each call, so those tests count calls, not time.
 */
#include "Saida.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ambiente.h"
#include "Letreiro.h"
#include "Boi.h"
#include "Cenario.h"
#include "Entrada.h"
#include "Janela.h"
#include "RelogioDaPartida.h"
#include "DesenhoDoResultado.h"
#include "Letras.h"
#include "LinhaDoEstagio.h"
#include "Estado.h"
#include "Vaqueira.h"
#include "Vaqueiro.h"

namespace {

class SaidaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The key table is global to the process, so a key left down by an earlier test would
        // steer this world.
        soltarTodasAsTeclas();
        mundo = new Saida;
    }
    void TearDown() override
    {
        delete mundo;
        soltarTodasAsTeclas();
    }

    // True when the screen shows the match frame that must follow from here: the
    // first stage's track from the scroll, the score, then back to front the
    // cowboy, the animal at its start and the cowgirl, each on the first picture
    // of its cycle. The score is also read back as words.
    bool mostraOQuadro(int rolagem, const char* pontos, int xVaqueiro, int yVaqueiro, int xVaqueira, int yVaqueira)
    {
        // The score is read by its white colour and the stage by its gold, each within its own
        // span of the bar, so neither reading picks up the other.
        EXPECT_EQ(lerTexto(screen, LinhaDoEstagio::PONTOS_X, 0, LinhaDoEstagio::BARRA_X - 8,
                           LinhaDoEstagio::ALTURA - 1, Letras::valor(Letras::BRANCO)),
                  pontos);
        EXPECT_EQ(lerTexto(screen, 500, 0, 639, LinhaDoEstagio::ALTURA - 1, Letras::valor(Letras::OURO)), "STAGE 1");
        BITMAP* esperado = create_bitmap(640, 480);
        blit(mundo->cenario->quadro[0], esperado, rolagem, 0, 0, 0, 640, 480);
        // The score text is turned back into a number here, so callers must pass plain digits.
        LinhaDoEstagio::desenhar(esperado, {std::stoi(pontos), 1, rolagem, 1890, 1844, 1967});
        // Later sprites cover earlier ones, and this order is fixed. Callers must therefore place
        // the cowboy above the animal's 300 and the cowgirl below it, as 245 and 340 do.
        draw_sprite(esperado, mundo->vaqueiro->vaqueiro[0], xVaqueiro, yVaqueiro);
        draw_sprite(esperado, mundo->boi->boi[0], 50, 300);
        draw_sprite(esperado, mundo->vaqueira->vaqueira[0], xVaqueira, yVaqueira);
        bool igual = mesmosPixels(screen, esperado);
        destroy_bitmap(esperado);
        return igual;
    }

    // As a fixture member it is built before SetUp and destroyed after TearDown, so it outlives
    // the world.
    DiretorioTemporario diretorio;
    Saida* mundo = nullptr;
};

// These values are compared directly with the numbers ordemDeDesenho writes, so their order here
// must match the one it uses.
enum { BOI, VAQUEIRA, VAQUEIRO };

}  // namespace

// Characters are sorted by growing y, so whoever stands lower on the screen is drawn later and
// covers the others. On equal y the animal goes first, then the cowgirl, then the cowboy: heights
// 340, 300, 340 give cowgirl, animal, cowboy.
TEST(OrdemDeDesenho, DoMaisAltoAoMaisBaixoComOVaqueiroPorCimaNoEmpate)
{
    struct Caso {
        int yVaqueiro, yVaqueira, yBoi;
        std::vector<int> ordem;
    };
    const Caso casos[] = {
        {300, 300, 300, {BOI, VAQUEIRA, VAQUEIRO}},
        {340, 340, 300, {BOI, VAQUEIRA, VAQUEIRO}},
        {340, 300, 340, {VAQUEIRA, BOI, VAQUEIRO}},
        {340, 300, 300, {BOI, VAQUEIRA, VAQUEIRO}},
        {300, 300, 340, {VAQUEIRA, VAQUEIRO, BOI}},
        {240, 340, 300, {VAQUEIRO, BOI, VAQUEIRA}},
        {300, 360, 240, {BOI, VAQUEIRO, VAQUEIRA}},
        {360, 240, 300, {VAQUEIRA, BOI, VAQUEIRO}},
        {240, 300, 380, {VAQUEIRO, VAQUEIRA, BOI}},
    };
    for (const Caso& c : casos) {
        // No character has the number -1, so a slot left unwritten fails the comparison.
        int ordem[3] = {-1, -1, -1};
        Saida::ordemDeDesenho(c.yVaqueiro, c.yVaqueira, c.yBoi, ordem);
        EXPECT_EQ(std::vector<int>(ordem, ordem + 3), c.ordem)
            << "cowboy " << c.yVaqueiro << ", cowgirl " << c.yVaqueira << ", animal " << c.yBoi;
    }
}

TEST_F(SaidaTest, MundoNovoMostraALargadaDoPrimeiroEstagioEOMenuNaPrimeiraEntrada)
{
    // No key held: the first frame of a new world is the first stage's track
    // from its start, no points, and the three characters at their start.
    mundo->paintback();
    mundo->desenhar_tudo(false);
    EXPECT_TRUE(mostraOQuadro(0, "0", 20, 240, 20, 340));
    BITMAP* malhada = load_bitmap("malhada.bmp", nullptr);
    ASSERT_NE(malhada, nullptr);
    EXPECT_TRUE(mesmosPixels(mundo->boi->boi[0], malhada));
    destroy_bitmap(malhada);

    mundo->paintMenu();
    // A new world's menu stands on entry 1, whose marker is at x 93.
    EXPECT_TRUE(figuraEm(screen, mundo->cavalinho, 93, 380));
}

TEST_F(SaidaTest, MenuAndaUmaEntradaPorToqueEDaAVolta)
{
    struct Caso {
        int tecla;
        int antes;
        int depois;
    };
    const Caso casos[] = {
        {KEY_RIGHT, 1, 2}, {KEY_RIGHT, 2, 3}, {KEY_RIGHT, 3, 1}, {KEY_LEFT, 1, 3},
        {KEY_LEFT, 3, 2},  {KEY_ENTER, 2, 2}, {KEY_Q, 2, 2},
    };
    // Entries count from 1, so slot 0 is filler. The marker moves 229 pixels from one entry to the
    // next.
    const int marcadorX[] = {0, 93, 322, 551};
    for (const Caso& c : casos) {
        // Releasing everything first keeps the previous case's key from being down along with this
        // one.
        soltarTodasAsTeclas();
        segurar({c.tecla});
        mundo->indice = c.antes;
        mundo->paintMenu();
        EXPECT_EQ(mundo->indice, c.depois) << "key " << c.tecla << " from entry " << c.antes;
        EXPECT_TRUE(figuraEm(screen, mundo->cavalinho, marcadorX[c.depois], 380));
    }
}

TEST_F(SaidaTest, MenuParadoVoltaATelaDepoisDeOutraFigura)
{
    // A still menu is not composed again on every tick, but anything else
    // that reached the window in between (a result screen, a new scale) must
    // not be left standing in its place.
    mundo->paintMenu();
    BITMAP* outra = create_bitmap(640, 480);
    clear_to_color(outra, makecol(10, 20, 30));
    Janela::mostrar(outra);
    destroy_bitmap(outra);
    // The entry is unchanged since the first call, so a check on the entry alone would skip this
    // paint and leave the other picture standing.
    mundo->paintMenu();
    BITMAP* menu = create_bitmap(640, 480);
    blit(mundo->menu, menu, 0, 0, 0, 0, 640, 480);
    draw_sprite(menu, mundo->cavalinho, 93, 380);
    EXPECT_TRUE(mesmosPixels(screen, menu));
    destroy_bitmap(menu);
}

// Right alone would go from entry 1 to 2; with Up held as well, the entry must stay at 1.
TEST_F(SaidaTest, SetaVerticalEscondeEsquerdaEDireitaNoMenu)
{
    key[KEY_UP] = 1;
    key[KEY_RIGHT] = 1;
    mundo->paintMenu();
    EXPECT_EQ(mundo->indice, 1);
}

TEST_F(SaidaTest, TouroFicaDezPassosParadoEDepoisSeMexe)
{
    // This flag picks the won screen, picture 0, with the bull. Left at its starting value, the
    // first stage shows picture 2 with the little cow instead.
    mundo->boi->valeu = true;
    // Calls 1 to 10 hold picture 0, calls 11 to 16 step through pictures 1 to 6, and call 17 is
    // back at 0.
    const int esperado[17] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 0};
    for (int chamada = 0; chamada < 17; chamada++) {
        mundo->valeuBoi(1);
        BITMAP* tela = telaDeResultado(mundo->telasEstagio[0], mundo->touro[esperado[chamada]], 405, 260, 0,
                                      fimDoEstagio(1, PalavrasDoResultado::ComoAcabou::Ganhou, 0));
        EXPECT_TRUE(mesmosPixels(screen, tela)) << "call " << chamada + 1;
        destroy_bitmap(tela);
    }
}

TEST_F(SaidaTest, VaquinhaBalancaESoRepeteOPrimeiroQuadroUmaVez)
{
    // Each entry lasts twenty calls. The closing 0 also serves as the opening 0 of the next swing,
    // so picture 0 is not held for forty calls.
    const int quadroPorVinteChamadas[] = {0, 1, 2, 3, 2, 1, 0};
    for (int chamada = 0; chamada < 141; chamada++) {
        mundo->valeuBoi(1);
        // Call 141 has index 140, and 140 / 20 would be 7, one past the table's end, so its
        // picture is given apart.
        int quadro = chamada < 140 ? quadroPorVinteChamadas[chamada / 20] : 1;
        BITMAP* tela = telaDeResultado(mundo->telasEstagio[2], mundo->vaquinha[quadro], 50, 160, 2,
                                      fimDoEstagio(1, PalavrasDoResultado::ComoAcabou::NaoDerrubou, 0));
        ASSERT_TRUE(mesmosPixels(screen, tela)) << "call " << chamada + 1;
        destroy_bitmap(tela);
        if (chamada == 139) {
            // After call 140 the counter stands at 20, not 0, as if the first picture's twenty
            // calls were already spent. That is why call 141 moves on to picture 1.
            EXPECT_EQ(mundo->qualVaquinha, 20);
        }
    }
    EXPECT_EQ(mundo->qualVaquinha, 21);
}

TEST_F(SaidaTest, SegundoEstagioMostraTelaParadaPeloValeu)
{
    // The match-won screen tells the match's time so far: none here.
    RelogioDaPartida::comecar();
    // Both outcomes run in the same world, so the lost screen must also replace the won one
    // already showing.
    for (bool valeu : {true, false}) {
        mundo->boi->valeu = valeu;
        mundo->valeuBoi(2);
        BITMAP* tela = telaDeResultado(mundo->telasEstagio[valeu ? 1 : 3], nullptr, 0, 0, valeu ? 1 : 3,
                                      fimDoEstagio(2, valeu ? PalavrasDoResultado::ComoAcabou::Ganhou : PalavrasDoResultado::ComoAcabou::NaoDerrubou, 0));
        EXPECT_TRUE(mesmosPixels(screen, tela));
        destroy_bitmap(tela);
    }
    // The second stage's screens have no moving animal, so neither animation counter may advance.
    EXPECT_EQ(mundo->qualTouro, 0);
    EXPECT_EQ(mundo->qualVaquinha, 0);
}

// The cases fit five points for each second under or over 90: at 60 s, 200 + 30 * 5 = 350; at 130
// s, 200 - 40 * 5 = 0. The result is not held at zero, as 200 s gives 200 - 110 * 5 = -350.
TEST_F(SaidaTest, TempoDaPartidaAjustaAPontuacao)
{
    struct Caso {
        int segundos;
        int pontos;
    };
    for (const Caso& c : {Caso{60, 350}, Caso{90, 200}, Caso{130, 0}, Caso{200, -350}}) {
        // dePontuar changes the score in place, so each case must start again from 200.
        mundo->vaqueira->pontuacao = 200;
        mundo->dePontuar(c.segundos);
        EXPECT_EQ(mundo->vaqueira->pontuacao, c.pontos) << c.segundos << " s";
    }
}

TEST_F(SaidaTest, ResetPosVoltaSoOsVaqueiros)
{
    mundo->vaqueiro->posX = 300;
    mundo->vaqueiro->posY = 330;
    mundo->vaqueira->posX = 400;
    mundo->vaqueira->posY = 250;
    // Any place other than the animal's start shows whether the reset touched it.
    mundo->boi->posX = 222;
    mundo->resetPos(mundo->vaqueiro, mundo->vaqueira);
    EXPECT_EQ(mundo->vaqueiro->getX(), 20);
    EXPECT_EQ(mundo->vaqueiro->getY(), 240);
    EXPECT_EQ(mundo->vaqueira->getX(), 20);
    EXPECT_EQ(mundo->vaqueira->getY(), 340);
    EXPECT_EQ(mundo->boi->getX(), 222);
}

TEST_F(SaidaTest, PausadoNaoMexeNinguemNemATela)
{
    key[KEY_DOWN] = 1;
    key[KEY_S] = 1;
    // A colour put straight on the screen shows whether the paused call sent a frame over it.
    clear_to_color(screen, makecol(1, 2, 3));
    mundo->paintback();
    mundo->desenhar_tudo(true);
    EXPECT_EQ(mundo->vaqueiro->getY(), 240);
    EXPECT_EQ(mundo->vaqueira->getY(), 340);
    EXPECT_EQ(getpixel(screen, 320, 240), makecol(1, 2, 3));
}

TEST_F(SaidaTest, QuadroDaPartidaMoveOsVaqueirosEMostraTudo)
{
    key[KEY_DOWN] = 1;
    key[KEY_D] = 1;
    // The scroll must be set before paintback, which copies the track from that column.
    mundo->setX(300);
    mundo->vaqueira->pontuacao = 35;
    mundo->paintback();
    mundo->desenhar_tudo(false);
    // One frame with a key held moves a rider five pixels: the cowboy from 240 to 245, the cowgirl
    // from 20 to 25.
    EXPECT_EQ(mundo->vaqueiro->getY(), 245);
    EXPECT_EQ(mundo->vaqueira->getX(), 25);
    // Back to front by height: the cowboy (245), the animal (300) over him, the
    // cowgirl (340) over both.
    EXPECT_TRUE(mostraOQuadro(300, "35", 20, 245, 25, 340));
}

TEST_F(SaidaTest, CadaEstagioMostraASuaPistaAPartirDaRolagem)
{
    struct Caso {
        int estagio;
        int rolagem;
        const char* pista;
    };
    // Scroll 700 appears with both stages, so the track must follow the stage and not the scroll.
    // At 1920 the view covers columns 1920 to 2559.
    for (const Caso& c : {Caso{1, 0, "background.bmp"}, Caso{1, 700, "background.bmp"},
                          Caso{2, 700, "background2.bmp"}, Caso{2, 1920, "background2.bmp"}}) {
        SCOPED_TRACE(c.pista + std::string(" at ") + std::to_string(c.rolagem));
        mundo->setX(c.rolagem);
        mundo->estado->setEstado(c.estagio);
        mundo->paintback();
        BITMAP* pista = load_bitmap(c.pista, nullptr);
        ASSERT_NE(pista, nullptr);
        BITMAP* esperado = create_bitmap(640, 480);
        blit(pista, esperado, c.rolagem, 0, 0, 0, 640, 480);
        // paintback is checked in the buffer, because desenhar_tudo has not run to show it.
        EXPECT_TRUE(mesmosPixels(mundo->buffer, esperado));
        destroy_bitmap(esperado);
        destroy_bitmap(pista);
    }
}

TEST_F(SaidaTest, TelaDePerdaSoRepintaQuandoAFiguraMuda)
{
    // Only the little cow moves, so only its corner is ever painted again.
    const int marca = makecol(1, 2, 3);
    mundo->valeuBoiSeMudou(1);
    for (int chamada = 2; chamada <= 21; chamada++) {
        // The marker covers the little cow's 130 by 120 box; rectfill includes both end corners,
        // hence 129 and 119. If the marker survives the call, nothing was painted there.
        rectfill(screen, 50, 160, 50 + 129, 160 + 119, marca);
        mundo->valeuBoiSeMudou(1);
        // Calls 2 to 20 show the same little cow as call 1; call 21 shows the next one.
        bool repintou = getpixel(screen, 50, 160) != marca;
        EXPECT_EQ(repintou, chamada == 21) << "call " << chamada;
    }
    BITMAP* tela = telaDeResultado(mundo->telasEstagio[2], mundo->vaquinha[1], 50, 160, 2,
                                   fimDoEstagio(1, PalavrasDoResultado::ComoAcabou::NaoDerrubou, 0));
    EXPECT_TRUE(mesmosPixels(screen, tela));
    destroy_bitmap(tela);
    // Calls that paint nothing still advance the counter, otherwise the next picture would never
    // come due.
    EXPECT_EQ(mundo->qualVaquinha, 21);
}

TEST_F(SaidaTest, TelaDeResultadoVoltaInteiraDepoisDeOutraFigura)
{
    // While the animal moves only its corner is sent; a picture that reached
    // the window in between (the pause text, a new scale) must not stay in the rest.
    mundo->boi->valeu = true;
    // Twelve calls bring the bull into motion, ending on picture 2, so the next call shows picture
    // 3 and would normally send just its corner.
    for (int chamada = 0; chamada < 12; chamada++) {
        mundo->valeuBoi(1);
    }
    BITMAP* outra = create_bitmap(640, 480);
    clear_to_color(outra, makecol(10, 20, 30));
    Janela::mostrar(outra);
    destroy_bitmap(outra);
    mundo->valeuBoi(1);
    BITMAP* tela = telaDeResultado(mundo->telasEstagio[0], mundo->touro[3], 405, 260, 0,
                                   fimDoEstagio(1, PalavrasDoResultado::ComoAcabou::Ganhou, 0));
    EXPECT_TRUE(mesmosPixels(screen, tela));
    destroy_bitmap(tela);
}

TEST_F(SaidaTest, TelaDePerdaDizSeOAnimalFoiDerrubadoForaDaZonaOuNao)
{
    struct Caso {
        int estagio;
        bool derrubado;
        const char* motivo;
    };
    const Caso casos[] = {{1, true, "Toppled outside the ZONE."}, {1, false, "Not toppled even once."},
                          {2, true, "Toppled outside the ZONE."}, {2, false, "Not toppled even once."}};
    for (const Caso& c : casos) {
        // Each case a stage of its own: the window held something else before.
        BITMAP* outra = create_bitmap(640, 480);
        clear_to_color(outra, makecol(10, 20, 30));
        Janela::mostrar(outra);
        destroy_bitmap(outra);
        mundo->boi->valeu = false;
        mundo->boi->derrubado = c.derrubado;
        mundo->valeuBoi(c.estagio);
        // Right of the little cow on the first stage's screen.
        const int x0 = c.estagio == 1 ? 200 : 0;
        // Lost screens use places 2 and 3, for the first and second stage, the same numbers as
        // their background pictures.
        const int y = DesenhoDoResultado::LUGARES[c.estagio == 1 ? 2 : 3].linhasY;
        EXPECT_EQ(lerTexto(screen, x0, y - 4, 639, y + 20, Letras::valor(Letras::BRANCO)), c.motivo)
            << "stage " << c.estagio;
    }
}
