#ifndef BRELUMO_ESPERADETECLA_H
#define BRELUMO_ESPERADETECLA_H

#include <array>
#include <vector>

// Waiting for the key (or a pad's button) a player gives an action on the
// options screen: the next one to go down, a key held when the wait began
// being no answer. Esc cancels; the switch to fullscreen is never an answer.
class EsperaDeTecla {
public:
    static constexpr int CANCELADA = -1;
    static constexpr int NADA_AINDA = -2;

    void comecar();
    // The key's code, CANCELADA or NADA_AINDA; looked at every few milliseconds.
    int olhar();
    void comecarBotao(int manete);
    // The button's number, CANCELADA (Esc, or the pad pulled out) or NADA_AINDA.
    int olharBotao();

private:
    bool escApertado();

    std::array<bool, 128> antes_{};
    // Alt alone is an answer once let go; with Enter it was the fullscreen switch.
    bool altEsperando_ = false;
    bool telaCheiaNoAlt_ = false;
    int manete_ = 0;
    std::vector<bool> botoesAntes_;
};

#endif
