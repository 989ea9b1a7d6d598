/*
 * Compares the score board that Recorde draws in memory with boards built here from the same
 * pictures, pixel by pixel. Each test first puts a score file and a count file in place, then
 * constructs a Recorde, whose bufferRecorde already holds the finished board. The fixture keeps
 * the pictures loaded for the whole test and composes the expected board from a list of names and
 * positions. Later tests also draw and highlight single rows, and feed in pipes, links and endless
 * files from child processes.
 */
#include "Recorde.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Ambiente.h"
#include "Letras.h"
#include "Letreiro.h"
#include "Recurso.h"

namespace {

// One picture of the expected board; x and y are its top left corner.
struct Figura {
    const char* arquivo;
    int x;
    int y;
};

struct Quadro {
    const char* nome;
    const char* recordes;  // nullptr: no score file
    const char* contagem;  // nullptr: no count file
    std::vector<Figura> figuras;
};

// Columns stand 16 pixels apart from x = 80 and rows 27 apart from y = 88, so the third character
// of the second row is at 80 + 2 * 16 = 112, 88 + 27 = 115. A character that is not drawn still
// takes its column: in "7a-" the minus stands at 112, not 96. A skipped word likewise keeps its
// row, which is why 90 stays at y = 142 after the overlong one.
const std::vector<Quadro> QUADROS = {
    {"1200, 845 and 90", "1200\n845\n90\n", "3",
     {{"um.bmp", 80, 88}, {"2.bmp", 96, 88}, {"zero.bmp", 112, 88}, {"zero.bmp", 128, 88},
      {"8.bmp", 80, 115}, {"4.bmp", 96, 115}, {"5.bmp", 112, 115},
      {"9.bmp", 80, 142}, {"zero.bmp", 96, 142}}},
    {"a count short of the list: every score of the list is drawn", "1200\n845\n90\n7777\n", "1",
     {{"um.bmp", 80, 88}, {"2.bmp", 96, 88}, {"zero.bmp", 112, 88}, {"zero.bmp", 128, 88},
      {"8.bmp", 80, 115}, {"4.bmp", 96, 115}, {"5.bmp", 112, 115},
      {"9.bmp", 80, 142}, {"zero.bmp", 96, 142},
      {"7.bmp", 80, 169}, {"7.bmp", 96, 169}, {"7.bmp", 112, 169}, {"7.bmp", 128, 169}}},
    {"no count file: the list still shows", "845\n90\n", nullptr,
     {{"8.bmp", 80, 88}, {"4.bmp", 96, 88}, {"5.bmp", 112, 88}, {"9.bmp", 80, 115}, {"zero.bmp", 96, 115}}},
    {"no score file: the background alone", nullptr, "3", {}},
    {"negative score", "0\n-35\n", "2",
     {{"zero.bmp", 80, 88}, {"menos.bmp", 80, 115}, {"3.bmp", 96, 115}, {"5.bmp", 112, 115}}},
    {"a word too long leaves its row blank", "1200 123456789 90", "3",
     {{"um.bmp", 80, 88}, {"2.bmp", 96, 88}, {"zero.bmp", 112, 88}, {"zero.bmp", 128, 88},
      {"9.bmp", 80, 142}, {"zero.bmp", 96, 142}}},
    {"fewer words than the count", "6\n", "4", {{"6.bmp", 80, 88}}},
    {"characters other than digits are left out", "7a-\n", "1", {{"7.bmp", 80, 88}, {"menos.bmp", 112, 88}}},
    {"a count of 99 draws ten rows", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n", "99",
     {{"um.bmp", 80, 88}, {"2.bmp", 80, 115}, {"3.bmp", 80, 142}, {"4.bmp", 80, 169}, {"5.bmp", 80, 196},
      {"6.bmp", 80, 223}, {"7.bmp", 80, 250}, {"8.bmp", 80, 277}, {"9.bmp", 80, 304},
      {"um.bmp", 80, 331}, {"zero.bmp", 96, 331}}},
};

// A name used in the tables must be listed here too, because the fixture loads its glyphs from
// this list.
const char* const GLIFOS[] = {"zero.bmp", "um.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp",
                              "6.bmp",    "7.bmp",  "8.bmp", "9.bmp", "menos.bmp"};

class RecordeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* nome : GLIFOS) {
            figuras_[nome] = Recurso::carregarFigura(nome);
        }
        figuras_["recordes.bmp"] = Recurso::carregarFigura("recordes.bmp");
    }

    void TearDown() override
    {
        // The reference matters: liberarFigura sets the pointer it is given to null, so it has to
        // work on the map's own entry.
        for (auto& [nome, figura] : figuras_) {
            Recurso::liberarFigura(figura);
        }
    }

    // With at(), a name that was not loaded throws instead of quietly adding a null picture to the
    // map.
    BITMAP* figura(const std::string& nome) { return figuras_.at(nome); }

    // The board as it must look: the background with each picture drawn at its place.
    BITMAP* quadroEsperado(const std::vector<Figura>& lista)
    {
        BITMAP* esperado = create_bitmap(Recorde::LARGURA, Recorde::ALTURA);
        // A new bitmap holds arbitrary memory and draw_sprite skips pixels of the mask colour, so
        // without clearing, any such pixel of the background would differ at random. The caller
        // destroys the result.
        clear_bitmap(esperado);
        draw_sprite(esperado, figura("recordes.bmp"), 0, 0);
        for (const Figura& f : lista) {
            draw_sprite(esperado, figura(f.arquivo), f.x, f.y);
        }
        return esperado;
    }

    // Every visible pixel of the picture stands at (x, y) of the board.
    static int pixelsForaDoLugar(BITMAP* quadro, BITMAP* glifo, int x, int y)
    {
        int errados = 0;
        for (int j = 0; j < glifo->h; j++) {
            for (int i = 0; i < glifo->w; i++) {
                int cor = getpixel(glifo, i, j);
                // Mask pixels are passed over because the background shows through them. getpixel
                // gives -1 outside a bitmap, so a glyph hanging over the board's edge counts as
                // wrong.
                if (cor != bitmap_mask_color(glifo) && getpixel(quadro, x + i, y + j) != cor) {
                    errados++;
                }
            }
        }
        return errados;
    }

    // Walks the area of a alone, so both bitmaps should have the same size; the tests check the
    // sizes beforehand.
    static int pixelsDiferentes(BITMAP* a, BITMAP* b)
    {
        int diferentes = 0;
        for (int y = 0; y < a->h; y++) {
            for (int x = 0; x < a->w; x++) {
                diferentes += getpixel(a, x, y) != getpixel(b, x, y);
            }
        }
        return diferentes;
    }

    DiretorioTemporario dir_;
    std::map<std::string, BITMAP*> figuras_;
};

}  // namespace

TEST_F(RecordeTest, AsFigurasDosAlgarismosSeDistinguem)
{
    for (const char* a : GLIFOS) {
        EXPECT_EQ(figura(a)->w, 11) << a;
        EXPECT_EQ(figura(a)->h, 17) << a;
        for (const char* b : GLIFOS) {
            // Comparing the pointers is enough, since both loops take them from the same array.
            if (a != b) {
                EXPECT_GT(pixelsDiferentes(figura(a), figura(b)), 0) << a << " and " << b << " look alike";
            }
        }
    }
}

TEST_F(RecordeTest, CadaAlgarismoNoSeuLugarENadaMais)
{
    for (const Quadro& q : QUADROS) {
        SCOPED_TRACE(q.nome);
        if (q.recordes != nullptr) {
            dir_.escrever(ControleArquivos::ARQUIVO_RECORDES, q.recordes);
        } else {
            // The cases share one folder, so a file left by the previous case has to go when this
            // one wants none.
            std::remove(ControleArquivos::ARQUIVO_RECORDES);
        }
        if (q.contagem != nullptr) {
            dir_.escrever(ControleArquivos::ARQUIVO_CONTAGEM, q.contagem);
        } else {
            std::remove(ControleArquivos::ARQUIVO_CONTAGEM);
        }

        // Constructed only now because the constructor reads both files and draws the board.
        Recorde recorde;

        ASSERT_NE(recorde.bufferRecorde, nullptr);
        ASSERT_EQ(recorde.bufferRecorde->w, Recorde::LARGURA);
        ASSERT_EQ(recorde.bufferRecorde->h, Recorde::ALTURA);
        for (const Figura& f : q.figuras) {
            // Checking glyph by glyph names the one that is misplaced; the whole comparison
            // afterwards finds anything drawn in excess.
            EXPECT_EQ(pixelsForaDoLugar(recorde.bufferRecorde, figura(f.arquivo), f.x, f.y), 0)
                << f.arquivo << " at (" << f.x << ", " << f.y << ")";
        }
        BITMAP* esperado = quadroEsperado(q.figuras);
        EXPECT_EQ(pixelsDiferentes(recorde.bufferRecorde, esperado), 0);
        destroy_bitmap(esperado);
    }
}

TEST_F(RecordeTest, DesenharNumeroNaLinhaPedida)
{
    dir_.escrever(ControleArquivos::ARQUIVO_CONTAGEM, "0");
    Recorde recorde;
    char valor[] = "-908";
    // Rows count from 0, so row 9 is the last of the ten: 88 + 9 * 27 = 331. Four characters, the
    // minus included, still fit.
    recorde.desenharNumero(9, valor);
    char longo[] = "12345";
    // Five characters are too many: row 3 must stay blank, as the expected board has nothing
    // there.
    recorde.desenharNumero(3, longo);
    BITMAP* esperado = quadroEsperado(
        {{"menos.bmp", 80, 331}, {"9.bmp", 96, 331}, {"zero.bmp", 112, 331}, {"8.bmp", 128, 331}});
    EXPECT_EQ(pixelsDiferentes(recorde.bufferRecorde, esperado), 0);
    destroy_bitmap(esperado);
    // Only single digits have a picture, so the values just past either end, 10 and -1, give null.
    EXPECT_EQ(recorde.buscarBitmap(10), nullptr);
    EXPECT_EQ(recorde.buscarBitmap(-1), nullptr);
}

TEST_F(RecordeTest, ArquivoQueNaoEComumMostraOQuadroVazio)
{
    // A pipe waits for a writer that never comes, /dev/zero never ends and a
    // file of a terabyte nearly so: the board shows no list at once. Each case
    // is drawn in a child process that an alarm ends, so that a hang fails it.
    struct Estranho {
        const char* nome;
        // Puts the odd file in place; it runs after both names were removed, since mkfifo and
        // create_symlink fail on a name that exists.
        std::function<void()> fazer;
    };
    const Estranho casos[] = {
        {"a pipe as the count file, and no list", [] { mkfifo(ControleArquivos::ARQUIVO_CONTAGEM, 0644); }},
        {"a pipe as the score file",
         [this] {
             dir_.escrever(ControleArquivos::ARQUIVO_CONTAGEM, "3");
             mkfifo(ControleArquivos::ARQUIVO_RECORDES, 0644);
         }},
        {"the score file linked to /dev/zero",
         [this] {
             dir_.escrever(ControleArquivos::ARQUIVO_CONTAGEM, "3");
             std::filesystem::create_symlink("/dev/zero", ControleArquivos::ARQUIVO_RECORDES);
         }},
        {"a score file of a terabyte of nothing",
         [this] {
             dir_.escrever(ControleArquivos::ARQUIVO_CONTAGEM, "3");
             dir_.escrever(ControleArquivos::ARQUIVO_RECORDES, "");
             // Extends the empty file to 2^40 bytes as a hole, which takes almost no disk space
             // where the file system supports it.
             truncate(ControleArquivos::ARQUIVO_RECORDES, off_t{1} << 40);
         }},
    };
    // Built once before the forks, so that each child inherits its own copy to compare with.
    BITMAP* vazio = quadroEsperado({});
    for (const Estranho& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // For a link this removes the link itself and leaves its target alone.
        std::remove(ControleArquivos::ARQUIVO_RECORDES);
        std::remove(ControleArquivos::ARQUIVO_CONTAGEM);
        caso.fazer();

        // Text still buffered at the fork would be held by both processes and could be printed
        // twice.
        std::fflush(stderr);
        pid_t filho = fork();
        if (filho == 0) {
            // Nothing handles the alarm here, so its signal kills a child that hangs, and
            // WIFEXITED is then false in the parent.
            alarm(10);
            Recorde recorde;
            // _exit leaves without running destructors or exit handlers, so the child does not
            // clean up the fixture that the parent still uses.
            _exit(pixelsDiferentes(recorde.bufferRecorde, vazio) == 0 ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(filho, &status, 0), filho);
        EXPECT_TRUE(WIFEXITED(status)) << "the board hung";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the board shows a list";
    }
    std::remove(ControleArquivos::ARQUIVO_RECORDES);
    std::remove(ControleArquivos::ARQUIVO_CONTAGEM);
    destroy_bitmap(vazio);
}

TEST_F(RecordeTest, UmaListaLigadaMostraCadaPontuacaoQueGuardaPorCurtaQueSejaAContagemDaPasta)
{
    // Another folder recorded last into the list both folders link to: this
    // folder's count still says what the list held when it recorded.
    const std::string outra = dir_.caminho() + "/outra";
    std::filesystem::create_directory(outra);
    dir_.escrever("outra/recordes.txt", "9\n8\n7\n6\n5\n");
    dir_.escrever("outra/temp2.txt", "5");
    std::remove(ControleArquivos::ARQUIVO_RECORDES);
    // The target is given with the folder's full path; a relative one would be looked up from
    // where the link lies.
    std::filesystem::create_symlink(outra + "/recordes.txt", ControleArquivos::ARQUIVO_RECORDES);
    dir_.escrever(ControleArquivos::ARQUIVO_CONTAGEM, "2");

    Recorde recorde;

    BITMAP* esperado = quadroEsperado(
        {{"9.bmp", 80, 88}, {"8.bmp", 80, 115}, {"7.bmp", 80, 142}, {"6.bmp", 80, 169}, {"5.bmp", 80, 196}});
    EXPECT_EQ(pixelsDiferentes(recorde.bufferRecorde, esperado), 0);
    // The five scores in the list win over the count of 2, in the number kept as well as in the
    // drawing.
    EXPECT_EQ(recorde.numeroRecordes, 5);
    destroy_bitmap(esperado);
    std::remove(ControleArquivos::ARQUIVO_RECORDES);
    std::remove(ControleArquivos::ARQUIVO_CONTAGEM);
}

TEST_F(RecordeTest, ALinhaNovaSeDestacaESoEla)
{
    dir_.escrever(ControleArquivos::ARQUIVO_RECORDES, "1200\n845\n90\n");
    dir_.escrever(ControleArquivos::ARQUIVO_CONTAGEM, "3");
    Recorde recorde;
    BITMAP* antes = create_bitmap(Recorde::LARGURA, Recorde::ALTURA);
    // destacar paints into bufferRecorde itself, so the board as it was must be copied first.
    blit(recorde.bufferRecorde, antes, 0, 0, 0, 0, Recorde::LARGURA, Recorde::ALTURA);
    recorde.destacar(1);
    const int y = Recorde::Y_PRIMEIRA_LINHA + Recorde::PASSO_LINHA;
    // The area read lies a little inside the band, because the frame has gold pixels too and they
    // could be taken for parts of letters.
    EXPECT_EQ(lerTexto(recorde.bufferRecorde, Recorde::NOVO_X - 4, y - 3, Recorde::DESTAQUE_X1 - 3, y + 19,
                       Letras::valor(Letras::OURO)),
              "NEW!");
    // Every change lies on the second row's band, frame and all; its digits stay.
    for (int j = 0; j < Recorde::ALTURA; j++) {
        for (int i = 0; i < Recorde::LARGURA; i++) {
            // With y at 115 the band covers rows 110 to 136, which is 27 rows, exactly the
            // distance between two scores: neighbouring bands would touch but not overlap.
            const bool naFaixa = j >= y - 5 && j <= y + 21 && i >= Recorde::DESTAQUE_X0 && i <= Recorde::DESTAQUE_X1;
            if (!naFaixa) {
                // ASSERT stops at the first stray pixel; otherwise one misplaced band could report
                // thousands.
                ASSERT_EQ(getpixel(recorde.bufferRecorde, i, j), getpixel(antes, i, j)) << i << ", " << j;
            }
        }
    }
    EXPECT_EQ(getpixel(recorde.bufferRecorde, Recorde::DESTAQUE_X0, y), Letras::valor(Letras::OURO));
    // The highlight may fill around the score, yet each visible pixel of its first digit must keep
    // its colour.
    EXPECT_EQ(pixelsForaDoLugar(recorde.bufferRecorde, figura("8.bmp"), 80, y), 0);
    destroy_bitmap(antes);
    // A row off the board changes nothing.
    recorde.destacar(Recorde::LINHAS_MAXIMAS);
}
