#ifndef BRELUMO_LETRAS_H
#define BRELUMO_LETRAS_H

#include <allegro.h>

#include <string>

// Words drawn over a picture in the game's lettering: the library's font
// enlarged block by block, with a dark shadow one block down and right so
// they read over sky and grass alike.
class Letras {
public:
    struct Cor {
        int r;
        int g;
        int b;
    };
    // Colours of the art's palette.
    static constexpr Cor BRANCO = {250, 248, 236};
    static constexpr Cor CINZA_CLARO = {208, 204, 196};
    static constexpr Cor CONTORNO = {28, 20, 24};
    static constexpr Cor OURO = {250, 206, 70};
    static constexpr Cor LARANJA_ESCURO = {196, 88, 28};

    static int valor(Cor cor);
    static int largura(const std::string& frase, int escala);
    static void escrever(BITMAP* quadro, int x, int y, int escala, Cor cor, const std::string& frase);
    // A title: gold on a thick dark rim with a deep orange shadow, as the pictures' own.
    static void titulo(BITMAP* quadro, int meio, int y, int escala, const std::string& frase);
    static void escreverNoMeio(BITMAP* quadro, int meio, int y, int escala, Cor cor, const std::string& frase);
};

#endif
