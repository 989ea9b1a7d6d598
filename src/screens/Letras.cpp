/*
 * Draws text through Janela::escreverAmpliado, with a dark copy painted first so that the lighter
 * one covers it. The centred calls find their left edge from largura.
 */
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

void Letras::titulo(BITMAP* quadro, int meio, int y, int escala, const std::string& frase)
{
    const int x = meio - largura(frase, escala) / 2;
    // Stamps the dark rim on a two-pixel grid: at scale 5, dy runs -2 to 6 and dx -2 to 4, twenty
    // copies. It must come before the orange and the gold, which are drawn over it.
    for (int dy = -2; dy <= 2 + escala; dy += 2) {
        for (int dx = -2; dx <= 2 + escala / 2; dx += 2) {
            Janela::escreverAmpliado(quadro, x + dx, y + dy, escala, valor(CONTORNO), frase.c_str());
        }
    }
    Janela::escreverAmpliado(quadro, x + 2, y + 4, escala, valor(LARANJA_ESCURO), frase.c_str());
    Janela::escreverAmpliado(quadro, x, y, escala, valor(OURO), frase.c_str());
}
