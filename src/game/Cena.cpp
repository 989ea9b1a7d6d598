/*
 * Keeps the two newest snapshots and track positions for drawing between ticks. Each publication
 * shifts the newest entry back before storing its own. Readers get a whole copy, taken under the
 * same lock.
 */
#include "Cena.h"

#include <chrono>
#include <mutex>

#include "Janela.h"

namespace {

long long relogioDoSistema()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

long long (*relogio)() = relogioDoSistema;

std::mutex trava;
Cena::Vista vista;
unsigned long publicados = 0;

}  // namespace

void Cena::publicar(Instantaneo& instantaneo)
{
    const unsigned long quadros = Janela::quadrosMostrados();
    std::lock_guard<std::mutex> guarda(trava);
    // Numbering starts at 1, so Arrancada::houve can take 0 as no earlier snapshot; the caller's
    // object gets the number too.
    instantaneo.numero = ++publicados;
    instantaneo.ms = relogio();
    vista.anterior = vista.ultimo;
    vista.temAnterior = vista.temUltimo;
    vista.ultimo = instantaneo;
    vista.temUltimo = true;
    vista.quadrosNaPublicacao = quadros;
}

void Cena::publicarPista(int x, int estagio)
{
    std::lock_guard<std::mutex> guarda(trava);
    // The first position fills both places, so 30 gives 30 and 30: no movement.
    vista.pistaAnterior = vista.temPista ? vista.pista : x;
    vista.pista = x;
    vista.estagioDaPista = estagio;
    vista.temPista = true;
    vista.msDaPista = relogio();
}

Cena::Vista Cena::ver()
{
    std::lock_guard<std::mutex> guarda(trava);
    return vista;
}

void Cena::esquecer()
{
    std::lock_guard<std::mutex> guarda(trava);
    // The publication count survives, so numbers keep rising across worlds.
    vista = Vista{};
}

long long Cena::agora() { return relogio(); }

void Cena::usarRelogio(long long (*novo)()) { relogio = novo != nullptr ? novo : relogioDoSistema; }
