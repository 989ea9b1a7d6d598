#ifndef BRELUMO_SOBREAPISTA_H
#define BRELUMO_SOBREAPISTA_H

#include <allegro.h>

#include "Instantaneo.h"
#include "PontosNoAr.h"
#include "SinaisDaPista.h"

// What a picture of the stage shows over the track, from the snapshot it is
// composed of: the stage's line at the top, the lasso's loop while the
// cowboy can topple, the cowgirl's points rising where she earns them and the
// mute mark. Its only memory is the points' marks, which belong to the
// pictures, not to the rules.
class SobreAPista {
public:
    // Under the characters: the stage's line.
    void linha(BITMAP* alvo, const Instantaneo& instantaneo) const;
    // Over them: the loop, the points and the mute mark.
    void sinais(BITMAP* alvo, const Instantaneo& instantaneo);

private:
    SinaisDaPista figuras;
    PontosNoAr pontosNoAr;
    // The score and the stage of the last picture.
    bool algumVisto = false;
    int estagioVisto = 0;
    int pontosMarcados = 0;
};

#endif
