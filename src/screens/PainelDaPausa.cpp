#include "PainelDaPausa.h"

#include <string>

#include "Janela.h"
#include "Letras.h"

namespace {

constexpr Letras::Cor FUNDO = {44, 34, 40};
constexpr Letras::Cor BORDA = {196, 88, 28};
constexpr int MEIO = (PainelDaPausa::X0 + PainelDaPausa::X1) / 2;

// Each colour channel to three eighths of itself, as a quarter plus an eighth
// each rounded down: the same on every machine, so a dimmed picture can still
// be told apart from another.
int escurecido(int canal) { return (canal >> 2) + (canal >> 3); }

void escurecer(BITMAP* alvo)
{
    for (int y = 0; y < alvo->h; y++) {
        for (int x = 0; x < alvo->w; x++) {
            const int c = getpixel(alvo, x, y);
            putpixel(alvo, x, y, makecol(escurecido(getr(c)), escurecido(getg(c)), escurecido(getb(c))));
        }
    }
}

}  // namespace

void PainelDaPausa::desenhar(BITMAP* alvo, BITMAP* quadro, const Valores& valores)
{
    blit(quadro, alvo, 0, 0, 0, 0, Janela::LARGURA, Janela::ALTURA);
    escurecer(alvo);
    rectfill(alvo, X0 - 2, Y0 - 2, X1 + 2, Y1 + 2, Letras::valor(Letras::CONTORNO));
    rectfill(alvo, X0, Y0, X1, Y1, Letras::valor(BORDA));
    rectfill(alvo, X0 + 3, Y0 + 3, X1 - 3, Y1 - 3, Letras::valor(FUNDO));
    Letras::escreverNoMeio(alvo, MEIO, TITULO_Y, 4, Letras::OURO, "PAUSED");
    Letras::escreverNoMeio(alvo, MEIO, TITULO_Y + 52, 2, Letras::BRANCO, std::string(valores.retomar) + " to resume");
    Letras::escreverNoMeio(alvo, MEIO, TITULO_Y + 76, 2, Letras::CINZA_CLARO,
                           std::string(valores.sair) + " to quit the game");
    if (valores.aviso != nullptr) {
        Letras::escreverNoMeio(alvo, MEIO, Y1 + 12, 1, Letras::BRANCO, valores.aviso);
    }
}
