#ifndef BRELUMO_ENTRADAVAQUEIRA_H
#define BRELUMO_ENTRADAVAQUEIRA_H

// Player 2's reader: the keys in force for [player2] (W, A, S, D and C by default).
class EntradaVaqueira {
public:
    EntradaVaqueira();
    virtual ~EntradaVaqueira();
    int tecla_apertada();
};

#endif
