#ifndef BRELUMO_BARRADAPISTA_H
#define BRELUMO_BARRADAPISTA_H

// Where things go on the stage's thin track bar, which runs from the track's
// start (left end) to its end (right end). Pure arithmetic, in pixels from
// the bar's left end.
class BarraDaPista {
public:
    struct Trecho {
        int de;
        int ate;
    };
    // How far the track has scrolled, as a point of a bar `largura` wide.
    static int marca(int pista, int fimDaPista, int largura);
    // The part of the bar during which the flagged zone (on the ground, from
    // `zonaDe` to `zonaAte`) is on a screen `larguraDaTela` wide: it comes in
    // at the right edge, and stays until the track ends.
    static Trecho zona(int zonaDe, int zonaAte, int fimDaPista, int larguraDaTela, int largura);
};

#endif
