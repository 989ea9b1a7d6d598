#ifndef BRELUMO_FONTEDAGRAVACAO_H
#define BRELUMO_FONTEDAGRAVACAO_H

#include <atomic>
#include <cstdint>

#include "FonteDeAcoes.h"

// While a replay plays, both riders ride on it: it holds, for each, the
// actions that give the command the recording says, and nothing of the keys.
class FonteDaGravacao : public FonteDeAcoes {
public:
    // The recorded commands, as places in the tables of CodigosGravados.
    void segurar(std::uint8_t vaqueiro, std::uint8_t vaqueira);
    bool segurando(Acao acao) const override;

    // Both riders read this source from now on; devolver gives them back.
    void assumir();
    void devolver();

private:
    std::atomic<std::uint8_t> vaqueiro_{0};
    std::atomic<std::uint8_t> vaqueira_{0};
};

#endif
