#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Anfitriao.h"
#include "Apresentacao.h"
#include "Caminhos.h"
#include "Computador.h"
#include "Configuracao.h"
#include "Convidado.h"
#include "ControleArquivos.h"
#include "Foco.h"
#include "GravacaoDeConfiguracao.h"
#include "GravacoesNoJogo.h"
#include "Icone.h"
#include "Janela.h"
#include "Manete.h"
#include "Opcoes.h"
#include "Passos.h"
#include "PinturaSuave.h"
#include "Pressoes.h"
#include "QuemCavalga.h"
#include "Recurso.h"
#include "SilencioNaJanela.h"
#include "Sinais.h"
#include "Som.h"
#include "TaxaDaTela.h"
#include "TelaCheia.h"
#include "TelaDeOpcoes.h"
#include "TelaPerdida.h"
#include "Teclas.h"
#include "Temporizador.h"
#include "Video.h"

// The X11 port's call to name the window's class; a desktop entry's
// StartupWMClass finds the game by it. The library gives the top-level window
// the class it holds when it starts, so this comes before allegro_init: later
// it names only an inner window.
extern "C" void xwin_set_window_name(const char* name, const char* group);

namespace {

constexpr int PROFUNDIDADE_DE_COR = 32;
constexpr int STATUS_USO_ERRADO = 2;
constexpr int STATUS_SAIDA_NAO_ESCRITA = 1;

// A listing the player asked for that never arrived is a failure, not a success.
[[noreturn]] void encerrarDepoisDeImprimir(bool escrito, const char* oQue)
{
    if (!escrito) {
        std::fprintf(stderr, "brelumo: cannot write %s to the standard output (%s)\n", oQue, std::strerror(errno));
        std::exit(STATUS_SAIDA_NAO_ESCRITA);
    }
    std::exit(0);
}

// --help, --version and a bad command line end here, before any display is needed.
void atenderOpcoesQueEncerram(const Opcoes& opcoes)
{
    if (!opcoes.erro.empty()) {
        std::fprintf(stderr, "%s\n", opcoes.erro.c_str());
        std::exit(STATUS_USO_ERRADO);
    }
    if (opcoes.ajuda) {
        encerrarDepoisDeImprimir(Opcoes::imprimirAjuda(stdout), "the help");
    }
    if (opcoes.versao) {
        encerrarDepoisDeImprimir(Opcoes::imprimirVersao(stdout), "the version");
    }
}

std::string arquivoDeConfiguracao(const Opcoes& opcoes)
{
    if (!opcoes.configuracao.empty()) {
        return opcoes.configuracao;
    }
    return Configuracao::arquivoPadrao(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

// The settings file, and --computer over its [riders] for this run.
void carregarConfiguracao(const Opcoes& opcoes)
{
    Configuracao::carregar(arquivoDeConfiguracao(opcoes));
    Cavaleiro cavaleiro;
    if (QuemCavalga::acharCavaleiro(opcoes.computador, cavaleiro)) {
        QuemCavalga::soNestaVez(cavaleiro);
    }
}

// The pictures come from the first place that holds them; the scores stay
// beside them in a folder the game is played from, else in the player's data folder.
void escolherPastas(const Opcoes& opcoes)
{
    std::vector<Caminhos::Lugar> lugares = Caminhos::lugaresDasFiguras(
        opcoes.pastaDeDados, std::getenv("BRELUMO_DATA_DIR"), Caminhos::pastaDoExecutavel());
    Caminhos::Escolha escolha = Caminhos::acharFiguras(lugares, Caminhos::figurasQueFaltam);
    if (!escolha.achou) {
        Recurso::falhar(escolha.erro.c_str());
    }
    Recurso::usarPasta(escolha.lugar.pasta);
    std::string recordes =
        Caminhos::pastaDosRecordes(escolha.lugar.origem, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!recordes.empty() && !Caminhos::criarPasta(recordes)) {
        std::fprintf(stderr, "brelumo: cannot make the folder %s for the high scores (%s); they go to the working "
                             "directory\n", recordes.c_str(), std::strerror(errno));
        recordes.clear();
    }
    ControleArquivos::usarPasta(recordes);
}

// --keys needs the settings but no display: the library starts without one.
void listarTeclasSePedido(const Opcoes& opcoes)
{
    if (!opcoes.teclas) {
        return;
    }
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0) {
        Recurso::falhar("brelumo: cannot read the settings: the library did not start");
    }
    carregarConfiguracao(opcoes);
    Teclas::imprimir();
    QuemCavalga::imprimir();
    TelaCheia::imprimirTeclas();
    Manete::imprimir();
    encerrarDepoisDeImprimir(std::fflush(stdout) == 0 && std::ferror(stdout) == 0, "the keys");
}

// The scale asked for, by the option or else the settings, but never a window
// bigger than the desktop; with none asked, the largest that fits well.
int escalaDaJanela(const Opcoes& opcoes)
{
    int largura = 0;
    int altura = 0;
    if (get_desktop_resolution(&largura, &altura) != 0) {
        largura = altura = 0;
    }
    const int pedida = opcoes.escala != 0 ? opcoes.escala : Configuracao::escala();
    if (pedida == 0) {
        return Janela::escalaQueCabe(largura, altura);
    }
    const int permitida = Janela::escalaPermitida(pedida, largura, altura);
    if (permitida < pedida) {
        std::fprintf(stderr, "brelumo: a window at scale %d does not fit the %dx%d desktop; using scale %d\n", pedida,
                     largura, altura, permitida);
    }
    return permitida;
}

// The window as the desktop shows it: its icon, fullscreen when asked (the
// switch comes with the first picture), F11 and the focus watched.
void prepararDesktop(const Opcoes& opcoes)
{
    Icone::colocar();
    const bool cheia = opcoes.telaCheia == Opcoes::DA_CONFIGURACAO ? Video::telaCheia()
                                                                    : opcoes.telaCheia == Opcoes::CHEIA;
    TelaCheia::pedir(cheia);
    TelaCheia::vigiarTeclas();
    Foco::pausarAoPerder(Video::pausarAoPerderOFoco());
    Foco::vigiar();
}

// The library, the keyboard and the settings: what both a game and a remote
// player's game need before any window.
void iniciarBiblioteca(const Opcoes& opcoes)
{
    Recurso::marcarThreadPrincipal();
    xwin_set_window_name("brelumo", "Brelumo");
    Sinais::segurar();
    if (allegro_init() != 0) {
        Recurso::falhar("brelumo: cannot start: no display found; run the game on a desktop (DISPLAY must be set)");
    }
    TelaPerdida::vigiar();
    TelaPerdida::aoPerder(ControleArquivos::encerrarGravacoes);
    TelaPerdida::aoPerder(GravacaoDeConfiguracao::encerrarGravacoes);
    if (install_keyboard() != 0) {
        Recurso::falhar("brelumo: cannot start: the keyboard could not be opened; run the game on a desktop");
    }
    if (install_timer() != 0) {
        Recurso::falhar("brelumo: cannot start: the timer service could not be started");
    }
    carregarConfiguracao(opcoes);
    Manete::iniciar();
    // Only now: the keyboard's thread reads the keys in force that the settings just set.
    Pressoes::instalar();
}

void abrirJanelaESom(const Opcoes& opcoes)
{
    set_color_depth(PROFUNDIDADE_DE_COR);
    if (!Janela::abrir(escalaDaJanela(opcoes))) {
        Recurso::falhar("brelumo: cannot start: no 640x480 window with 32-bit colour could be opened on this display");
    }
    set_window_title("Brelumo");
    prepararDesktop(opcoes);
    vigiarBotaoDeFechar();
    Sinais::atender();
    Som::iniciar(opcoes.mudo, Configuracao::volumeDosEfeitos(), Configuracao::volumeDaMusica());
    SilencioNaJanela::mostrar();
    // Smooth or not is the settings' (the options screen may change it); the rate is the display's.
    PinturaSuave::ligar(TaxaDaTela::hz());
}

// The command line's port, else the settings', else the game's own.
std::uint16_t portaDaRede(const Opcoes& opcoes)
{
    const int porta = opcoes.porta != 0 ? opcoes.porta : Configuracao::porta();
    return porta != 0 ? static_cast<std::uint16_t>(porta) : Anfitriao::PORTA_PADRAO;
}

// A remote player's game: the seat is asked for before the window opens, so
// a refusal costs one line and nothing else.
[[noreturn]] void jogarDeLonge(const Opcoes& opcoes)
{
    iniciarBiblioteca(opcoes);
    Convidado::Pedido pedido{"", 0, opcoes.codigo,
                             opcoes.vaqueiro ? Mensagem::Cavaleiro::Vaqueiro : Mensagem::Cavaleiro::Vaqueira};
    if (!Convidado::lerEndereco(opcoes.juntar, portaDaRede(opcoes), pedido.anfitriao, pedido.porta)) {
        std::fprintf(stderr, "brelumo: --join takes HOST or HOST:PORT (a port from 1 to 65535), not '%s'; try "
                             "'brelumo --help'\n", opcoes.juntar.c_str());
        std::exit(STATUS_USO_ERRADO);
    }
    Convidado::entrar(pedido);
    abrirJanelaESom(opcoes);
    Convidado::jogar();
}

void init(const Opcoes& opcoes)
{
    Som::ouvir({Anfitriao::somTocado, Anfitriao::trilhaTocada, Anfitriao::trilhaPausada});
    Passos::ouvirAntesDoPasso(Computador::pintar);
    TelaDeOpcoes::usarEspera(esperarUmPouco, [] { remove_int(menu); }, antesDeEncerrar);
    Temporizador::aoComecarAPartida([] {
        Computador::assumir(Configuracao::cavaleiroNoComputador(Cavaleiro::Vaqueiro),
                            Configuracao::cavaleiroNoComputador(Cavaleiro::Vaqueira));
    });
    iniciarBiblioteca(opcoes);
    abrirJanelaESom(opcoes);
    if (opcoes.anfitriao) {
        std::string erro;
        if (!Anfitriao::abrir(portaDaRede(opcoes), erro)) {
            Recurso::falhar(("brelumo: cannot host a remote player: " + erro).c_str());
        }
        Janela::ouvirLinhas(Anfitriao::quadroMudou);
    }
    // The intro plays inside the constructor; nothing of it is needed afterwards.
    delete new Apresentacao;
}

}  // namespace

int main(int argc, char** argv)
{
    Opcoes opcoes = Opcoes::ler(argc, argv);
    atenderOpcoesQueEncerram(opcoes);
    listarTeclasSePedido(opcoes);
    escolherPastas(opcoes);
    GravacoesNoJogo::conferirSePedido(opcoes.conferirGravacao);
    if (!opcoes.juntar.empty()) {
        jogarDeLonge(opcoes);
    }
    GravacoesNoJogo::assistirSePedido(opcoes.verGravacao, [&opcoes] {
        iniciarBiblioteca(opcoes);
        abrirJanelaESom(opcoes);
    });
    GravacoesNoJogo::gravarAsPartidas();
    init(opcoes);
    temporizador = new Temporizador;
    do {
        temporizador->iniciarSaida();
        temporizador->rodarMenu();
        temporizador->jogar();
    } while (temporizador->voltar);
    temporizador->sair();
}
