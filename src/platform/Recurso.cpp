/*
 * Loads pictures and sounds from one chosen folder, makes bitmaps to draw into, and ends the
 * program when a picture or bitmap cannot be had. The folder set by usarPasta is shared by the
 * loaders and affects later loads alone. falhar picks its way out by thread, so
 * marcarThreadPrincipal has to run early on the thread that started the library.
 */
#include "Recurso.h"

#include <pthread.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string pastaDasFiguras;
pthread_t threadPrincipal;
// pthread_t has no portable "none" value, so this flag tells whether threadPrincipal holds
// anything yet.
bool threadPrincipalMarcada = false;

// Serves messages, not loading, so a failing getcwd yields a phrase that still reads well in them.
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
    // Before any thread is marked this is false, and falhar then ends the process without shutting
    // the library down.
    return threadPrincipalMarcada && pthread_equal(threadPrincipal, pthread_self());
}

}  // namespace

// Does not return null, because falhar does not return. The caller owns the picture and gives it
// back through liberarFigura.
BITMAP* Recurso::carregarFigura(const char* nome)
{
    std::string caminho = pastaDasFiguras.empty() ? nome : pastaDasFiguras + "/" + nome;
    BITMAP* figura = load_bitmap(caminho.c_str(), nullptr);
    if (figura == nullptr) {
        std::string pasta = pastaDasFiguras.empty() ? diretorioAtual() : pastaDasFiguras;
        std::string linha = "brelumo: cannot load the picture \"" + std::string(nome) + "\" from " + pasta +
                            "; reinstall the game, or start it with --data-dir naming the folder of its pictures";
        falhar(linha.c_str());
    }
    return figura;
}

SAMPLE* Recurso::carregarSom(const char* nome)
{
    std::string caminho = pastaDasFiguras.empty() ? nome : pastaDasFiguras + "/" + nome;
    SAMPLE* som = load_sample(caminho.c_str());
    // A header that promises no samples is as broken as one cut short: the
    // library takes it, and it plays as a click.
    if (som != nullptr && som->len == 0) {
        destroy_sample(som);
        return nullptr;
    }
    return som;
}

std::string Recurso::pasta() { return pastaDasFiguras.empty() ? diretorioAtual() : pastaDasFiguras; }

// create_bitmap does not clear the memory, so the caller must draw over or clear the whole bitmap
// before showing it.
BITMAP* Recurso::criarQuadro(int largura, int altura)
{
    BITMAP* quadro = create_bitmap(largura, altura);
    if (quadro == nullptr) {
        std::string linha = "brelumo: cannot go on: no memory left for a " + std::to_string(largura) + "x" +
                            std::to_string(altura) + " picture; close other programs and start the game again";
        falhar(linha.c_str());
    }
    return quadro;
}

void Recurso::usarPasta(const std::string& pasta) { pastaDasFiguras = pasta; }

// Takes the pointer by reference to null it, so a second release of the same variable does
// nothing.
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
    // _exit below does not flush the standard streams, so text still buffered for standard output
    // would be lost without this.
    std::fflush(stdout);
    // Shutting the library down from a timer callback would stop the timer
    // service from inside itself, which crashes; there the process just ends.
    if (naThreadPrincipal()) {
        allegro_exit();
        std::exit(1);
    }
    _exit(1);
}
