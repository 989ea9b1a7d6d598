#include <allegro.h>

#include "Apresentacao.h"
#include "Recurso.h"
#include "Temporizador.h"

// The X11 port's call to name the window's class; a desktop entry's
// StartupWMClass finds the game by it.
extern "C" void xwin_set_window_name(const char* name, const char* group);

namespace {

constexpr int LARGURA_JANELA = 640;
constexpr int ALTURA_JANELA = 480;
constexpr int PROFUNDIDADE_DE_COR = 32;

void init()
{
    Recurso::marcarThreadPrincipal();
    if (allegro_init() != 0) {
        Recurso::falhar("brelumo: cannot start: no display found; run the game on a desktop (DISPLAY must be set)");
    }
    if (install_keyboard() != 0) {
        Recurso::falhar("brelumo: cannot start: the keyboard could not be opened; run the game on a desktop");
    }
    if (install_timer() != 0) {
        Recurso::falhar("brelumo: cannot start: the timer service could not be started");
    }
    set_color_depth(PROFUNDIDADE_DE_COR);
    xwin_set_window_name("brelumo", "Brelumo");
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, LARGURA_JANELA, ALTURA_JANELA, 0, 0) != 0) {
        Recurso::falhar("brelumo: cannot start: no 640x480 window with 32-bit colour could be opened on this display");
    }
    set_window_title("Brelumo");
    vigiarBotaoDeFechar();
    // The intro plays inside the constructor; nothing of it is needed afterwards.
    delete new Apresentacao;
}

}  // namespace

int main()
{
    init();
    temporizador = new Temporizador;
    do {
        temporizador->iniciarSaida();
        temporizador->rodarMenu();
        temporizador->jogar();
    } while (temporizador->voltar);
    temporizador->sair();
}
