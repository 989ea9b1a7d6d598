#ifndef BRELUMO_CENARIO_H
#define BRELUMO_CENARIO_H

#include <allegro.h>

// The track: one long background picture per stage, of which the window shows
// a 640 x 480 slice starting at the scroll position.
class Cenario {
public:
    Cenario();
    ~Cenario();
    void carregarFiguras();
    // Copies the slice of stage i (1 or 2) that starts x pixels from the left.
    void paintback(int i, int x, BITMAP* buffer);

    BITMAP* quadro[2];
};

#endif
