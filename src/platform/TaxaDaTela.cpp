/*
 * Asks XRandR for the refresh rate of the screen that holds the library's window, reached through
 * the root window named in that window's attributes.
 */
#include "TaxaDaTela.h"

#include <allegro.h>
#include <xalleg.h>

#include <X11/extensions/Xrandr.h>

double TaxaDaTela::hz()
{
    if (_xwin.display == nullptr || _xwin.wm_window == None) {
        return 0;
    }
    // The library's own threads share this connection, so every path from here must reach XUNLOCK.
    XLOCK();
    int evento = 0;
    int erro = 0;
    double taxa = 0;
    if (XRRQueryExtension(_xwin.display, &evento, &erro)) {
        XWindowAttributes atributos;
        XGetWindowAttributes(_xwin.display, _xwin.wm_window, &atributos);
        XRRScreenConfiguration* configuracao = XRRGetScreenInfo(_xwin.display, atributos.root);
        if (configuracao != nullptr) {
            taxa = XRRConfigCurrentRate(configuracao);
            XRRFreeScreenConfigInfo(configuracao);
        }
    }
    XUNLOCK();
    return taxa;
}
