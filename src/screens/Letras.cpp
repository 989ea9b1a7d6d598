#include "Letras.h"

#include "Janela.h"

int Letras::valor(Cor cor) { return makecol(cor.r, cor.g, cor.b); }

int Letras::largura(const std::string& frase, int escala) { return text_length(font, frase.c_str()) * escala; }

void Letras::escrever(BITMAP* quadro, int x, int y, int escala, Cor cor, const std::string& frase)
{
    Janela::escreverAmpliado(quadro, x + escala, y + escala, escala, valor(CONTORNO), frase.c_str());
    Janela::escreverAmpliado(quadro, x, y, escala, valor(cor), frase.c_str());
}

void Letras::escreverNoMeio(BITMAP* quadro, int meio, int y, int escala, Cor cor, const std::string& frase)
{
    escrever(quadro, meio - largura(frase, escala) / 2, y, escala, cor, frase);
}
