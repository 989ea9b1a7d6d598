#include "EscolhaNoQuadro.h"

#include <allegro.h>

#include <algorithm>

#include "Janela.h"
#include "Pressoes.h"
#include "Recorde.h"
#include "Saida.h"
#include "Som.h"
#include "Temporizador.h"

namespace {

bool (*assistirLinha)(int) = nullptr;

// The chosen row's band is framed twice over, the line under the rows; both
// in raw pixel values of the 32-bit screen.
constexpr int FAIXA_X1 = 27;
constexpr int FAIXA_X2 = 301;
constexpr int FAIXA_ACIMA = 5;
constexpr int FAIXA_ABAIXO = 21;
constexpr int COR_DA_FAIXA = 0xFFC83C;
constexpr int AVISO_X = 80;
constexpr int AVISO_Y = 372;
constexpr int COR_DO_AVISO = 0xFFFFFF;
const char* const SEM_GRAVACAO = "NO REPLAY OF THIS MATCH";

}  // namespace

void EscolhaNoQuadro::assistirCom(bool (*assistir)(int linha)) { assistirLinha = assistir; }

void EscolhaNoQuadro::atender()
{
    const int linhas = saida->recorde->numeroRecordes;
    if (assistirLinha == nullptr || linhas == 0) {
        return;
    }
    int nova = escolhida_;
    if (Pressoes::tirar(Acao::VaqueiroCima)) {
        nova = std::max(0, nova - 1);
    }
    if (Pressoes::tirar(Acao::VaqueiroBaixo)) {
        nova = std::min(linhas - 1, nova + 1);
    }
    if (nova != escolhida_) {
        escolhida_ = nova;
        mostrar(nullptr);
    }
    if (escolhida_ < 0 || !Pressoes::tirar(Acao::Confirmar)) {
        return;
    }
    const bool assistiu = assistirLinha(escolhida_);
    // What was pressed while it played belongs to the replay.
    Pressoes::novaTela();
    Som::tocarTrilha(Trilha::Menu);
    mostrar(assistiu ? nullptr : SEM_GRAVACAO);
}

void EscolhaNoQuadro::mostrar(const char* aviso)
{
    // Composed over a copy of the board: the board itself never changes.
    BITMAP* quadro = saida->buffer;
    clear_bitmap(quadro);
    draw_sprite(quadro, saida->recorde->bufferRecorde, 0, 0);
    const int y = Recorde::Y_PRIMEIRA_LINHA + Recorde::PASSO_LINHA * escolhida_;
    for (int dentro = 0; dentro < 2; dentro++) {
        rect(quadro, FAIXA_X1 + dentro, y - FAIXA_ACIMA + dentro, FAIXA_X2 - dentro, y + FAIXA_ABAIXO - dentro,
             COR_DA_FAIXA);
    }
    if (aviso != nullptr) {
        textout_ex(quadro, font, aviso, AVISO_X, AVISO_Y, COR_DO_AVISO, -1);
    }
    Janela::mostrarComoSprite(quadro);
}
