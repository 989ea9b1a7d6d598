#include "Entrada.h"

#include "Manete.h"

namespace {

struct AcaoDeControle {
    Acao acao;
    int codigo;
};

// Tested in this order; the first action held decides. Player 1's ride keys
// are also the menu's arrows and come first, so they hide the control keys as
// the arrows always have.
const AcaoDeControle ORDEM_DE_CONTROLE[] = {
    {Acao::VaqueiroCima, PRA_CIMA},         {Acao::VaqueiroBaixo, PRA_BAIXO},
    {Acao::VaqueiroEsquerda, PRA_ESQUERDA}, {Acao::VaqueiroDireita, PRA_DIREITA},
    {Acao::Confirmar, ENTER},               {Acao::Pausar, PAUSE},
    {Acao::PularEstagio, MUDAR_ESTAGIO},    {Acao::Sair, SAIR},
    {Acao::Silenciar, SILENCIAR},
};

}  // namespace

Entrada::Entrada() = default;

std::vector<Acao> Entrada::ordem()
{
    std::vector<Acao> acoes;
    for (const AcaoDeControle& a : ORDEM_DE_CONTROLE) {
        acoes.push_back(a.acao);
    }
    return acoes;
}

Entrada::~Entrada() = default;

int Entrada::tecla_apertada()
{
    for (const AcaoDeControle& a : ORDEM_DE_CONTROLE) {
        if (Teclas::segurando(a.acao)) {
            return a.codigo;
        }
    }
    // The cowgirl's pad moves the menu too, but like her keys it hides nothing.
    return Manete::setaDoMenu();
}

int Entrada::comandoDaPista()
{
    // A confirm button held while riding (A topples, Start pauses) confirms
    // nothing until it is let go, neither now nor on the result screen after.
    Manete::reterConfirmacao();
    return tecla_apertada();
}

int ultimaCombinacao(const Combinacao* tabela, int linhas)
{
    int codigo = NENHUMA_TECLA;
    for (int i = 0; i < linhas; i++) {
        bool todas = true;
        for (Acao acao : tabela[i].acoes) {
            todas = todas && Teclas::segurando(acao);
        }
        if (todas) {
            codigo = tabela[i].codigo;
        }
    }
    return codigo;
}
