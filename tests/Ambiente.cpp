/*
 * Starts the library without a display once for the whole test program and gives the tests their
 * common tools: held keys, pixel comparisons, an expected result screen and a scratch working
 * directory. The key helpers write the library's own key table and keep Pressoes in step with it,
 * so held keys outlast a test until they are released. A DiretorioTemporario undoes its own
 * changes when it goes out of scope.
 */
#include "Ambiente.h"

#include "DesenhoDoResultado.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Computador.h"
#include "Passos.h"
#include "Pressoes.h"
#include "Recurso.h"
#include "SemTela.h"

namespace fs = std::filesystem;

namespace {

class AmbienteAllegro : public ::testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_TRUE(iniciarSemTela());
        Recurso::marcarThreadPrincipal();
        // As the program's start wires it: the computer chooses before each tick.
        Passos::ouvirAntesDoPasso(Computador::pintar);
    }

    void TearDown() override
    {
        encerrarSemTela();
    }
};

// Initialised before main runs, because GoogleTest must know its environments before the tests
// start; it then owns the object and deletes it.
const auto* const ambiente = ::testing::AddGlobalTestEnvironment(new AmbienteAllegro);

}  // namespace

void soltarTodasAsTeclas()
{
    for (int i = 0; i < KEY_MAX; i++) {
        key[i] = 0;
    }
    // Nothing pressed in one case waits for the next.
    Pressoes::reiniciar();
}

void segurar(const std::vector<int>& teclas)
{
    // As the library does: the table changes and its keyboard callback hears
    // each key go up or down, so a key newly held is a press.
    for (int i = 1; i < KEY_MAX; i++) {
        const bool segura = std::find(teclas.begin(), teclas.end(), i) != teclas.end();
        if (segura != (key[i] != 0)) {
            key[i] = segura ? 1 : 0;
            // A release carries the high bit, as in Allegro's scancodes: key 5 goes up as 5 | 0x80
            // = 133. Unchanged keys are not reported, so a key held across two calls is one press.
            Pressoes::aoMudarTecla(segura ? i : i | 0x80);
        }
    }
}

Personagem personagemEm(int x, int y)
{
    Personagem p;
    p.posX = x;
    p.posY = y;
    return p;
}

bool figuraEm(BITMAP* alvo, BITMAP* figura, int x, int y)
{
    const int mascara = bitmap_mask_color(figura);
    for (int fy = 0; fy < figura->h; fy++) {
        for (int fx = 0; fx < figura->w; fx++) {
            int cor = getpixel(figura, fx, fy);
            int tx = x + fx;
            int ty = y + fy;
            bool dentro = tx >= 0 && ty >= 0 && tx < alvo->w && ty < alvo->h;
            // Pixels outside alvo are skipped, as draw_sprite clips them: a figure 40 wide at x =
            // -20 is compared from its column 20 on, and one wholly outside gives true.
            if (cor != mascara && dentro && getpixel(alvo, tx, ty) != cor) {
                return false;
            }
        }
    }
    return true;
}

bool mesmosPixels(BITMAP* a, BITMAP* b)
{
    if (a->w != b->w || a->h != b->h) {
        return false;
    }
    for (int y = 0; y < a->h; y++) {
        for (int x = 0; x < a->w; x++) {
            if (getpixel(a, x, y) != getpixel(b, x, y)) {
                return false;
            }
        }
    }
    return true;
}

PalavrasDoResultado::Valores fimDoEstagio(int estagio, PalavrasDoResultado::ComoAcabou como, int pontos, int segundos)
{
    return {estagio, como, pontos, segundos, 90, 5};
}

BITMAP* telaDeResultado(BITMAP* tela, BITMAP* quadro, int x, int y, int indice,
                        const PalavrasDoResultado::Valores& fim)
{
    BITMAP* esperada = create_bitmap(640, 480);
    // create_bitmap leaves the pixels undefined and draw_sprite skips masked ones, so without this
    // they would show leftovers. The caller destroys the returned bitmap.
    clear_bitmap(esperada);
    draw_sprite(esperada, tela, 0, 0);
    DesenhoDoResultado::desenhar(esperada, indice, PalavrasDoResultado::de(fim));
    if (quadro != nullptr) {
        draw_sprite(esperada, quadro, x, y);
    }
    return esperada;
}

std::string diretorioDasFiguras() { return BRELUMO_ASSETS_DIR; }

DiretorioTemporario::DiretorioTemporario(bool comFiguras)
{
    anterior_ = fs::current_path().string();
    std::string modelo = (fs::temp_directory_path() / "brelumo-teste-XXXXXX").string();
    if (mkdtemp(modelo.data()) == nullptr) {
        ADD_FAILURE() << "cannot create a scratch directory";
    }
    caminho_ = modelo;
    if (comFiguras && fs::is_directory(diretorioDasFiguras())) {
        for (const auto& entrada : fs::directory_iterator(diretorioDasFiguras())) {
            if (entrada.path().extension() == ".bmp") {
                fs::create_symlink(entrada.path(), fs::path(caminho_) / entrada.path().filename());
            }
        }
    }
    fs::current_path(caminho_);
}

DiretorioTemporario::~DiretorioTemporario()
{
    fs::current_path(anterior_);
    std::error_code erro;
    // Without the owner's rights on the directory its entries could not be removed, so they are
    // given back first. The error_code overloads keep a failed removal from throwing out of the
    // destructor.
    fs::permissions(caminho_, fs::perms::owner_all, fs::perm_options::add, erro);
    fs::remove_all(caminho_, erro);
}

std::string DiretorioTemporario::ler(const std::string& nome) const
{
    std::ifstream arquivo(fs::path(caminho_) / nome, std::ios::binary);
    if (!arquivo) {
        return "<missing>";
    }
    std::ostringstream conteudo;
    conteudo << arquivo.rdbuf();
    return conteudo.str();
}

void DiretorioTemporario::escrever(const std::string& nome, const std::string& conteudo) const
{
    // Opening follows links, so writing under the name of a linked picture would overwrite the
    // picture itself.
    std::ofstream arquivo(fs::path(caminho_) / nome, std::ios::binary | std::ios::trunc);
    arquivo << conteudo;
}

bool DiretorioTemporario::existe(const std::string& nome) const
{
    // symlink_status looks at the link, not its target, so a dangling link still counts as
    // existing.
    return fs::exists(fs::symlink_status(fs::path(caminho_) / nome));
}
