#ifndef BRELUMO_APRESENTACAO_H
#define BRELUMO_APRESENTACAO_H

#include <allegro.h>

// The start-up animation: the bull runs across, the riders ride across, the
// bull runs again, and the menu drops in from the top. The constructor plays it
// whole.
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
};

#endif
