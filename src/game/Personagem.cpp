/*
 * Moves characters by PASSO pixels and turns a command code into a rider's step: acharManobra
 * finds the table row, and andar applies it under the collision answers.
 */
#include "Personagem.h"

#include "Colisao.h"

// The derived characters set their own start positions.
Personagem::Personagem() = default;

Personagem::~Personagem() = default;

int Personagem::getX() const { return posX; }

int Personagem::getY() const { return posY; }

int Personagem::getCentroX() const { return posX + CENTRO_DX; }

int Personagem::getCentroY() const { return posY + CENTRO_DY; }

// Screen y grows downwards, so going up subtracts: 240 becomes 235.
void Personagem::moveUp() { posY -= PASSO; }

void Personagem::moveDown() { posY += PASSO; }

void Personagem::moveLeft() { posX -= PASSO; }

void Personagem::moveRight() { posX += PASSO; }

const Manobra* acharManobra(const Manobra* tabela, int linhas, int codigo)
{
    for (int i = 0; i < linhas; i++) {
        if (tabela[i].codigo == codigo) {
            return &tabela[i];
        }
    }
    // Callers must test for null before handing the row to andar, which takes a reference.
    return nullptr;
}

void andar(Personagem& p, const Manobra& m, int contraOBoi, int contraOOutro, bool dentroDaPista)
{
    bool podeSubir = contraOBoi != COLIDIU_EM_CIMA && contraOOutro != COLIDIU_EM_CIMA && dentroDaPista;
    bool podeDescer = contraOBoi != COLIDIU_EMBAIXO && contraOOutro != COLIDIU_EMBAIXO && dentroDaPista;
    if (m.vertical == Vertical::cima && podeSubir) {
        p.moveUp();
    } else if (m.vertical == Vertical::baixo && podeDescer) {
        p.moveDown();
    }
    // Separate from the vertical test, so one row can move diagonally: down and right takes (20,
    // 240) to (25, 245).
    if (m.horizontal == Horizontal::esquerda) {
        p.moveLeft();
    } else if (m.horizontal == Horizontal::direita) {
        p.moveRight();
    }
}

int passoDaCavalgada(int contador)
{
    if (contador >= 0 && contador < PASSOS_DA_CAVALGADA) {
        return contador;
    }
    // A negative counter lands here too: -1 and 7 both give 2, and depoisDoPasso(2) wraps to 0.
    return PASSOS_DA_CAVALGADA - 1;
}

int depoisDoPasso(int passo) { return (passo + 1) % PASSOS_DA_CAVALGADA; }
