#include "ConferenciaDaGravacao.h"

#include "CodigosGravados.h"
#include "FonteDaGravacao.h"
#include "OuvinteDosTicks.h"
#include "PassosDaPartida.h"
#include "ResumoDoMundo.h"
#include "RetratoDaSaida.h"
#include "Temporizador.h"

namespace {

// Gives each track's tick its recorded control and sees what each tick did.
class Reproducao : public OuvinteDosTicks {
public:
    const Tick* atual = nullptr;
    int vaqueiroLido = 0;
    int vaqueiraLido = 0;
    std::uint32_t resumo = 0;

    void depoisDosCavaleiros(int vaqueiro, int vaqueira) override
    {
        vaqueiroLido = vaqueiro;
        vaqueiraLido = vaqueira;
    }
    void depoisDaPista(int, bool) override { resumo = ResumoDoMundo::de(RetratoDaSaida::de(*saida)); }
    bool controle(int& comando, bool& forcada) override
    {
        comando = CodigosGravados::codigoDeControle(atual->controle);
        forcada = atual->pausaForcada;
        return true;
    }
};

// Plays one tick; false when the game no longer does what was recorded.
bool tocar(const Tick& tick, Reproducao& reproducao, FonteDaGravacao& fonte)
{
    reproducao.atual = &tick;
    if (tick.tipo == TipoDeTick::Cavaleiros) {
        fonte.segurar(tick.vaqueiro, tick.vaqueira);
        PassosDaPartida::cavaleiros();
        // A paused tick reads nothing: the recording says 0 for both then.
        return reproducao.vaqueiroLido == CodigosGravados::codigoDoVaqueiro(tick.vaqueiro) &&
               reproducao.vaqueiraLido == CodigosGravados::codigoDaVaqueira(tick.vaqueira);
    }
    PassosDaPartida::pista();
    return reproducao.resumo == tick.resumo;
}

}  // namespace

ConferenciaDaGravacao::Resultado ConferenciaDaGravacao::conferir(const Gravacao& gravacao)
{
    Resultado resultado;
    OuvinteDosTicks* antes = OuvinteDosTicks::atual();
    Reproducao reproducao;
    FonteDaGravacao fonte;
    PassosDaPartida::comecar();
    OuvinteDosTicks::ouvir(&reproducao);
    fonte.assumir();
    bool igual = true;
    std::size_t i = 0;
    // A tick after the match has ended differs too: the game stopped there.
    for (; i < gravacao.ticks.size() && igual; i++) {
        igual = !PassosDaPartida::terminou() && tocar(gravacao.ticks[i], reproducao, fonte);
    }
    resultado.desfecho = PassosDaPartida::desfecho();
    resultado.pontuacao = PassosDaPartida::pontuacaoFinal(static_cast<int>(gravacao.segundos));
    resultado.confere =
        igual && resultado.desfecho == gravacao.desfecho && resultado.pontuacao == gravacao.pontuacao;
    resultado.tick = igual ? gravacao.ticks.size() : i - 1;
    fonte.devolver();
    OuvinteDosTicks::ouvir(antes);
    PassosDaPartida::encerrar();
    return resultado;
}

std::string ConferenciaDaGravacao::linha(const Gravacao& gravacao, const Resultado& resultado)
{
    if (resultado.confere) {
        return std::to_string(resultado.pontuacao) + " matches";
    }
    return linhaDaDiferenca(gravacao) + ", from tick " + std::to_string(resultado.tick);
}

std::string ConferenciaDaGravacao::linhaDaDiferenca(const Gravacao& gravacao)
{
    return "this replay no longer matches the game (recorded by Brelumo " + gravacao.versaoCurta() + ")";
}
