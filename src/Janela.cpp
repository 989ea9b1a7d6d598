#include "Janela.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Recurso.h"

namespace {

// A window may take this share of the desktop, so its frame and the panels still fit.
constexpr int PERCENTUAL_DO_DESKTOP = 90;

int escalaAtual = 1;
// What the window shows, at its own size. Enlarging straight onto the screen
// would send the window one row at a time, and a glance in between would see
// half a frame; here the whole enlarged frame is made first and sent at once.
BITMAP* ampliada = nullptr;

void prepararAmpliada()
{
    Recurso::liberarFigura(ampliada);
    if (escalaAtual > 1) {
        ampliada = Recurso::criarQuadro(Janela::LARGURA * escalaAtual, Janela::ALTURA * escalaAtual);
        clear_bitmap(ampliada);
    }
}

void enviar(int x, int y, int largura, int altura) { blit(ampliada, screen, x, y, x, y, largura, altura); }

// Enlarges a whole 32-bit picture into the enlarged frame, each pixel a k x k
// block; with comMascara the mask colour leaves its block as it was. Several
// times faster than the library's general stretch, which matters at 60 ms a
// frame. Every picture reaches the enlarged frame in whole blocks, so the
// rows of a block are always equal and the first row of each can be copied
// to the others.
void ampliar(BITMAP* quadro, bool comMascara)
{
    const int k = escalaAtual;
    const auto mascara = static_cast<std::uint32_t>(bitmap_mask_color(quadro));
    const std::size_t bytesDaLinha = static_cast<std::size_t>(ampliada->w) * sizeof(std::uint32_t);
    for (int y = 0; y < Janela::ALTURA; y++) {
        const auto* origem = reinterpret_cast<const std::uint32_t*>(quadro->line[y]);
        auto* destino = reinterpret_cast<std::uint32_t*>(ampliada->line[y * k]);
        for (int x = 0; x < Janela::LARGURA; x++, destino += k) {
            if (!comMascara || origem[x] != mascara) {
                std::fill(destino, destino + k, origem[x]);
            }
        }
        for (int r = 1; r < k; r++) {
            std::memcpy(ampliada->line[y * k + r], ampliada->line[y * k], bytesDaLinha);
        }
    }
}

bool ampliavelDepressa(BITMAP* quadro)
{
    return is_memory_bitmap(quadro) && bitmap_color_depth(quadro) == 32 && bitmap_color_depth(ampliada) == 32 &&
           quadro->w == Janela::LARGURA && quadro->h == Janela::ALTURA;
}

void mostrarAmpliada(BITMAP* quadro, bool comMascara)
{
    if (ampliavelDepressa(quadro)) {
        ampliar(quadro, comMascara);
    } else if (comMascara) {
        masked_stretch_blit(quadro, ampliada, 0, 0, Janela::LARGURA, Janela::ALTURA, 0, 0, ampliada->w, ampliada->h);
    } else {
        stretch_blit(quadro, ampliada, 0, 0, Janela::LARGURA, Janela::ALTURA, 0, 0, ampliada->w, ampliada->h);
    }
    enviar(0, 0, ampliada->w, ampliada->h);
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
    escalaAtual = escala;
    prepararAmpliada();
}

int Janela::escala() { return escalaAtual; }

void Janela::mostrar(BITMAP* quadro)
{
    if (escalaAtual == 1) {
        blit(quadro, screen, 0, 0, 0, 0, LARGURA, ALTURA);
        return;
    }
    mostrarAmpliada(quadro, false);
}

void Janela::mostrarComoSprite(BITMAP* quadro)
{
    if (escalaAtual == 1) {
        draw_sprite(screen, quadro, 0, 0);
        return;
    }
    mostrarAmpliada(quadro, true);
}

void Janela::escrever(int x, int y, int cor, const char* texto)
{
    if (escalaAtual == 1) {
        textprintf_ex(screen, font, x, y, cor, -1, "%s", texto);
        return;
    }
    int k = escalaAtual;
    escreverAmpliado(ampliada, x * k, y * k, k, cor, texto);
    enviar(x * k, y * k, text_length(font, texto) * k, text_height(font) * k);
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
