/*
 * Holds both stage backgrounds for the object's lifetime and copies a window-sized slice of one
 * into the buffer.
 */
#include "Cenario.h"

#include "Figuras.h"
#include "Recurso.h"

namespace {

const char* const (&FUNDOS)[2] = Figuras::FUNDOS;
constexpr int LARGURA_TELA = 640;
constexpr int ALTURA_TELA = 480;

}  // namespace

Cenario::Cenario() : quadro{nullptr, nullptr}
{
    carregarFiguras();
}

Cenario::~Cenario()
{
    Recurso::liberarFiguras(quadro);
}

void Cenario::carregarFiguras()
{
    for (int i = 0; i < 2; i++) {
        quadro[i] = Recurso::carregarFigura(FUNDOS[i]);
    }
}

void Cenario::paintback(int i, int x, BITMAP* buffer)
{
    // Stages count from 1, so i = 2 reads quadro[1]; i must be 1 or 2.
    blit(quadro[i - 1], buffer, x, 0, 0, 0, LARGURA_TELA, ALTURA_TELA);
}
