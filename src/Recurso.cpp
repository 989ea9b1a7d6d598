/*
 * Loads and frees Allegro bitmaps and ends the process when a load fails. carregarFigura hands its
 * message to falhar, which does not return, so its callers receive a non-null bitmap. How falhar
 * ends depends on marcarThreadPrincipal having been called earlier.
 */
#include "Recurso.h"

#include <pthread.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

pthread_t threadPrincipal;
// pthread_t has no portable empty value, so this flag records that threadPrincipal was set; until
// then naThreadPrincipal is false on every thread.
bool threadPrincipalMarcada = false;

std::string diretorioAtual()
{
    char caminho[4096];
    if (getcwd(caminho, sizeof caminho) == nullptr) {
        return "the working directory";
    }
    return caminho;
}

bool naThreadPrincipal()
{
    return threadPrincipalMarcada && pthread_equal(threadPrincipal, pthread_self());
}

}  // namespace

BITMAP* Recurso::carregarFigura(const char* nome)
{
    BITMAP* figura = load_bitmap(nome, nullptr);
    if (figura == nullptr) {
        std::string linha = "brelumo: cannot load the picture \"" + std::string(nome) + "\" from " +
                            diretorioAtual() +
                            "; start the game from the folder that holds its pictures (see README.md)";
        falhar(linha.c_str());
    }
    return figura;
}

void Recurso::liberarFigura(BITMAP*& figura)
{
    if (figura != nullptr) {
        destroy_bitmap(figura);
        figura = nullptr;
    }
}

void Recurso::marcarThreadPrincipal()
{
    threadPrincipal = pthread_self();
    threadPrincipalMarcada = true;
}

void Recurso::falhar(const char* linha)
{
    std::fprintf(stderr, "%s\n", linha);
    std::fflush(stderr);
    std::fflush(stdout);
    // Shutting the library down from a timer callback would stop the timer
    // service from inside itself, which crashes; there the process just ends.
    if (naThreadPrincipal()) {
        allegro_exit();
        std::exit(1);
    }
    // _exit skips atexit handlers, static destructors and stdio buffers, hence the explicit
    // flushes above.
    _exit(1);
}
