#ifndef BRELUMO_ESCOLHANOQUADRO_H
#define BRELUMO_ESCOLHANOQUADRO_H

// A row chosen on the high-score board and its replay watched: Up and Down
// choose a row (a marker stands before it), Enter watches that row's match
// again, and a row without a replay says so in a line. Until Up or Down is
// pressed the board shows as it always has.
class EscolhaNoQuadro {
public:
    // What watching a row's replay is (wired where the program starts);
    // false when the row has none. Unset, the board chooses nothing.
    static void assistirCom(bool (*assistir)(int linha));

    // One look at the presses, from the board's loop.
    void atender();

    int escolhida() const { return escolhida_; }

private:
    void mostrar(const char* aviso);

    int escolhida_ = -1;
};

#endif
