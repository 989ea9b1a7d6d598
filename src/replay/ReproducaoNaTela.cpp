#include "ReproducaoNaTela.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "ConferenciaDaGravacao.h"
#include "Janela.h"
#include "OuvinteDaReproducao.h"
#include "PassosDaPartida.h"
#include "Pressoes.h"
#include "Saida.h"
#include "Som.h"
#include "Teclas.h"
#include "Temporizador.h"

namespace {

const char* const LETREIRO = "REPLAY";
constexpr double RAPIDO = 4.0;
// Where the pause and a difference are said, as the match says its pause.
constexpr int TEXTO_X = 320;
constexpr int TEXTO_Y = 240;
constexpr int AVISO_X = 20;
constexpr int AVISO_Y = 220;
// A raw pixel value of the 32-bit screen, as the match's pause text.
constexpr int COR_DO_TEXTO = 400;

// The match's own clock while it is watched: it stands while paused and runs
// four times as fast while Right is held.
class Ritmo {
public:
    double ms() const { return ms_; }
    bool pausado() const { return pausado_; }
    void alternarPausa() { pausado_ = !pausado_; }
    void andar()
    {
        const auto agora = std::chrono::steady_clock::now();
        const double passou = std::chrono::duration<double, std::milli>(agora - antes_).count();
        antes_ = agora;
        if (!pausado_) {
            ms_ += passou * (Teclas::segurando(Acao::VaqueiroDireita) ? RAPIDO : 1.0);
        }
    }

private:
    double ms_ = 0;
    bool pausado_ = false;
    std::chrono::steady_clock::time_point antes_ = std::chrono::steady_clock::now();
};

bool pediuParaAcabar() { return Pressoes::tirar(Acao::PularEstagio) || Pressoes::tirar(Acao::Sair); }

// When each tick comes, on the match's clock: a period after the last one of
// its kind, never before the tick recorded ahead of it. A kind that was not
// running (the riders' while a result screen waits) starts again from there.
double quando(const Tick& tick, double& cavaleiros, double& pista, double& ultimo)
{
    double& proprio = tick.tipo == TipoDeTick::Cavaleiros ? cavaleiros : pista;
    const int periodo = tick.tipo == TipoDeTick::Cavaleiros ? PERIODO_PINTURA : PERIODO_LOGICA;
    ultimo = std::max(proprio + periodo, ultimo);
    proprio = ultimo;
    return ultimo;
}

// Waits on the match's clock; false when the viewer ended the replay.
bool esperarAte(double devido, Ritmo& ritmo)
{
    while (ritmo.ms() < devido) {
        if (pediuParaAcabar()) {
            return false;
        }
        if (Pressoes::tirar(Acao::Pausar)) {
            ritmo.alternarPausa();
            Som::pausarTrilha(ritmo.pausado());
            if (ritmo.pausado()) {
                Janela::escrever(TEXTO_X, TEXTO_Y, COR_DO_TEXTO, "PAUSE");
            }
        }
        esperarUmPouco();
        ritmo.andar();
    }
    return true;
}

}  // namespace

bool ReproducaoNaTela::assistir(const Gravacao& gravacao)
{
    PassosDaPartida::comecar();
    saida->letreiro = LETREIRO;
    Pressoes::novaTela();
    Som::tocarTrilha(Trilha::Malhada);
    bool igual = true;
    bool acabou = false;
    {
        OuvinteDaReproducao reproducao;
        Ritmo ritmo;
        double cavaleiros = 0;
        double pista = 0;
        double ultimo = 0;
        for (const Tick& tick : gravacao.ticks) {
            if (!esperarAte(quando(tick, cavaleiros, pista, ultimo), ritmo)) {
                acabou = true;
                break;
            }
            if (PassosDaPartida::terminou() || !reproducao.tocar(tick)) {
                igual = false;
                break;
            }
        }
    }
    if (!igual) {
        const std::string linha = ConferenciaDaGravacao::linhaDaDiferenca(gravacao);
        std::fprintf(stderr, "brelumo: %s\n", linha.c_str());
        Janela::escrever(AVISO_X, AVISO_Y, COR_DO_TEXTO, linha.c_str());
    }
    Som::tocarTrilha(Trilha::Nenhuma);
    // The end stays on the screen until the viewer is done with it.
    while (!acabou && !pediuParaAcabar() && !Pressoes::tirar(Acao::Confirmar)) {
        esperarUmPouco();
    }
    PassosDaPartida::encerrar();
    return igual;
}
