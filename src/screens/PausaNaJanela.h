#ifndef BRELUMO_PAUSANAJANELA_H
#define BRELUMO_PAUSANAJANELA_H

#include <allegro.h>

#include "PainelDaPausa.h"

// A paused match in the window: the picture the pause froze, dimmed under its
// panel. The frame is copied when the pause begins, for the paint tick goes on
// drawing the track alone into its own frame while paused; the window is sent
// the picture again only when the panel changes or something else was shown.
class PausaNaJanela {
public:
    // Each paused tick: `quadro` is the match's frame, read only on the first.
    static void mostrar(BITMAP* quadro, const PainelDaPausa::Valores& valores);
    // The match runs again: the next pause freezes a new picture.
    static void retomar();
};

#endif
