#ifndef BRELUMO_CAVALEIRODOCOMPUTADOR_H
#define BRELUMO_CAVALEIRODOCOMPUTADOR_H

#include <atomic>

#include "Decisao.h"
#include "FonteDeAcoes.h"
#include "Retrato.h"

// A rider's actions as the computer holds them: chosen once a paint tick from
// what it sees, and held, as keys are, until the next paint tick chooses again.
class CavaleiroDoComputador : public FonteDeAcoes {
public:
    explicit CavaleiroDoComputador(Cavaleiro cavaleiro);
    bool segurando(Acao acao) const override;
    // The paint tick's one look: what to hold until the next.
    void pintar(const Retrato& retrato);
    // Nothing held: a new match, or the computer stepping aside.
    void soltar();
    Seguradas seguradas() const;

private:
    Cavaleiro cavaleiro_;
    std::atomic<Seguradas> seguradas_;
};

#endif
