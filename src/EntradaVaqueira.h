#ifndef BRELUMO_ENTRADAVAQUEIRA_H
#define BRELUMO_ENTRADAVAQUEIRA_H

// Player 2's reader: W, A, S, D and C.
class EntradaVaqueira {
public:
    EntradaVaqueira();
    virtual ~EntradaVaqueira();
    int tecla_apertada();
};

#endif
