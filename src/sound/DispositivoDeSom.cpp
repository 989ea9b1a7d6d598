#include "DispositivoDeSom.h"

#include <dlfcn.h>

#include <atomic>
#include <cerrno>

namespace {

// Failures since the device last wrote well for a while. A device that
// fails on flushing its buffer fails every few writes, between good ones.
std::atomic<int> falhas{0};
std::atomic<int> boasSeguidas{0};
std::atomic<bool> desistido{false};
std::atomic<int> erro{0};

// ALSA's own types, by their sizes on every Linux: the game does not need
// ALSA's headers for this one call.
using Escrita = long (*)(void*, const void*, unsigned long);

// The next snd_pcm_writei after the executable's own: a stand-in preloaded
// for the tests, or ALSA's. The library's module loads ALSA privately; the
// game itself has loaded it for all to see before the module starts (to
// quiet ALSA's messages), and asks it by name otherwise.
Escrita acharEscrita()
{
    void* funcao = dlsym(RTLD_NEXT, "snd_pcm_writei");
    if (funcao == nullptr) {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW);
        funcao = alsa == nullptr ? nullptr : dlsym(alsa, "snd_pcm_writei");
    }
    return reinterpret_cast<Escrita>(funcao);
}

}  // namespace

bool DispositivoDeSom::desistiu() { return desistido; }

int DispositivoDeSom::ultimoErro() { return erro; }

long DispositivoDeSom::contarEscrita(long resultado, long quadros)
{
    // Nothing written yet, ask again: not a failure.
    if (resultado >= 0 || resultado == -EAGAIN) {
        if (++boasSeguidas >= BOAS_PARA_ESQUECER) {
            falhas = 0;
        }
        return resultado;
    }
    erro = static_cast<int>(resultado);
    boasSeguidas = 0;
    if (++falhas >= FALHAS_ATE_DESISTIR) {
        desistido = true;
    }
    // An underrun or a suspended device the library mends itself, quietly;
    // any other failure it would only print.
    if (resultado == -EPIPE || resultado == -ESTRPIPE) {
        return resultado;
    }
    return quadros;
}

void DispositivoDeSom::esquecer()
{
    falhas = 0;
    boasSeguidas = 0;
    desistido = false;
    erro = 0;
}

// Called by the library's ALSA module, on its mixing thread, in place of ALSA's.
extern "C" long snd_pcm_writei(void* pcm, const void* dados, unsigned long quadros)
{
    static const Escrita escrever = acharEscrita();
    const long pedidos = static_cast<long>(quadros);
    if (DispositivoDeSom::desistiu() || escrever == nullptr) {
        // The game is shutting the sound down: nothing more goes to the device, nor to the terminal.
        return pedidos;
    }
    return DispositivoDeSom::contarEscrita(escrever(pcm, dados, quadros), pedidos);
}
