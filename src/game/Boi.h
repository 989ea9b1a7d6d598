#ifndef BRELUMO_BOI_H
#define BRELUMO_BOI_H

#include <allegro.h>

#include <atomic>

#include "Personagem.h"

constexpr int TIPO_MALHADA = 1;  // first stage: the spotted cow
constexpr int TIPO_BANDIDO = 2;  // second stage: the bull
constexpr int QUADROS_DO_BOI = 9;

// The animal the riders chase: it gallops, steps away from a rider who comes
// too close, and once toppled falls, lies sliding back with the track, and
// gets up again. A toppling inside the scoring zone wins the stage.
class Boi : public Personagem {
public:
    // Written by the paint tick (a toppling) and the logic tick, read by the
    // main loop.
    std::atomic<bool> valeu;
    // Toppled at least once this stage, wherever: the lost screen tells a
    // toppling outside the zone from none.
    std::atomic<bool> derrubado;
    bool correndo;
    int desenho_atual;
    int pos;
    int tipo;
    BITMAP* boi[QUADROS_DO_BOI];

    explicit Boi(int tipoDoEstagio);
    Boi(const Boi&) = delete;
    Boi& operator=(const Boi&) = delete;
    int modulo(int a, int b);
    // Note the order: both x values, then both y values.
    int distancia(int x1, int x2, int y1, int y2);
    // One paint tick of the animal: its step, then its drawing where it now stands.
    void paintcow(BITMAP* bmp, int PLAYERX, int PLAYERY, int COWGIRLX, int COWGIRLY);
    // Its step alone: the gallop or the time on the ground moves on, and it
    // steps away from a rider too close. Draws nothing; returns the frame to show.
    int passo(int PLAYERX, int PLAYERY, int COWGIRLX, int COWGIRLY);
    // Its drawing alone: that frame at (x, y); changes nothing.
    void desenhar(BITMAP* bmp, int x, int y, int quadro) const;
    void validarBoi();
    void cair();
    void carregarFiguras(int i);
    void incPosBoi();
    void setBoi(int i);
    // The scoring zone of this kind of animal, on its centre in track
    // coordinates, inclusive: as the ground of the track marks it.
    static void zona(int tipoDoEstagio, int& de, int& ate);
    ~Boi();

private:
    int galopar();
    int seguirNoChao();
    void fugirDe(int x, int y, int limiteAbaixo);
    void liberarFiguras();
};

#endif
