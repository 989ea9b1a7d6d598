/*
 * Checks, on the picture files themselves, what the game's drawing takes for granted: their sizes,
 * where they are or are not magenta, flat patches, chalk lines and brightness. One table of names
 * and sizes feeds the size test and, filtered by size and name, gives the list of character
 * frames. The other tests name their pictures themselves and read pixels straight from the loaded
 * bitmap. No bitmap is shared: each test loads its own and frees it before going on to the next
 * picture.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Ambiente.h"

namespace {

// The board's digits, 0 to 9 and the minus sign, each 11 x 17.
const char* const ALGARISMOS[] = {"zero.bmp", "um.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp",
                                  "6.bmp",    "7.bmp",  "8.bmp", "9.bmp", "menos.bmp"};

struct Medida {
    std::string nome;
    int largura;
    int altura;
};

// Every picture the game opens, with the size its drawing code relies on.
std::vector<Medida> todasAsFiguras()
{
    std::vector<Medida> lista;
    // The first picture's name is given apart because the series do not agree on it: one starts at
    // malhada.bmp, another at vaquinha1.bmp. It counts towards quantos, so 9 gives malhada.bmp and
    // then malhada2.bmp to malhada9.bmp.
    auto serie = [&lista](const std::string& base, const std::string& primeiro, int quantos, int l, int a) {
        lista.push_back({primeiro + ".bmp", l, a});
        for (int i = 2; i <= quantos; i++) {
            lista.push_back({base + std::to_string(i) + ".bmp", l, a});
        }
    };
    serie("malhada", "malhada", 9, 130, 120);
    serie("bandido", "bandido", 9, 130, 120);
    serie("vaqueiro", "vaqueiro", 6, 130, 120);
    serie("vaqueira", "vaqueira", 3, 130, 120);
    serie("touro", "touro", 7, 160, 120);
    serie("vaquinha", "vaquinha1", 4, 130, 120);
    lista.push_back({"laco.bmp", 24, 22});
    lista.push_back({"moeda.bmp", 16, 16});
    lista.push_back({"mudo.bmp", 24, 22});
    for (const char* tela : {"menu.bmp", "instrucoes2.bmp", "telaPrimeiroEstagio.bmp",
                             "telaParaSegundoEstagio(fundoPreto).bmp", "telaValeuBoiSegundoEstagio.bmp",
                             "ZerouBoi.bmp", "ZerouBoiStage2.bmp", "recordes.bmp", "backgroundAp.bmp"}) {
        lista.push_back({tela, 640, 480});
    }
    lista.push_back({"background.bmp", 2560, 480});
    lista.push_back({"background2.bmp", 2560, 480});
    lista.push_back({"creditos.bmp", 640, 2130});
    lista.push_back({"logo.bmp", 40, 40});
    lista.push_back({"icone.bmp", 64, 64});
    for (const char* algarismo : ALGARISMOS) {
        lista.push_back({algarismo, 11, 17});
    }
    return lista;
}

// Null when the file cannot be loaded; otherwise the caller owns the bitmap and must destroy it.
// The null argument says that the file's palette is not wanted.
BITMAP* abrir(const std::string& nome)
{
    return load_bitmap((diretorioDasFiguras() + "/" + nome).c_str(), nullptr);
}

// unique_ptr skips its deleter for null, so a failed load does not reach destroy_bitmap.
struct Liberar {
    void operator()(BITMAP* b) const { destroy_bitmap(b); }
};
using Figura = std::unique_ptr<BITMAP, Liberar>;

// A failed load is recorded with its name but does not stop the test, since ASSERT cannot be used
// in a function that returns a value. Callers therefore check for null before they touch a pixel.
Figura carregar(const std::string& nome)
{
    Figura f(abrir(nome));
    EXPECT_NE(f, nullptr) << nome;
    return f;
}

// Full red and blue without green is the colour draw_sprite leaves out in high and true colour
// modes. getr and its kin read the pixel in the current colour depth, which is the depth
// load_bitmap converts to by default.
bool magenta(BITMAP* b, int x, int y)
{
    int p = getpixel(b, x, y);
    return getr(p) == 255 && getg(p) == 0 && getb(p) == 255;
}

// The weights add up to 1000, so the result stays between 0 and 255: white gives 255, pure blue
// 114 * 255 / 1000 = 29.
int luminancia(BITMAP* b, int x, int y)
{
    int p = getpixel(b, x, y);
    return (299 * getr(p) + 587 * getg(p) + 114 * getb(p)) / 1000;
}

// Frames drawn with draw_sprite over the track: every character file.
std::vector<std::string> quadrosDePersonagens()
{
    // Size alone drops touro, 160 wide, but vaquinha is 130 x 120 like the rest and has to go by
    // its name; rfind from position 0 matches only at the start. What stays is 9 + 9 + 6 + 3 = 27
    // names.
    std::vector<std::string> nomes;
    for (const Medida& m : todasAsFiguras()) {
        if (m.largura == 130 && m.altura == 120 && m.nome.rfind("vaquinha", 0) != 0) {
            nomes.push_back(m.nome);
        }
    }
    return nomes;
}

}  // namespace

TEST(Figuras, CadaFiguraAbreComOTamanhoQueOJogoUsa)
{
    for (const Medida& m : todasAsFiguras()) {
        SCOPED_TRACE(m.nome);
        BITMAP* figura = abrir(m.nome);
        // A picture that does not open ends the test, as the next lines read through the pointer;
        // a wrong size is noted and the loop goes on.
        ASSERT_NE(figura, nullptr);
        EXPECT_EQ(figura->w, m.largura);
        EXPECT_EQ(figura->h, m.altura);
        destroy_bitmap(figura);
    }
}

TEST(Figuras, TelasDesenhadasPorCimaDeOutraNaoTemTransparencia)
{
    // These are laid over whatever was on screen before: a magenta pixel
    // would let the old frame show through.
    for (const char* nome : {"menu.bmp", "recordes.bmp", "instrucoes2.bmp", "telaPrimeiroEstagio.bmp",
                             "backgroundAp.bmp", "background.bmp", "background2.bmp", "creditos.bmp"}) {
        SCOPED_TRACE(nome);
        Figura f = carregar(nome);
        ASSERT_NE(f, nullptr);
        int transparentes = 0;
        for (int y = 0; y < f->h; y++) {
            for (int x = 0; x < f->w; x++) {
                // Counted to the end, so that a failure tells how many pixels are wrong.
                transparentes += magenta(f.get(), x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(transparentes, 0);
    }
}

TEST(Figuras, MarcasDoMenuSaoLisasParaOMarcador)
{
    Figura menu = carregar("menu.bmp");
    ASSERT_NE(menu, nullptr);
    for (int x0 : {93, 322, 551}) {
        SCOPED_TRACE(x0);
        // The top left pixel stands for the whole 40 x 40 patch, as large as logo.bmp: columns 93
        // to 132 for the first one, rows 380 to 419. The first odd pixel ends the test, so a bad
        // patch does not print up to 1600 failures.
        int fundo = getpixel(menu.get(), x0, 380);
        for (int y = 380; y < 420; y++) {
            for (int x = x0; x < x0 + 40; x++) {
                ASSERT_EQ(getpixel(menu.get(), x, y), fundo) << x << "," << y;
            }
        }
    }
}

TEST(Figuras, PersonagensTemFundoTransparenteEPisamNoChaoDoQuadro)
{
    for (const std::string& nome : quadrosDePersonagens()) {
        SCOPED_TRACE(nome);
        Figura f = carregar(nome);
        ASSERT_NE(f, nullptr);
        for (auto [x, y] : {std::pair{0, 0}, {129, 0}, {0, 119}, {129, 119}}) {
            EXPECT_TRUE(magenta(f.get(), x, y)) << "corner " << x << "," << y;
        }
        // The feet (or the body lying on the ground) reach the bottom rows,
        // and the figure spans the centre column the game measures from.
        int maisBaixo = -1;
        // These bounds start outside the frame, as maisBaixo does, so a frame of nothing but
        // magenta fails all three checks below.
        int esquerda = 130;
        int direita = -1;
        for (int y = 0; y < 120; y++) {
            for (int x = 0; x < 130; x++) {
                if (!magenta(f.get(), x, y)) {
                    maisBaixo = std::max(maisBaixo, y);
                    esquerda = std::min(esquerda, x);
                    direita = std::max(direita, x);
                }
            }
        }
        // Something must be drawn in the last eight rows, 112 to 119; column 65 is half of the
        // 130.
        EXPECT_GE(maisBaixo, 112);
        EXPECT_LE(esquerda, 65);
        EXPECT_GE(direita, 65);
    }
}

TEST(Figuras, ZonaDePontuacaoMarcadaNasColunasCertas)
{
    struct Zona {
        const char* nome;
        int de;
        int ate;
    };
    // Chalk lines stand exactly on the zone's first and last columns.
    for (const Zona& z : {Zona{"background.bmp", 1844, 1967}, Zona{"background2.bmp", 1871, 1952}}) {
        SCOPED_TRACE(z.nome);
        Figura f = carregar(z.nome);
        ASSERT_NE(f, nullptr);
        for (int y : {330, 400, 470}) {
            // The columns just outside must differ from the chalk, so a line that is one column
            // off, or thicker outwards, fails. For background.bmp these are 1843 and 1968, around
            // a zone of 124 columns.
            int giz = getpixel(f.get(), z.de, y);
            EXPECT_EQ(getpixel(f.get(), z.ate, y), giz);
            EXPECT_NE(getpixel(f.get(), z.de - 1, y), giz);
            EXPECT_NE(getpixel(f.get(), z.ate + 1, y), giz);
            EXPECT_GT(luminancia(f.get(), z.de, y), 200);
        }
    }
}

TEST(Figuras, CantoDoPlacarFicaClaroEmTodaAPista)
{
    // The score is written in dark blue at (10, 10) whatever part of the
    // track is showing: the rows under it stay light along the whole track.
    for (const char* nome : {"background.bmp", "background2.bmp"}) {
        SCOPED_TRACE(nome);
        Figura f = carregar(nome);
        ASSERT_NE(f, nullptr);
        int maisEscuro = 255;
        for (int y = 8; y <= 20; y++) {
            for (int x = 0; x < f->w; x++) {
                // The darkest pixel decides, not an average: one dark spot anywhere along the 2560
                // columns is enough to fail.
                maisEscuro = std::min(maisEscuro, luminancia(f.get(), x, y));
            }
        }
        EXPECT_GT(maisEscuro, 140);
    }
}
