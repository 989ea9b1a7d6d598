#ifndef BRELUMO_PONTOSNOAR_H
#define BRELUMO_PONTOSNOAR_H

#include <deque>
#include <vector>

// The cowgirl's points where she earns them: each mark says how many points
// came since the one before, rises from where she scored and fades. At most
// one mark every so often, as the coin's sound, so a held key makes a steady
// trail rather than a cloud. Plain bookkeeping on a clock in milliseconds.
class PontosNoAr {
public:
    static constexpr long INTERVALO_MS = 250;
    static constexpr long VIDA_MS = 700;
    static constexpr int SUBIDA = 28;

    struct Marca {
        int x;
        int y;
        int pontos;
        int opacidade;  // 255 as it appears, down to 0 as it goes
    };

    // Points earned at (x, y) at the moment agora.
    void pontuou(int pontos, int x, int y, long agora);
    // Lets the marks waiting for their turn appear, and the old ones go.
    void avancar(long agora);
    std::vector<Marca> marcas(long agora) const;
    void esquecer();

private:
    struct Nota {
        int x;
        int y;
        int pontos;
        long quando;
    };
    std::deque<Nota> notas;
    int guardados = 0;
    int xGuardado = 0;
    int yGuardado = 0;
    long ultima = -INTERVALO_MS;
    bool algumaJa = false;
};

#endif
