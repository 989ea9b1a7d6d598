#ifndef BRELUMO_VAQUEIRA_H
#define BRELUMO_VAQUEIRA_H

#include <allegro.h>

#include "ControleArquivos.h"
#include "EntradaVaqueira.h"
#include "Personagem.h"

constexpr int QUADROS_DA_VAQUEIRA = 3;

// Player 2: rides with W, A, S and D, scores with C while touching the bull,
// and keeps the match's score.
class Vaqueira : public Personagem {
public:
    int desenho_atual;
    BITMAP* vaqueira[QUADROS_DA_VAQUEIRA];
    EntradaVaqueira* entradaVaqueira;
    // The command this rider read at its last move, for the replays.
    int comandoLido = 0;
    // Doubled by the logic tick; adjusted by the main thread only once the
    // timer service has stopped.
    int pontuacao;
    ControleArquivos* arquivo;

    Vaqueira();
    Vaqueira(const Vaqueira&) = delete;
    Vaqueira& operator=(const Vaqueira&) = delete;
    void carregarFiguras();
    void pontuar();
    // One paint tick of her picture: the step of her riding cycle, then its drawing.
    void paintcowgirl(BITMAP* bmp);
    // The cycle moves on; returns the frame to show.
    int passoDaCavalgada();
    // That frame at (x, y); changes nothing.
    void desenhar(BITMAP* bmp, int x, int y, int quadro) const;
    void guardarPontuacao();
    // Returns her height after the step, for drawing back to front.
    int mover(int colidiuComOBoi, int colidiuComOVaqueiro, bool taDentroDosLimites);
    ~Vaqueira();
};

#endif
