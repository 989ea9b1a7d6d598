#ifndef BRELUMO_SINAISDAPISTA_H
#define BRELUMO_SINAISDAPISTA_H

#include <allegro.h>

#include <vector>

#include "PontosNoAr.h"

// The signs over a stage: a lasso's loop on the animal while the cowboy can
// topple it and the cowgirl's points rising where she earns them. Drawn from
// plain values; nothing in the game changes.
class SinaisDaPista {
public:
    struct Valores {
        bool aoAlcance;
        int boiX;  // the animal's sprite corner
        int boiY;
        std::vector<PontosNoAr::Marca> pontos;
    };
    // The cowboy reaches the animal when their corners are at most `alcance`
    // apart on each axis: the toppling rule's own measure.
    static bool aoAlcance(int vaqueiroX, int vaqueiroY, int boiX, int boiY, int alcance);
    // Where the loop stands over the animal's sprite.
    static constexpr int LACO_DX = 80;
    static constexpr int LACO_DY = 24;

    SinaisDaPista();
    ~SinaisDaPista();
    SinaisDaPista(const SinaisDaPista&) = delete;
    SinaisDaPista& operator=(const SinaisDaPista&) = delete;

    void desenhar(BITMAP* quadro, const Valores& valores) const;

private:
    BITMAP* laco;
    BITMAP* moeda;
};

#endif
