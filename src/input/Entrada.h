#ifndef BRELUMO_ENTRADA_H
#define BRELUMO_ENTRADA_H

#include <vector>

#include "Teclas.h"

// Every command code of the game. The readers below turn the keyboard into one
// of these; everything else in the game acts on the code alone.

constexpr int NENHUMA_TECLA = 0;

// Control reader: menus and the control of a match.
constexpr int ENTER = 3;
constexpr int PAUSE = 4;
constexpr int MUDAR_ESTAGIO = 5;
constexpr int SAIR = 6;
constexpr int SILENCIAR = 7;

// Arrows, shared by the control reader and player 1 (the cowboy).
constexpr int PRA_CIMA = 10;
constexpr int PRA_BAIXO = 11;
constexpr int PRA_ESQUERDA = 12;
constexpr int PRA_DIREITA = 13;

// Player 1, the cowboy.
constexpr int DERRUBAR = 14;
constexpr int CIMA_ESQUERDA = 15;
constexpr int CIMA_DIREITA = 16;
constexpr int BAIXO_ESQUERDA = 17;
constexpr int BAIXO_DIREITA = 18;
constexpr int CIMA_DIREITA_DERRUBAR = 191;
constexpr int BAIXO_DIREITA_DERRUBAR = 192;

// Player 2, the cowgirl.
constexpr int VAQUEIRA_CIMA = 20;
constexpr int VAQUEIRA_BAIXO = 21;
constexpr int VAQUEIRA_ESQUERDA = 22;
constexpr int VAQUEIRA_DIREITA = 23;
constexpr int VAQUEIRA_PONTUAR = 24;
constexpr int VAQUEIRA_CIMA_ESQUERDA = 25;
constexpr int VAQUEIRA_CIMA_DIREITA = 26;
constexpr int VAQUEIRA_BAIXO_ESQUERDA = 27;
constexpr int VAQUEIRA_BAIXO_DIREITA = 28;
constexpr int VAQUEIRA_CIMA_DIREITA_PONTUAR = 291;
constexpr int VAQUEIRA_BAIXO_DIREITA_PONTUAR = 292;

// One row of a rider's table: the actions that must all be held (each by any
// of its keys in force) and the code they give.
struct Combinacao {
    std::vector<Acao> acoes;
    int codigo;
};

// A rider's reader makes every test of its table in order and each match
// overwrites the result, so the last matching row decides. The actions are
// read as the rider holds them (Teclas::conduzindo): the computer's, if it rides.
int ultimaCombinacao(const Combinacao* tabela, int linhas);

// The control reader: menus, pause, stage skip, quit and mute. The first
// action of its order wins, so a held key of player 1's ride hides confirm,
// pause, skip, quit and mute, and any other control key hides mute.
class Entrada {
public:
    Entrada();
    virtual ~Entrada();
    int tecla_apertada();
    // The actions in the order this reader tests them: a key of one hides
    // the same key of every later one.
    static std::vector<Acao> ordem();
    // The same as tecla_apertada while a stage runs, where confirming means
    // nothing: a pad's confirm buttons held now are left out until let go, so
    // Start pauses.
    int comandoDaPista();
    // The control command made of presses: the first action of the order,
    // among those this caller acts on, with a press waiting; that one press is
    // taken and the others wait for the next call. Player 1's arrows held hide
    // the control keys as they always have, and any other control key held
    // hides mute: presses made under them are dropped.
    int comandoApertado(const std::vector<Acao>& lidas);
    // The menu's arrow: a press (or an arrow's repeat) of left or right moves
    // the marker; up or down held hides them, as in the order above.
    int setaApertada();
};

#endif
