#ifndef BRELUMO_RECORDE_H
#define BRELUMO_RECORDE_H

#include <allegro.h>

#include "ControleArquivos.h"

// The high-score board: the stored scores, best first, as rows of digit
// pictures over the board's background, composed once into bufferRecorde when
// the board is made. What it shows is read by ControleArquivos; this class
// only draws it.
class Recorde {
public:
    static constexpr int LARGURA = 640;
    static constexpr int ALTURA = 480;
    // Rows past the tenth would show scores that are off the list anyway.
    static constexpr int LINHAS_MAXIMAS = ControleArquivos::RECORDES_GUARDADOS;
    static constexpr int X_PRIMEIRO_DIGITO = 80;
    static constexpr int PASSO_DIGITO = 16;
    static constexpr int Y_PRIMEIRA_LINHA = 88;
    static constexpr int PASSO_LINHA = 27;

    Recorde();
    ~Recorde();
    Recorde(const Recorde&) = delete;
    Recorde& operator=(const Recorde&) = delete;

    void carregarFiguras();
    // Draws the score text valor on row linha: a digit picture per digit and
    // the minus picture for a sign; a text too long for a score draws nothing.
    void desenharNumero(int linha, const char* valor);
    // Makes row linha stand out: the score a match has just put there.
    void destacar(int linha);
    // The row's band on the board, and where its mark says it is new.
    static constexpr int DESTAQUE_X0 = 12;
    static constexpr int DESTAQUE_X1 = 298;
    static constexpr int NOVO_X = 200;
    // The picture of the digit valor (0 to 9), or null for anything else.
    BITMAP* buscarBitmap(int valor);

    BITMAP* bufferRecorde;
    int numeroRecordes;
    char numeroAtual[ControleArquivos::TAMANHO_PONTUACAO + 1];
    const char* listaNumeros[10];

private:
    void comporQuadro();
    BITMAP* figuraDoCaractere(char c);

    BITMAP* fundo;
    BITMAP* figurasNumeros[10];
    BITMAP* figuraMenos;
};

#endif
