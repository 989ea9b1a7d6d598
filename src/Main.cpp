#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Apresentacao.h"
#include "Caminhos.h"
#include "Configuracao.h"
#include "ControleArquivos.h"
#include "Janela.h"
#include "Opcoes.h"
#include "Recurso.h"
#include "Som.h"
#include "Teclas.h"
#include "Temporizador.h"

// The X11 port's call to name the window's class; a desktop entry's
// StartupWMClass finds the game by it.
extern "C" void xwin_set_window_name(const char* name, const char* group);

namespace {

constexpr int PROFUNDIDADE_DE_COR = 32;
constexpr int STATUS_USO_ERRADO = 2;

// --help, --version and a bad command line end here, before any display is needed.
void atenderOpcoesQueEncerram(const Opcoes& opcoes)
{
    if (!opcoes.erro.empty()) {
        std::fprintf(stderr, "%s\n", opcoes.erro.c_str());
        std::exit(STATUS_USO_ERRADO);
    }
    if (opcoes.ajuda) {
        Opcoes::imprimirAjuda(stdout);
        std::exit(0);
    }
    if (opcoes.versao) {
        Opcoes::imprimirVersao(stdout);
        std::exit(0);
    }
}

std::string arquivoDeConfiguracao(const Opcoes& opcoes)
{
    if (!opcoes.configuracao.empty()) {
        return opcoes.configuracao;
    }
    return Configuracao::arquivoPadrao(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

// The pictures come from the first place that holds them; the scores stay
// beside them in a folder the game is played from, else in the player's data folder.
void escolherPastas(const Opcoes& opcoes)
{
    std::vector<Caminhos::Lugar> lugares = Caminhos::lugaresDasFiguras(
        opcoes.pastaDeDados, std::getenv("BRELUMO_DATA_DIR"), Caminhos::pastaDoExecutavel());
    Caminhos::Escolha escolha = Caminhos::acharFiguras(lugares, Caminhos::temFiguras);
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
    Configuracao::carregar(arquivoDeConfiguracao(opcoes));
    Teclas::imprimir();
    std::fflush(stdout);
    std::exit(0);
}

int escalaDaJanela(const Opcoes& opcoes)
{
    if (opcoes.escala != 0) {
        return opcoes.escala;
    }
    if (Configuracao::escala() != 0) {
        return Configuracao::escala();
    }
    int largura = 0;
    int altura = 0;
    if (get_desktop_resolution(&largura, &altura) != 0) {
        return 1;
    }
    return Janela::escalaQueCabe(largura, altura);
}

void init(const Opcoes& opcoes)
{
    Recurso::marcarThreadPrincipal();
    if (allegro_init() != 0) {
        Recurso::falhar("brelumo: cannot start: no display found; run the game on a desktop (DISPLAY must be set)");
    }
    if (install_keyboard() != 0) {
        Recurso::falhar("brelumo: cannot start: the keyboard could not be opened; run the game on a desktop");
    }
    if (install_timer() != 0) {
        Recurso::falhar("brelumo: cannot start: the timer service could not be started");
    }
    Configuracao::carregar(arquivoDeConfiguracao(opcoes));
    set_color_depth(PROFUNDIDADE_DE_COR);
    xwin_set_window_name("brelumo", "Brelumo");
    if (!Janela::abrir(escalaDaJanela(opcoes))) {
        Recurso::falhar("brelumo: cannot start: no 640x480 window with 32-bit colour could be opened on this display");
    }
    set_window_title("Brelumo");
    vigiarBotaoDeFechar();
    Som::iniciar(opcoes.mudo, Configuracao::volumeDosEfeitos(), Configuracao::volumeDaMusica());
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
    init(opcoes);
    temporizador = new Temporizador;
    do {
        temporizador->iniciarSaida();
        temporizador->rodarMenu();
        temporizador->jogar();
    } while (temporizador->voltar);
    temporizador->sair();
}
