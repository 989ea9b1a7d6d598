#include "Entrada.h"

#include <algorithm>

#include "Manete.h"
#include "Pressoes.h"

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

// The first four of the order: player 1's arrows, the menu's too.
constexpr std::size_t SETAS = 4;

bool ehSeta(Acao acao)
{
    for (std::size_t i = 0; i < SETAS; i++) {
        if (ORDEM_DE_CONTROLE[i].acao == acao) {
            return true;
        }
    }
    return false;
}

bool contem(const std::vector<Acao>& acoes, Acao acao)
{
    return std::find(acoes.begin(), acoes.end(), acao) != acoes.end();
}

bool outraDeControleSegurada()
{
    for (Acao acao : {Acao::Confirmar, Acao::Pausar, Acao::PularEstagio, Acao::Sair}) {
        if (Teclas::segurando(acao)) {
            return true;
        }
    }
    return false;
}

void descartarTodas(const std::vector<Acao>& acoes)
{
    for (Acao acao : acoes) {
        Pressoes::descartar(acao);
    }
}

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

int Entrada::comandoApertado(const std::vector<Acao>& lidas)
{
    for (const AcaoDeControle& a : ORDEM_DE_CONTROLE) {
        if (ehSeta(a.acao)) {
            if (Teclas::segurando(a.acao)) {
                descartarTodas(lidas);
                return a.codigo;
            }
            continue;
        }
        if (!contem(lidas, a.acao)) {
            continue;
        }
        if (a.acao == Acao::Silenciar && outraDeControleSegurada()) {
            // Mute comes last of all: any other control key held hides it.
            Pressoes::descartar(a.acao);
            continue;
        }
        if (Pressoes::tirar(a.acao)) {
            return a.codigo;
        }
    }
    return NENHUMA_TECLA;
}

int Entrada::setaApertada()
{
    for (std::size_t i = 0; i < SETAS; i++) {
        const AcaoDeControle& seta = ORDEM_DE_CONTROLE[i];
        if (Pressoes::tirarSeta(seta.acao)) {
            return seta.codigo;
        }
        if (Teclas::segurando(seta.acao)) {
            // Held, neither newly pressed nor repeating yet: the later arrows wait under it.
            for (std::size_t j = i + 1; j < SETAS; j++) {
                Pressoes::descartar(ORDEM_DE_CONTROLE[j].acao);
            }
            return NENHUMA_TECLA;
        }
    }
    return NENHUMA_TECLA;
}

int ultimaCombinacao(const Combinacao* tabela, int linhas)
{
    int codigo = NENHUMA_TECLA;
    for (int i = 0; i < linhas; i++) {
        bool todas = true;
        for (Acao acao : tabela[i].acoes) {
            todas = todas && Teclas::conduzindo(acao);
        }
        if (todas) {
            codigo = tabela[i].codigo;
        }
    }
    return codigo;
}
