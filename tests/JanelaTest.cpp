#include "Janela.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "Ambiente.h"

TEST(Janela, EscalaEOMaiorInteiroQueCabeEmNoventaPorCentoDaTela)
{
    struct Caso {
        int largura, altura;
        int escala;
    };
    const Caso casos[] = {
        {0, 0, 1},        {-1, 768, 1},     {800, 600, 1},     {1024, 768, 1},   {1280, 1024, 1},
        {1422, 1067, 1},  {1423, 1067, 2},  {1423, 1066, 1},   {1920, 1080, 2},  {2560, 1440, 2},
        {2880, 1800, 3},  {3840, 2160, 4},  {7680, 4320, 8},   {15360, 8640, 8}, {640, 480, 1},
        // Sizes no multiplication may overflow on.
        {INT_MAX, INT_MAX, 8}, {INT_MAX, 1080, 2}, {1920, INT_MAX, 2}, {30000000, 30000000, 8},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.largura) + "x" + std::to_string(c.altura));
        EXPECT_EQ(Janela::escalaQueCabe(c.largura, c.altura), c.escala);
    }
}

TEST(Janela, EscalaPedidaMaiorQueATelaBaixaParaAMaiorQueCabe)
{
    struct Caso {
        int pedida, largura, altura;
        int escala;
    };
    const Caso casos[] = {
        {8, 1920, 1080, 2}, {2, 1920, 1080, 2},    {1, 1920, 1080, 1},    {3, 1920, 1440, 3}, {3, 1919, 1440, 2},
        {3, 1920, 1439, 2}, {8, 1280, 960, 2},     {2, 1400, 1100, 2},    {4, 800, 600, 1},   {8, 640, 480, 1},
        {8, 320, 200, 1},   {8, INT_MAX, INT_MAX, 8}, {5, INT_MAX, 2400, 5}, {6, 0, 0, 6},       {6, -1, 768, 6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.pedida) + " on " + std::to_string(c.largura) + "x" + std::to_string(c.altura));
        EXPECT_EQ(Janela::escalaPermitida(c.pedida, c.largura, c.altura), c.escala);
    }
}

namespace {

// The window's screen, as big as a window at this scale.
class JanelaAmpliadaTest : public ::testing::Test {
protected:
    void usar(int escala)
    {
        telaDoJogo = screen;
        screen = create_bitmap(Janela::LARGURA * escala, Janela::ALTURA * escala);
        clear_to_color(screen, makecol(10, 20, 30));
        Janela::usarEscala(escala);
        quadro = create_bitmap(Janela::LARGURA, Janela::ALTURA);
        // Every pixel differs from its neighbours, so a block out of place shows.
        for (int y = 0; y < Janela::ALTURA; y++) {
            for (int x = 0; x < Janela::LARGURA; x++) {
                putpixel(quadro, x, y, makecol(x % 256, y % 256, (x * 7 + y * 13) % 256));
            }
        }
    }
    void TearDown() override
    {
        Janela::usarEscala(1);
        destroy_bitmap(screen);
        destroy_bitmap(quadro);
        screen = telaDoJogo;
    }
    // True when every screen pixel is the game pixel its block stands for.
    bool telaEAmpliacaoDe(BITMAP* jogo, int escala)
    {
        for (int y = 0; y < screen->h; y++) {
            for (int x = 0; x < screen->w; x++) {
                if (getpixel(screen, x, y) != getpixel(jogo, x / escala, y / escala)) {
                    return false;
                }
            }
        }
        return true;
    }

    BITMAP* telaDoJogo = nullptr;
    BITMAP* quadro = nullptr;
};

}  // namespace

TEST_F(JanelaAmpliadaTest, CadaPixelViraUmBlocoExato)
{
    for (int escala : {2, 3}) {
        SCOPED_TRACE(escala);
        usar(escala);
        Janela::mostrar(quadro);
        EXPECT_TRUE(telaEAmpliacaoDe(quadro, escala));
        TearDown();
    }
    usar(1);
}

TEST_F(JanelaAmpliadaTest, SpriteDeixaACorDeMascaraComoEstava)
{
    usar(2);
    BITMAP* antes = create_bitmap(Janela::LARGURA, Janela::ALTURA);
    clear_to_color(antes, makecol(10, 20, 30));
    Janela::mostrar(antes);
    destroy_bitmap(antes);
    rectfill(quadro, 100, 100, 199, 149, bitmap_mask_color(quadro));
    Janela::mostrarComoSprite(quadro);
    BITMAP* esperado = create_bitmap(Janela::LARGURA, Janela::ALTURA);
    blit(quadro, esperado, 0, 0, 0, 0, Janela::LARGURA, Janela::ALTURA);
    rectfill(esperado, 100, 100, 199, 149, makecol(10, 20, 30));
    EXPECT_TRUE(telaEAmpliacaoDe(esperado, 2));
    destroy_bitmap(esperado);
}

TEST_F(JanelaAmpliadaTest, TextoDiretoNaJanelaAmpliaComOResto)
{
    usar(2);
    Janela::mostrar(quadro);
    Janela::escrever(320, 240, 400, "PAUSE");
    BITMAP* esperado = create_bitmap(Janela::LARGURA, Janela::ALTURA);
    blit(quadro, esperado, 0, 0, 0, 0, Janela::LARGURA, Janela::ALTURA);
    textprintf_ex(esperado, font, 320, 240, 400, -1, "PAUSE");
    EXPECT_TRUE(telaEAmpliacaoDe(esperado, 2));
    destroy_bitmap(esperado);
}

namespace {

// The window, for a test without a desktop: a memory bitmap as big as the
// window would be. Replaces the one it made before, as a new mode would.
BITMAP* janelaDoTeste = nullptr;

bool abrirNaMemoria(int largura, int altura)
{
    if (janelaDoTeste != nullptr) {
        destroy_bitmap(janelaDoTeste);
        janelaDoTeste = nullptr;
    }
    janelaDoTeste = create_bitmap(largura, altura);
    if (janelaDoTeste == nullptr) {
        return false;
    }
    screen = janelaDoTeste;
    return true;
}

// Puts back the game's screen and scale a test found.
void fecharJanelaDoTeste(BITMAP* telaDoJogo)
{
    Janela::usarEscala(1);
    screen = telaDoJogo;
    destroy_bitmap(janelaDoTeste);
    janelaDoTeste = nullptr;
}

// From here on the process may take this much more memory, and no more.
void limitarMemoriaA(rlim_t aMais)
{
    long paginas = 0;
    std::FILE* estado = std::fopen("/proc/self/statm", "r");
    if (estado == nullptr || std::fscanf(estado, "%ld", &paginas) != 1) {
        std::_Exit(3);
    }
    std::fclose(estado);
    rlim_t limite = static_cast<rlim_t>(paginas) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + aMais;
    struct rlimit r = {limite, limite};
    if (setrlimit(RLIMIT_AS, &r) != 0) {
        std::_Exit(3);
    }
}

}  // namespace

TEST(JanelaAbrir, QuadroAmpliadoSemMemoriaAbreNumaEscalaMenor)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' allocators stop the process themselves when memory runs out";
#endif
    // Room for a window and its enlarged frame at scale 4 (2 x 19 MB), not at 8
    // (2 x 79 MB). Big blocks are mapped afresh, not taken from what earlier
    // tests freed, but some may still come from there: any smaller scale will do.
    EXPECT_EXIT(
        {
            mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
            limitarMemoriaA(48u * 1024 * 1024);
            const bool abriu = Janela::abrir(8, abrirNaMemoria);
            std::fprintf(stderr, "opened %d at scale %d\n", abriu, Janela::escala());
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0),
        "^brelumo: no window at scale 8 could be made; the window opens at scale [1-7]\nopened 1 at scale [1-7]\n$");
}

TEST(JanelaAbrir, JanelaQueNaoAbreTentaAEscalaMenorAteUm)
{
    std::vector<int> tentadas;
    static std::vector<int>* registro;
    registro = &tentadas;
    BITMAP* telaDoJogo = screen;
    // A desktop that refuses every window wider than 1280.
    auto abrirAte1280 = [](int largura, int altura) {
        registro->push_back(largura / Janela::LARGURA);
        return largura <= 1280 && abrirNaMemoria(largura, altura);
    };
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(Janela::abrir(5, abrirAte1280));
    const std::string erros = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(tentadas, (std::vector<int>{5, 4, 3, 2}));
    EXPECT_EQ(Janela::escala(), 2);
    EXPECT_EQ(erros, "brelumo: no window at scale 5 could be made; the window opens at scale 2\n");

    tentadas.clear();
    auto nenhuma = [](int largura, int) {
        registro->push_back(largura / Janela::LARGURA);
        return false;
    };
    EXPECT_FALSE(Janela::abrir(3, nenhuma));
    EXPECT_EQ(tentadas, (std::vector<int>{3, 2, 1}));

    fecharJanelaDoTeste(telaDoJogo);
}

namespace {

// Every pixel differs from its neighbours, so a block out of place shows.
BITMAP* quadroVariado()
{
    BITMAP* quadro = create_bitmap(Janela::LARGURA, Janela::ALTURA);
    for (int y = 0; y < Janela::ALTURA; y++) {
        for (int x = 0; x < Janela::LARGURA; x++) {
            putpixel(quadro, x, y, makecol(x % 256, y % 256, (x * 7 + y * 13) % 256));
        }
    }
    return quadro;
}

// The screen shows quadro at scale k with its corner at (x0, y0), black elsewhere.
bool mostraCentrado(BITMAP* quadro, int k, int x0, int y0)
{
    const int preto = makecol(0, 0, 0);
    for (int y = 0; y < screen->h; y++) {
        for (int x = 0; x < screen->w; x++) {
            const int gx = (x - x0) / k;
            const int gy = (y - y0) / k;
            const bool dentro = x >= x0 && y >= y0 && gx < Janela::LARGURA && gy < Janela::ALTURA;
            if (getpixel(screen, x, y) != (dentro ? getpixel(quadro, gx, gy) : preto)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

TEST(JanelaReabrir, MaiorQueOQuadroCentraNoPretoOQueJaMostrava)
{
    BITMAP* telaDoJogo = screen;
    BITMAP* quadro = quadroVariado();
    ASSERT_TRUE(Janela::abrir(1, abrirNaMemoria));
    Janela::mostrar(quadro);

    // A screen of 1600 x 1000 holds the picture at 2: 160 black columns each side, 20 rows above and below.
    EXPECT_TRUE(Janela::reabrir(1600, 1000, 2, abrirNaMemoria));
    EXPECT_EQ(screen->w, 1600);
    EXPECT_EQ(Janela::escala(), 2);
    EXPECT_TRUE(mostraCentrado(quadro, 2, 160, 20));

    // What is shown next lands in the same place, block by block.
    clear_to_color(quadro, makecol(200, 100, 50));
    Janela::mostrar(quadro);
    EXPECT_TRUE(mostraCentrado(quadro, 2, 160, 20));

    EXPECT_TRUE(Janela::reabrir(Janela::LARGURA, Janela::ALTURA, 1, abrirNaMemoria));
    EXPECT_EQ(Janela::escala(), 1);
    EXPECT_TRUE(mostraCentrado(quadro, 1, 0, 0));

    destroy_bitmap(quadro);
    fecharJanelaDoTeste(telaDoJogo);
}

TEST(JanelaReabrir, TamanhoQueNaoAbreDevolveAJanelaDeAntes)
{
    BITMAP* telaDoJogo = screen;
    BITMAP* quadro = quadroVariado();
    ASSERT_TRUE(Janela::abrir(1, abrirNaMemoria));
    Janela::mostrar(quadro);
    auto soAte640 = [](int largura, int altura) { return largura <= Janela::LARGURA && abrirNaMemoria(largura, altura); };
    EXPECT_FALSE(Janela::reabrir(3840, 2160, 4, soAte640));
    EXPECT_EQ(screen->w, Janela::LARGURA);
    EXPECT_EQ(Janela::escala(), 1);
    EXPECT_TRUE(mostraCentrado(quadro, 1, 0, 0));

    destroy_bitmap(quadro);
    fecharJanelaDoTeste(telaDoJogo);
}
