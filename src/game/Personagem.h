#ifndef BRELUMO_PERSONAGEM_H
#define BRELUMO_PERSONAGEM_H

// Every character moves on a grid of this many pixels, one axis per step.
constexpr int PASSO = 5;
// The centre sits at the same offset from the top-left corner for every
// character, whatever the size of its picture.
constexpr int CENTRO_DX = 65;
constexpr int CENTRO_DY = 72;

// A moving character: where its sprite's top-left corner stands on the screen.
// It knows nothing of the track or of the others; the collision tests and each
// character's own rules decide where it may go.
class Personagem {
public:
    int posX;
    int posY;

    Personagem();
    ~Personagem();
    int getX() const;
    int getY() const;
    int getCentroX() const;
    int getCentroY() const;
    void moveUp();
    void moveDown();
    void moveLeft();
    void moveRight();
};

// What the two riders share: a move table read by command code and a
// three-step riding cycle.

enum class Vertical { nenhum, cima, baixo };
enum class Horizontal { nenhum, esquerda, direita };

// One row of a rider's move table: the command code, the steps it asks for
// (vertical first, then horizontal) and whether it also asks for the rider's
// action.
struct Manobra {
    int codigo;
    Vertical vertical;
    Horizontal horizontal;
    bool acao;
};

// The row of the table for this code, or null for a code the rider ignores.
const Manobra* acharManobra(const Manobra* tabela, int linhas, int codigo);

// Takes the row's steps. The vertical one is refused when either collision
// result forbids it or when this tick's track test had to put the rider back;
// the horizontal one is always taken.
void andar(Personagem& p, const Manobra& m, int contraOBoi, int contraOOutro, bool dentroDaPista);

constexpr int PASSOS_DA_CAVALGADA = 3;

// The step of the riding cycle shown for an animation counter: the counter
// itself for the first steps, the last step for any other value.
int passoDaCavalgada(int contador);

// The counter value that follows a shown step.
int depoisDoPasso(int passo);

#endif
