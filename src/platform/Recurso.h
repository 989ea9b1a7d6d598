#ifndef BRELUMO_RECURSO_H
#define BRELUMO_RECURSO_H

#include <allegro.h>

#include <string>

// The one way the game loads a picture and the one way it gives up. A picture
// that cannot be loaded ends the game with a line that says which file was
// missing and where it was looked for, instead of a crash on the first draw.
class Recurso {
public:
    // Loads a BMP from the pictures' folder; on failure calls falhar.
    static BITMAP* carregarFigura(const char* nome);
    // Loads a WAV from the same folder; null when it cannot, or when it holds
    // no samples, for a game without its sounds still plays.
    static SAMPLE* carregarSom(const char* nome);
    // That folder as a message names it.
    static std::string pasta();
    // A 640 x 480 (or any size) bitmap to draw into; on failure calls falhar.
    static BITMAP* criarQuadro(int largura, int altura);
    // Where the pictures are from now on; empty means the working directory,
    // as when nobody chose.
    static void usarPasta(const std::string& pasta);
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
