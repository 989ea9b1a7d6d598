#include "Temporizador.h"

#include <allegro.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Boi.h"
#include "Cena.h"
#include "ControleArquivos.h"
#include "Demonstracao.h"
#include "Entrada.h"
#include "EscolhaNoQuadro.h"
#include "Estado.h"
#include "Foco.h"
#include "Janela.h"
#include "Anfitriao.h"
#include "Manete.h"
#include "OuvinteDosTicks.h"
#include "Passos.h"
#include "PinturaSuave.h"
#include "NomesDasTeclas.h"
#include "PausaNaJanela.h"
#include "Pressoes.h"
#include "Recorde.h"
#include "RelogioDaPartida.h"
#include "Saida.h"
#include "Sinais.h"
#include "Som.h"
#include "TelaCheia.h"
#include "TelaDeOpcoes.h"
#include "Teclas.h"
#include "Vaqueira.h"
#include "Vaqueiro.h"

Temporizador* temporizador = nullptr;
Saida* saida = nullptr;
std::atomic<int> fundoX{0};
int inicio = 0;
int fim = 0;

namespace {

constexpr int PERIODO_MENU = 60;
constexpr int ESPERA_ENTRE_CONSULTAS_MS = 10;

std::atomic<bool> pediuParaFechar{false};

// Sounds that belong to no spot on the picture are heard from its middle.
constexpr int MEIO_DA_TELA = 320;
// The board's row the match's score took, or -1: it stands out the first time
// the board shows after the match.
int linhaNova = -1;

// Told as a match begins.
void (*aoComecar)() = nullptr;

// The library calls this on its own thread: it only raises a flag, and the main
// thread acts on it at its next wait.
void aoFecharJanela() { pediuParaFechar = true; }

void (*tarefaAntesDeEncerrar)() = nullptr;

[[noreturn]] void encerrar()
{
    if (void (*tarefa)() = tarefaAntesDeEncerrar) {
        tarefaAntesDeEncerrar = nullptr;
        tarefa();
    }
    remove_int(gox);
    remove_int(rodarJogo);
    PinturaSuave::parar();
    // The library shuts the window before its timers: a menu tick left
    // installed would draw on a screen that is gone.
    remove_int(menu);
    // The library puts the default handlers back as it shuts down: a second
    // signal then would end the game by the signal instead of with status 0.
    Sinais::segurar();
    allegro_exit();
    std::fflush(stdout);
    // Straight to the kernel: no exit handlers run.
    syscall(SYS_exit_group, 0);
    _exit(0);
}

// The control keys a loop of the main thread acts on, as presses.
int apertou(Acao acao) { return saida->entrada->comandoApertado({acao}); }

// The host's game is its own player's to end: on the menu's Quit entry, an
// Enter from the remote player is dropped.
bool escolheuNoMenu()
{
    constexpr int ENTRADA_SAIR = 3;
    if (saida->indice == ENTRADA_SAIR) {
        Pressoes::descartarDeLonge(Acao::Confirmar);
    }
    return apertou(Acao::Confirmar) == ENTER;
}

// The first row holding the score: among equal scores the board shows no
// difference, and the best of them is the one a player looks for.
int linhaNoQuadro(int pontos)
{
    int contagem = 0;
    std::vector<std::string> palavras;
    if (!ControleArquivos::lerContagem(contagem) || !ControleArquivos::lerPalavras(contagem, palavras)) {
        return -1;
    }
    for (std::size_t i = 0; i < palavras.size() && i < ControleArquivos::RECORDES_GUARDADOS; i++) {
        if (palavras[i] == std::to_string(pontos)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Whether this stage's result has been heard. Its screen is drawn again and
// again, by either thread; the result is news only the first time.
std::atomic<bool> fimAnunciado{false};

void comecarEstagio()
{
    fimAnunciado = false;
    // The focus lost on a screen before the stage (the menu, a result) is no
    // reason to pause it, however late the tick would see it.
    Foco::tirarAvisoDePerda();
}

// The stage's tune stops under its result, heard once.
void anunciarFimDoEstagio(Evento evento)
{
    if (!fimAnunciado.exchange(true)) {
        Som::tocarTrilha(Trilha::Nenhuma);
        Som::tocar(evento, MEIO_DA_TELA);
    }
}

// A stage runs, paused or not, until its track ends or it is skipped; after
// that the logic tick only waits on a result screen.
bool estagioCorrendo(Estado* estado) { return estado->getNaoApertouEsc() && fundoX < FIM_DA_PISTA; }

// One read of the presses per tick, so a press counts once. While a stage runs
// confirming means nothing: a pad's Start pauses there, and a confirm press
// made during the stage is left for the result screen to drop.
int comandoDoTick(Estado* estado)
{
    // The demo hears no command: any press ends it, from the menu's loop.
    if (Demonstracao::emCurso()) {
        return NENHUMA_TECLA;
    }
    if (estagioCorrendo(estado)) {
        return saida->entrada->comandoApertado({Acao::Pausar, Acao::PularEstagio});
    }
    return saida->entrada->comandoApertado({Acao::Confirmar, Acao::Pausar, Acao::PularEstagio});
}

// A pad pulled out or a remote player gone mid-stage pauses as P does, so no
// one loses a stage to a cable or a network. Both notices are taken each time.
bool manetePerdidaNaPista(Estado* estado)
{
    const bool perdeuManete = Manete::tirarAvisoDePerda();
    const bool perdeuRemoto = Anfitriao::tirarAvisoDePerda();
    return (perdeuManete || perdeuRemoto) && estagioCorrendo(estado) && !estado->getPausado();
}

// A window that lost the focus mid-stage pauses it as P does: the player is
// looking elsewhere. Getting the focus back resumes nothing.
bool focoPerdidoNaPista(Estado* estado)
{
    return Foco::tirarAvisoDePerda() && estagioCorrendo(estado) && !estado->getPausado();
}

void contarComeco(int comeco)
{
    if (OuvinteDosTicks* ouvinte = OuvinteDosTicks::atual()) {
        ouvinte->partidaComecou(comeco);
    }
}

// The score the list got, or would have: it holds no score outside its range.
// A finished match's length is the one its score was reckoned with.
void contarFim(OuvinteDosTicks::Fim comoAcabou, int segundos = RelogioDaPartida::segundos())
{
    if (OuvinteDosTicks* ouvinte = OuvinteDosTicks::atual()) {
        const int pontos = std::clamp(saida->vaqueira->pontuacao, ControleArquivos::PONTUACAO_MINIMA,
                                      ControleArquivos::PONTUACAO_MAXIMA);
        ouvinte->partidaAcabou(comoAcabou, pontos, segundos);
    }
}

std::string nomeDaPrimeiraTecla(Acao acao)
{
    const std::vector<int>& teclas = Teclas::emVigor(acao);
    const char* nome = teclas.empty() ? nullptr : Teclas::nomeDaTecla(teclas.front());
    return NomesDasTeclas::paraOJogador(nome != nullptr ? nome : "?");
}

void mostrarPausa()
{
    const std::string retomar = nomeDaPrimeiraTecla(Acao::Pausar);
    const std::string sair = nomeDaPrimeiraTecla(Acao::Sair);
    // The smooth pictures are drawn apart from the match's frame: the pause
    // freezes the one the window shows.
    PinturaSuave::copiarOQueAJanelaMostra(saida->buffer);
    PausaNaJanela::mostrar(saida->buffer, {retomar.c_str(), sair.c_str(), Anfitriao::avisoNaTela()});
}

// Q or Esc leave the board, and Enter too while no row is chosen: any way a
// player would try to leave it. A chosen row's Enter watches its replay.
bool deixouOQuadro(EscolhaNoQuadro& escolha)
{
    escolha.atender();
    // A held arrow answers for itself here: it chose a row, it leaves nothing.
    int comando = NENHUMA_TECLA;
    if (escolha.escolhida() >= 0) {
        comando = saida->entrada->comandoApertado({Acao::Sair, Acao::PularEstagio});
    } else {
        comando = saida->entrada->comandoApertado({Acao::Sair, Acao::PularEstagio, Acao::Confirmar});
    }
    return comando == SAIR || comando == MUDAR_ESTAGIO || comando == ENTER;
}

void instalarTicks()
{
    install_int(rodarJogo, PERIODO_PINTURA);
    install_int(gox, PERIODO_LOGICA);
}

void removerTicks()
{
    remove_int(rodarJogo);
    remove_int(gox);
    PinturaSuave::parar();
}

// This tick has removed both ticks; the match loop puts them in place for the
// new stage when it sees pintar, so nothing runs between its look and its act.
void comecarSegundoEstagio(Estado* estado)
{
    fundoX = 0;
    Pressoes::novaTela();
    comecarEstagio();
    estado->setEstado(2);
    saida->boi->setBoi(2);
    Som::tocarTrilha(Trilha::Bandido);
    estado->setPintar(true);
}

// A won stage (or a skip) waits for Enter: the screen is drawn again every
// logic tick, and only the logic tick stays installed to watch for the key.
void esperarConfirmacao(Estado* estado)
{
    saida->valeuBoi(estado->getEstado());
    saida->resetPos(saida->vaqueiro, saida->vaqueira);
    install_int(gox, PERIODO_LOGICA);
}

void tickNormal(Estado* estado, int comando)
{
    if (fundoX < FIM_DA_PISTA || !saida->boi->valeu) {
        return;  // A lost stage is the main loop's business.
    }
    removerTicks();
    if (comando != ENTER) {
        anunciarFimDoEstagio(Evento::Vitoria);
        estado->setPintar(false);
        esperarConfirmacao(estado);
        return;
    }
    estado->setPintar(false);
    // A win confirmed with Enter doubles the score.
    saida->vaqueira->pontuacao *= 2;
    Som::tocar(Evento::Dobro, MEIO_DA_TELA);
    if (estado->getEstado() == 2) {
        // The match is over; the main loop rolls the credits, where the
        // close button, a signal and Enter are heard.
        estado->setVoltar(true);
        return;
    }
    comecarSegundoEstagio(estado);
}

// A skipped stage counts as toppled but earns no doubling; confirming it always
// leads to the second stage, even from the second stage.
void tickDePulo(Estado* estado, int comando)
{
    if (estado->getNaoApertouEsc()) {
        Som::tocarTrilha(Trilha::Nenhuma);
        Som::tocar(Evento::Pulo, MEIO_DA_TELA);
    }
    estado->setNaoApertouEsc(false);
    removerTicks();
    estado->setPintar(false);
    saida->boi->valeu = true;
    if (comando != ENTER) {
        esperarConfirmacao(estado);
        return;
    }
    Som::tocar(Evento::Confirmar, MEIO_DA_TELA);
    comecarSegundoEstagio(estado);
    estado->setNaoApertouEsc(true);
}

void tickDaPista(Estado* estado, bool corria, int comando, bool forcada);

}  // namespace

void gox()
{
    Estado* estado = saida->estado;
    const bool corria = estagioCorrendo(estado);
    OuvinteDosTicks* ouvinte = OuvinteDosTicks::atual();
    int comando = NENHUMA_TECLA;
    bool forcada = false;
    if (ouvinte == nullptr || !ouvinte->controle(comando, forcada)) {
        comando = comandoDoTick(estado);
        // Taken only when no key paused: a notice left waits for the next tick, as it always has.
        forcada = comando != PAUSE && (manetePerdidaNaPista(estado) || focoPerdidoNaPista(estado));
    }
    tickDaPista(estado, corria, comando, forcada);
    if (ouvinte != nullptr) {
        ouvinte->depoisDaPista(comando, forcada);
    }
}

namespace {

void tickDaPista(Estado* estado, bool corria, int comando, bool forcada)
{
    if (comando == PAUSE || forcada) {
        estado->switchPause();
        Som::tocar(estado->getPausado() ? Evento::Pausa : Evento::Retomada, MEIO_DA_TELA);
        Som::pausarTrilha(estado->getPausado());
    }
    if (estado->getPausado()) {
        mostrarPausa();
        // While paused both ticks go away and ask the match loop, through
        // pintar, to install them again, so the pause key keeps being watched.
        remove_int(gox);
        remove_int(rodarJogo);
        estado->setPintar(true);
        return;
    }
    PausaNaJanela::retomar();
    fundoX += PASSO_DA_PISTA;
    if (estagioCorrendo(estado)) {
        Som::tocar(Evento::Casco, saida->boi->getCentroX());
    }
    const bool normal = comando != MUDAR_ESTAGIO && estado->getNaoApertouEsc();
    if (corria && (!normal || fundoX >= FIM_DA_PISTA)) {
        // The stage gives way to a result screen: what was pressed during it stays with it.
        Pressoes::novaTela();
    }
    if (normal) {
        tickNormal(estado, comando);
    } else {
        tickDePulo(estado, comando);
    }
    saida->setX(fundoX);
    saida->boi->incPosBoi();
    Cena::publicarPista(fundoX, estado->getEstado());
}

}  // namespace

void rodarJogo()
{
    const bool pausado = saida->estado->getPausado();
    // Paused, nothing moves and nothing is drawn.
    if (!pausado) {
        if (PinturaSuave::ligada()) {
            Passos::curto(*saida);
            PinturaSuave::acordar(saida);
        } else {
            saida->desenhar_tudo(false);
        }
    }
    if (OuvinteDosTicks* ouvinte = OuvinteDosTicks::atual()) {
        ouvinte->depoisDosCavaleiros(pausado ? NENHUMA_TECLA : saida->vaqueiro->comandoLido,
                                     pausado ? NENHUMA_TECLA : saida->vaqueira->comandoLido);
    }
}

void menu() { saida->paintMenu(); }

void comecarSaida()
{
    // No callback is installed between two passes, so the old world is
    // unreachable by now.
    PinturaSuave::parar();
    delete saida;
    Cena::esquecer();
    saida = new Saida;
    fundoX = saida->x;
}

void atenderBotaoDeFechar()
{
    if (pediuParaFechar || Sinais::pediramParaEncerrar()) {
        encerrar();
    }
}

void esperarUmPouco() { esperarNoMaximo(ESPERA_ENTRE_CONSULTAS_MS); }

void esperarNoMaximo(int ms)
{
    atenderBotaoDeFechar();
    TelaCheia::atender();
    Manete::cuidar();
    Som::olharTeclaDeSilencio(Entrada().comandoApertado({Acao::Silenciar}) == SILENCIAR);
    Som::olharDispositivo();
    rest(std::clamp(ms, 0, ESPERA_ENTRE_CONSULTAS_MS));
}

void vigiarBotaoDeFechar() { set_close_button_callback(aoFecharJanela); }

void antesDeEncerrar(void (*tarefa)()) { tarefaAntesDeEncerrar = tarefa; }

Temporizador::Temporizador() : voltar(false) {}

Temporizador::~Temporizador() = default;

void Temporizador::iniciarSaida() { comecarSaida(); }

void Temporizador::aoComecarAPartida(void (*ouvinte)()) { aoComecar = ouvinte; }

void Temporizador::rodarMenu()
{
    Som::tocarTrilha(Trilha::Menu);
    // A key still down from the screen before (the board, a lost stage) is no press here.
    Pressoes::novaTela();
    TelaDeOpcoes::novaTela();
    Demonstracao demonstracao;
    while (!escolheuNoMenu()) {
        install_int(menu, PERIODO_MENU);
        esperarUmPouco();
        if (demonstracao.vigiar()) {
            // The O that ended the demo does nothing else.
            TelaDeOpcoes::novaTela();
        }
        TelaDeOpcoes::atenderNoMenu();
    }
    Som::tocar(Evento::Confirmar, MEIO_DA_TELA);
}

void Temporizador::jogar()
{
    switch (saida->indice) {
    case 1:
        partida();
        break;
    case 2:
        mostrarRecorde();
        break;
    default:
        sairPorSinal();
    }
}

void Temporizador::partida()
{
    voltar = false;
    remove_int(menu);
    if (aoComecar != nullptr) {
        aoComecar();
    }
    inicio = RelogioDaPartida::comecar();
    if (!saida->mostrarInstrucoes() || !saida->mostrarTelaPrimeiroEstagio()) {
        // Back to a new world at the menu: no match started, nothing recorded.
        voltar = true;
        return;
    }
    Pressoes::novaTela();
    comecarEstagio();
    Som::tocarTrilha(Trilha::Malhada);
    contarComeco(inicio);
    Estado* estado = saida->estado;
    while (apertou(Acao::Sair) != SAIR) {
        atenderPintar(olharPintar());
        if (estado->getVoltar()) {
            fimDaPartida();
            mostrarRecorde();
            return;
        }
        if (atenderFimDoEstagio(olharFimDoEstagio())) {
            contarFim(OuvinteDosTicks::Fim::Perdida);
            return;
        }
        esperarUmPouco();
    }
    // Q on a lost stage's screen: the match was played to its end. Q in a
    // running stage breaks it off, and nothing of it is kept.
    if (olharFimDoEstagio() == FimDoEstagio::PERDIDO) {
        contarFim(OuvinteDosTicks::Fim::Perdida);
    }
}

// Taken, not just read: the loop installs the ticks only when a tick has
// removed them and asked, so no tick can run between this look and the act.
bool Temporizador::olharPintar() { return saida->estado->consumirPintar(); }

void Temporizador::atenderPintar(bool visto)
{
    if (visto) {
        instalarTicks();
    }
}

FimDoEstagio Temporizador::olharFimDoEstagio()
{
    // The animal first: a new stage puts the track back before it clears the
    // animal, so a cleared animal is never seen with the old track's end.
    bool valeu = saida->boi->valeu;
    if (fundoX < FIM_DA_PISTA) {
        return FimDoEstagio::EM_CURSO;
    }
    return valeu ? FimDoEstagio::GANHO : FimDoEstagio::PERDIDO;
}

// The track ended without a toppling that counts: the lost screen stays until
// Enter (back to the menu) or Q.
bool Temporizador::atenderFimDoEstagio(FimDoEstagio visto)
{
    if (visto != FimDoEstagio::PERDIDO) {
        return false;
    }
    // Both ticks go before the next world could replace this one, also when
    // Enter is already held the first time the loss is seen. Once they are
    // gone nothing changes the stage behind the loop's back: a toppling or a
    // skip in the last tick, or a next stage already begun, shows now. From
    // here the ticks are the loop's own: each case below says, through pintar,
    // whether they come back.
    removerTicks();
    Estado* estado = saida->estado;
    switch (olharFimDoEstagio()) {
    case FimDoEstagio::EM_CURSO:
        // The loop installs the ticks again, as for any running stage.
        estado->setPintar(true);
        return false;
    case FimDoEstagio::GANHO:
        if (estado->getPausado()) {
            // A paused match gets its ticks back as a pause does; the tick
            // that resumes it finds the win.
            estado->setPintar(true);
            return false;
        }
        // As the logic tick does for a win: its screen, waiting for Enter.
        anunciarFimDoEstagio(Evento::Vitoria);
        estado->setPintar(false);
        esperarConfirmacao(estado);
        return false;
    case FimDoEstagio::PERDIDO:
        break;
    }
    anunciarFimDoEstagio(Evento::Derrota);
    if (apertou(Acao::Confirmar) == ENTER) {
        Som::tocar(Evento::Confirmar, MEIO_DA_TELA);
        estado->setPintar(true);
        voltar = true;
        return true;
    }
    estado->setPintar(false);
    saida->valeuBoiSeMudou(estado->getEstado());
    return false;
}

void Temporizador::fimDaPartida()
{
    // Waits for the logic tick that ended the match.
    remove_timer();
    // The match's clock stops as the credits begin: how long they take on
    // this machine, or until Enter skips them, is no part of the score. The
    // end is the start and the length, so the three lines always agree.
    fim = inicio + RelogioDaPartida::segundos();
    saida->dePontuar(fim - inicio);
    // Recorded before a word is printed: an output nobody reads any more
    // (a closed pipe) must not cost the players their score.
    saida->guardarPontuacao();
    contarFim(OuvinteDosTicks::Fim::Terminada, fim - inicio);
    linhaNova = linhaNoQuadro(saida->vaqueira->pontuacao);
    std::printf("%d\n%d\n%d\n", inicio, fim, fim - inicio);
    std::fflush(stdout);
    removerTicks();
    saida->estado->setPintar(false);
    Som::tocarTrilha(Trilha::Creditos);
    saida->creditos();
}

void Temporizador::mostrarRecorde()
{
    remove_int(menu);
    saida->trocarRecorde(new Recorde);
    if (linhaNova >= 0) {
        saida->recorde->destacar(linhaNova);
    }
    // The board never changes while it is up, so it is painted once.
    Pressoes::novaTela();
    saida->pintarRecorde();
    Som::tocarTrilha(Trilha::Menu);
    if (linhaNova >= 0) {
        Som::tocar(Evento::Recorde, MEIO_DA_TELA);
        linhaNova = -1;
    }
    EscolhaNoQuadro escolha;
    while (!deixouOQuadro(escolha)) {
        esperarUmPouco();
    }
    saida->estado->setPintar(true);
    voltar = true;
}

void Temporizador::sairPorSinal()
{
    remove_int(menu);
    allegro_exit();
    int IDProcesso = static_cast<int>(syscall(SYS_getpid));
    syscall(SYS_kill, IDProcesso, SIGHUP);
    // Where the hang-up signal is ignored the game still ends.
    std::fflush(stdout);
    syscall(SYS_exit_group, 0);
    _exit(0);
}

void Temporizador::sair() { encerrar(); }
