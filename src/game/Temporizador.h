#ifndef BRELUMO_TEMPORIZADOR_H
#define BRELUMO_TEMPORIZADOR_H

#include <atomic>

#include "Ticks.h"

class Saida;

// How a stage stands, as the main loop sees it.
enum class FimDoEstagio { EM_CURSO, GANHO, PERDIDO };

// The main loop: a new world each pass, the menu, then the chosen entry.
class Temporizador {
public:
    Temporizador();
    ~Temporizador();

    void iniciarSaida();
    // Told as a match begins, before its first screen: the computer takes
    // its riders there. Set where the program starts.
    static void aoComecarAPartida(void (*ouvinte)());
    void rodarMenu();
    void jogar();
    [[noreturn]] void sair();

    // True sends the main loop into another pass; false ends the game.
    bool voltar;

    // The loop's look at pintar, and what it does with what it saw: puts the
    // ticks in place when a tick asked for them.
    static bool olharPintar();
    static void atenderPintar(bool visto);
    // The stage's end as the timer thread has left it, read in an order that
    // never pairs the track's end of one stage with the animal of the next.
    static FimDoEstagio olharFimDoEstagio();
    // Acts on a stage end the loop saw: a loss is shown until Enter (true:
    // back to the menu) or Q. What the loop saw may be stale by now, so the
    // ticks are stopped and the stage looked at again first.
    bool atenderFimDoEstagio(FimDoEstagio visto);

private:
    void partida();
    void fimDaPartida();
    void mostrarRecorde();
    [[noreturn]] void sairPorSinal();
};

// Shared between the main thread and the timer thread.
extern Temporizador* temporizador;
extern Saida* saida;
extern std::atomic<int> fundoX;
extern int inicio;
extern int fim;

// The timed callbacks: the logic tick of a match, its paint tick, and the menu's.
void gox();
void rodarJogo();
void menu();

constexpr int PASSO_DA_PISTA = 15;
constexpr int FIM_DA_PISTA = 1890;

// Makes a new world the current one and releases the one it replaces.
void comecarSaida();

// Every wait of the main thread calls this between two looks at the keyboard:
// it reads the pads, gives the processor away for a moment and ends the game
// if the window's close button was pressed or a signal asked it to end.
void esperarUmPouco();
// The same, giving the processor away for ms at most (a screen with a picture
// due sooner than the usual moment).
void esperarNoMaximo(int ms);
// Ends the game if the window's close button was pressed or a signal (SIGTERM,
// SIGINT) asked it to end: either way the same path, with status 0.
void atenderBotaoDeFechar();
// Lets the window's close button end the game from any screen.
void vigiarBotaoDeFechar();
// What the screen up now must do before the close button or a signal ends
// the game (the options screen saves what changed on it), on the main thread
// and without waiting on the player; null for nothing.
void antesDeEncerrar(void (*tarefa)());

#endif
