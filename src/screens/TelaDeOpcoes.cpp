#include "TelaDeOpcoes.h"

#include <allegro.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>

#include "Anfitriao.h"
#include "Configuracao.h"
#include "Entrada.h"
#include "EsperaDeTecla.h"
#include "Figuras.h"
#include "Foco.h"
#include "GravacaoDeConfiguracao.h"
#include "Janela.h"
#include "ListaDeOpcoes.h"
#include "Manete.h"
#include "Pressoes.h"
#include "Recurso.h"
#include "Som.h"
#include "TelaCheia.h"
#include "Temporizador.h"
#include "Video.h"

namespace {

using Tipo = ListaDeOpcoes::Tipo;

constexpr int MEIO_DA_TELA = 320;
// The list inside the background's panel: one entry a row, text twice the font's size.
constexpr int LISTA_X = 24;
constexpr int LISTA_Y = 78;
constexpr int LARGURA_DA_LISTA = 592;
constexpr int ALTURA_DA_LINHA = 24;
constexpr int LINHAS_VISIVEIS = 13;
constexpr int MARCADOR_LADO = 20;
constexpr int ROTULO_X = 54;
constexpr int VALOR_DIREITA = 606;
constexpr int LETRA = 8;
// Room kept for the longest entry's name before its value.
constexpr int LETRAS_DO_ROTULO = 18;
constexpr int AMPLIACAO_DO_TEXTO = 2;
// The line of news between the panel and the foot.
constexpr int AVISO_Y = 408;
constexpr int AVISO_ALTURA = 20;
constexpr std::size_t LETRAS_NO_AVISO_GRANDE = 38;
constexpr std::size_t LETRAS_NO_AVISO_PEQUENO = 78;

int corBranca() { return makecol(250, 248, 236); }
int corDourada() { return makecol(250, 206, 70); }
int corEscura() { return makecol(28, 20, 24); }
int corDoPainel() { return makecol(40, 44, 92); }
int corDoAviso() { return makecol(240, 128, 40); }

// O on the keyboard, heard on the library's keyboard thread.
std::atomic<bool> apertouO{false};
std::atomic<bool> oSegurada{false};
void (*anterior)(int) = nullptr;
// A pad's Back as it was at the menu's last look.
bool backSegurado = false;

void aoTeclar(int codigo)
{
    const int tecla = codigo & 0x7F;
    if (tecla == KEY_O) {
        const bool abaixou = (codigo & 0x80) == 0;
        if (abaixou && !oSegurada) {
            apertouO = true;
        }
        oSegurada = abaixou;
    }
    if (anterior != nullptr) {
        anterior(codigo);
    }
}

void vigiarO()
{
    if (keyboard_lowlevel_callback != aoTeclar) {
        anterior = keyboard_lowlevel_callback;
        keyboard_lowlevel_callback = aoTeclar;
    }
}

int escalaMaxima()
{
    int largura = 0;
    int altura = 0;
    if (get_desktop_resolution(&largura, &altura) != 0) {
        largura = altura = 0;
    }
    return Janela::escalaPermitida(Janela::ESCALA_MAXIMA, largura, altura);
}

ListaDeOpcoes::Estado estadoEmVigor()
{
    return {Configuracao::volumeDosEfeitos(), Configuracao::volumeDaMusica(), TelaCheia::cheiaPedida(),
            TelaCheia::escalaDaJanelaGuardada(), Video::pausarAoPerderOFoco()};
}

// The volumes of this run, as the screen left them the last time; the settings file's before that.
bool volumesMudados = false;
int efeitosDaSessao = 0;
int musicaDaSessao = 0;

void escrever(BITMAP* alvo, int x, int y, int escala, int cor, const std::string& texto)
{
    Janela::escreverAmpliado(alvo, x, y, escala, cor, texto.c_str());
}

// A line longer than the screen loses its middle (a long folder's name), so
// that its end, the reason, still shows; standard error has it whole.
std::string cortada(const std::string& linha)
{
    constexpr std::size_t INICIO = 30;
    if (linha.size() <= LETRAS_NO_AVISO_PEQUENO) {
        return linha;
    }
    return linha.substr(0, INICIO) + "..." + linha.substr(linha.size() - (LETRAS_NO_AVISO_PEQUENO - INICIO - 3));
}

class Tela {
public:
    Tela()
        : fundo_(Recurso::carregarFigura(Figuras::OPCOES)), marcador_(Recurso::carregarFigura(Figuras::LOGO)),
          quadro_(Recurso::criarQuadro(Janela::LARGURA, Janela::ALTURA)), lista_(inicial(), escalaMaxima())
    {
    }
    ~Tela()
    {
        Recurso::liberarFigura(fundo_);
        Recurso::liberarFigura(marcador_);
        Recurso::liberarFigura(quadro_);
    }
    Tela(const Tela&) = delete;
    Tela& operator=(const Tela&) = delete;

    void rodar();

private:
    static ListaDeOpcoes::Estado inicial()
    {
        ListaDeOpcoes::Estado e = estadoEmVigor();
        if (volumesMudados) {
            e.volumeDosEfeitos = efeitosDaSessao;
            e.volumeDaMusica = musicaDaSessao;
        }
        return e;
    }
    // One look at the presses; false once the player leaves.
    bool passo();
    void mover(int passo);
    void mudar(int passo);
    void confirmar();
    void olharEspera();
    void aplicar(Tipo tipo);
    void salvar();
    void desenhar();
    void desenharLinha(int linha, std::size_t i);

    BITMAP* fundo_;
    BITMAP* marcador_;
    BITMAP* quadro_;
    ListaDeOpcoes lista_;
    Entrada entrada_;
    EsperaDeTecla espera_;
    std::size_t escolhida_ = 0;
    std::size_t primeira_ = 0;
    enum class Espera { Nenhuma, Tecla, Botao } esperando_ = Espera::Nenhuma;
    bool restaurarPedido_ = false;
    std::string aviso_;
    bool mudou_ = true;
    unsigned long quadrosAteAqui_ = 0;
};

void Tela::rodar()
{
    Pressoes::novaTela();
    while (passo()) {
        if (mudou_ || Janela::quadrosMostrados() != quadrosAteAqui_) {
            desenhar();
        } else {
            Janela::manter();
        }
        esperarUmPouco();
    }
    salvar();
    Pressoes::novaTela();
}

bool Tela::passo()
{
    if (esperando_ != Espera::Nenhuma) {
        olharEspera();
        return true;
    }
    if (TelaCheia::cheiaPedida() != lista_.estado().telaCheia) {
        // F11 on this screen: the entry shows the window as it is.
        lista_.seguirTelaCheia(TelaCheia::cheiaPedida());
        mudou_ = true;
    }
    switch (entrada_.setaApertada()) {
    case PRA_CIMA:
        mover(-1);
        break;
    case PRA_BAIXO:
        mover(1);
        break;
    case PRA_ESQUERDA:
        mudar(-1);
        break;
    case PRA_DIREITA:
        mudar(1);
        break;
    default:
        break;
    }
    if (Pressoes::tirar(Acao::PularEstagio)) {
        return false;
    }
    if (Pressoes::tirar(Acao::Confirmar)) {
        if (lista_.opcoes()[escolhida_].tipo == Tipo::Voltar) {
            return false;
        }
        confirmar();
    }
    return true;
}

void Tela::mover(int passo)
{
    const std::size_t total = lista_.opcoes().size();
    escolhida_ = passo < 0 ? (escolhida_ + total - 1) % total : (escolhida_ + 1) % total;
    restaurarPedido_ = false;
    aviso_.clear();
    Som::tocar(Evento::Marcador, MEIO_DA_TELA);
    mudou_ = true;
}

void Tela::mudar(int passo)
{
    const Tipo tipo = lista_.opcoes()[escolhida_].tipo;
    if (tipo == Tipo::Escala && lista_.estado().telaCheia) {
        aviso_ = "The window's scale changes out of fullscreen";
        mudou_ = true;
        return;
    }
    if (lista_.mudar(escolhida_, passo)) {
        aplicar(tipo);
        mudou_ = true;
    } else if (!lista_.recusa().empty()) {
        aviso_ = lista_.recusa();
        mudou_ = true;
    }
}

void Tela::confirmar()
{
    const ListaDeOpcoes::Opcao& opcao = lista_.opcoes()[escolhida_];
    mudou_ = true;
    switch (opcao.tipo) {
    case Tipo::Tecla:
        espera_.comecar();
        esperando_ = Espera::Tecla;
        aviso_ = "Press the new key; ESC cancels";
        break;
    case Tipo::BotaoDaManete:
        if (opcao.manete >= Manete::conectadas()) {
            aviso_ = "Pad " + std::to_string(opcao.manete + 1) + " is not plugged in";
            break;
        }
        espera_.comecarBotao(opcao.manete);
        esperando_ = Espera::Botao;
        aviso_ = "Press the pad's button; ESC cancels";
        break;
    case Tipo::Restaurar:
        if (!restaurarPedido_) {
            restaurarPedido_ = true;
            aviso_ = "ENTER again restores every default";
            break;
        }
        restaurarPedido_ = false;
        lista_.restaurarPadroes();
        aplicar(Tipo::VolumeDosEfeitos);
        aplicar(Tipo::TelaCheia);
        aplicar(Tipo::PausaNoFoco);
        aviso_ = "Every default restored";
        break;
    default:
        mudar(1);
        break;
    }
}

void Tela::olharEspera()
{
    const int resposta = esperando_ == Espera::Tecla ? espera_.olhar() : espera_.olharBotao();
    if (resposta == EsperaDeTecla::NADA_AINDA) {
        return;
    }
    if (resposta == EsperaDeTecla::CANCELADA) {
        aviso_.clear();
    } else if (esperando_ == Espera::Tecla) {
        aviso_ = lista_.darTecla(escolhida_, resposta);
    } else {
        lista_.darBotao(escolhida_, resposta);
        aviso_.clear();
    }
    esperando_ = Espera::Nenhuma;
    mudou_ = true;
    // The key just given, and what it did meanwhile, is no press on this screen.
    Pressoes::novaTela();
}

void Tela::aplicar(Tipo tipo)
{
    const ListaDeOpcoes::Estado& e = lista_.estado();
    switch (tipo) {
    case Tipo::VolumeDosEfeitos:
    case Tipo::VolumeDaMusica:
        volumesMudados = true;
        efeitosDaSessao = e.volumeDosEfeitos;
        musicaDaSessao = e.volumeDaMusica;
        Som::mudarVolumes(e.volumeDosEfeitos, e.volumeDaMusica);
        if (tipo == Tipo::VolumeDaMusica) {
            Som::tocarNoVolumeDaMusica(Evento::Confirmar);
        } else {
            Som::tocar(Evento::Confirmar, MEIO_DA_TELA);
        }
        break;
    case Tipo::TelaCheia:
        // The switch itself comes at the next wait, as F11's does.
        TelaCheia::pedir(e.telaCheia);
        break;
    case Tipo::Escala:
        Foco::trocarJanela(true);
        if (!Janela::reabrir(Janela::LARGURA * e.escala, Janela::ALTURA * e.escala, e.escala)) {
            aviso_ = "No window at scale " + std::to_string(e.escala) + " could be made";
        }
        Foco::vigiar();
        Foco::trocarJanela(false);
        break;
    case Tipo::PausaNoFoco:
        Foco::pausarAoPerder(e.pausaNoFoco);
        Video::lerEntrada("pause_on_focus_loss", e.pausaNoFoco ? "yes" : "no");
        break;
    default:
        break;
    }
}

// Saved once, on leaving: the player may try several values on the way.
void Tela::salvar()
{
    const std::vector<GravacaoDeConfiguracao::Mudanca> mudancas = lista_.mudancas();
    if (mudancas.empty()) {
        return;
    }
    const std::string& arquivo = Configuracao::arquivo();
    std::string problema;
    if (arquivo.empty()) {
        problema = "there is no home folder to keep it in";
    } else if (GravacaoDeConfiguracao::gravar(arquivo, mudancas, problema)) {
        return;
    }
    std::fprintf(stderr, "brelumo: %s: the settings cannot be saved: %s; they hold until the game ends\n",
                 arquivo.c_str(), problema.c_str());
    // Said on the screen too, until the player has seen it.
    aviso_ = "Settings NOT saved: " + problema + "\nThey hold until the game ends.   ENTER: back";
    mudou_ = true;
    Pressoes::novaTela();
    desenhar();
    while (!Pressoes::tirar(Acao::Confirmar) && !Pressoes::tirar(Acao::PularEstagio)) {
        if (Janela::quadrosMostrados() != quadrosAteAqui_) {
            desenhar();
        }
        esperarUmPouco();
    }
}

void Tela::desenharLinha(int linha, std::size_t i)
{
    const int y = LISTA_Y + linha * ALTURA_DA_LINHA;
    const bool escolhida = i == escolhida_;
    const int corDoTexto = escolhida ? corEscura() : corBranca();
    if (escolhida) {
        rectfill(quadro_, LISTA_X, y, LISTA_X + LARGURA_DA_LISTA - 1, y + ALTURA_DA_LINHA - 1, corDourada());
        stretch_sprite(quadro_, marcador_, LISTA_X + 4, y + 2, MARCADOR_LADO, MARCADOR_LADO);
    }
    const int yDoTexto = y + (ALTURA_DA_LINHA - LETRA * AMPLIACAO_DO_TEXTO) / 2;
    escrever(quadro_, ROTULO_X, yDoTexto, AMPLIACAO_DO_TEXTO, corDoTexto, lista_.opcoes()[i].rotulo);
    std::string valor = lista_.valor(i);
    if (escolhida && esperando_ == Espera::Tecla) {
        valor = "PRESS A KEY";
    } else if (escolhida && esperando_ == Espera::Botao) {
        valor = "PRESS A BUTTON";
    }
    if (valor.empty()) {
        return;
    }
    const int largura = static_cast<int>(valor.size()) * LETRA * AMPLIACAO_DO_TEXTO;
    // A long list of keys still fits, at the font's own size.
    if (VALOR_DIREITA - largura < ROTULO_X + LETRAS_DO_ROTULO * LETRA * AMPLIACAO_DO_TEXTO) {
        const int pequena = static_cast<int>(valor.size()) * LETRA;
        escrever(quadro_, VALOR_DIREITA - pequena, y + (ALTURA_DA_LINHA - LETRA) / 2, 1,
                 escolhida ? corEscura() : corDourada(), valor);
        return;
    }
    escrever(quadro_, VALOR_DIREITA - largura, yDoTexto, AMPLIACAO_DO_TEXTO, escolhida ? corEscura() : corDourada(),
             valor);
}

void Tela::desenhar()
{
    const std::size_t total = lista_.opcoes().size();
    const std::size_t visiveis = static_cast<std::size_t>(LINHAS_VISIVEIS);
    // The marker stays in view, a few rows from either edge while the list goes on.
    if (escolhida_ < primeira_ + 2) {
        primeira_ = escolhida_ < 2 ? 0 : escolhida_ - 2;
    } else if (escolhida_ + 3 > primeira_ + visiveis) {
        primeira_ = std::min(total - visiveis, escolhida_ + 3 - visiveis);
    }
    blit(fundo_, quadro_, 0, 0, 0, 0, Janela::LARGURA, Janela::ALTURA);
    for (std::size_t i = primeira_; i < total && i < primeira_ + visiveis; i++) {
        desenharLinha(static_cast<int>(i - primeira_), i);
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
    if (!aviso_.empty()) {
        rectfill(quadro_, 0, AVISO_Y, Janela::LARGURA - 1, AVISO_Y + AVISO_ALTURA - 1, corDoPainel());
        if (aviso_.size() <= LETRAS_NO_AVISO_GRANDE) {
            const int largura = static_cast<int>(aviso_.size()) * LETRA * AMPLIACAO_DO_TEXTO;
            escrever(quadro_, (Janela::LARGURA - largura) / 2, AVISO_Y + 2, AMPLIACAO_DO_TEXTO, corDoAviso(), aviso_);
        } else {
            // A long line in two at the font's own size, cut at its line break or else at a blank.
            std::size_t corte = aviso_.find('\n');
            if (corte == std::string::npos) {
                corte = aviso_.rfind(' ', LETRAS_NO_AVISO_PEQUENO);
            }
            const std::string primeira = aviso_.substr(0, corte);
            const std::string segunda = corte == std::string::npos ? "" : aviso_.substr(corte + 1);
            escrever(quadro_, 4, AVISO_Y + 1, 1, corDoAviso(), cortada(primeira));
            escrever(quadro_, 4, AVISO_Y + 11, 1, corDoAviso(), cortada(segunda));
        }
    }
    Janela::mostrar(quadro_);
    quadrosAteAqui_ = Janela::quadrosMostrados();
    mudou_ = false;
}

}  // namespace

void TelaDeOpcoes::novaTela()
{
    vigiarO();
    apertouO = false;
    backSegurado = Manete::segurando(Acao::PularEstagio);
}

bool TelaDeOpcoes::atenderNoMenu()
{
    const bool back = Manete::segurando(Acao::PularEstagio);
    const bool apertouBack = back && !backSegurado;
    backSegurado = back;
    const bool pedida = apertouO.exchange(false) || apertouBack;
    // The host's settings are the host's: not while a remote player is seated.
    if (!pedida || Anfitriao::temConvidado()) {
        return false;
    }
    // The screen draws on the main thread alone.
    remove_int(menu);
    mostrar();
    novaTela();
    return true;
}

void TelaDeOpcoes::mostrar()
{
    Som::tocar(Evento::Confirmar, MEIO_DA_TELA);
    // A remote player who joins meanwhile keeps the seat, but not a say here.
    Anfitriao::reterPressoes(true);
    {
        Tela tela;
        tela.rodar();
    }
    Anfitriao::reterPressoes(false);
}
