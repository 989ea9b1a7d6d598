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
    // A `fuga` that keeps the ride off no spot, the animal's own included.
    static constexpr int ESPANTANDO = -1;

    Caminho(Retrato::Ponto quem, Retrato::Ponto boi, Retrato::Ponto outro, int fuga);
    // The first step of a shortest ride there (none if it is here or out of
    // reach); the spot is taken to the grid of the rider's steps.
    Passo primeiroPasso(Retrato::Ponto onde) const;
    // Where a step from `de` takes the rider, the others standing where they
    // are: a step up or down they refuse is not taken, the sideways part is.
    Retrato::Ponto aposOPasso(Retrato::Ponto de, Passo passo) const;
    // Of the spots reachable within the box from `de` to `ate` (both
    // corners in), the one with the lowest custo(spot, ticks); a negative
    // custo rules a spot out. False when none is left.
    template <typename Custo>
    bool melhor(Retrato::Ponto de, Retrato::Ponto ate, Custo custo, Retrato::Ponto& achado) const
    {
        bool achou = false;
        long menor = 0;
        for (int l = linha(de.y, 1); l <= linha(ate.y, 0); l++) {
            for (int c = coluna(de.x, 1); c <= coluna(ate.x, 0); c++) {
                const int ticks = ticks_[l * COLUNAS + c];
                if (ticks == INALCANCAVEL) {
                    continue;
                }
                const Retrato::Ponto p = ponto(c, l);
                const long esta = custo(p, ticks);
                if (esta >= 0 && (!achou || esta < menor)) {
                    achou = true;
                    menor = esta;
                    achado = p;
                }
            }
        }
        return achou;
    }

private:
    static constexpr int INALCANCAVEL = -1;
    static constexpr int COLUNAS = (PISTA_X_MAX - PISTA_X_MIN) / PASSO + 1;
    static constexpr int LINHAS = (PISTA_Y_MAX - PISTA_Y_MIN) / PASSO + 1;
    static int indice(Retrato::Ponto onde);
    // The grid's column or row of a coordinate, rounded up (1) or down (0), kept on the track.
    static int coluna(int x, int paraCima);
    static int linha(int y, int paraCima);
    static Retrato::Ponto ponto(int coluna, int linha);
    void percorrer(Retrato::Ponto quem);
    struct Livres {
        bool sobe;
        bool desce;
    };
    Livres livres(Retrato::Ponto de) const;

    Retrato::Ponto boi_;
    Retrato::Ponto outro_;
    int fuga_;
    std::array<std::int16_t, COLUNAS * LINHAS> ticks_;
    std::array<std::int8_t, COLUNAS * LINHAS> primeiro_;
};

#endif
