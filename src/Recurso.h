#ifndef BRELUMO_RECURSO_H
#define BRELUMO_RECURSO_H

#include <allegro.h>

// The one way the game loads a picture and the one way it gives up. A picture
// that cannot be loaded ends the game with a line that says which file was
// missing and where it was looked for, instead of a crash on the first draw.
class Recurso {
public:
    // Loads a BMP from the working directory; on failure calls falhar.
    static BITMAP* carregarFigura(const char* nome);
    // Releases a picture loaded above and forgets it; a null picture is left alone.
    static void liberarFigura(BITMAP*& figura);
    // Releases every picture of a table of pictures.
    template <int N>
    static void liberarFiguras(BITMAP* (&figuras)[N])
    {
        for (BITMAP*& figura : figuras) {
            liberarFigura(figura);
        }
    }
    // Marks the calling thread as the one that started the library, the only
    // one allowed to shut it down.
    static void marcarThreadPrincipal();
    // Prints one line on standard error, shuts the library down and exits with status 1.
    [[noreturn]] static void falhar(const char* linha);
};

#endif
