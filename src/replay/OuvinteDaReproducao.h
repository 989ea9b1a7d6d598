#ifndef BRELUMO_OUVINTEDAREPRODUCAO_H
#define BRELUMO_OUVINTEDAREPRODUCAO_H

#include <cstdint>

#include "FonteDaGravacao.h"
#include "Gravacao.h"
#include "OuvinteDosTicks.h"

// A recording played on the game's ticks, one tick at a time: each riders'
// tick rides on the recorded commands, each track's tick on the recorded
// control, and each says whether the game still did what was recorded.
// While it lives, it is what the ticks listen to, and the riders ride on it.
class OuvinteDaReproducao : public OuvinteDosTicks {
public:
    OuvinteDaReproducao();
    ~OuvinteDaReproducao() override;
    OuvinteDaReproducao(const OuvinteDaReproducao&) = delete;
    OuvinteDaReproducao& operator=(const OuvinteDaReproducao&) = delete;

    // Plays one tick; false when the game no longer does what was recorded.
    bool tocar(const Tick& tick);

    void depoisDosCavaleiros(int vaqueiro, int vaqueira) override;
    void depoisDaPista(int comando, bool forcada) override;
    bool controle(int& comando, bool& forcada) override;

private:
    OuvinteDosTicks* anterior_;
    FonteDaGravacao fonte_;
    const Tick* atual_ = nullptr;
    int vaqueiroLido_ = 0;
    int vaqueiraLido_ = 0;
    std::uint32_t resumo_ = 0;
};

#endif
