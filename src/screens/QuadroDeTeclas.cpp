#include "QuadroDeTeclas.h"

#include <map>
#include <string>
#include <vector>

#include "FonteDeAcoes.h"
#include "Janela.h"
#include "Manete.h"
#include "NomesDasTeclas.h"
#include "Teclas.h"

namespace {

constexpr int LARGURA = Janela::LARGURA;
constexpr int ALTURA = Janela::ALTURA;
constexpr int MARGEM = 8;

// Colours of the art's palette, as the instruction picture uses them.
struct Cor {
    int r;
    int g;
    int b;
};
constexpr Cor BRANCO = {250, 248, 236};
constexpr Cor CINZA_CLARO = {208, 204, 196};
constexpr Cor CONTORNO = {28, 20, 24};
constexpr Cor OURO = {250, 206, 70};
constexpr Cor LARANJA_ESCURO = {196, 88, 28};

int valor(Cor c) { return makecol(c.r, c.g, c.b); }

// A player's box on the picture: its inner rectangle, and its actions top to
// bottom. The box's title stays; the rows below it are written anew.
struct Painel {
    int x0;
    int y0;
    int x1;
    int y1;
    std::vector<Acao> acoes;
    int jogador;
    const char* oQueOBotaoFaz;
};
const Painel PAINEIS[] = {
    {20, 212, 310, 352,
     {Acao::VaqueiroCima, Acao::VaqueiroBaixo, Acao::VaqueiroEsquerda, Acao::VaqueiroDireita, Acao::VaqueiroDerrubar},
     1, "TOPPLES"},
    {330, 212, 620, 352,
     {Acao::VaqueiraCima, Acao::VaqueiraBaixo, Acao::VaqueiraEsquerda, Acao::VaqueiraDireita, Acao::VaqueiraPontuar},
     2, "SCORES"},
};
// Under a box, between it and the pause line: the pads that ride its rider.
constexpr int Y_DAS_MANETES = 360;
constexpr int PRIMEIRA_LINHA_DO_PAINEL = 244;
constexpr int PASSO_DO_PAINEL = 21;
// The longest action word ("topple") at twice the font's size.
constexpr int LARGURA_DO_ROTULO = 6 * 16;

// A line of the picture's text over the night sky, written again with the keys
// in force when one of its actions has changed. The line is rebuilt from
// before + keys + after, centred as the picture centres it.
struct LinhaDoCeu {
    int y;
    std::vector<Acao> acoes;
    std::vector<std::string> partes;  // text, keys, text, keys, ..., text
};
const LinhaDoCeu LINHAS_DO_CEU[] = {
    {154, {Acao::VaqueiraPontuar}, {"The COWGIRL scores points: hold ", ""}},
    {372, {Acao::Pausar, Acao::PularEstagio}, {"", " pause    ", " skip stage"}},
    {394, {Acao::Sair}, {"", " quit    F11 fullscreen"}},
};
// Text at twice the font's size with its one-step shadow.
constexpr int ALTURA_DA_LINHA = 18;

// The closing title in big letters with a thick rim.
constexpr int Y_DO_TITULO = 432;
constexpr int ESCALA_DO_TITULO = 3;
constexpr int TOPO_DA_FAIXA_DO_TITULO = 426;

// The connected pads' buttons for the action, joined by slashes.
std::string botoesDe(Acao acao)
{
    std::string texto;
    for (const std::string& botao : Manete::botoesEmVigor(acao)) {
        texto += (texto.empty() ? "" : "/") + botao;
    }
    return texto;
}

// The action's keys joined by slashes, or only its first one; with the
// connected pads' buttons after the keys when asked.
std::string teclasDe(Acao acao, bool soAPrimeira = false, bool comManetes = false)
{
    std::string texto;
    for (int tecla : Teclas::emVigor(acao)) {
        const char* nome = Teclas::nomeDaTecla(tecla);
        texto += (texto.empty() ? "" : "/") + NomesDasTeclas::paraOJogador(nome != nullptr ? nome : "?");
        if (soAPrimeira) {
            return texto;
        }
    }
    const std::string botoes = comManetes ? botoesDe(acao) : "";
    return botoes.empty() ? texto : texto + "/" + botoes;
}

bool algumaMudou(const std::vector<Acao>& acoes, bool comManetes = false)
{
    for (Acao acao : acoes) {
        if (!Teclas::ehPadrao(acao) || (comManetes && !Manete::botoesEmVigor(acao).empty())) {
            return true;
        }
    }
    return false;
}

int larguraDoTexto(const std::string& frase, int escala) { return text_length(font, frase.c_str()) * escala; }

void escrever(BITMAP* quadro, int x, int y, int escala, Cor cor, const std::string& frase)
{
    Janela::escreverAmpliado(quadro, x + escala, y + escala, escala, valor(CONTORNO), frase.c_str());
    Janela::escreverAmpliado(quadro, x, y, escala, valor(cor), frase.c_str());
}

// Twice the font's size when the words fit the width, else the font's own.
int escalaQueCabe(const std::string& frase, int largura) { return larguraDoTexto(frase, 2) <= largura ? 2 : 1; }

// Cut to the width at the font's own size, so a very long list stays inside its box.
std::string cortado(const std::string& frase, int largura)
{
    std::string texto = frase;
    while (texto.size() > 3 && larguraDoTexto(texto, 1) > largura) {
        texto = texto.substr(0, texto.size() - 4) + "..";
    }
    return texto;
}

// The sky's colour on one row: a gradient with a few stars, so the colour most
// of the row's edge pixels hold.
int corDaLinha(BITMAP* quadro, int y)
{
    std::map<int, int> votos;
    for (int x = 0; x < MARGEM * 2; x += 2) {
        votos[getpixel(quadro, x, y)]++;
        votos[getpixel(quadro, LARGURA - 1 - x, y)]++;
    }
    int cor = 0;
    int maisVotos = 0;
    for (const auto& [candidata, quantos] : votos) {
        if (quantos > maisVotos) {
            cor = candidata;
            maisVotos = quantos;
        }
    }
    return cor;
}

void apagarFaixaDoCeu(BITMAP* quadro, int y0, int y1)
{
    for (int y = y0; y <= y1 && y < ALTURA; y++) {
        hline(quadro, 0, y, LARGURA - 1, corDaLinha(quadro, y));
    }
}

void desenharPainel(BITMAP* quadro, const Painel& painel)
{
    // The box's own fill, read off the picture just inside its corner.
    rectfill(quadro, painel.x0, PRIMEIRA_LINHA_DO_PAINEL - 4, painel.x1, painel.y1,
             getpixel(quadro, painel.x0 + 1, painel.y0 + 1));
    const int xRotulo = painel.x0 + MARGEM + 4;
    const int xTeclas = xRotulo + LARGURA_DO_ROTULO + 12;
    const int larguraDasTeclas = painel.x1 - MARGEM - xTeclas;
    int y = PRIMEIRA_LINHA_DO_PAINEL;
    for (Acao acao : painel.acoes) {
        const std::string rotulo = Teclas::entrada(acao);
        escrever(quadro, xRotulo + LARGURA_DO_ROTULO - larguraDoTexto(rotulo, 2), y, 2, CINZA_CLARO, rotulo);
        const std::string teclas = teclasDe(acao);
        if (escalaQueCabe(teclas, larguraDasTeclas) == 2) {
            escrever(quadro, xTeclas, y, 2, BRANCO, teclas);
        } else {
            escrever(quadro, xTeclas, y + 4, 1, BRANCO, cortado(teclas, larguraDasTeclas));
        }
        y += PASSO_DO_PAINEL;
    }
}

Cavaleiro cavaleiroDo(const Painel& painel) { return painel.jogador == 1 ? Cavaleiro::Vaqueiro : Cavaleiro::Vaqueira; }

// The rider's keys give way to who rides it, in the box's own lettering.
void desenharComputador(BITMAP* quadro, const Painel& painel)
{
    rectfill(quadro, painel.x0, PRIMEIRA_LINHA_DO_PAINEL - 4, painel.x1, painel.y1,
             getpixel(quadro, painel.x0 + 1, painel.y0 + 1));
    const int meio = (painel.x0 + painel.x1) / 2;
    const std::string linhas[][2] = {{"THE COMPUTER", "rides"}, {"no keys", "for this rider"}};
    int y = PRIMEIRA_LINHA_DO_PAINEL + 2;
    for (const auto& linha : linhas) {
        escrever(quadro, meio - larguraDoTexto(linha[0], 2) / 2, y, 2, BRANCO, linha[0]);
        escrever(quadro, meio - larguraDoTexto(linha[1], 2) / 2, y + PASSO_DO_PAINEL, 2, CINZA_CLARO, linha[1]);
        y += 2 * PASSO_DO_PAINEL + 8;
    }
}

bool algumDoComputador()
{
    return Teclas::doComputador(Cavaleiro::Vaqueiro) || Teclas::doComputador(Cavaleiro::Vaqueira);
}

std::string fraseDaLinha(const LinhaDoCeu& linha, bool soAPrimeira)
{
    std::string frase = linha.partes[0];
    for (std::size_t i = 0; i < linha.acoes.size(); i++) {
        frase += teclasDe(linha.acoes[i], soAPrimeira, true) + linha.partes[i + 1];
    }
    return frase;
}

// The line keeps the picture's size when it can: with every key, else with the
// first key of each action (the boxes list them all), else smaller.
void desenharLinhaDoCeu(BITMAP* quadro, const LinhaDoCeu& linha)
{
    const int largura = LARGURA - 2 * MARGEM;
    std::string frase = fraseDaLinha(linha, false);
    if (escalaQueCabe(frase, largura) == 1) {
        frase = fraseDaLinha(linha, true);
    }
    const int escala = escalaQueCabe(frase, largura);
    if (escala == 1) {
        frase = cortado(fraseDaLinha(linha, false), largura);
    }
    apagarFaixaDoCeu(quadro, linha.y, linha.y + ALTURA_DA_LINHA - 1);
    escrever(quadro, (LARGURA - larguraDoTexto(frase, escala)) / 2, linha.y + (escala == 1 ? 4 : 0), escala, BRANCO,
             frase);
}

void desenharTitulo(BITMAP* quadro)
{
    std::string frase = "Press " + teclasDe(Acao::Confirmar, false, true);
    int escala = ESCALA_DO_TITULO;
    while (escala > 1 && larguraDoTexto(frase, escala) > LARGURA - 4 * MARGEM) {
        escala--;
    }
    frase = cortado(frase, LARGURA - 4 * MARGEM);
    apagarFaixaDoCeu(quadro, TOPO_DA_FAIXA_DO_TITULO, ALTURA - 1);
    const int x = (LARGURA - larguraDoTexto(frase, escala)) / 2;
    for (int dy = -2; dy <= 2 + escala; dy += 2) {
        for (int dx = -2; dx <= 2 + escala / 2; dx += 2) {
            Janela::escreverAmpliado(quadro, x + dx, Y_DO_TITULO + dy, escala, valor(CONTORNO), frase.c_str());
        }
    }
    Janela::escreverAmpliado(quadro, x + 2, Y_DO_TITULO + 4, escala, valor(LARANJA_ESCURO), frase.c_str());
    Janela::escreverAmpliado(quadro, x, Y_DO_TITULO, escala, valor(OURO), frase.c_str());
}

// "PAD 1: STICK OR D-PAD, A TOPPLES" under the box of the rider the pad rides.
void desenharManetes(BITMAP* quadro, const Painel& painel)
{
    std::string frase;
    for (int m = 0; m < Manete::conectadas(); m++) {
        if (Manete::mapa(m).jogador == painel.jogador) {
            frase += (frase.empty() ? "PAD " : " + ") + std::to_string(m + 1);
        }
    }
    if (frase.empty()) {
        return;
    }
    frase += ": STICK OR D-PAD, " + botoesDe(painel.acoes.back()) + " " + painel.oQueOBotaoFaz;
    const int largura = painel.x1 - painel.x0;
    frase = cortado(frase, largura);
    escrever(quadro, painel.x0 + (largura - larguraDoTexto(frase, 1)) / 2, Y_DAS_MANETES, 1, BRANCO, frase);
}

}  // namespace

void QuadroDeTeclas::desenhar(BITMAP* quadro)
{
    if (quadro == nullptr || (Teclas::todasPadrao() && Manete::conectadas() == 0 && !algumDoComputador())) {
        return;
    }
    for (const Painel& painel : PAINEIS) {
        if (Teclas::doComputador(cavaleiroDo(painel))) {
            desenharComputador(quadro, painel);
            continue;
        }
        if (algumaMudou(painel.acoes)) {
            desenharPainel(quadro, painel);
        }
        desenharManetes(quadro, painel);
    }
    for (const LinhaDoCeu& linha : LINHAS_DO_CEU) {
        if (algumaMudou(linha.acoes, true)) {
            desenharLinhaDoCeu(quadro, linha);
        }
    }
    if (algumaMudou({Acao::Confirmar}, true)) {
        desenharTitulo(quadro);
    }
}
