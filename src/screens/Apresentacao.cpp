/*
 * Plays a skippable animation inside the constructor, which returns once the menu has dropped in
 * or a press has cut the show short. Each scene composes a frame in buff and hands it to
 * apresentar, which shows it and waits for the next refresh. A press noticed during that wait sets
 * pulada: the scenes still run their loops to the end, but nothing more is shown or waited for.
 */
#include "Apresentacao.h"

#include <chrono>
#include <thread>

#include "Compasso.h"
#include "Figuras.h"
#include "Janela.h"
#include "Manete.h"
#include "Pressoes.h"
#include "Recurso.h"
#include "TaxaDaTela.h"
#include "Temporizador.h"

namespace {

constexpr int LARGURA_TELA = 640;
constexpr int ALTURA_TELA = 480;
constexpr float BORDA_DIREITA = 640.0f;

constexpr float BOI_INICIO_X = -131.0f;
constexpr float BOI_INICIO_Y = 350.0f;
// From -131 in steps of 9 the bull takes 86 frames and is last drawn at 643, just past the right
// edge.
constexpr float BOI_PASSO = 9.0f;

constexpr float VAQUEIRO_INICIO_X = -130.0f;
constexpr float VAQUEIRO_INICIO_Y = 340.0f;
constexpr float VAQUEIRA_INICIO_X = -130.0f;
constexpr float VAQUEIRA_INICIO_Y = 360.0f;
// Start and step are both even, so the riders land on the multiples of 12 that change their
// picture: -120, -108 and so on, every sixth frame. An odd start would miss them all.
constexpr float VAQUEIROS_PASSO = 2.0f;
// The riders' picture changes whenever they stand on a multiple of this.
constexpr int VAQUEIROS_TROCA_A_CADA = 12;

constexpr int MENU_PASSO = 5;

// The intro's bull gallops with the first two frames of the match's, and the
// riders ride with their first three.
const char* const (&FIGURAS_BOI)[9] = Figuras::BOI[1];
// The reference spells out the table's size, so a table of another length does not compile.
const char* const (&FIGURAS_VAQUEIRO)[6] = Figuras::VAQUEIRO;
const char* const (&FIGURAS_VAQUEIRA)[3] = Figuras::VAQUEIRA;

}  // namespace

Apresentacao::Apresentacao()
    : boi{}, vaqueiro{}, vaqueira{}, buff(nullptr), background(nullptr), telaInicial(nullptr), i(0), j(0),
      yBoi(BOI_INICIO_Y), xBoi(BOI_INICIO_X), xVaqueira(VAQUEIRA_INICIO_X), yVaqueira(VAQUEIRA_INICIO_Y),
      xVaqueiro(VAQUEIRO_INICIO_X), yVaqueiro(VAQUEIRO_INICIO_Y), periodo(0), proximoQuadro(), pressoesAntes(0),
      pulada(false)
{
    // One frame a display refresh: drawn as fast as the machine goes, the
    // whole intro would be over before anyone saw it.
    periodo = std::chrono::microseconds(Compasso(TaxaDaTela::hz()).periodoUs());
    proximoQuadro = std::chrono::steady_clock::now();
    // Taken before the pictures load, so a press counted during the loading already skips the
    // intro.
    pressoesAntes = Pressoes::quantasPressoes();
    carregarFiguras();
    desenhar();
}

Apresentacao::~Apresentacao()
{
    Recurso::liberarFiguras(boi);
    Recurso::liberarFiguras(vaqueiro);
    Recurso::liberarFiguras(vaqueira);
    Recurso::liberarFigura(background);
    Recurso::liberarFigura(telaInicial);
    Recurso::liberarFigura(buff);
}

void Apresentacao::carregarFiguras()
{
    for (int k = 0; k < 2; k++) {
        boi[k] = Recurso::carregarFigura(FIGURAS_BOI[k]);
    }
    for (int k = 0; k < 3; k++) {
        vaqueiro[k] = Recurso::carregarFigura(FIGURAS_VAQUEIRO[k]);
    }
    for (int k = 0; k < 3; k++) {
        vaqueira[k] = Recurso::carregarFigura(FIGURAS_VAQUEIRA[k]);
    }
    buff = Recurso::criarQuadro(LARGURA_TELA, ALTURA_TELA);
    background = Recurso::carregarFigura(Figuras::FUNDO_DA_APRESENTACAO);
    telaInicial = Recurso::carregarFigura(Figuras::MENU);
}

void Apresentacao::desenhar()
{
    abertura();
    corridaDoBoi();
    corridaDosVaqueiros();
    // The first run left the bull at 643, where the loop's test fails at once; without this it
    // would not run again.
    xBoi = BOI_INICIO_X;
    corridaDoBoi();
    menuDescendo();
}

void Apresentacao::abertura()
{
    draw_sprite(buff, background, 0, 0);
    draw_sprite(buff, vaqueiro[j], 0, static_cast<int>(VAQUEIRO_INICIO_Y));
    draw_sprite(buff, vaqueira[j], 0, static_cast<int>(VAQUEIRA_INICIO_Y));
    apresentar();
}

void Apresentacao::corridaDoBoi()
{
    while (xBoi < BORDA_DIREITA) {
        // Sprites skip mask-coloured pixels, so the last frame would show through any such pixels
        // of the background.
        clear_bitmap(buff);
        i = (i + 1) % 2;
        xBoi += BOI_PASSO;
        draw_sprite(buff, background, 0, 0);
        draw_sprite(buff, boi[i], static_cast<int>(xBoi), static_cast<int>(yBoi));
        apresentar();
    }
}

void Apresentacao::corridaDosVaqueiros()
{
    while (xVaqueiro < BORDA_DIREITA) {
        clear_bitmap(buff);
        if (static_cast<int>(xVaqueiro) % VAQUEIROS_TROCA_A_CADA == 0) {
            j = (j + 1) % 3;
        }
        xVaqueira += VAQUEIROS_PASSO;
        xVaqueiro += VAQUEIROS_PASSO;
        draw_sprite(buff, background, 0, 0);
        draw_sprite(buff, vaqueiro[j], static_cast<int>(xVaqueiro), static_cast<int>(yVaqueiro));
        draw_sprite(buff, vaqueira[j], static_cast<int>(xVaqueira), static_cast<int>(yVaqueira));
        apresentar();
    }
}

void Apresentacao::menuDescendo()
{
    for (int h = 0; h <= ALTURA_TELA; h += MENU_PASSO) {
        clear_bitmap(buff);
        draw_sprite(buff, background, 0, 0);
        // The bottom h rows of the menu go to the top of the frame: rows 475 to 479 at h = 5, the
        // whole menu at h = 480.
        blit(telaInicial, buff, 0, ALTURA_TELA - h, 0, 0, LARGURA_TELA, h);
        apresentar();
    }
}

void Apresentacao::apresentar()
{
    if (pulada) {
        return;
    }
    Janela::mostrarComoSprite(buff);
    atenderBotaoDeFechar();
    esperarOProximoQuadro();
}

// Sleeps until the next refresh is due, looking at the keys and pads meanwhile:
// any press goes straight to the menu.
void Apresentacao::esperarOProximoQuadro()
{
    using namespace std::chrono;
    constexpr milliseconds OLHADA{4};
    // Counted from the last due time and not from now, so naps that overrun do not add up.
    proximoQuadro += periodo;
    const steady_clock::time_point agora = steady_clock::now();
    if (proximoQuadro < agora - periodo) {
        // Far behind (a stall): the schedule starts again from here.
        proximoQuadro = agora;
    }
    while (true) {
        Manete::cuidar();
        atenderBotaoDeFechar();
        // Looked at before the clock, so even a frame that is already late notices a press.
        if (Pressoes::quantasPressoes() != pressoesAntes) {
            pulada = true;
            return;
        }
        const steady_clock::time_point depois = steady_clock::now();
        if (depois >= proximoQuadro) {
            return;
        }
        // Naps last 4 ms at most, to notice a press soon, and less when the refresh is nearer.
        std::this_thread::sleep_for(std::min<steady_clock::duration>(proximoQuadro - depois, OLHADA));
    }
}
