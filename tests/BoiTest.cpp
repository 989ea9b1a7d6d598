/*
 * Checks the bull's animation, fall, flight from the riders and scoring, one paintcow call per
 * tick. The frame shown is judged from the picture: Referencia loads the same files and finds
 * which one, drawn at the bull's position, gives the same pixels. desenho_atual must be read
 * together with correndo: while running it picks one of two gallop frames, and after a fall it
 * counts the steps from going down to getting up. The place on the track is split between posX, on
 * screen, and pos, the distance run.
 */
#include "Boi.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Ambiente.h"

namespace {

constexpr int LARGE = 640;
constexpr int ALTA = 480;
// Riders this far away never make the bull move.
constexpr int LONGE = 5000;

std::vector<std::string> figurasDoTipo(int tipo)
{
    std::string base = tipo == 1 ? "malhada" : "bandido";
    std::vector<std::string> nomes = {base + ".bmp"};
    // The position in the list is the frame index the tests use: base.bmp is 0, base2.bmp is 1 and
    // base9.bmp is 8.
    for (int i = 2; i <= 9; i++) {
        nomes.push_back(base + std::to_string(i) + ".bmp");
    }
    return nomes;
}

// The kind's nine frames read straight from their files, to tell which one was drawn.
class Referencia {
public:
    explicit Referencia(int tipo)
    {
        // The names are relative, so the working directory must hold the pictures, as the
        // fixture's dir arranges. A file that cannot be loaded stays as a null entry, which
        // carregada finds before quadroEm draws it.
        for (const std::string& nome : figurasDoTipo(tipo)) {
            quadros_.push_back(load_bitmap(nome.c_str(), nullptr));
        }
        esperado_ = create_bitmap(LARGE, ALTA);
    }
    ~Referencia()
    {
        for (BITMAP* q : quadros_) {
            destroy_bitmap(q);
        }
        destroy_bitmap(esperado_);
    }
    Referencia(const Referencia&) = delete;
    Referencia& operator=(const Referencia&) = delete;

    bool carregada() const
    {
        for (BITMAP* q : quadros_) {
            if (q == nullptr) {
                return false;
            }
        }
        return true;
    }

    // The index of the only frame that, drawn at (x, y) on a cleared bitmap,
    // gives exactly this picture; -1 when none does, -2 when several do.
    int quadroEm(BITMAP* desenho, int x, int y)
    {
        int achado = -1;
        for (int k = 0; k < static_cast<int>(quadros_.size()); k++) {
            clear_bitmap(esperado_);
            draw_sprite(esperado_, quadros_[k], x, y);
            if (iguais(desenho, esperado_)) {
                // A first match is kept, a second turns it into -2, and further ones leave it
                // there.
                achado = achado == -1 ? k : -2;
            }
        }
        return achado;
    }

private:
    static bool iguais(BITMAP* a, BITMAP* b)
    {
        for (int y = 0; y < ALTA; y++) {
            // Rows are compared as raw memory, 640 * 4 = 2560 bytes each, so both bitmaps must be
            // 640 x 480 with 32-bit pixels.
            if (std::memcmp(a->line[y], b->line[y], LARGE * sizeof(std::uint32_t)) != 0) {
                return false;
            }
        }
        return true;
    }

    std::vector<BITMAP*> quadros_;
    BITMAP* esperado_;
};

class BoiTest : public ::testing::Test {
protected:
    void SetUp() override { tela = create_bitmap(LARGE, ALTA); }
    void TearDown() override { destroy_bitmap(tela); }

    // One paint tick with both riders far away; the frame drawn, found among ref.
    int pintar(Boi& boi, Referencia& ref, int vaqueiroX = LONGE, int vaqueiroY = LONGE, int vaqueiraX = LONGE,
               int vaqueiraY = LONGE)
    {
        clear_bitmap(tela);
        boi.paintcow(tela, vaqueiroX, vaqueiroY, vaqueiraX, vaqueiraY);
        // The position is read after the tick, since a lying bull slides before it is drawn.
        return ref.quadroEm(tela, boi.posX, boi.posY);
    }

    DiretorioTemporario dir;
    BITMAP* tela = nullptr;
};

}  // namespace

TEST_F(BoiTest, BoiNovoGalopaDaLargadaComAsFigurasDoSeuTipoENaoValeNada)
{
    for (int tipo : {1, 2}) {
        SCOPED_TRACE("kind " + std::to_string(tipo));
        Referencia ref(tipo);
        ASSERT_TRUE(ref.carregada());
        Boi boi(tipo);
        // Its first frame is the gallop's first, where the animal starts.
        clear_bitmap(tela);
        boi.paintcow(tela, LONGE, LONGE, LONGE, LONGE);
        EXPECT_EQ(ref.quadroEm(tela, 50, 300), 0);
        EXPECT_FALSE(boi.valeu);
        // Toppled at the start of its track, far from the zone: it counts for nothing.
        boi.cair();
        // The centre is at 50 + 65 + 0 = 115 on the track, and the earliest zone starts at 1844.
        EXPECT_FALSE(boi.valeu);
    }
}

TEST_F(BoiTest, GalopeAlternaOsDoisPrimeirosQuadrosENoNovoEstagioComecaPeloSegundo)
{
    Referencia malhada(1);
    Referencia bandido(2);
    ASSERT_TRUE(malhada.carregada() && bandido.carregada());
    Boi boi(1);
    for (int esperado : {0, 1, 0, 1, 0}) {
        EXPECT_EQ(pintar(boi, malhada), esperado);
    }
    // setBoi leaves the step at 1 where the constructor starts at 0, so the new kind's first
    // picture is the second frame.
    boi.setBoi(2);
    for (int esperado : {1, 0, 1, 0}) {
        EXPECT_EQ(pintar(boi, bandido), esperado);
    }
}

TEST_F(BoiTest, QuedaInteiraDeCadaPassoDoGalope)
{
    struct Caso {
        int passoDoGalope;
        int primeiroQuadroDaQueda;
    };
    const int xInicial = 300;  // far enough right to stay on screen after the slide
    for (Caso caso : {Caso{0, 2}, Caso{1, 3}}) {
        SCOPED_TRACE("toppled at gallop step " + std::to_string(caso.passoDoGalope));
        Referencia ref(1);
        ASSERT_TRUE(ref.carregada());
        Boi boi(1);
        boi.posX = xInicial;
        boi.desenho_atual = caso.passoDoGalope;
        boi.cair();

        std::vector<int> quadros;
        std::vector<int> xs;
        // The fall enters two frames past the gallop step: from step 0 it shows 2 to 7, from step
        // 1 it shows 3 to 7, without moving meanwhile.
        for (int k = caso.primeiroQuadroDaQueda; k <= 7; k++) {
            quadros.push_back(k);
            xs.push_back(xInicial);
        }
        // Lying takes 44 ticks at 6 pixels to the left each, 264 in all: from 300 the bull ends at
        // 36.
        for (int i = 1; i <= 44; i++) {
            quadros.push_back(8);
            xs.push_back(xInicial - 6 * i);
        }
        quadros.push_back(0);  // getting up
        xs.push_back(xInicial - 264);

        for (std::size_t t = 0; t < quadros.size(); t++) {
            // Checked before the paint, since the getting-up tick itself sets correndo again.
            EXPECT_FALSE(boi.correndo) << "tick " << t;
            EXPECT_EQ(pintar(boi, ref), quadros[t]) << "tick " << t;
            EXPECT_EQ(boi.posX, xs[t]) << "tick " << t;
            EXPECT_EQ(boi.posY, 300) << "tick " << t;
        }
        EXPECT_TRUE(boi.correndo);
        EXPECT_EQ(boi.desenho_atual, 1);
        // Running again, from the gallop's second frame, without sliding.
        EXPECT_EQ(pintar(boi, ref), 1);
        EXPECT_EQ(pintar(boi, ref), 0);
        EXPECT_EQ(boi.posX, xInicial - 264);
    }
}

TEST_F(BoiTest, FogeDeQuemChegaA20PixelsDentroDosLimites)
{
    struct Caso {
        const char* nome;
        bool correndo;
        int desenho;
        int x, y;                // the bull
        int vqX, vqY, vaX, vaY;  // cowboy, cowgirl
        int xFinal, yFinal;
    };
    // A rider at a distance of at most 20, rounded up, drives the bull 5 pixels away on each axis
    // unless a limit holds; at equal x it goes left, at equal y up. The limit is looked at before
    // the step, so from x 6 the bull still goes to 1, while at 5 it stays. With both riders near,
    // the cowboy moves it from (50, 300) to (55, 295), now right of the cowgirl's 52, so she sends
    // it on to (60, 290).
    const Caso casos[] = {
        {"cowboy above-left: right and down", true, 0, 50, 250, 40, 240, LONGE, LONGE, 55, 255},
        {"distance exactly 20 (12, 16)", true, 0, 50, 300, 38, 284, LONGE, LONGE, 55, 305},
        {"distance 21 straight left", true, 0, 50, 300, 29, 300, LONGE, LONGE, 50, 300},
        {"distance 20.5 rounds up to 21", true, 0, 50, 300, 36, 285, LONGE, LONGE, 50, 300},
        {"level with the rider: steps up", true, 0, 50, 300, 30, 300, LONGE, LONGE, 55, 295},
        {"left limit 5 holds", true, 0, 5, 300, 10, 300, LONGE, LONGE, 5, 295},
        {"just right of the left limit", true, 0, 6, 300, 10, 300, LONGE, LONGE, 1, 295},
        {"right limit 500 holds", true, 0, 500, 300, 490, 300, LONGE, LONGE, 500, 295},
        {"top limit 240 holds", true, 0, 50, 240, 50, 250, LONGE, LONGE, 45, 240},
        {"cowboy above at 380: no step down", true, 0, 50, 380, 50, 370, LONGE, LONGE, 45, 380},
        {"cowboy above at 375: steps down", true, 0, 50, 375, 50, 365, LONGE, LONGE, 45, 380},
        {"cowboy above at 365: steps down", true, 0, 50, 365, 50, 355, LONGE, LONGE, 45, 370},
        {"cowgirl above at 360: no step down", true, 0, 50, 360, LONGE, LONGE, 50, 350, 45, 360},
        {"cowgirl above at 365: no step down", true, 0, 50, 365, LONGE, LONGE, 50, 355, 45, 365},
        {"cowgirl above at 355: steps down", true, 0, 50, 355, LONGE, LONGE, 50, 345, 45, 360},
        // The cowgirl's rule compares with the position the cowboy's rule left.
        {"both near: cowboy first", true, 0, 50, 300, 45, 300, 52, 300, 60, 290},
        {"falling: stays", false, 0, 50, 300, 45, 300, LONGE, LONGE, 50, 300},
        {"lying: only slides", false, 49, 50, 300, 44, 300, LONGE, LONGE, 44, 300},
        // Getting up makes it run again within the same tick, so it steps away.
        {"getting up: steps away", false, 50, 50, 300, 40, 300, LONGE, LONGE, 55, 295},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Boi boi(1);
        boi.correndo = c.correndo;
        // Written directly to reach a step without playing the fall: 49 is the last lying step and
        // 50 the one that gets up.
        boi.desenho_atual = c.desenho;
        boi.posX = c.x;
        boi.posY = c.y;
        boi.paintcow(tela, c.vqX, c.vqY, c.vaX, c.vaY);
        EXPECT_EQ(boi.posX, c.xFinal);
        EXPECT_EQ(boi.posY, c.yFinal);
    }
}

TEST_F(BoiTest, DerrubadaSoValeNaZonaDoSeuTipo)
{
    struct Caso {
        int tipo;
        int centroNaPista;
        bool valeu;
    };
    // Both ends of a zone count: 1844 to 1967 for kind 1, 1886 to 1967 for kind 2. Each end is
    // tried with its neighbour just outside.
    const Caso casos[] = {
        {1, 1843, false}, {1, 1844, true}, {1, 1967, true}, {1, 1968, false},
        {2, 1885, false}, {2, 1886, true}, {2, 1967, true}, {2, 1968, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE("kind " + std::to_string(c.tipo) + ", centre " + std::to_string(c.centroNaPista));
        Boi boi(c.tipo);
        // The centre in track coordinates is posX + 65 + pos; both parts count.
        boi.posX = 100;
        boi.pos = c.centroNaPista - 165;
        boi.cair();
        EXPECT_EQ(boi.valeu, c.valeu);
        EXPECT_FALSE(boi.correndo);
    }
}

TEST_F(BoiTest, DerrubadaForaDaZonaNaoValeMasUmaLogoDepoisDentroVale)
{
    Referencia ref(1);
    ASSERT_TRUE(ref.carregada());
    Boi boi(1);
    boi.cair();
    EXPECT_FALSE(boi.valeu);
    // A whole fall from step 0: 6 ticks going down, 44 lying and 1 getting up.
    for (int t = 0; t < 51; t++) {
        pintar(boi, ref);
    }
    EXPECT_TRUE(boi.correndo);
    EXPECT_FALSE(boi.valeu);

    // The slide left posX at 50 - 264 = -214, so pos is worked out from where the bull is now to
    // put its centre on 1844, the zone's first position.
    boi.pos = 1844 - boi.getCentroX();
    boi.cair();
    EXPECT_TRUE(boi.valeu);
    // Toppled again outside the zone: a fall that counted stays counted.
    boi.pos = 0;
    boi.cair();
    EXPECT_TRUE(boi.valeu);
}

TEST_F(BoiTest, CairDeNovoNoChaoNaoReiniciaAQuedaMasJulgaAZonaOutraVez)
{
    Referencia ref(1);
    ASSERT_TRUE(ref.carregada());
    Boi boi(1);
    boi.cair();
    for (int t = 0; t < 10; t++) {
        pintar(boi, ref);
    }
    EXPECT_EQ(boi.desenho_atual, 10);
    EXPECT_FALSE(boi.valeu);
    boi.pos = 1900 - boi.getCentroX();
    boi.cair();
    EXPECT_EQ(boi.desenho_atual, 10);
    EXPECT_TRUE(boi.valeu);
    // Still lying; a fall begun again would show frame 2.
    EXPECT_EQ(pintar(boi, ref), 8);
}

TEST_F(BoiTest, SetBoiRecomecaONovoEstagio)
{
    Boi boi(1);
    boi.pos = 1900 - boi.getCentroX();
    boi.cair();
    ASSERT_TRUE(boi.valeu);
    boi.posX = 123;
    boi.posY = 345;
    boi.incPosBoi();

    boi.setBoi(2);
    EXPECT_EQ(boi.tipo, 2);
    EXPECT_FALSE(boi.valeu);
    EXPECT_TRUE(boi.correndo);
    EXPECT_EQ(boi.desenho_atual, 1);
    EXPECT_EQ(boi.posX, 50);
    EXPECT_EQ(boi.posY, 300);
    EXPECT_EQ(boi.pos, 0);
    // The second kind's zone starts later.
    boi.pos = 1885 - boi.getCentroX();
    // 1885 lies in the first kind's zone, so a fall that does not count shows that the zone
    // changed along with the kind.
    boi.cair();
    EXPECT_FALSE(boi.valeu);
}

TEST_F(BoiTest, CadaTiqueDaLogicaAvancaAPista15)
{
    Boi boi(1);
    for (int i = 1; i <= 3; i++) {
        boi.incPosBoi();
        // From its start, centre 115, a bull that stays at posX 50 enters the first kind's zone at
        // the 116th tick: 115 + 15 * 116 = 1855.
        EXPECT_EQ(boi.pos, 15 * i);
    }
}

TEST_F(BoiTest, DistanciaArredondaParaCimaComOsXPrimeiro)
{
    struct Caso {
        int x1, x2, y1, y2;
        int distancia;
    };
    // A fraction is rounded up: for gaps of 30 and 60 the root of 4500 is about 67.08, giving 68,
    // while 30 and 40 give exactly 50.
    const Caso casos[] = {
        {20, 50, 240, 300, 68},  // the cowboy's start against the bull's
        {20, 50, 340, 300, 50},  // the cowgirl's start against the bull's
        {0, 12, 0, 16, 20},      {12, 0, 16, 0, 20}, {0, 15, 0, 15, 22},
        {0, 14, 0, 15, 21},      {5, 5, 9, 9, 0},
    };
    Boi boi(1);
    for (const Caso& c : casos) {
        EXPECT_EQ(boi.distancia(c.x1, c.x2, c.y1, c.y2), c.distancia)
            << c.x1 << "," << c.x2 << "," << c.y1 << "," << c.y2;
    }
    EXPECT_EQ(boi.modulo(3, 8), 5);
    EXPECT_EQ(boi.modulo(8, 3), 5);
    EXPECT_EQ(boi.modulo(-4, 6), 10);
}
