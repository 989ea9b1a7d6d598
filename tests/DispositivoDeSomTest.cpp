/*
 * Feeds made-up write results to the sound device's failure counter and checks when it gives up
 * and what it answers for each result. No sound is played: a positive number stands for frames
 * written and a negated errno for a failure. The counter is static state shared by both tests, so
 * each case clears it first and each test clears it again at the end.
 */
#include "DispositivoDeSom.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

namespace {

constexpr long QUADROS = 1024;
constexpr long EIO_ = -EIO;
constexpr long EPIPE_ = -EPIPE;
constexpr long EAGAIN_ = -EAGAIN;

// Good writes in a row long enough to forget the failures before them.
std::vector<long> boas(int n) { return std::vector<long>(static_cast<std::size_t>(n), QUADROS); }

std::vector<long> junto(std::vector<std::vector<long>> partes)
{
    std::vector<long> tudo;
    for (const std::vector<long>& p : partes) {
        tudo.insert(tudo.end(), p.begin(), p.end());
    }
    return tudo;
}

}  // namespace

TEST(DispositivoDeSom, TresFalhasSemUmBomTrechoEntreElasFazemDesistir)
{
    struct Caso {
        const char* descricao;
        std::vector<long> resultados;
        bool desiste;
    };
    // Taken from the class so that the rows below sit exactly on the limit: this many good writes
    // between failures keeps the device, one fewer does not. The row with three good writes before
    // its last failure expects giving up, so it holds only while this number is above 3.
    const int esquecer = DispositivoDeSom::BOAS_PARA_ESQUECER;
    const std::vector<Caso> casos = {
        {"every write fails", {EIO_, EIO_, EIO_}, true},
        {"a failure every few writes (a device failing as it flushes)",
         {EIO_, QUADROS, QUADROS, EIO_, QUADROS, QUADROS, QUADROS, EIO_}, true},
        {"underruns only, one after another", {EPIPE_, EPIPE_, EPIPE_}, true},
        {"two failures", {EIO_, QUADROS, EIO_}, false},
        {"nothing written yet, again and again", {EAGAIN_, EAGAIN_, EAGAIN_, EAGAIN_}, false},
        {"a failure now and then, each after seconds of good writes",
         junto({{EIO_}, boas(esquecer), {EPIPE_}, boas(esquecer), {EIO_}, boas(esquecer), {EIO_}}), false},
        {"a good stretch a write too short", junto({{EIO_, EIO_}, boas(esquecer - 1), {EIO_}}), true},
    };
    for (const Caso& caso : casos) {
        // Without this, failures counted in the previous row would add to this one, and the row of
        // two failures could reach three.
        DispositivoDeSom::esquecer();
        for (long r : caso.resultados) {
            DispositivoDeSom::contarEscrita(r, QUADROS);
        }
        EXPECT_EQ(DispositivoDeSom::desistiu(), caso.desiste) << caso.descricao;
    }
    DispositivoDeSom::esquecer();
}

TEST(DispositivoDeSom, OQueABibliotecaSoImprimiriaElaOuveComoFeito)
{
    struct Caso {
        long resultado;
        long dito;
    };
    // An underrun and a suspended device the library mends itself; nothing
    // written yet it asks again; any other failure it would only print.
    const Caso casos[] = {{QUADROS, QUADROS}, {100, 100}, {EAGAIN_, EAGAIN_}, {EPIPE_, EPIPE_},
                          {-ESTRPIPE, -ESTRPIPE}, {EIO_, QUADROS}, {-ENODEV, QUADROS}};
    for (const Caso& caso : casos) {
        DispositivoDeSom::esquecer();
        EXPECT_EQ(DispositivoDeSom::contarEscrita(caso.resultado, QUADROS), caso.dito) << caso.resultado;
        // The error is kept even where the answer hides it: -ENODEV is answered as QUADROS, yet
        // ultimoErro still gives -ENODEV. EAGAIN is left out because it does not count as a
        // failure.
        if (caso.resultado < 0 && caso.resultado != EAGAIN_) {
            EXPECT_EQ(DispositivoDeSom::ultimoErro(), caso.resultado);
        }
    }
    DispositivoDeSom::esquecer();
}
