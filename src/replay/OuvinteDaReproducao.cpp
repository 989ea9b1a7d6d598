/*
 * Plays recorded ticks by taking the place of the ticks' listener. tocar runs one step of the
 * match, the depois callbacks store what the game read or became, and tocar compares that with the
 * recording. The destructor gives back the riders' source and then the earlier listener, the
 * reverse of the constructor's order.
 */
#include "OuvinteDaReproducao.h"

#include "CodigosGravados.h"
#include "PassosDaPartida.h"
#include "ResumoDoMundo.h"
#include "RetratoDaSaida.h"
#include "Temporizador.h"

OuvinteDaReproducao::OuvinteDaReproducao() : anterior_(OuvinteDosTicks::atual())
{
    OuvinteDosTicks::ouvir(this);
    fonte_.assumir();
}

OuvinteDaReproducao::~OuvinteDaReproducao()
{
    fonte_.devolver();
    OuvinteDosTicks::ouvir(anterior_);
}

bool OuvinteDaReproducao::tocar(const Tick& tick)
{
    // controle reads the tick through this pointer, so it is set before the step runs, and the
    // tick must outlive that step.
    atual_ = &tick;
    if (tick.tipo == TipoDeTick::Cavaleiros) {
        fonte_.segurar(tick.vaqueiro, tick.vaqueira);
        PassosDaPartida::cavaleiros();
        // A paused tick reads nothing: the recording says 0 for both then.
        return vaqueiroLido_ == CodigosGravados::codigoDoVaqueiro(tick.vaqueiro) &&
               vaqueiraLido_ == CodigosGravados::codigoDaVaqueira(tick.vaqueira);
    }
    PassosDaPartida::pista();
    return resumo_ == tick.resumo;
}

void OuvinteDaReproducao::depoisDosCavaleiros(int vaqueiro, int vaqueira)
{
    vaqueiroLido_ = vaqueiro;
    vaqueiraLido_ = vaqueira;
}

void OuvinteDaReproducao::depoisDaPista(int, bool) { resumo_ = ResumoDoMundo::de(RetratoDaSaida::de(*saida)); }

bool OuvinteDaReproducao::controle(int& comando, bool& forcada)
{
    comando = CodigosGravados::codigoDeControle(atual_->controle);
    forcada = atual_->pausaForcada;
    return true;
}
