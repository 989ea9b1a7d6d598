#include "TelaCheia.h"

#include <X11/keysym.h>
#include <allegro.h>

#include <atomic>
#include <cstdio>
#include <mutex>

#include "Foco.h"
#include "Janela.h"
#include "JanelaX.h"
#include "ToqueUnico.h"

namespace {

std::atomic<bool> pedida{false};
std::atomic<bool> ativaAgora{false};
// The window's scale, given back when fullscreen ends.
int escalaDaJanela = 1;
std::mutex trocando;

// Each key switches once a press: held, the X server repeats it, and each
// switch makes the library forget it is down.
bool f11Abaixo() { return JanelaX::teclaAbaixo(XK_F11); }
bool enterAbaixo() { return JanelaX::teclaAbaixo(XK_Return); }
ToqueUnico f11(f11Abaixo);
ToqueUnico altEnter(enterAbaixo);

constexpr int SOLTOU = 0x80;

// Whoever listened to the keyboard before: every key but the switch's own goes on to it.
void (*anterior)(int) = nullptr;

// Runs on the library's keyboard thread: it only asks.
void aoTeclar(int codigo)
{
    const bool solta = (codigo & SOLTOU) != 0;
    const int tecla = codigo & ~SOLTOU;
    if (tecla == KEY_F11) {
        if (solta) {
            f11.conferir();
        } else if (f11.apertou()) {
            TelaCheia::alternar();
        }
        return;
    }
    if (tecla == KEY_ENTER && solta) {
        altEnter.conferir();
    } else if (tecla == KEY_ENTER && (altEnter.segurada() || (key_shifts & KB_ALT_FLAG) != 0)) {
        // Alt+Enter is the switch alone, and so is its Enter held on: the
        // menus must not take it for Enter, also once the switch has made the
        // library forget that Alt is down.
        key[KEY_ENTER] = 0;
        if (altEnter.apertou()) {
            TelaCheia::alternar();
        }
        return;
    }
    if (anterior != nullptr) {
        anterior(codigo);
    }
}

void entrar()
{
    int largura = 0;
    int altura = 0;
    if (get_desktop_resolution(&largura, &altura) != 0 || largura <= 0 || altura <= 0) {
        std::fprintf(stderr, "brelumo: the screen's size is unknown; the game stays in a window\n");
        pedida = false;
        return;
    }
    escalaDaJanela = Janela::escala();
    if (!Janela::reabrir(largura, altura, TelaCheia::escalaNaTela(largura, altura))) {
        std::fprintf(stderr, "brelumo: no window as big as the %dx%d screen could be made; the game stays in a "
                             "window\n", largura, altura);
        pedida = false;
        return;
    }
    ativaAgora = true;
    if (JanelaX::haGerenciadorComTelaCheia()) {
        JanelaX::pedirTelaCheia(true);
        return;
    }
    // Nobody to ask: the window, as big as the screen, is put over it by the game.
    JanelaX::irParaOCanto();
    if (JanelaX::haGerenciador()) {
        std::fprintf(stderr, "brelumo: the window manager offers no fullscreen state; the game fills the screen "
                             "in a window as big as it\n");
    }
}

void sair()
{
    JanelaX::pedirTelaCheia(false);
    const int k = escalaDaJanela;
    if (!Janela::reabrir(Janela::LARGURA * k, Janela::ALTURA * k, k)) {
        std::fprintf(stderr, "brelumo: the window at scale %d could not be made again; fullscreen goes on\n", k);
        pedida = true;
        return;
    }
    ativaAgora = false;
}

}  // namespace

void TelaCheia::pedir(bool cheia) { pedida = cheia; }

void TelaCheia::vigiarTeclas()
{
    if (keyboard_lowlevel_callback != aoTeclar) {
        anterior = keyboard_lowlevel_callback;
        keyboard_lowlevel_callback = aoTeclar;
    }
}

void TelaCheia::alternar() { pedida = !pedida.load(); }

bool TelaCheia::cheiaPedida() { return pedida; }

int TelaCheia::escalaDaJanelaGuardada() { return ativaAgora ? escalaDaJanela : Janela::escala(); }

void TelaCheia::imprimirTeclas()
{
    std::fputs("fullscreen = F11, ALT+ENTER (always these)\n", stdout);
    std::fflush(stdout);
}

void TelaCheia::atender()
{
    // A key let go while no window had the focus is never reported up.
    f11.conferir();
    altEnter.conferir();
    if (pedida == ativaAgora) {
        return;
    }
    std::unique_lock<std::mutex> vez(trocando, std::try_to_lock);
    if (!vez.owns_lock() || pedida == ativaAgora) {
        return;
    }
    // The window is unmapped and mapped again: its focus goes and comes back
    // without the player doing anything.
    Foco::trocarJanela(true);
    if (pedida) {
        entrar();
    } else {
        sair();
    }
    // A new graphics mode forgets who wanted to hear of the focus.
    Foco::vigiar();
    Foco::trocarJanela(false);
}

int TelaCheia::escalaNaTela(int larguraDaTela, int alturaDaTela)
{
    int k = Janela::ESCALA_MINIMA;
    while (k < Janela::ESCALA_MAXIMA && Janela::LARGURA * (k + 1) <= larguraDaTela &&
           Janela::ALTURA * (k + 1) <= alturaDaTela) {
        k++;
    }
    return k;
}
