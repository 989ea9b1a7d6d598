/*
 * Builds a recording in memory from the ticks' notifications and hands it to the replays' folder
 * once the match ends. partidaComecou starts a fresh one, the two depois methods add a Tick each
 * through acrescentar, and partidaAcabou closes and writes it. The recording and its flags are
 * shared between these calls under trava_.
 */
#include "GravadorDaPartida.h"

#include <cstdio>

#include "CodigosGravados.h"
#include "FonteDeAcoes.h"
#include "FormatoDaGravacao.h"
#include "PastaDasGravacoes.h"
#include "ResumoDoMundo.h"
#include "RetratoDaSaida.h"
#include "Teclas.h"
#include "Temporizador.h"

#ifndef BRELUMO_VERSAO
#define BRELUMO_VERSAO "0"
#endif

namespace {

Condutor quemConduz(Cavaleiro cavaleiro)
{
    // This test comes first, so a rider that is both taken and marked as the computer's is
    // recorded as remote.
    if (Teclas::tomado(cavaleiro)) {
        return Condutor::Remoto;
    }
    return Teclas::doComputador(cavaleiro) ? Condutor::Computador : Condutor::Jogador;
}

Desfecho desfechoDe(OuvinteDosTicks::Fim fim)
{
    switch (fim) {
    case OuvinteDosTicks::Fim::Terminada:
        return Desfecho::Terminada;
    case OuvinteDosTicks::Fim::Perdida:
        return Desfecho::Perdida;
    case OuvinteDosTicks::Fim::Interrompida:
        break;
    }
    return Desfecho::Interrompida;
}

}  // namespace

GravadorDaPartida::GravadorDaPartida(std::string pasta) : pasta_(std::move(pasta)) {}

void GravadorDaPartida::partidaComecou(int comeco)
{
    std::lock_guard<std::mutex> vez(trava_);
    gravacao_ = Gravacao{};
    gravacao_.versaoDoJogo = BRELUMO_VERSAO;
    gravacao_.inicio = comeco;
    gravacao_.vaqueiro = quemConduz(Cavaleiro::Vaqueiro);
    gravacao_.vaqueira = quemConduz(Cavaleiro::Vaqueira);
    // A whole match is about 1300 ticks.
    constexpr std::size_t TICKS_DE_UMA_PARTIDA = 2048;
    gravacao_.ticks.reserve(TICKS_DE_UMA_PARTIDA);
    gravando_ = true;
    estragada_ = false;
}

void GravadorDaPartida::partidaAcabou(Fim comoAcabou, int pontuacao, int segundos)
{
    // The copy is made under the lock and written after its release, so slow file work does not
    // hold up a thread adding a tick.
    Gravacao feita;
    {
        std::lock_guard<std::mutex> vez(trava_);
        if (!gravando_) {
            return;
        }
        gravando_ = false;
        gravacao_.desfecho = desfechoDe(comoAcabou);
        gravacao_.pontuacao = pontuacao;
        // A negative length would wrap when made unsigned: -1 would become 4294967295.
        gravacao_.segundos = segundos < 0 ? 0 : static_cast<std::uint32_t>(segundos);
        if (estragada_ || pasta_.empty()) {
            return;
        }
        feita = gravacao_;
    }
    std::string linha;
    if (!PastaDasGravacoes::guardar(pasta_, feita, PastaDasGravacoes::pontosNoQuadro(), linha)) {
        std::fprintf(stderr, "%s\n", linha.c_str());
    }
}

void GravadorDaPartida::depoisDosCavaleiros(int vaqueiro, int vaqueira)
{
    Tick tick;
    tick.tipo = TipoDeTick::Cavaleiros;
    if (!CodigosGravados::doVaqueiro(vaqueiro, tick.vaqueiro) || !CodigosGravados::daVaqueira(vaqueira, tick.vaqueira)) {
        // The lock ends with this block because acrescentar takes the same mutex, which is not
        // recursive: still holding it there would deadlock.
        std::lock_guard<std::mutex> vez(trava_);
        estragada_ = true;
    }
    acrescentar(tick);
}

void GravadorDaPartida::depoisDaPista(int comando, bool forcada)
{
    Tick tick;
    tick.tipo = TipoDeTick::Pista;
    tick.pausaForcada = forcada;
    // The track's tick acts on confirm, pause and skip alone: any other
    // command it read (an arrow of the cowboy's, held) is nothing to it.
    if (!CodigosGravados::deControle(comando, tick.controle)) {
        tick.controle = 0;
    }
    // The digest is taken after the tick has moved the world. OuvinteDaReproducao computes its own
    // in the same way, and tocar compares the two, so both must change together.
    tick.resumo = ResumoDoMundo::de(RetratoDaSaida::de(*saida));
    acrescentar(tick);
}

void GravadorDaPartida::acrescentar(const Tick& tick)
{
    std::lock_guard<std::mutex> vez(trava_);
    if (!gravando_) {
        return;
    }
    // LeituraDaGravacao refuses a count above this limit, so a longer match is marked as not to be
    // kept.
    if (gravacao_.ticks.size() >= FormatoDaGravacao::MAXIMO_DE_TICKS) {
        estragada_ = true;
        return;
    }
    gravacao_.ticks.push_back(tick);
}

Gravacao GravadorDaPartida::ultima() const
{
    std::lock_guard<std::mutex> vez(trava_);
    return gravacao_;
}
