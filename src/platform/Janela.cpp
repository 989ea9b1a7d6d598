#include "Janela.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "Ampliacao.h"
#include "MarcaNoCanto.h"
#include "Recurso.h"
#include "TelaCheia.h"

// The library's X driver sends the window these rows of the window's memory
// after writing them, as its own blit does; its public header leaves it out.
extern "C" void _xwin_update_screen(int x, int y, int largura, int altura);
// Returns once the X server has done what was sent, so that memory is free to change.
extern "C" void _xwin_flush_buffers(void);

namespace {

// A window may take this share of the desktop, so its frame and the panels still fit.
constexpr int PERCENTUAL_DO_DESKTOP = 90;

// The X server may drop what reaches a window while it cannot be shown, and
// tells of it only by an expose event. A still screen is sent whole again this
// often all the same: one request from the game, one copy in the X server.
constexpr std::chrono::seconds REENVIO_DA_TELA_PARADA{2};

int escalaAtual = 1;
std::chrono::steady_clock::time_point ultimoEnvio;
// Brings each picture into the window's memory; made again for a new window or scale.
Ampliacao* ampliacao = nullptr;
BITMAP* janelaDaAmpliacao = nullptr;
// Kept over every picture while on; none until the program gives one.
MarcaNoCanto* marcaNoCanto = nullptr;
// The menu tick reads it on the timer thread.
std::atomic<unsigned long> mostrados{0};
// The picture's place in a window bigger than it (fullscreen), centred on
// black: the part of the window it takes, and that part's top-left corner.
BITMAP* areaDoJogo = nullptr;
// Only a part of a bigger window is a bitmap of its own, the game's to release.
bool areaPropria = false;
int origemX = 0;
int origemY = 0;
// One thread at a time writes the window, and none while it is replaced.
std::mutex trava;

void soltarArea()
{
    if (areaPropria) {
        destroy_bitmap(areaDoJogo);
    }
    areaDoJogo = nullptr;
    areaPropria = false;
}

void prepararAmpliada()
{
    mostrados++;
    delete ampliacao;
    soltarArea();
    const int largura = Janela::LARGURA * escalaAtual;
    const int altura = Janela::ALTURA * escalaAtual;
    origemX = std::max(0, (screen->w - largura) / 2);
    origemY = std::max(0, (screen->h - altura) / 2);
    areaPropria = screen->w != largura || screen->h != altura;
    areaDoJogo = areaPropria ? create_sub_bitmap(screen, origemX, origemY, largura, altura) : screen;
    ampliacao = new Ampliacao(areaDoJogo, escalaAtual);
    janelaDaAmpliacao = screen;
    if (marcaNoCanto != nullptr) {
        marcaNoCanto->novaJanela(*ampliacao);
    }
}

// Anything else is a test's memory bitmap, which nobody needs to be told of.
bool janelaDoX()
{
    return gfx_driver != nullptr && (gfx_driver->id == GFX_XWINDOWS || gfx_driver->id == GFX_XWINDOWS_FULLSCREEN) &&
           !is_memory_bitmap(screen);
}

// The changed rows go to the window in one piece, so no glance sees half of
// them; the X server has them before the next frame touches that memory.
void enviar(Ampliacao::Faixa faixa)
{
    if (!janelaDoX()) {
        return;
    }
    const auto agora = std::chrono::steady_clock::now();
    if (faixa.vazia()) {
        if (agora - ultimoEnvio < REENVIO_DA_TELA_PARADA) {
            return;
        }
        faixa = Ampliacao::Faixa{0, Janela::ALTURA - 1};
    }
    ultimoEnvio = agora;
    const int k = escalaAtual;
    _xwin_update_screen(origemX, origemY + faixa.primeira * k, Janela::LARGURA * k,
                        (faixa.ultima - faixa.primeira + 1) * k);
    _xwin_flush_buffers();
}

std::atomic<Janela::OuvinteDeLinhas> ouvinteDeLinhas{nullptr};

// A test may point screen at a bitmap of its own without a word.
void conferirJanela()
{
    if (ampliacao == nullptr || janelaDaAmpliacao != screen) {
        prepararAmpliada();
    }
}

MarcaNoCanto::Levado levarAJanela(BITMAP* figura, int x, int y, bool comMascara)
{
    if (marcaNoCanto == nullptr) {
        const Ampliacao::Faixa mudou = ampliacao->levar(figura, x, y, comMascara);
        return MarcaNoCanto::Levado{mudou, mudou};
    }
    return marcaNoCanto->levar(*ampliacao, figura, x, y, comMascara);
}

// The listener hears the game's own picture: the mark is this computer's
// (a remote player has a sound, and a mark, of his own).
void contarAoOuvinte(Ampliacao::Faixa mudou)
{
    Janela::OuvinteDeLinhas ouvinte = ouvinteDeLinhas;
    BITMAP* quadro = ampliacao->quadroMostrado();
    mudou.ultima = std::min(mudou.ultima, quadro->h - 1);
    if (mudou.vazia() || ouvinte == nullptr) {
        return;
    }
    if (marcaNoCanto != nullptr) {
        marcaNoCanto->trocarComODebaixo(quadro);
    }
    ouvinte(quadro, mudou.primeira, mudou.ultima);
    if (marcaNoCanto != nullptr) {
        marcaNoCanto->trocarComODebaixo(quadro);
    }
}

void mostrarEm(BITMAP* figura, int x, int y, bool comMascara)
{
    TelaCheia::atender();
    std::lock_guard<std::mutex> vez(trava);
    conferirJanela();
    mostrados++;
    const MarcaNoCanto::Levado mudou = levarAJanela(figura, x, y, comMascara);
    contarAoOuvinte(mudou.noJogo);
    enviar(mudou.naJanela);
}

}  // namespace

namespace {

// The largest scale whose window fits in this share of the desktop, counted
// wide enough that no desktop size can overflow it.
int maiorEscalaDentro(int larguraDaTela, int alturaDaTela, int percentual)
{
    const long long pelaLargura = static_cast<long long>(larguraDaTela) * percentual / (100LL * Janela::LARGURA);
    const long long pelaAltura = static_cast<long long>(alturaDaTela) * percentual / (100LL * Janela::ALTURA);
    return static_cast<int>(
        std::clamp<long long>(std::min(pelaLargura, pelaAltura), Janela::ESCALA_MINIMA, Janela::ESCALA_MAXIMA));
}

// Whether a frame this big can be had now; the window must not open at a
// scale whose enlarged frame would then end the game for want of memory.
bool cabeQuadroAmpliado(int k)
{
    if (k == 1) {
        return true;
    }
    BITMAP* prova = create_bitmap(Janela::LARGURA * k, Janela::ALTURA * k);
    if (prova == nullptr) {
        return false;
    }
    destroy_bitmap(prova);
    return true;
}

}  // namespace

int Janela::escalaQueCabe(int larguraDaTela, int alturaDaTela)
{
    if (larguraDaTela <= 0 || alturaDaTela <= 0) {
        return 1;
    }
    return maiorEscalaDentro(larguraDaTela, alturaDaTela, PERCENTUAL_DO_DESKTOP);
}

int Janela::escalaPermitida(int pedida, int larguraDaTela, int alturaDaTela)
{
    if (larguraDaTela <= 0 || alturaDaTela <= 0) {
        return pedida;
    }
    return std::min(pedida, maiorEscalaDentro(larguraDaTela, alturaDaTela, 100));
}

bool Janela::abrirNoDesktop(int largura, int altura)
{
    return set_gfx_mode(GFX_AUTODETECT_WINDOWED, largura, altura, 0, 0) == 0;
}

bool Janela::abrir(int escala, bool (*abrirJanela)(int largura, int altura))
{
    std::lock_guard<std::mutex> vez(trava);
    for (int k = escala; k >= ESCALA_MINIMA; k--) {
        if (abrirJanela(LARGURA * k, ALTURA * k) && cabeQuadroAmpliado(k)) {
            if (k < escala) {
                std::fprintf(stderr, "brelumo: no window at scale %d could be made; the window opens at scale %d\n",
                             escala, k);
            }
            escalaAtual = k;
            prepararAmpliada();
            return true;
        }
    }
    return false;
}

void Janela::usarEscala(int escala)
{
    std::lock_guard<std::mutex> vez(trava);
    escalaAtual = escala;
    prepararAmpliada();
}

int Janela::escala() { return escalaAtual; }

void Janela::mostrar(BITMAP* quadro) { mostrarEm(quadro, 0, 0, false); }

void Janela::mostrarComoSprite(BITMAP* quadro) { mostrarEm(quadro, 0, 0, true); }

void Janela::mostrarParte(BITMAP* parte, int x, int y) { mostrarEm(parte, x, y, false); }

unsigned long Janela::quadrosMostrados() { return mostrados; }

void Janela::ouvirLinhas(OuvinteDeLinhas ouvinte) { ouvinteDeLinhas = ouvinte; }

void Janela::usarMarca(BITMAP* marca, int x, int y)
{
    std::lock_guard<std::mutex> vez(trava);
    if (marcaNoCanto != nullptr && ampliacao != nullptr && janelaDaAmpliacao == screen) {
        enviar(marcaNoCanto->ligar(*ampliacao, false));
    }
    delete marcaNoCanto;
    marcaNoCanto = marca != nullptr ? new MarcaNoCanto(marca, x, y) : nullptr;
}

void Janela::mostrarMarca(bool ligada)
{
    std::lock_guard<std::mutex> vez(trava);
    if (marcaNoCanto == nullptr) {
        return;
    }
    if (screen == nullptr) {
        marcaNoCanto->ligarSemJanela(ligada);
        return;
    }
    conferirJanela();
    // Not counted as a picture: the screen's own picture is still the one shown.
    enviar(marcaNoCanto->ligar(*ampliacao, ligada));
}

void Janela::manter()
{
    TelaCheia::atender();
    std::lock_guard<std::mutex> vez(trava);
    enviar(Ampliacao::Faixa{0, -1});
}

namespace {

// The whole window, borders and all, goes to the X server at once.
void enviarTudo()
{
    if (janelaDoX()) {
        ultimoEnvio = std::chrono::steady_clock::now();
        _xwin_update_screen(0, 0, screen->w, screen->h);
        _xwin_flush_buffers();
    }
}

}  // namespace

bool Janela::reabrir(int largura, int altura, int escala, bool (*abrirJanela)(int largura, int altura))
{
    std::lock_guard<std::mutex> vez(trava);
    // What the window shows goes into the new one, so a screen drawn once
    // (the board, a pause) is not left black.
    BITMAP* mostrado = Recurso::criarQuadro(LARGURA, ALTURA);
    clear_bitmap(mostrado);
    if (ampliacao != nullptr) {
        ampliacao->copiarMostrado(mostrado);
    }
    if (marcaNoCanto != nullptr) {
        marcaNoCanto->copiarDebaixoPara(mostrado);
    }
    const int larguraAntes = screen->w;
    const int alturaAntes = screen->h;
    const int escalaAntes = escalaAtual;
    delete ampliacao;
    ampliacao = nullptr;
    soltarArea();
    bool abriu = abrirJanela(largura, altura) && cabeQuadroAmpliado(escala);
    if (abriu) {
        escalaAtual = escala;
    } else if (!abrirJanela(larguraAntes, alturaAntes)) {
        Recurso::liberarFigura(mostrado);
        Recurso::falhar("brelumo: the window was lost while it was being replaced");
    } else {
        escalaAtual = escalaAntes;
    }
    clear_to_color(screen, makecol(0, 0, 0));
    prepararAmpliada();
    levarAJanela(mostrado, 0, 0, false);
    enviarTudo();
    Recurso::liberarFigura(mostrado);
    return abriu;
}

void Janela::escrever(int x, int y, int cor, const char* texto)
{
    int largura = text_length(font, texto);
    if (largura <= 0) {
        return;
    }
    BITMAP* faixa = Recurso::criarQuadro(largura, text_height(font));
    clear_to_color(faixa, bitmap_mask_color(faixa));
    textprintf_ex(faixa, font, 0, 0, cor, -1, "%s", texto);
    mostrarEm(faixa, x, y, true);
    Recurso::liberarFigura(faixa);
}

void Janela::escreverAmpliado(BITMAP* alvo, int x, int y, int escala, int cor, const char* texto)
{
    // The text is drawn at the font's size on a see-through strip, and the
    // strip is enlarged block by block like every picture.
    int largura = text_length(font, texto);
    int altura = text_height(font);
    if (largura <= 0) {
        return;
    }
    BITMAP* faixa = Recurso::criarQuadro(largura, altura);
    clear_to_color(faixa, bitmap_mask_color(faixa));
    textprintf_ex(faixa, font, 0, 0, cor, -1, "%s", texto);
    masked_stretch_blit(faixa, alvo, 0, 0, largura, altura, x, y, largura * escala, altura * escala);
    Recurso::liberarFigura(faixa);
}
