#include "Ambiente.h"

#include <allegro/platform/aintunix.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Recurso.h"

namespace fs = std::filesystem;

namespace {

// The headless system driver has no mutexes and no timer driver of its own;
// the library's unix ones are plugged in so that timers work in tests.
_DRIVER_INFO driversDeTemporizador[] = {
    {TIMERDRV_UNIX_PTHREADS, &timerdrv_unix_pthreads, TRUE},
    {0, nullptr, 0},
};

_DRIVER_INFO* listaDeTemporizadores() { return driversDeTemporizador; }

class AmbienteAllegro : public ::testing::Environment {
public:
    void SetUp() override
    {
        system_none.create_mutex = _unix_create_mutex;
        system_none.destroy_mutex = _unix_destroy_mutex;
        system_none.lock_mutex = _unix_lock_mutex;
        system_none.unlock_mutex = _unix_unlock_mutex;
        system_none.timer_drivers = listaDeTemporizadores;
        ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0);
        ASSERT_EQ(install_timer(), 0);
        set_color_depth(32);
        screen = create_bitmap(640, 480);
        ASSERT_NE(screen, nullptr);
        Recurso::marcarThreadPrincipal();
    }

    void TearDown() override
    {
        destroy_bitmap(screen);
        screen = nullptr;
        allegro_exit();
    }
};

const auto* const ambiente = ::testing::AddGlobalTestEnvironment(new AmbienteAllegro);

}  // namespace

void soltarTodasAsTeclas()
{
    for (int i = 0; i < KEY_MAX; i++) {
        key[i] = 0;
    }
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
    std::ofstream arquivo(fs::path(caminho_) / nome, std::ios::binary | std::ios::trunc);
    arquivo << conteudo;
}

bool DiretorioTemporario::existe(const std::string& nome) const
{
    return fs::exists(fs::symlink_status(fs::path(caminho_) / nome));
}
