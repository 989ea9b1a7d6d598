#ifndef BRELUMO_ENTRADAVAQUEIRO_H
#define BRELUMO_ENTRADAVAQUEIRO_H

// Player 1's reader: the keys in force for [player1] (the arrows, keypad 7 and
// Right Ctrl by default).
class EntradaVaqueiro {
public:
    EntradaVaqueiro();
    virtual ~EntradaVaqueiro();
    int tecla_apertada();
};

#endif
