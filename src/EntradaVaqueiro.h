#ifndef BRELUMO_ENTRADAVAQUEIRO_H
#define BRELUMO_ENTRADAVAQUEIRO_H

// Player 1's reader: the arrows and keypad 7.
class EntradaVaqueiro {
public:
    EntradaVaqueiro();
    virtual ~EntradaVaqueiro();
    int tecla_apertada();
};

#endif
