#ifndef BRELUMO_SAIDA_H
#define BRELUMO_SAIDA_H

#include <allegro.h>

#include <atomic>

#include "PalavrasDoResultado.h"

class Boi;
class Vaqueiro;
class Vaqueira;
class Entrada;
class FachadaColisao;
class Cenario;
class Estado;
class Recorde;
class SobreAPista;

// The world: owns every object of one pass of the main loop, every screen
// picture and the off-screen frame, and composes each frame of a match.
class Saida {
public:
    Saida();
    virtual ~Saida();
    Saida(const Saida&) = delete;
    Saida& operator=(const Saida&) = delete;

    void carregarFiguras();
    void setX(int novoX);
    void resetPos(Vaqueiro* cowboy, Vaqueira* cowgirl);
    void paintback();
    void desenhar_tudo(bool naoDesenhar);

    // Menu and information screens.
    void mudarMenu(int i);
    void paintMenu();
    // Each false when the player went back with Esc instead of confirming.
    bool mostrarInstrucoes();
    bool mostrarTelaPrimeiroEstagio();
    // Runs on the main thread, after the match: a wait like any other screen's.
    void creditos();

    // Stage results and the end of a match.
    void valeuBoi(int i);
    // The lost screen is polled every few milliseconds: every call steps its
    // animation, but the window is only repainted when the picture changed.
    void valeuBoiSeMudou(int i);
    void dePontuar(int i);
    void guardarPontuacao();

    // The high-score board; a new board replaces (and releases) the old one.
    void trocarRecorde(Recorde* novo);
    void pintarRecorde();

    int x;
    Boi* boi;
    Vaqueiro* vaqueiro;
    Vaqueira* vaqueira;
    Entrada* entrada;
    FachadaColisao* fachadaColisao;
    Cenario* cenario;
    Estado* estado;
    Recorde* recorde;
    BITMAP* buffer;
    BITMAP* menu;
    BITMAP* cavalinho;
    BITMAP* telasEstagio[4];
    BITMAP* vaquinha[4];
    BITMAP* touro[7];
    int qualVaquinha;
    int qualTouro;
    // Written by the menu tick, read by the main thread once Enter is seen.
    std::atomic<int> indice;
    // What the stage's pictures show over the track.
    SobreAPista* sobreAPista;
    // A line at the foot of every match frame (the demo's), or null.
    const char* letreiro;

    // Who is drawn first, second and last for these heights: 0 the animal,
    // 1 the cowgirl, 2 the cowboy.
    static void ordemDeDesenho(int yVaqueiro, int yVaqueira, int yBoi, int ordem[3]);

private:
    // Shows a picture until a confirm key is pressed; sobrepor, when given,
    // draws over it first.
    bool mostrarAteEnter(const char* figura, void (*sobrepor)(BITMAP*) = nullptr);
    // Rolls the credits by the clock until their last row, or a new confirm press.
    void rolarCreditos(BITMAP* figura);
    int telaDoResultado(int i);
    PalavrasDoResultado::Palavras palavrasDoResultado(int i);
    int quadroDoResultado(int i);
    void avancarAnimacao(int tela);
    // The animal a result screen shows, and where; nullptr on a screen without one.
    BITMAP* animalDoResultado(int tela, int quadro, int& animalX, int& animalY);
    // Whether the window still shows this result screen as it was last painted here.
    bool telaNaJanela(int tela) const;
    void mostrarSoOAnimal(int tela, BITMAP* animal, int animalX, int animalY);

    // Which result picture the window shows now, or -1, and the window's count
    // of pictures just after it.
    int resultadoNaTela;
    unsigned long quadrosAteOResultado;
    // The animal's corner of a result screen, composed alone while only it moves.
    BITMAP* recorte;
    // The menu entry the window shows the marker on, and the window's count of
    // pictures just after it: while both hold, the menu is on screen as it is.
    int menuNaTela;
    unsigned long quadrosAteOMenu;
};

#endif
