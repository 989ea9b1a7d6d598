#ifndef BRELUMO_GRAVADORDAPARTIDA_H
#define BRELUMO_GRAVADORDAPARTIDA_H

#include <mutex>
#include <string>

#include "Gravacao.h"
#include "OuvinteDosTicks.h"

// Records every match played as it runs, and keeps it in the replays' folder
// when it ends. The demo and a replay playing are no match: it records only
// between a match's start and its end.
class GravadorDaPartida : public OuvinteDosTicks {
public:
    // The folder the replays are kept in (empty: keep none, as in a test).
    explicit GravadorDaPartida(std::string pasta);

    void partidaComecou(int comeco) override;
    void partidaAcabou(Fim comoAcabou, int pontuacao, int segundos) override;
    void depoisDosCavaleiros(int vaqueiro, int vaqueira) override;
    void depoisDaPista(int comando, bool forcada) override;

    // The last match recorded, as it was kept.
    Gravacao ultima() const;

private:
    void acrescentar(const Tick& tick);

    std::string pasta_;
    mutable std::mutex trava_;
    bool gravando_ = false;
    // A match longer than a replay holds, or a command no table has, is not kept.
    bool estragada_ = false;
    Gravacao gravacao_;
};

#endif
