#include "Demonstracao.h"

#include <allegro.h>

#include <atomic>
#include <chrono>

#include "Anfitriao.h"
#include "Computador.h"
#include "Estado.h"
#include "Foco.h"
#include "Manete.h"
#include "Pressoes.h"
#include "Saida.h"
#include "Som.h"
#include "TelaCheia.h"
#include "Temporizador.h"

namespace {

constexpr int ESPERA_ENTRE_CONSULTAS_MS = 10;

std::atomic<bool> demonstrando{false};

long long relogioDoSistema()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

long long (*relogio)() = relogioDoSistema;

bool (*tocarCampeao)() = nullptr;

// A key held down, mapped or not: someone is at the keyboard, though it makes
// no new press.
bool teclaSegurada()
{
    for (int k = 1; k < KEY_MAX; k++) {
        if (key[k] != 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

Demonstracao::Demonstracao() : pressoesVistas(Pressoes::quantasPressoes()), desde(relogio()) {}

bool Demonstracao::emCurso() { return demonstrando; }

void Demonstracao::campeaoCom(bool (*tocar)()) { tocarCampeao = tocar; }

void Demonstracao::usarRelogio(long long (*novo)()) { relogio = novo != nullptr ? novo : relogioDoSistema; }

// Any key, mapped or not, or any pad button, since the last look.
bool Demonstracao::algoApertado()
{
    const unsigned long pressoes = Pressoes::quantasPressoes();
    const bool apertou = pressoes != pressoesVistas || Manete::algumBotao();
    pressoesVistas = pressoes;
    return apertou;
}

bool Demonstracao::vigiar()
{
    const long long agora = relogio();
    if (algoApertado() || teclaSegurada() || Anfitriao::temConvidado()) {
        desde = agora;
        return false;
    }
    if (agora - desde < ESPERA_MS) {
        return false;
    }
    jogar();
    algoApertado();
    desde = relogio();
    return true;
}

void Demonstracao::jogar()
{
    remove_int(menu);
    const int marcador = saida->indice;
    demonstrando = true;
    if (tocarCampeao != nullptr && tocarCampeao()) {
        demonstrando = false;
        saida->indice = marcador;
        Pressoes::novaTela();
        Som::tocarTrilha(Trilha::Menu);
        return;
    }
    demonstrando = false;
    // A world of its own, so the menu's comes back as it was left.
    comecarSaida();
    saida->letreiro = LETREIRO;
    Computador::assumir(true, true);
    demonstrando = true;
    Pressoes::novaTela();
    // A focus lost on the menu is no reason to pause it.
    Foco::tirarAvisoDePerda();
    Som::tocarTrilha(Trilha::Malhada);
    install_int(rodarJogo, PERIODO_PINTURA);
    install_int(gox, PERIODO_LOGICA);
    // It ends before the logic tick that would end the stage and show its
    // result: the demo has no result. A pause (the focus lost, a pad pulled
    // out) ends it too, as does a remote player joining: the menu is theirs.
    while (!algoApertado() && !saida->estado->getPausado() && !Anfitriao::temConvidado() &&
           fundoX + PASSO_DA_PISTA < FIM_DA_PISTA) {
        atenderBotaoDeFechar();
        TelaCheia::atender();
        Manete::cuidar();
        Som::olharDispositivo();
        rest(ESPERA_ENTRE_CONSULTAS_MS);
    }
    remove_int(gox);
    remove_int(rodarJogo);
    demonstrando = false;
    Computador::assumir(false, false);
    comecarSaida();
    saida->indice = marcador;
    // The press that ended the demo does nothing else.
    Pressoes::novaTela();
    Som::tocarTrilha(Trilha::Menu);
}
