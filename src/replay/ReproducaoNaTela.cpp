#include "ReproducaoNaTela.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "ConferenciaDaGravacao.h"
#include "Anfitriao.h"
#include "Estado.h"
#include "Janela.h"
#include "Manete.h"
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
    // fast: Right held may run it faster.
    void andar(bool rapido)
    {
        const auto agora = std::chrono::steady_clock::now();
        const double passou = std::chrono::duration<double, std::milli>(agora - antes_).count();
        antes_ = agora;
        if (!pausado_) {
            ms_ += passou * (rapido && Teclas::segurando(Acao::VaqueiroDireita) ? RAPIDO : 1.0);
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

}  // namespace

namespace {

// How a replay is shown: watched (P, Right, Esc and Q heard, its end held on
// the screen) or as the menu's demo (any press ends it, and its first stage's end).
struct Maneira {
    const char* letreiro;
    bool demonstracao;
};

// The demo ends before the tick that would end its first stage: it has no result.
bool estagioAcabando()
{
    return fundoX + PASSO_DA_PISTA >= FIM_DA_PISTA || saida->estado->getEstado() != 1 ||
           !saida->estado->getNaoApertouEsc() || saida->estado->getPausado();
}

class Espera {
public:
    explicit Espera(bool demonstracao) : demonstracao_(demonstracao), pressoes_(Pressoes::quantasPressoes()) {}
    // Waits on the match's clock; false when the viewer ended the replay.
    bool ate(double devido, Ritmo& ritmo)
    {
        while (ritmo.ms() < devido) {
            if (acabou()) {
                return false;
            }
            if (!demonstracao_ && Pressoes::tirar(Acao::Pausar)) {
                ritmo.alternarPausa();
                Som::pausarTrilha(ritmo.pausado());
                if (ritmo.pausado()) {
                    Janela::escrever(TEXTO_X, TEXTO_Y, COR_DO_TEXTO, "PAUSE");
                }
            }
            esperarUmPouco();
            ritmo.andar(!demonstracao_);
        }
        return true;
    }

private:
    bool acabou()
    {
        if (!demonstracao_) {
            return pediuParaAcabar();
        }
        return Pressoes::quantasPressoes() != pressoes_ || Manete::algumBotao() || Anfitriao::temConvidado();
    }

    bool demonstracao_;
    unsigned long pressoes_;
};

// Plays the ticks at the match's pace; false when it stopped matching. acabou
// is set when the viewer ended it before its last tick.
bool tocarTudo(const Gravacao& gravacao, const Maneira& maneira, bool& acabou)
{
    OuvinteDaReproducao reproducao;
    Ritmo ritmo;
    Espera espera(maneira.demonstracao);
    double cavaleiros = 0;
    double pista = 0;
    double ultimo = 0;
    for (const Tick& tick : gravacao.ticks) {
        if (!espera.ate(quando(tick, cavaleiros, pista, ultimo), ritmo) ||
            (maneira.demonstracao && estagioAcabando())) {
            acabou = true;
            return true;
        }
        if (PassosDaPartida::terminou() || !reproducao.tocar(tick)) {
            return false;
        }
    }
    return true;
}

bool mostrar(const Gravacao& gravacao, const Maneira& maneira)
{
    PassosDaPartida::comecar();
    saida->letreiro = maneira.letreiro;
    Pressoes::novaTela();
    Som::tocarTrilha(Trilha::Malhada);
    bool acabou = false;
    const bool igual = tocarTudo(gravacao, maneira, acabou);
    if (!igual) {
        const std::string linha = ConferenciaDaGravacao::linhaDaDiferenca(gravacao);
        std::fprintf(stderr, "brelumo: %s\n", linha.c_str());
        Janela::escrever(AVISO_X, AVISO_Y, COR_DO_TEXTO, linha.c_str());
    }
    Som::tocarTrilha(Trilha::Nenhuma);
    // The end stays on the screen until the viewer is done with it.
    while (!maneira.demonstracao && !acabou && !pediuParaAcabar() && !Pressoes::tirar(Acao::Confirmar)) {
        esperarUmPouco();
    }
    PassosDaPartida::encerrar();
    return igual;
}

}  // namespace

bool ReproducaoNaTela::assistir(const Gravacao& gravacao) { return mostrar(gravacao, {LETREIRO, false}); }

void ReproducaoNaTela::demonstrar(const Gravacao& gravacao, const char* letreiro) { mostrar(gravacao, {letreiro, true}); }
