#ifndef BRELUMO_DESENHODORESULTADO_H
#define BRELUMO_DESENHODORESULTADO_H

#include <allegro.h>

#include "PalavrasDoResultado.h"

// Writes a result screen's words over its picture, each screen's in its own
// place. Draws from plain values and changes nothing in the game.
class DesenhoDoResultado {
public:
    // The result pictures, as the world numbers them: first stage won (or
    // skipped), second won (or skipped), first lost, second lost.
    static constexpr int TELAS = 4;
    struct Lugar {
        bool comTitulo;  // a lost screen's picture has its own title
        int tituloY;
        int linhasY;
        int meio;
        bool painel;  // the words stand on a panel over the scenery
    };
    static const Lugar LUGARES[TELAS];
    static constexpr int ESCALA_DO_TITULO = 5;
    static constexpr int PASSO_DO_TITULO = 60;
    static constexpr int PASSO_DAS_LINHAS = 24;

    static void desenhar(BITMAP* quadro, int tela, const PalavrasDoResultado::Palavras& palavras);
};

#endif
