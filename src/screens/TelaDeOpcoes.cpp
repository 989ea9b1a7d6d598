#include "TelaDeOpcoes.h"

#include <allegro.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "Anfitriao.h"
#include "Configuracao.h"
#include "DesenhoDasOpcoes.h"
#include "Entrada.h"
#include "EsperaDeTecla.h"
#include "Foco.h"
#include "GravacaoDeConfiguracao.h"
#include "Janela.h"
#include "ListaDeOpcoes.h"
#include "Manete.h"
#include "Pressoes.h"
#include "Som.h"
#include "TelaCheia.h"
#include "Video.h"

namespace {

using Tipo = ListaDeOpcoes::Tipo;
using Espera = DesenhoDasOpcoes::Espera;

constexpr int MEIO_DA_TELA = 320;
// O on the keyboard, heard on the library's keyboard thread.
std::atomic<bool> apertouO{false};
// Whether O is down, so the repeated codes of a held key count as one press.
std::atomic<bool> oSegurada{false};
// The callback found in place before ours, called after it for every code.
void (*anterior)(int) = nullptr;
// A pad's Back as it was at the menu's last look.
bool backSegurado = false;

// The low seven bits are the key's scancode and the top bit is set on release: KEY_O comes on
// pressing, KEY_O + 128 on letting go.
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
    // Without this test a second call would make anterior point at aoTeclar itself, which would
    // then call itself without end. anterior is set before the callback goes in, as a key may
    // arrive right after.
    if (keyboard_lowlevel_callback != aoTeclar) {
        anterior = keyboard_lowlevel_callback;
        keyboard_lowlevel_callback = aoTeclar;
    }
}

int escalaMaxima()
{
    int largura = 0;
    int altura = 0;
    // A non-zero answer means the desktop's size is unknown, and both sizes go on as 0.
    if (get_desktop_resolution(&largura, &altura) != 0) {
        largura = altura = 0;
    }
    return Janela::escalaPermitida(Janela::ESCALA_MAXIMA, largura, altura);
}

ListaDeOpcoes::Estado estadoEmVigor()
{
    return {Configuracao::volumeDosEfeitos(), Configuracao::volumeDaMusica(), TelaCheia::cheiaPedida(),
            TelaCheia::escalaDaJanelaGuardada(), Video::pausarAoPerderOFoco(), Video::suave()};
}

// The volumes of this run, as the screen left them the last time; the settings file's before that.
bool volumesMudados = false;
// These two mean something only once volumesMudados is true.
int efeitosDaSessao = 0;
int musicaDaSessao = 0;

// What every wait of the screen does between two looks at the keys, as the
// program's other waits do; set where the program starts.
void (*espera)() = nullptr;
// What stops drawing the menu before the screen opens from it.
void (*aoAbrir)() = nullptr;

void esperar()
{
    if (espera != nullptr) {
        espera();
    }
}

// One visit to the screen. Building it builds lista_, whose snapshot decides what salvar will
// write.
class Tela {
public:
    Tela() : lista_(inicial(), escalaMaxima()) {}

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

    DesenhoDasOpcoes desenho_;
    ListaDeOpcoes lista_;
    Entrada entrada_;
    EsperaDeTecla espera_;
    std::size_t escolhida_ = 0;
    Espera esperando_ = Espera::Nenhuma;
    // Set by the first confirm on the restore entry and dropped by moving away, so two confirms in
    // a row are needed.
    bool restaurarPedido_ = false;
    std::string aviso_;
    // Starts true so that the first pass draws.
    bool mudou_ = true;
    // Janela's frame count after our last drawing; once the count moves past it, the screen is
    // drawn again.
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
        esperar();
    }
    salvar();
    Pressoes::novaTela();
}

bool Tela::passo()
{
    // Returning here keeps the awaited key from also moving the choice or leaving the screen.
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
        // BACK is handled here because only passo's answer can end the loop; confirmar has none to
        // give.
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
    // Wraps at both ends. The total is added before 1 is taken away because std::size_t has no
    // negatives: with 10 entries, going up from 0 gives (0 + 10 - 1) % 10 = 9.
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
    // Only a real change is applied, so a step against a limit makes no sound and does not reopen
    // the window.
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
        aplicar(Tipo::Suave);
        aviso_ = "Every default restored";
        break;
    default:
        mudar(1);
        break;
    }
}

void Tela::olharEspera()
{
    // The answer is one of two marks, nothing yet or cancelled, or else the code of the key or
    // button pressed.
    const int resposta = esperando_ == Espera::Tecla ? espera_.olhar() : espera_.olharBotao();
    if (resposta == EsperaDeTecla::NADA_AINDA) {
        return;
    }
    if (resposta == EsperaDeTecla::CANCELADA) {
        aviso_.clear();
    } else if (esperando_ == Espera::Tecla) {
        // An accepted key returns an empty line, which also wipes the prompt; a refusal takes its
        // place. Either way the wait ends, and another try needs a new confirm.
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
    case Tipo::Suave:
        // The next stage's tick reads it.
        Video::lerEntrada("smooth", e.suave ? "yes" : "no");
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
        esperar();
    }
}

void Tela::desenhar()
{
    desenho_.desenhar(lista_, escolhida_, esperando_, aviso_);
    // Read after drawing, so the frame just drawn does not itself call for another.
    quadrosAteAqui_ = Janela::quadrosMostrados();
    mudou_ = false;
}

}  // namespace

void TelaDeOpcoes::usarEspera(void (*novaEspera)(), void (*novoAoAbrir)())
{
    espera = novaEspera;
    aoAbrir = novoAoAbrir;
}

// Forgets an O pressed earlier and notes whether Back is down now, so a button still held does not
// count as a new press.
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
    if (aoAbrir != nullptr) {
        aoAbrir();
    }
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
        // The inner block ends the visit, saving included, before remote presses are let through
        // again.
        Tela tela;
        tela.rodar();
    }
    Anfitriao::reterPressoes(false);
}
