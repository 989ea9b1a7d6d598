/*
 * Composes the whole options screen in quadro_ and shows it once at the end, so the window gets
 * finished frames only. The entries are first laid out as lines, headings included, and the
 * scroll, the marker and the arrows are all worked out in those lines, not in entries. Only
 * primeira_ carries over from one call to the next, which lets the list stay still until the
 * marker nears an edge.
 */
#include "DesenhoDasOpcoes.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Figuras.h"
#include "Janela.h"
#include "ListaDeOpcoes.h"
#include "QuebraDeLinhas.h"
#include "Recurso.h"
#include "Som.h"

namespace {

// The list inside the background's panel: one entry a row, text twice the font's size.
constexpr int LISTA_X = 24;
constexpr int LISTA_Y = 78;
constexpr int LARGURA_DA_LISTA = 592;
constexpr int ALTURA_DA_LINHA = 24;
// Thirteen lines of 24 pixels from 78 end at 390, which leaves room for the lower arrow above the
// news at 400.
constexpr int LINHAS_VISIVEIS = 13;
constexpr int MARCADOR_LADO = 20;
constexpr int ROTULO_X = 54;
// Headings stand left of the names, clear of the marker's column.
constexpr int TITULO_X = 32;
constexpr int VALOR_DIREITA = 606;
constexpr int LETRA = 8;
// A volume's bar beside its number.
constexpr int LARGURA_DA_BARRA = 100;
constexpr int ALTURA_DA_BARRA = 10;
// Room kept for the longest entry's name before its value.
constexpr int LETRAS_DO_ROTULO = 18;
constexpr int AMPLIACAO_DO_TEXTO = 2;
// The news between the panel and the foot: two lines at the list's size.
constexpr int AVISO_Y = 400;
constexpr int AVISO_ALTURA = 36;
constexpr int PASSO_DO_AVISO = 17;
// At 16 pixels a letter, 39 letters take 624 pixels.
constexpr std::size_t LETRAS_NO_AVISO = 39;
constexpr std::size_t LINHAS_DO_AVISO = 2;

// The colours are functions because makecol packs for the colour depth in force when it is called;
// constants made at start-up could come before the depth is set.
int corBranca() { return makecol(250, 248, 236); }
int corDourada() { return makecol(250, 206, 70); }
int corEscura() { return makecol(28, 20, 24); }
int corDoPainel() { return makecol(40, 44, 92); }
int corDoAviso() { return makecol(240, 128, 40); }
int corDoTitulo() { return makecol(140, 134, 130); }

void escrever(BITMAP* alvo, int x, int y, int escala, int cor, const std::string& texto)
{
    Janela::escreverAmpliado(alvo, x, y, escala, cor, texto.c_str());
}

}  // namespace

DesenhoDasOpcoes::DesenhoDasOpcoes()
    : fundo_(Recurso::carregarFigura(Figuras::OPCOES)), marcador_(Recurso::carregarFigura(Figuras::LOGO)),
      quadro_(Recurso::criarQuadro(Janela::LARGURA, Janela::ALTURA))
{
}

// The three bitmaps belong to this object, and copying is deleted, so no second object releases
// them.
DesenhoDasOpcoes::~DesenhoDasOpcoes()
{
    Recurso::liberarFigura(fundo_);
    Recurso::liberarFigura(marcador_);
    Recurso::liberarFigura(quadro_);
}

void DesenhoDasOpcoes::desenharLinha(const ListaDeOpcoes& lista, int linha, std::size_t i, bool escolhida,
                                     Espera esperando)
{
    const int y = LISTA_Y + linha * ALTURA_DA_LINHA;
    const int corDoTexto = escolhida ? corEscura() : corBranca();
    if (escolhida) {
        rectfill(quadro_, LISTA_X, y, LISTA_X + LARGURA_DA_LISTA - 1, y + ALTURA_DA_LINHA - 1, corDourada());
        stretch_sprite(quadro_, marcador_, LISTA_X + 4, y + 2, MARCADOR_LADO, MARCADOR_LADO);
    }
    // Text 16 pixels high in a line of 24 starts 4 pixels down.
    const int yDoTexto = y + (ALTURA_DA_LINHA - LETRA * AMPLIACAO_DO_TEXTO) / 2;
    escrever(quadro_, ROTULO_X, yDoTexto, AMPLIACAO_DO_TEXTO, corDoTexto, lista.opcoes()[i].rotulo);
    std::string valor = lista.valor(i);
    // Only the row under the marker gives up its value for the prompt; the others go on showing
    // theirs.
    if (escolhida && esperando == Espera::Tecla) {
        valor = "PRESS A KEY";
    } else if (escolhida && esperando == Espera::Botao) {
        valor = "PRESS A BUTTON";
    }
    if (valor.empty()) {
        return;
    }
    const int largura = static_cast<int>(valor.size()) * LETRA * AMPLIACAO_DO_TEXTO;
    const ListaDeOpcoes::Tipo tipo = lista.opcoes()[i].tipo;
    if (tipo == ListaDeOpcoes::Tipo::VolumeDosEfeitos || tipo == ListaDeOpcoes::Tipo::VolumeDaMusica) {
        // The bar reads its volume back from the text, so it agrees with the number beside it.
        desenharBarraDeVolume(y, std::atoi(valor.c_str()), escolhida);
    }
    // A long list of keys still fits, at the font's own size.
    if (VALOR_DIREITA - largura < ROTULO_X + LETRAS_DO_ROTULO * LETRA * AMPLIACAO_DO_TEXTO) {
        // Names keep the space up to 54 + 288 = 342. A value of 16 letters starts at 606 - 256 =
        // 350 and stays large; one of 17 would start at 334, so it is drawn here at half the size.
        const int pequena = static_cast<int>(valor.size()) * LETRA;
        escrever(quadro_, VALOR_DIREITA - pequena, y + (ALTURA_DA_LINHA - LETRA) / 2, 1,
                 escolhida ? corEscura() : corDourada(), valor);
        return;
    }
    escrever(quadro_, VALOR_DIREITA - largura, yDoTexto, AMPLIACAO_DO_TEXTO, escolhida ? corEscura() : corDourada(),
             valor);
}

// The volume's bar ends where its number, as wide as "100", begins.
void DesenhoDasOpcoes::desenharBarraDeVolume(int y, int volume, bool escolhida)
{
    // Three letters of 16 pixels and a gap of 10 put the bar's right end at 548 and its left end
    // at 449, both included: 100 pixels.
    const int x1 = VALOR_DIREITA - 3 * LETRA * AMPLIACAO_DO_TEXTO - 10;
    const int x0 = x1 - LARGURA_DA_BARRA + 1;
    const int y0 = y + (ALTURA_DA_LINHA - ALTURA_DA_BARRA) / 2;
    const int y1 = y0 + ALTURA_DA_BARRA - 1;
    const int tinta = escolhida ? corEscura() : corDourada();
    // The outline lies one pixel outside the bar, so a full bar does not cover it.
    rect(quadro_, x0 - 1, y0 - 1, x1 + 1, y1 + 1, tinta);
    // Multiplied before dividing, or the whole-number division would lose nearly every step. Half
    // the maximum fills 50 pixels, 449 to 498.
    const int cheia = std::clamp(volume, 0, Som::VOLUME_MAXIMO) * LARGURA_DA_BARRA / Som::VOLUME_MAXIMO;
    // rectfill paints both its corners, so an empty bar has to be skipped rather than drawn with
    // no width.
    if (cheia > 0) {
        rectfill(quadro_, x0, y0, x0 + cheia - 1, y1, tinta);
    }
}

std::vector<DesenhoDasOpcoes::Linha> DesenhoDasOpcoes::linhas(const ListaDeOpcoes& lista)
{
    std::vector<Linha> todas;
    std::string anterior;
    for (std::size_t i = 0; i < lista.opcoes().size(); i++) {
        // The copy is for comparing by content. The heading gets the pointer from grupo() itself,
        // since this string is gone after the turn.
        const std::string grupo = ListaDeOpcoes::grupo(lista.opcoes()[i]);
        // The test on i gives the first entry a heading line even when its group's name is empty
        // and so equals anterior. Entries of groups A, A, B make five lines: A, 0, 1, B, 2. A
        // group split in two would get its heading twice.
        if (i == 0 || grupo != anterior) {
            // The last entries stand apart under a blank line.
            todas.push_back({true, i, ListaDeOpcoes::grupo(lista.opcoes()[i])});
        }
        todas.push_back({false, i, ""});
        anterior = grupo;
    }
    return todas;
}

void DesenhoDasOpcoes::desenharTitulo(int linha, const char* nome)
{
    if (nome[0] == '\0') {
        return;
    }
    const int y = LISTA_Y + linha * ALTURA_DA_LINHA + (ALTURA_DA_LINHA - LETRA * AMPLIACAO_DO_TEXTO) / 2;
    escrever(quadro_, TITULO_X, y, AMPLIACAO_DO_TEXTO, corDoTitulo(), nome);
    // The rule starts one letter's width after the name: a name of five letters ends at 112, so
    // the rule runs from 120 to the values' right edge.
    const int fim = TITULO_X + static_cast<int>(std::string(nome).size()) * LETRA * AMPLIACAO_DO_TEXTO + LETRA;
    hline(quadro_, fim, y + LETRA, VALOR_DIREITA, corDoTitulo());
}

void DesenhoDasOpcoes::desenhar(const ListaDeOpcoes& lista, std::size_t escolhida, Espera esperando,
                                 const std::string& aviso)
{
    const std::vector<Linha> todas = linhas(lista);
    const std::size_t total = todas.size();
    const std::size_t visiveis = static_cast<std::size_t>(LINHAS_VISIVEIS);
    std::size_t marcada = 0;
    for (std::size_t v = 0; v < total; v++) {
        // A heading carries the index of the entry below it, so it must be told apart here. If no
        // entry matches, marcada stays 0 and the list scrolls to the top.
        if (!todas[v].titulo && todas[v].entrada == escolhida) {
            marcada = v;
        }
    }
    // The marker stays in view, a few rows from either edge while the list goes on.
    if (marcada < primeira_ + 2) {
        primeira_ = marcada < 2 ? 0 : marcada - 2;
    } else if (marcada + 3 > primeira_ + visiveis) {
        primeira_ = std::min(total - visiveis, marcada + 3 - visiveis);
    }
    blit(fundo_, quadro_, 0, 0, 0, 0, Janela::LARGURA, Janela::ALTURA);
    for (std::size_t v = primeira_; v < total && v < primeira_ + visiveis; v++) {
        const int linha = static_cast<int>(v - primeira_);
        if (todas[v].titulo) {
            desenharTitulo(linha, todas[v].nome);
        } else {
            desenharLinha(lista, linha, todas[v].entrada, todas[v].entrada == escolhida, esperando);
        }
    }
    // Arrows at the panel's corner say the list goes on above or below.
    const int setaX = LISTA_X + LARGURA_DA_LISTA - 14;
    if (primeira_ > 0) {
        triangle(quadro_, setaX, LISTA_Y - 2, setaX + 12, LISTA_Y - 2, setaX + 6, LISTA_Y - 8, corDourada());
    }
    if (primeira_ + visiveis < total) {
        const int fim = LISTA_Y + LINHAS_VISIVEIS * ALTURA_DA_LINHA;
        triangle(quadro_, setaX, fim + 1, setaX + 12, fim + 1, setaX + 6, fim + 7, corDourada());
    }
    desenharAviso(aviso);
    Janela::mostrar(quadro_);
}

void DesenhoDasOpcoes::desenharAviso(const std::string& aviso)
{
    if (aviso.empty()) {
        return;
    }
    // At most two lines at the list's own size, broken between words.
    const std::vector<std::string> linhas = QuebraDeLinhas::quebrar(aviso, LETRAS_NO_AVISO, LINHAS_DO_AVISO);
    rectfill(quadro_, 0, AVISO_Y, Janela::LARGURA - 1, AVISO_Y + AVISO_ALTURA - 1, corDoPainel());
    const int altura = static_cast<int>(linhas.size()) * PASSO_DO_AVISO;
    // Centres the text in the strip: one line starts at 410, two at 402 and 419.
    int y = AVISO_Y + (AVISO_ALTURA - altura) / 2 + 1;
    for (const std::string& linha : linhas) {
        const int largura = static_cast<int>(linha.size()) * LETRA * AMPLIACAO_DO_TEXTO;
        escrever(quadro_, (Janela::LARGURA - largura) / 2, y, AMPLIACAO_DO_TEXTO, corDoAviso(), linha);
        y += PASSO_DO_AVISO;
    }
}
