#include "Pressoes.h"

#include <allegro.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <mutex>

#include "Manete.h"

namespace {

// A menu arrow held repeats as a keyboard does: first after this, then at this pace.
constexpr long long ESPERA_DA_REPETICAO_MS = 400;
constexpr long long INTERVALO_DA_REPETICAO_MS = 150;
// More presses than this waiting for one tick is no player's doing: a flood
// (a network peer, a stuck button) must not keep a screen busy for seconds.
constexpr int PRESSOES_GUARDADAS = 32;
// The library's keyboard callback sets this bit on a key going up.
constexpr int BIT_DE_SOLTURA = 0x80;
constexpr int CODIGOS_DE_TECLA = 0x80;

const std::size_t ACOES = NUMERO_DE_ACOES;

long long relogioDoSistema()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Registro {
    std::array<int, ACOES> esperando{};
    // How many of those came from afar: the last ones taken.
    std::array<int, ACOES> deLonge{};
    // An arrow repeats only while held since a press made on this screen.
    std::array<bool, ACOES> repete{};
    std::array<long long, ACOES> proximaRepeticao{};
    std::array<bool, CODIGOS_DE_TECLA> teclaAbaixada{};
    std::array<unsigned, NUMERO_DE_MANETES> daManete{};
};

std::mutex trava;
Registro estado;
long long (*relogio)() = relogioDoSistema;

std::size_t indice(Acao acao) { return static_cast<std::size_t>(acao); }

// The caller holds the lock.
void registrar(Acao acao, long long agora, bool deLonge = false)
{
    const std::size_t i = indice(acao);
    if (estado.esperando[i] < PRESSOES_GUARDADAS) {
        estado.esperando[i]++;
        estado.deLonge[i] += deLonge ? 1 : 0;
    }
    estado.repete[i] = true;
    estado.proximaRepeticao[i] = agora + ESPERA_DA_REPETICAO_MS;
}

// The caller holds the lock: one waiting press taken, this computer's first.
bool tirarUma(std::size_t i)
{
    if (estado.esperando[i] == 0) {
        return false;
    }
    estado.esperando[i]--;
    estado.deLonge[i] = std::min(estado.deLonge[i], estado.esperando[i]);
    return true;
}

// The caller holds the lock: any of the action's keys down, or a pad holding it.
bool segurada(Acao acao)
{
    for (int tecla : Teclas::emVigor(acao)) {
        if (tecla > 0 && tecla < CODIGOS_DE_TECLA && estado.teclaAbaixada[static_cast<std::size_t>(tecla)]) {
            return true;
        }
    }
    for (unsigned bits : estado.daManete) {
        if (bits & Manete::bit(acao)) {
            return true;
        }
    }
    return false;
}

// The caller holds the lock: the key went down or up, and so did every action it holds.
void mudarTecla(int tecla, bool abaixou, long long agora)
{
    bool& abaixada = estado.teclaAbaixada[static_cast<std::size_t>(tecla)];
    const bool nova = abaixou && !abaixada;
    abaixada = abaixou;
    for (Acao acao : Teclas::acoes()) {
        for (int t : Teclas::emVigor(acao)) {
            if (t != tecla) {
                continue;
            }
            if (nova) {
                registrar(acao, agora);
            } else if (!abaixou && !segurada(acao)) {
                estado.repete[indice(acao)] = false;
            }
        }
    }
}

void aoMudarTeclaDaBiblioteca(int codigo) { Pressoes::aoMudarTecla(codigo); }

std::atomic<unsigned long> pressoesDeQualquer{0};
std::atomic<void (*)()> ouvinteDasTeclas{nullptr};

}  // namespace

void Pressoes::apertar(Acao acao)
{
    std::lock_guard<std::mutex> guarda(trava);
    registrar(acao, relogio(), true);
    // A press from afar holds nothing here: it repeats only while one of its
    // own keys or pads happens to be held.
    estado.repete[indice(acao)] = segurada(acao);
}

bool Pressoes::tirar(Acao acao)
{
    std::lock_guard<std::mutex> guarda(trava);
    return tirarUma(indice(acao));
}

void Pressoes::descartar(Acao acao)
{
    std::lock_guard<std::mutex> guarda(trava);
    estado.esperando[indice(acao)] = 0;
    estado.deLonge[indice(acao)] = 0;
}

void Pressoes::descartarDeLonge(Acao acao)
{
    std::lock_guard<std::mutex> guarda(trava);
    const std::size_t i = indice(acao);
    estado.esperando[i] -= estado.deLonge[i];
    estado.deLonge[i] = 0;
}

bool Pressoes::tirarSeta(Acao acao)
{
    std::lock_guard<std::mutex> guarda(trava);
    const std::size_t i = indice(acao);
    if (tirarUma(i)) {
        return true;
    }
    const long long agora = relogio();
    if (!estado.repete[i] || !segurada(acao) || agora < estado.proximaRepeticao[i]) {
        return false;
    }
    // A tick that came late gets one repeat, not the ones it missed.
    long long& proxima = estado.proximaRepeticao[i];
    proxima += INTERVALO_DA_REPETICAO_MS;
    if (proxima <= agora) {
        proxima = agora + INTERVALO_DA_REPETICAO_MS;
    }
    return true;
}

void Pressoes::novaTela()
{
    std::lock_guard<std::mutex> guarda(trava);
    estado.esperando.fill(0);
    estado.deLonge.fill(0);
    estado.repete.fill(false);
}

void Pressoes::instalar() { keyboard_lowlevel_callback = aoMudarTeclaDaBiblioteca; }

void Pressoes::aoMudarTecla(int codigo)
{
    const int tecla = codigo & ~BIT_DE_SOLTURA;
    if (tecla <= 0 || tecla >= CODIGOS_DE_TECLA) {
        return;
    }
    {
        std::lock_guard<std::mutex> guarda(trava);
        const bool abaixou = (codigo & BIT_DE_SOLTURA) == 0;
        if (abaixou && !estado.teclaAbaixada[static_cast<std::size_t>(tecla)]) {
            pressoesDeQualquer++;
        }
        mudarTecla(tecla, abaixou, relogio());
    }
    if (auto ouvinte = ouvinteDasTeclas.load()) {
        ouvinte();
    }
}

void Pressoes::ouvirTeclas(void (*ouvinte)()) { ouvinteDasTeclas = ouvinte; }

void Pressoes::manete(int manete, unsigned acoes)
{
    if (manete < 0 || manete >= NUMERO_DE_MANETES) {
        return;
    }
    std::lock_guard<std::mutex> guarda(trava);
    unsigned& anteriores = estado.daManete[static_cast<std::size_t>(manete)];
    const unsigned novas = acoes & ~anteriores;
    anteriores = acoes;
    if (novas != 0) {
        pressoesDeQualquer++;
    }
    const long long agora = relogio();
    for (Acao acao : Teclas::acoes()) {
        if (novas & Manete::bit(acao)) {
            registrar(acao, agora);
        } else if (!segurada(acao)) {
            estado.repete[indice(acao)] = false;
        }
    }
}

void Pressoes::reiniciar()
{
    std::lock_guard<std::mutex> guarda(trava);
    estado = Registro();
}

void Pressoes::usarRelogio(long long (*novo)())
{
    std::lock_guard<std::mutex> guarda(trava);
    relogio = novo != nullptr ? novo : relogioDoSistema;
}

unsigned long Pressoes::quantasPressoes() { return pressoesDeQualquer; }
