#include "SemJanela.h"

#include <allegro.h>

#include <cerrno>
#include <cstdlib>

namespace {
constexpr int LARGURA = 640;
constexpr int ALTURA = 480;
constexpr int PROFUNDIDADE = 32;
}  // namespace

bool SemJanela::iniciar()
{
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0) {
        return false;
    }
    set_color_depth(PROFUNDIDADE);
    screen = create_bitmap(LARGURA, ALTURA);
    return screen != nullptr;
}
