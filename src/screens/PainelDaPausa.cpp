#include "PainelDaPausa.h"

#include <string>

#include "Janela.h"
#include "Letras.h"

namespace {

constexpr int ESCURECER = 150;
constexpr Letras::Cor FUNDO = {44, 34, 40};
constexpr Letras::Cor BORDA = {196, 88, 28};
constexpr int MEIO = (PainelDaPausa::X0 + PainelDaPausa::X1) / 2;

void escurecer(BITMAP* alvo)
{
    set_trans_blender(0, 0, 0, ESCURECER);
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    rectfill(alvo, 0, 0, Janela::LARGURA - 1, Janela::ALTURA - 1, makecol(0, 0, 0));
    drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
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
