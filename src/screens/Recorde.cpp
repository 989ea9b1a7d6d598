#include "Recorde.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Figuras.h"
#include "Letras.h"
#include "Recurso.h"

namespace {

const char* const (&FIGURAS_NUMEROS)[10] = Figuras::NUMEROS;
const char* const FIGURA_FUNDO = Figuras::FUNDO_DOS_RECORDES;
const char* const FIGURA_MENOS = Figuras::MENOS;

}  // namespace

Recorde::Recorde()
    : bufferRecorde(nullptr), numeroRecordes(0), numeroAtual{}, listaNumeros{}, fundo(nullptr), figurasNumeros{},
      figuraMenos(nullptr)
{
    std::copy(std::begin(FIGURAS_NUMEROS), std::end(FIGURAS_NUMEROS), listaNumeros);
    carregarFiguras();
    comporQuadro();
}

Recorde::~Recorde()
{
    Recurso::liberarFigura(bufferRecorde);
    Recurso::liberarFigura(fundo);
    Recurso::liberarFiguras(figurasNumeros);
    Recurso::liberarFigura(figuraMenos);
}

void Recorde::carregarFiguras()
{
    fundo = Recurso::carregarFigura(FIGURA_FUNDO);
    for (int digito = 0; digito < 10; digito++) {
        figurasNumeros[digito] = Recurso::carregarFigura(listaNumeros[digito]);
    }
    figuraMenos = Recurso::carregarFigura(FIGURA_MENOS);
}

void Recorde::comporQuadro()
{
    bufferRecorde = Recurso::criarQuadro(LARGURA, ALTURA);
    // Whatever the background leaves uncovered shows black, not old memory.
    clear_bitmap(bufferRecorde);
    draw_sprite(bufferRecorde, fundo, 0, 0);

    // Every score the list holds shows, whatever the count beside it says, as
    // a recording keeps them all: a list linked from several folders has a
    // count in each, and only the one beside the last recording is right.
    std::vector<std::string> palavras;
    ControleArquivos::lerPalavras(LINHAS_MAXIMAS, palavras);
    numeroRecordes = static_cast<int>(palavras.size());
    for (std::size_t linha = 0; linha < palavras.size(); linha++) {
        const std::string& palavra = palavras[linha];
        // A word too long to be a score leaves numeroAtual empty, and its row blank.
        std::size_t tamanho = palavra.size() <= ControleArquivos::TAMANHO_PONTUACAO ? palavra.size() : 0;
        numeroAtual[palavra.copy(numeroAtual, tamanho)] = '\0';
        desenharNumero(static_cast<int>(linha), numeroAtual);
    }
}

void Recorde::desenharNumero(int linha, const char* valor)
{
    std::size_t tamanho = std::strlen(valor);
    if (tamanho > ControleArquivos::TAMANHO_PONTUACAO) {
        return;
    }
    int y = Y_PRIMEIRA_LINHA + PASSO_LINHA * linha;
    for (std::size_t c = 0; c < tamanho; c++) {
        BITMAP* figura = figuraDoCaractere(valor[c]);
        if (figura != nullptr) {
            draw_sprite(bufferRecorde, figura, X_PRIMEIRO_DIGITO + PASSO_DIGITO * static_cast<int>(c), y);
        }
    }
}

BITMAP* Recorde::buscarBitmap(int valor)
{
    if (valor < 0 || valor > 9) {
        return nullptr;
    }
    return figurasNumeros[valor];
}

// Stored scores may be negative, and a hand-edited file may hold any byte;
// anything but a digit or the sign leaves its place empty.
BITMAP* Recorde::figuraDoCaractere(char c)
{
    if (c == '-') {
        return figuraMenos;
    }
    return buscarBitmap(c - '0');
}

void Recorde::destacar(int linha)
{
    if (linha < 0 || linha >= LINHAS_MAXIMAS || bufferRecorde == nullptr) {
        return;
    }
    const int y = Y_PRIMEIRA_LINHA + PASSO_LINHA * linha;
    const int ouro = Letras::valor(Letras::OURO);
    // A gold frame around the row's band, between it and its neighbours.
    rect(bufferRecorde, DESTAQUE_X0, y - 5, DESTAQUE_X1, y + 21, ouro);
    rect(bufferRecorde, DESTAQUE_X0 + 1, y - 4, DESTAQUE_X1 - 1, y + 20, ouro);
    Letras::escrever(bufferRecorde, NOVO_X, y + 1, 2, Letras::OURO, "NEW!");
}
