#include "EscolhaNoQuadro.h"

#include <algorithm>

#include "Janela.h"
#include "Pressoes.h"
#include "Recorde.h"
#include "Saida.h"
#include "Som.h"
#include "Temporizador.h"

namespace {

bool (*assistirLinha)(int) = nullptr;

// The marker stands left of the row's first digit; the line under the rows.
constexpr int MARCADOR_ANTES = 20;
constexpr int AVISO_X = 80;
constexpr int AVISO_Y = 372;
constexpr int COR = 0xFFFFFF;
const char* const MARCADOR = ">";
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
    saida->pintarRecorde();
    Janela::escrever(Recorde::X_PRIMEIRO_DIGITO - MARCADOR_ANTES,
                     Recorde::Y_PRIMEIRA_LINHA + Recorde::PASSO_LINHA * escolhida_ + 4, COR, MARCADOR);
    if (aviso != nullptr) {
        Janela::escrever(AVISO_X, AVISO_Y, COR, aviso);
    }
}
