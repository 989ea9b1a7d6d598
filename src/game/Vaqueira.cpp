/*
 * Plays player 2's side of a match, with movement and painting kept apart. mover turns one command
 * into a row of the manoeuvre table, steps with it and adds points when that row acts while the
 * bull is touched. Painting only advances the riding cycle and draws at the position mover left.
 * The score builds up here until guardarPontuacao caps it and hands it to the score file object.
 */
#include "Vaqueira.h"

#include "Colisao.h"
#include "Entrada.h"
#include "Figuras.h"
#include "Recurso.h"
#include "Som.h"

namespace {

// The reference carries the array's size, so a picture list of any other length fails to compile
// instead of being read past its end.
const char* const (&FIGURAS_DA_VAQUEIRA)[QUADROS_DA_VAQUEIRA] = Figuras::VAQUEIRA;

constexpr int VAQUEIRA_X_INICIAL = 20;
constexpr int VAQUEIRA_Y_INICIAL = 340;

constexpr int PONTOS_POR_TOQUE = 5;

// Scoring while moving has rows for the right-hand diagonals only: code 291 gives up, right and
// the action together, while no row joins the action to a left or straight move.
constexpr Manobra MANOBRAS_DA_VAQUEIRA[] = {
    {VAQUEIRA_CIMA, Vertical::cima, Horizontal::nenhum, false},
    {VAQUEIRA_BAIXO, Vertical::baixo, Horizontal::nenhum, false},
    {VAQUEIRA_ESQUERDA, Vertical::nenhum, Horizontal::esquerda, false},
    {VAQUEIRA_DIREITA, Vertical::nenhum, Horizontal::direita, false},
    {VAQUEIRA_PONTUAR, Vertical::nenhum, Horizontal::nenhum, true},
    {VAQUEIRA_CIMA_ESQUERDA, Vertical::cima, Horizontal::esquerda, false},
    {VAQUEIRA_CIMA_DIREITA, Vertical::cima, Horizontal::direita, false},
    {VAQUEIRA_BAIXO_ESQUERDA, Vertical::baixo, Horizontal::esquerda, false},
    {VAQUEIRA_BAIXO_DIREITA, Vertical::baixo, Horizontal::direita, false},
    {VAQUEIRA_CIMA_DIREITA_PONTUAR, Vertical::cima, Horizontal::direita, true},
    {VAQUEIRA_BAIXO_DIREITA_PONTUAR, Vertical::baixo, Horizontal::direita, true},
};
constexpr int LINHAS_DA_VAQUEIRA = sizeof MANOBRAS_DA_VAQUEIRA / sizeof MANOBRAS_DA_VAQUEIRA[0];

}  // namespace

Vaqueira::Vaqueira()
    : desenho_atual(0),
      vaqueira{},
      entradaVaqueira(new EntradaVaqueira()),
      pontuacao(0),
      arquivo(nullptr)
{
    posX = VAQUEIRA_X_INICIAL;
    posY = VAQUEIRA_Y_INICIAL;
    carregarFiguras();
    arquivo = new ControleArquivos();
}

void Vaqueira::carregarFiguras()
{
    for (int k = 0; k < QUADROS_DA_VAQUEIRA; k++) {
        // The old picture goes before its pointer is overwritten, so loading again leaks nothing.
        // The constructor nulls the array first, because this call reads every entry.
        Recurso::liberarFigura(vaqueira[k]);
        vaqueira[k] = Recurso::carregarFigura(FIGURAS_DA_VAQUEIRA[k]);
    }
}

void Vaqueira::pontuar()
{
    // Each acting move that touches the bull adds 5, so three of them give 15.
    pontuacao += PONTOS_POR_TOQUE;
    Som::tocar(Evento::Ponto, getCentroX());
}

void Vaqueira::paintcowgirl(BITMAP* bmp) { desenhar(bmp, posX, posY, passoDaCavalgada()); }

int Vaqueira::passoDaCavalgada()
{
    // The :: reaches the free function; the member of the same name takes no argument and would
    // hide it.
    int passo = ::passoDaCavalgada(desenho_atual);
    desenho_atual = depoisDoPasso(passo);
    return passo;
}

void Vaqueira::desenhar(BITMAP* bmp, int x, int y, int quadro) const { draw_sprite(bmp, vaqueira[quadro], x, y); }

void Vaqueira::guardarPontuacao()
{
    // The cap changes the score itself, so whoever reads pontuacao afterwards sees the capped
    // value too.
    if (pontuacao > ControleArquivos::PONTUACAO_MAXIMA) {
        pontuacao = ControleArquivos::PONTUACAO_MAXIMA;
    }
    arquivo->lerPontuacoes(pontuacao);
}

int Vaqueira::mover(int colidiuComOBoi, int colidiuComOVaqueiro, bool taDentroDosLimites)
{
    comandoLido = entradaVaqueira->tecla_apertada();
    const Manobra* manobra =
        acharManobra(MANOBRAS_DA_VAQUEIRA, LINHAS_DA_VAQUEIRA, comandoLido);
    // A command without a row leaves her in place and scores nothing, yet her height is still
    // returned.
    if (manobra != nullptr) {
        andar(*this, *manobra, colidiuComOBoi, colidiuComOVaqueiro, taDentroDosLimites);
        // She scores by touching the bull either way, judged where she stood
        // before this step; the cowboy and the track play no part in it.
        if (manobra->acao && colidiuComOBoi != NAO_COLIDIU) {
            pontuar();
        }
    }
    return getY();
}

Vaqueira::~Vaqueira()
{
    delete entradaVaqueira;
    Recurso::liberarFiguras(vaqueira);
    delete arquivo;
}
