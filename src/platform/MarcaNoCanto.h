#ifndef BRELUMO_MARCANOCANTO_H
#define BRELUMO_MARCANOCANTO_H

#include <allegro.h>

#include "Ampliacao.h"

// A small picture kept over one spot of the window while it is on, whatever
// the screens show there (the struck speaker while the sound is off): every
// picture on its way to the window gets it drawn over, so no screen needs to
// know of it. What the screens put under it is kept, so it can go again
// without any screen drawing anew.
class MarcaNoCanto {
public:
    // marca stays the caller's, and alive while this object is; (x, y) is its
    // top-left corner in game pixels.
    MarcaNoCanto(BITMAP* marca, int x, int y);
    ~MarcaNoCanto();
    MarcaNoCanto(const MarcaNoCanto&) = delete;
    MarcaNoCanto& operator=(const MarcaNoCanto&) = delete;

    // What a picture changed: in the window, and in the game's own picture
    // (which may change beneath the mark without the window showing it).
    struct Levado {
        Ampliacao::Faixa naJanela;
        Ampliacao::Faixa noJogo;
    };
    // Ampliacao::levar, with the mark over the picture while it is on.
    Levado levar(Ampliacao& ampliacao, BITMAP* figura, int x, int y, bool comMascara);
    // Puts the mark on or takes it off what the window shows; the window rows that changed.
    Ampliacao::Faixa ligar(Ampliacao& ampliacao, bool ligada);
    bool ligada() const { return ligada_; }
    // With no window yet: the first one gets it.
    void ligarSemJanela(bool ligada);
    // A new window shows the game's picture without the mark: it goes on it again.
    void novaJanela(Ampliacao& ampliacao);
    // Puts what lies beneath the mark into its spot of quadro, a copy of what
    // the window shows, so quadro is the game's own picture. Nothing while off.
    void copiarDebaixoPara(BITMAP* quadro) const;
    // Swaps the mark's spot of quadro (the window's picture at the game's size)
    // with what lies beneath it: done twice, quadro is as it was. Nothing while off.
    void trocarComODebaixo(BITMAP* quadro);

private:
    bool sobrepoe(BITMAP* figura, int x, int y) const;
    // The picture's pixels over the mark's spot become what lies beneath it; true when that changed.
    bool guardarDebaixo(BITMAP* figura, int x, int y, bool comMascara);

    BITMAP* marca;
    int x;
    int y;
    bool ligada_ = false;
    // The game's picture under the mark, as big as the mark.
    BITMAP* debaixo;
};

#endif
