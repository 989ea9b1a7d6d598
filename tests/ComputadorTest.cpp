#include "Computador.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "Ambiente.h"
#include "Entrada.h"
#include "Boi.h"
#include "CavaleiroDoComputador.h"
#include "EntradaVaqueira.h"
#include "EntradaVaqueiro.h"
#include "Estado.h"
#include "FonteDeAcoes.h"
#include "Pressoes.h"
#include "Saida.h"
#include "Teclas.h"
#include "Temporizador.h"
#include "Vaqueira.h"
#include "Vaqueiro.h"

namespace {

// A player at the keyboard: the keys held for the next paint tick, from the
// world on screen and the paint tick's number.
using Jogador = std::vector<int> (*)(const Saida& mundo, int tick);

// Keys that ride from one spot towards another, five pixels a step.
std::vector<int> rumo(int deX, int deY, int paraX, int paraY, int cima, int baixo, int esquerda, int direita,
                      int folga = 5)
{
    std::vector<int> teclas;
    if (paraY < deY - folga) {
        teclas.push_back(cima);
    } else if (paraY > deY + folga) {
        teclas.push_back(baixo);
    }
    if (paraX < deX - folga) {
        teclas.push_back(esquerda);
    } else if (paraX > deX + folga) {
        teclas.push_back(direita);
    }
    return teclas;
}

std::vector<int> vaqueiraRumo(const Saida& m, int paraX, int paraY)
{
    return rumo(m.vaqueira->getX(), m.vaqueira->getY(), paraX, paraY, KEY_W, KEY_S, KEY_A, KEY_D);
}

// ---- the cowgirl's players ----
std::vector<int> vaqueiraParada(const Saida&, int) { return {}; }
std::vector<int> vaqueiraPerseguindo(const Saida& m, int) { return vaqueiraRumo(m, m.boi->getX(), m.boi->getY()); }
std::vector<int> vaqueiraEmCirculos(const Saida&, int tick)
{
    static const std::vector<int> VOLTA[] = {{KEY_W}, {KEY_W, KEY_D}, {KEY_D}, {KEY_S, KEY_D},
                                             {KEY_S}, {KEY_S, KEY_A}, {KEY_A}, {KEY_W, KEY_A}};
    return VOLTA[(tick / 4) % 8];
}
// Rides into his way, to the point between him and the animal, as a player
// keeping him from it would. (A rider who mirrors his every step from just
// below him holds him off for good: the collision rules let nobody step down
// onto a rider level with them, and she keeps pace sideways.)
std::vector<int> vaqueiraBloqueando(const Saida& m, int)
{
    return vaqueiraRumo(m, (m.vaqueiro->getX() + m.boi->getX()) / 2, (m.vaqueiro->getY() + m.boi->getY()) / 2);
}
// A cowgirl at random, as a table of them: each holds a random ride (or
// none), with or without score, for a random while, then another. The
// generator's numbers are the standard's own (no distribution, whose numbers
// each library draws its own way), so a seed is the same cowgirl anywhere.
std::mt19937 sorteio;
int segurarAinda = 0;
std::vector<int> teclasSorteadas;
std::vector<int> vaqueiraAoAcaso(const Saida&, int)
{
    static const std::vector<int> RUMOS[] = {{},          {KEY_W},         {KEY_W, KEY_D}, {KEY_D},
                                             {KEY_S, KEY_D}, {KEY_S},      {KEY_S, KEY_A}, {KEY_A},
                                             {KEY_W, KEY_A}};
    if (segurarAinda-- <= 0) {
        segurarAinda = 1 + static_cast<int>(sorteio() % 30);
        teclasSorteadas = RUMOS[sorteio() % std::size(RUMOS)];
        if (sorteio() % 2 == 1) {
            teclasSorteadas.push_back(KEY_C);
        }
    }
    return teclasSorteadas;
}
void sortearVaqueira(unsigned semente)
{
    sorteio.seed(semente);
    segurarAinda = 0;
}
std::vector<int> vaqueiraPontuandoSempre(const Saida&, int) { return {KEY_C}; }

// ---- the cowboy's players ----
std::vector<int> vaqueiroParado(const Saida&, int) { return {}; }
std::vector<int> vaqueiroPerseguindo(const Saida& m, int)
{
    return rumo(m.vaqueiro->getX(), m.vaqueiro->getY(), m.boi->getX(), m.boi->getY(), KEY_UP, KEY_DOWN, KEY_LEFT,
                KEY_RIGHT);
}
std::vector<int> vaqueiroDescendo(const Saida&, int) { return {KEY_DOWN}; }

// Every action a rider has, as its reader reads it.
std::vector<bool> seguradasDosCavaleiros()
{
    std::vector<bool> todas;
    for (Acao acao : Teclas::acoes()) {
        Cavaleiro c;
        if (FonteDeAcoes::cavaleiroDe(acao, c)) {
            todas.push_back(Teclas::conduzindo(acao));
        }
    }
    return todas;
}

// The share of the animal's picture her horse hides, as the picture draws
// them: the lower one in front, a rider in front of the animal level with it.
double parteDoBoiSobAVaqueira(const Saida& m)
{
    if (m.vaqueira->getY() < m.boi->getY()) {
        return 0.0;
    }
    BITMAP* boi = m.boi->boi[0];
    BITMAP* ela = m.vaqueira->vaqueira[0];
    const int dx = m.boi->getX() - m.vaqueira->getX();
    const int dy = m.boi->getY() - m.vaqueira->getY();
    int opacos = 0;
    int escondidos = 0;
    for (int y = 0; y < boi->h; y++) {
        for (int x = 0; x < boi->w; x++) {
            if (getpixel(boi, x, y) == bitmap_mask_color(boi)) {
                continue;
            }
            opacos++;
            const int xDela = x + dx;
            const int yDela = y + dy;
            if (xDela >= 0 && xDela < ela->w && yDela >= 0 && yDela < ela->h &&
                getpixel(ela, xDela, yDela) != bitmap_mask_color(ela)) {
                escondidos++;
            }
        }
    }
    return static_cast<double>(escondidos) / opacos;
}

bool vaqueiroAoAlcanceDoBoi(const Saida& m)
{
    return std::abs(m.vaqueiro->getX() - m.boi->getX()) <= 25 && std::abs(m.vaqueiro->getY() - m.boi->getY()) <= 25;
}

// A whole match driven by hand, on the game's own clock: a paint tick every
// 60 ms and a logic tick every 200 ms, without the timer service.
class ComputadorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        soltarTodasAsTeclas();
        comecarSaida();
    }
    void TearDown() override
    {
        Computador::assumir(false, false);
        remove_int(gox);
        remove_int(rodarJogo);
        delete saida;
        saida = nullptr;
        soltarTodasAsTeclas();
    }

    void pintar(Jogador jogador)
    {
        segurar(jogador != nullptr ? jogador(*saida, ticksDePintura) : std::vector<int>{});
        rodarJogo();
        ticksDePintura++;
    }
    void logica()
    {
        const std::vector<bool> antes = seguradasDosCavaleiros();
        gox();
        remove_int(gox);
        remove_int(rodarJogo);
        saida->estado->consumirPintar();
        // Nothing but a paint tick changes what the computer holds.
        EXPECT_EQ(seguradasDosCavaleiros(), antes) << "at scroll " << fundoX;
    }
    // Runs the stage until its track ends; the animal's toppling counts or not.
    bool jogarEstagio(Jogador jogador)
    {
        long relogio = 0;
        long proximaPintura = 0;
        long proximaLogica = PERIODO_LOGICA;
        while (fundoX < FIM_DA_PISTA && relogio < 60000) {
            if (proximaPintura < proximaLogica) {
                relogio = proximaPintura;
                pintar(jogador);
                proximaPintura += PERIODO_PINTURA;
            } else {
                relogio = proximaLogica;
                logica();
                proximaLogica += PERIODO_LOGICA;
            }
        }
        return saida->boi->valeu;
    }
    // Runs paint ticks (and the logic ticks between them) until parar says
    // so or the count is out; true when parar said so.
    bool jogarPinturas(Jogador jogador, int pinturas, bool (*parar)(const Saida&))
    {
        for (int i = 0; i < pinturas; i++) {
            pintar(jogador);
            if (parar != nullptr && parar(*saida)) {
                return true;
            }
            if (ticksDePintura * PERIODO_PINTURA >= (logicas + 1) * PERIODO_LOGICA) {
                logica();
                logicas++;
            }
        }
        return false;
    }
    // The won first stage's screen, then Enter: the second stage starts.
    void confirmarVitoria()
    {
        Pressoes::apertar(Acao::Confirmar);
        logica();
    }

    DiretorioTemporario diretorio;
    int ticksDePintura = 0;
    int logicas = 0;
};

}  // namespace

TEST_F(ComputadorTest, VaqueiroDoComputadorGanhaOsDoisEstagiosFacaAVaqueiraOQueFizer)
{
    struct Caso {
        const char* nome;
        Jogador vaqueira;
        // Where she stands as each stage starts: already in his way, or at her start.
        bool noCaminho;
    };
    const Caso casos[] = {
        {"still", vaqueiraParada, false},
        {"still, in his way", vaqueiraParada, true},
        {"chasing the animal", vaqueiraPerseguindo, false},
        {"in circles", vaqueiraEmCirculos, false},
        {"blocking the cowboy", vaqueiraBloqueando, true},
        {"holding score", vaqueiraPontuandoSempre, false},
    };
    // Just below him, between him and the animal: he may not step down.
    auto colocar = [](const Caso& caso) {
        if (caso.noCaminho) {
            saida->vaqueira->posX = saida->vaqueiro->getX();
            saida->vaqueira->posY = saida->vaqueiro->getY() + 10;
        }
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        soltarTodasAsTeclas();
        comecarSaida();
        Computador::assumir(true, false);
        colocar(caso);
        EXPECT_TRUE(jogarEstagio(caso.vaqueira));
        confirmarVitoria();
        ASSERT_EQ(saida->estado->getEstado(), 2);
        colocar(caso);
        EXPECT_TRUE(jogarEstagio(caso.vaqueira));
    }
}

TEST_F(ComputadorTest, VaqueiraDoComputadorPontuaEmCadaEstagio)
{
    struct Caso {
        const char* nome;
        Jogador vaqueiro;
        int estagio;
    };
    const Caso casos[] = {
        {"still cowboy, stage 1", vaqueiroParado, 1},
        {"still cowboy, stage 2", vaqueiroParado, 2},
        {"chasing cowboy, stage 1", vaqueiroPerseguindo, 1},
        {"chasing cowboy, stage 2", vaqueiroPerseguindo, 2},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        soltarTodasAsTeclas();
        comecarSaida();
        if (caso.estagio == 2) {
            saida->estado->setEstado(2);
            saida->boi->setBoi(2);
        }
        Computador::assumir(false, true);
        jogarEstagio(caso.vaqueiro);
        EXPECT_GE(saida->vaqueira->pontuacao, 500);
        if (caso.vaqueiro == vaqueiroParado) {
            // She never rode close enough to make it shy: it is still where he can reach it.
            EXPECT_EQ(saida->boi->getX(), 50);
            EXPECT_EQ(saida->boi->getY(), 300);
        }
    }
}

TEST_F(ComputadorTest, OsDoisNoComputadorGanhamAPartida)
{
    // The demo's match: she never keeps him from the animal.
    Computador::assumir(true, true);
    EXPECT_TRUE(jogarEstagio(nullptr));
    confirmarVitoria();
    ASSERT_EQ(saida->estado->getEstado(), 2);
    EXPECT_TRUE(jogarEstagio(nullptr));
    EXPECT_GE(saida->vaqueira->pontuacao, 500);
}

TEST_F(ComputadorTest, AsTeclasDoCavaleiroDoComputadorNaoContam)
{
    Computador::assumir(true, false);
    // The computer holds nothing before its first look; the arrows are not his.
    segurar({KEY_UP, KEY_RIGHT, KEY_7_PAD, KEY_W, KEY_C});
    EXPECT_EQ(saida->vaqueiro->entradaVaqueiro->tecla_apertada(), NENHUMA_TECLA);
    // The player's rider rides as always, and the arrows still reach the menu and the controls.
    EXPECT_EQ(saida->vaqueira->entradaVaqueira->tecla_apertada(), VAQUEIRA_PONTUAR);
    EXPECT_TRUE(Teclas::segurando(Acao::VaqueiroCima));
    Computador::assumir(false, false);
    EXPECT_EQ(saida->vaqueiro->entradaVaqueiro->tecla_apertada(), CIMA_DIREITA_DERRUBAR);
}

TEST_F(ComputadorTest, UmaPessoaQueTomouOCavaleiroOCavalgaMesmoNoComputador)
{
    struct Convidado : FonteDeAcoes {
        bool segurando(Acao acao) const override { return acao == Acao::VaqueiraCima; }
        bool tomou(Cavaleiro c) const override { return c == Cavaleiro::Vaqueira; }
    } convidado;
    Teclas::registrarFonte(&convidado);
    Computador::assumir(true, true);
    EXPECT_TRUE(Teclas::doComputador(Cavaleiro::Vaqueiro));
    EXPECT_FALSE(Teclas::doComputador(Cavaleiro::Vaqueira));
    EXPECT_EQ(saida->vaqueira->entradaVaqueira->tecla_apertada(), VAQUEIRA_CIMA);
    Teclas::retirarFonte(&convidado);
}

TEST_F(ComputadorTest, VaqueiraDoComputadorPontuaSemEsconderOBoiNemBarrarOVaqueiro)
{
    struct Caso {
        const char* nome;
        // Where the animal stands, and where the cowboy waits before he rides to it.
        int boiX, boiY;
        int vaqueiroX, vaqueiroY;
        // The side she keeps, away from him (0: either, the track ends on his far side).
        int ladoDela;
        Jogador vaqueiro;
    };
    const Caso casos[] = {
        {"from above", 50, 300, 50, 240, 0, vaqueiroPerseguindo},
        {"from above, holding Down alone", 50, 300, 50, 240, 0, vaqueiroDescendo},
        {"from below", 50, 300, 50, 360, 0, vaqueiroPerseguindo},
        {"from behind", 50, 300, 0, 300, 1, vaqueiroPerseguindo},
        {"in front", 50, 300, 200, 300, 0, vaqueiroPerseguindo},
        {"from above, mid-track", 250, 300, 250, 240, 0, vaqueiroPerseguindo},
        {"from above holding Down alone, mid-track", 250, 300, 250, 240, 0, vaqueiroDescendo},
        {"from below, mid-track", 250, 300, 250, 360, 0, vaqueiroPerseguindo},
        {"from behind, mid-track", 250, 300, 100, 300, 1, vaqueiroPerseguindo},
        {"in front, mid-track", 250, 300, 400, 300, -1, vaqueiroPerseguindo},
        {"in front, the animal high", 250, 250, 400, 250, -1, vaqueiroPerseguindo},
        {"from below, the animal high", 250, 250, 250, 360, 0, vaqueiroPerseguindo},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        soltarTodasAsTeclas();
        comecarSaida();
        ticksDePintura = 0;
        logicas = 0;
        saida->boi->posX = caso.boiX;
        saida->boi->posY = caso.boiY;
        saida->vaqueiro->posX = caso.vaqueiroX;
        saida->vaqueiro->posY = caso.vaqueiroY;
        Computador::assumir(false, true);
        // From her start she rides to her place and scores while he waits.
        jogarPinturas(vaqueiroParado, 60, nullptr);
        EXPECT_GT(saida->vaqueira->pontuacao, 0);
        const int pontos = saida->vaqueira->pontuacao;
        if (caso.ladoDela != 0) {
            EXPECT_EQ(saida->vaqueira->getX() > saida->boi->getX() ? 1 : -1, caso.ladoDela);
        }
        // He rides to the animal as a player does; beside her he is within reach
        // of it in a few seconds, and most of its picture shows all the while.
        double escondida = parteDoBoiSobAVaqueira(*saida);
        bool chegou = false;
        for (int i = 0; i < 50 && !chegou; i++) {
            chegou = jogarPinturas(caso.vaqueiro, 1, vaqueiroAoAlcanceDoBoi);
            escondida = std::max(escondida, parteDoBoiSobAVaqueira(*saida));
        }
        EXPECT_TRUE(chegou) << "he stands at " << saida->vaqueiro->getX() << "," << saida->vaqueiro->getY()
                            << ", she at " << saida->vaqueira->getX() << "," << saida->vaqueira->getY()
                            << ", the animal at " << saida->boi->getX() << "," << saida->boi->getY();
        EXPECT_LE(escondida, 0.25);
        // She scores on beside him.
        jogarPinturas(caso.vaqueiro, 30, nullptr);
        EXPECT_GT(saida->vaqueira->pontuacao, pontos);
    }
}

TEST_F(ComputadorTest, VaqueiroDoComputadorGanhaDeUmaTabelaDeVaqueirasAoAcaso)
{
    // Some of them push the animal into a corner, or stand right above or
    // below him as it shies: he still wins both stages against every one.
    for (unsigned semente = 1; semente <= 300; semente++) {
        SCOPED_TRACE("cowgirl " + std::to_string(semente));
        soltarTodasAsTeclas();
        comecarSaida();
        ticksDePintura = 0;
        Computador::assumir(true, false);
        sortearVaqueira(semente);
        if (!jogarEstagio(vaqueiraAoAcaso)) {
            ADD_FAILURE() << "stage 1 lost";
            continue;
        }
        confirmarVitoria();
        ASSERT_EQ(saida->estado->getEstado(), 2);
        EXPECT_TRUE(jogarEstagio(vaqueiraAoAcaso)) << "stage 2 lost";
    }
}

TEST_F(ComputadorTest, VaqueiraEncurraladaNumCantoDaPistaSaiDeCimaDoBoi)
{
    // Level with the animal in the top corner, the track's end behind her:
    // no way round it is free, so she rides past it, though it shies, or
    // makes it shy out from under her horse.
    saida->boi->posX = 460;
    saida->boi->posY = 240;
    saida->vaqueira->posX = 500;
    saida->vaqueira->posY = 240;
    saida->vaqueiro->posX = 320;
    saida->vaqueiro->posY = 340;
    Computador::assumir(false, true);
    auto aoLado = [](const Saida& m) {
        const int dx = std::abs(m.vaqueira->getX() - m.boi->getX());
        return dx >= 70 && dx <= 90 && m.vaqueira->getY() + 10 >= m.boi->getY();
    };
    EXPECT_TRUE(jogarPinturas(vaqueiroParado, 60, aoLado))
        << "she stands at " << saida->vaqueira->getX() << "," << saida->vaqueira->getY() << ", the animal at "
        << saida->boi->getX() << "," << saida->boi->getY();
}
