#ifndef BRELUMO_CAMINHO_H
#define BRELUMO_CAMINHO_H

#include <array>
#include <cstdint>

#include "Colisao.h"
#include "Personagem.h"
#include "Retrato.h"

// One paint tick's step of a rider: -1, 0 or 1 on each axis.
struct Passo {
    int vertical;    // -1 up, 1 down
    int horizontal;  // -1 left, 1 right
};

// Every spot of the track a rider can reach, and in how many paint ticks, with
// the animal and the other rider standing where they are: the collision rules
// refuse the steps up or down they refuse a player, and no ride passes so close
// to the animal that it would shy. A rider's choice of where to stand is then
// a look at this map, never a guess at a way round.
class Caminho {
public:
    static constexpr int INALCANCAVEL = -1;

    Caminho(Retrato::Ponto quem, Retrato::Ponto boi, Retrato::Ponto outro, int fuga);
    // Paint ticks to ride there, or INALCANCAVEL; the spot is taken to the grid
    // of the rider's steps.
    int ticks(Retrato::Ponto onde) const;
    // The first step of a shortest ride there (none if it is here or out of reach).
    Passo primeiroPasso(Retrato::Ponto onde) const;
    // The spots on the grid of the rider's steps, as the rider's own coordinates.
    static int colunas();
    static int linhas();
    static Retrato::Ponto ponto(int coluna, int linha);

private:
    static constexpr int COLUNAS = (PISTA_X_MAX - PISTA_X_MIN) / PASSO + 1;
    static constexpr int LINHAS = (PISTA_Y_MAX - PISTA_Y_MIN) / PASSO + 1;
    static int indice(Retrato::Ponto onde);
    void percorrer(Retrato::Ponto quem);
    bool podeIr(Retrato::Ponto de, Passo passo, Retrato::Ponto& para) const;

    Retrato::Ponto boi_;
    Retrato::Ponto outro_;
    int fuga_;
    std::array<std::int16_t, COLUNAS * LINHAS> ticks_;
    std::array<std::int8_t, COLUNAS * LINHAS> primeiro_;
};

#endif
