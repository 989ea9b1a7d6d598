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
    // The command this rider read at its last move, for the replays.
    int comandoLido = 0;

    Vaqueiro();
    Vaqueiro(const Vaqueiro&) = delete;
    Vaqueiro& operator=(const Vaqueiro&) = delete;
    ~Vaqueiro();
    void carregarFiguras();
    void setBoi(Boi* b);
    void derrubar();
    // One paint tick of his picture: the step of his riding cycle, then its drawing.
    void paint(BITMAP* bmp);
    // The cycle moves on (and a toppling's pose is shown once); returns the frame to show.
    int passoDaCavalgada();
    // That frame at (x, y); changes nothing.
    void desenhar(BITMAP* bmp, int x, int y, int quadro) const;
    // Returns his height after the step, for drawing back to front.
    int mover(int colidiuComOBoi, int colidiuComOVaqueira, bool taDentroDosLimites);
};

#endif
