#include "JanelaX.h"

#include <allegro.h>
// After allegro.h, which it needs: the library's X display and windows.
#include <xalleg.h>

#include <X11/Xatom.h>

#include "TravaDoX.h"

namespace {

// _NET_WM_STATE's actions, as the EWMH numbers them.
constexpr long TIRAR = 0;
constexpr long POR = 1;
// The request comes from an ordinary application.
constexpr long FONTE_APLICACAO = 1;

Atom atomo(const char* nome) { return XInternAtom(_xwin.display, nome, False); }

// The window the manager names as its own on the root window, or None: a
// window manager that follows the EWMH sets it, and nothing else does.
Window janelaDoGerenciador(Window raiz)
{
    Atom tipo = None;
    int formato = 0;
    unsigned long quantos = 0;
    unsigned long resto = 0;
    unsigned char* dados = nullptr;
    Window janela = None;
    if (XGetWindowProperty(_xwin.display, raiz, atomo("_NET_SUPPORTING_WM_CHECK"), 0, 1, False, XA_WINDOW, &tipo,
                           &formato, &quantos, &resto, &dados) == Success &&
        dados != nullptr) {
        if (tipo == XA_WINDOW && formato == 32 && quantos == 1) {
            janela = static_cast<Window>(*reinterpret_cast<unsigned long*>(dados));
        }
        XFree(dados);
    }
    return janela;
}

bool ofereceTelaCheia(Window raiz)
{
    Atom tipo = None;
    int formato = 0;
    unsigned long quantos = 0;
    unsigned long resto = 0;
    unsigned char* dados = nullptr;
    bool oferece = false;
    const Atom telaCheia = atomo("_NET_WM_STATE_FULLSCREEN");
    if (XGetWindowProperty(_xwin.display, raiz, atomo("_NET_SUPPORTED"), 0, 4096, False, XA_ATOM, &tipo, &formato,
                           &quantos, &resto, &dados) == Success &&
        dados != nullptr) {
        const auto* atomos = reinterpret_cast<const unsigned long*>(dados);
        for (unsigned long i = 0; i < quantos && formato == 32; i++) {
            oferece = oferece || atomos[i] == telaCheia;
        }
        XFree(dados);
    }
    return oferece;
}

}  // namespace

bool JanelaX::haGerenciador()
{
    TravaDoX trava;
    if (!trava.haJanela()) {
        return false;
    }
    return janelaDoGerenciador(XDefaultRootWindow(_xwin.display)) != None;
}

bool JanelaX::haGerenciadorComTelaCheia()
{
    TravaDoX trava;
    if (!trava.haJanela()) {
        return false;
    }
    const Window raiz = XDefaultRootWindow(_xwin.display);
    return janelaDoGerenciador(raiz) != None && ofereceTelaCheia(raiz);
}

bool JanelaX::pedirTelaCheia(bool cheia)
{
    TravaDoX trava;
    if (!trava.haJanela()) {
        return false;
    }
    XEvent pedido{};
    pedido.xclient.type = ClientMessage;
    pedido.xclient.window = _xwin.wm_window;
    pedido.xclient.message_type = atomo("_NET_WM_STATE");
    pedido.xclient.format = 32;
    pedido.xclient.data.l[0] = cheia ? POR : TIRAR;
    pedido.xclient.data.l[1] = static_cast<long>(atomo("_NET_WM_STATE_FULLSCREEN"));
    pedido.xclient.data.l[2] = 0;
    pedido.xclient.data.l[3] = FONTE_APLICACAO;
    XSendEvent(_xwin.display, XDefaultRootWindow(_xwin.display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &pedido);
    XFlush(_xwin.display);
    return true;
}

bool JanelaX::irParaOCanto()
{
    TravaDoX trava;
    if (!trava.haJanela()) {
        return false;
    }
    XMoveWindow(_xwin.display, _xwin.wm_window, 0, 0);
    XRaiseWindow(_xwin.display, _xwin.wm_window);
    XFlush(_xwin.display);
    return true;
}

bool JanelaX::definirIcone(const std::vector<unsigned long>& icone)
{
    TravaDoX trava;
    if (!trava.haJanela() || icone.size() < 2) {
        return false;
    }
    // Format 32 travels as one long a value, as Xlib wants it on every machine.
    XChangeProperty(_xwin.display, _xwin.wm_window, atomo("_NET_WM_ICON"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(icone.data()), static_cast<int>(icone.size()));
    XFlush(_xwin.display);
    return true;
}

bool JanelaX::teclaAbaixo(unsigned long keysym)
{
    // The keyboard is the display's, not the window's: the answer holds while
    // the window is being replaced.
    TravaDoX trava;
    if (!trava.haTela()) {
        return false;
    }
    char teclas[32] = {};
    const KeyCode codigo = XKeysymToKeycode(_xwin.display, static_cast<KeySym>(keysym));
    XQueryKeymap(_xwin.display, teclas);
    constexpr int BITS = 8;
    return codigo != 0 && (teclas[codigo / BITS] & (1 << (codigo % BITS))) != 0;
}
