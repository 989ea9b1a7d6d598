#ifndef BRELUMO_APRESENTACAO_H
#define BRELUMO_APRESENTACAO_H

#include <allegro.h>

#include <chrono>

// The start-up animation: the bull runs across, the riders ride across, the
// bull runs again, and the menu drops in from the top, one frame a display
// refresh. The constructor plays it whole, or until any key or pad button is
// pressed.
class Apresentacao {
public:
    Apresentacao();
    ~Apresentacao();
    Apresentacao(const Apresentacao&) = delete;
    Apresentacao& operator=(const Apresentacao&) = delete;

    void carregarFiguras();
    void desenhar();

    BITMAP* boi[2];
    BITMAP* vaqueiro[3];
    BITMAP* vaqueira[3];
    BITMAP* buff;
    BITMAP* background;
    BITMAP* telaInicial;
    int i;
    int j;
    float yBoi;
    float xBoi;
    float xVaqueira;
    float yVaqueira;
    float xVaqueiro;
    float yVaqueiro;

private:
    void abertura();
    void corridaDoBoi();
    void corridaDosVaqueiros();
    void menuDescendo();
    void apresentar();
    void esperarOProximoQuadro();

    std::chrono::steady_clock::duration periodo;
    std::chrono::steady_clock::time_point proximoQuadro;
    unsigned long pressoesAntes;
    bool pulada;
};

#endif
