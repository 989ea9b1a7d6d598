#ifndef BRELUMO_VAQUEIRO_H
#define BRELUMO_VAQUEIRO_H

#include <allegro.h>

#include "Boi.h"
#include "EntradaVaqueiro.h"
#include "Personagem.h"

constexpr int QUADROS_DO_VAQUEIRO = 6;

// Player 1: rides with the arrows and topples the bull with keypad 7.
class Vaqueiro : public Personagem {
public:
    // He reaches the bull when the top-left corners are at most this far
    // apart on each axis.
    static constexpr int ALCANCE_DO_LACO = 25;

    bool correndo;
    int actualFrame;
    Boi* boi;
    BITMAP* vaqueiro[QUADROS_DO_VAQUEIRO];
    EntradaVaqueiro* entradaVaqueiro;

    Vaqueiro();
    Vaqueiro(const Vaqueiro&) = delete;
    Vaqueiro& operator=(const Vaqueiro&) = delete;
    ~Vaqueiro();
    void carregarFiguras();
    void setBoi(Boi* b);
    void derrubar();
    void paint(BITMAP* bmp);
    // Returns his height after the step, for drawing back to front.
    int mover(int colidiuComOBoi, int colidiuComOVaqueira, bool taDentroDosLimites);
};

#endif
