/*
 * Builds the rows of the options screen and answers for each by its index: the text to show, the
 * effect of a step left or right, and the line to write in the settings file. Volumes, window and
 * motion settings live in estado_, while keys, pads and riders are read from and written to
 * Teclas, Manete and QuemCavalga directly. The constructor takes a snapshot of every row as the
 * file would write it, and mudancas later compares the rows with that snapshot, index by index.
 * The row list is therefore not changed once built.
 */
#include "ListaDeOpcoes.h"

#include <allegro.h>

#include <algorithm>

#include "Manete.h"
#include "NomesDasTeclas.h"
#include "QuemCavalga.h"
#include "Som.h"

namespace {

using Mudanca = GravacaoDeConfiguracao::Mudanca;

// The names the player reads for each key action, in the settings file's
// order: on its row, and in a sentence about it.
struct RotuloDeAcao {
    Acao acao;
    const char* rotulo;
    const char* naFrase;
};
const RotuloDeAcao ROTULOS_DAS_TECLAS[] = {
    {Acao::VaqueiroCima, "P1 UP", "player 1's Up"},
    {Acao::VaqueiroBaixo, "P1 DOWN", "player 1's Down"},
    {Acao::VaqueiroEsquerda, "P1 LEFT", "player 1's Left"},
    {Acao::VaqueiroDireita, "P1 RIGHT", "player 1's Right"},
    {Acao::VaqueiroDerrubar, "P1 TOPPLE", "player 1's Topple"},
    {Acao::VaqueiraCima, "P2 UP", "player 2's Up"},
    {Acao::VaqueiraBaixo, "P2 DOWN", "player 2's Down"},
    {Acao::VaqueiraEsquerda, "P2 LEFT", "player 2's Left"},
    {Acao::VaqueiraDireita, "P2 RIGHT", "player 2's Right"},
    {Acao::VaqueiraPontuar, "P2 SCORE", "player 2's Score"},
    {Acao::Confirmar, "CONFIRM", "Confirm"},
    {Acao::Pausar, "PAUSE", "Pause"},
    {Acao::PularEstagio, "SKIP STAGE", "Skip stage"},
    {Acao::Sair, "QUIT", "Quit"},
    {Acao::Silenciar, "MUTE", "Mute"},
};

// Gives the wording darTecla puts in its refusal; an action with no row in the table gives an
// empty string.
std::string naFrase(Acao acao)
{
    for (const RotuloDeAcao& r : ROTULOS_DAS_TECLAS) {
        if (r.acao == acao) {
            return r.naFrase;
        }
    }
    return "";
}

// A pad's buttons, by the action they do and the entry of [pad1] and [pad2].
struct BotaoDaManete {
    Acao acao;
    const char* rotulo;
    const char* entrada;
    // A pointer to member, so one table row serves to read a pad's buttons in valor and noArquivo
    // and to replace them in darBotao.
    std::vector<int> MapaDaManete::*botoes;
};
const BotaoDaManete BOTOES[] = {
    {Acao::VaqueiroDerrubar, "TOPPLE", "topple", &MapaDaManete::derrubar},
    {Acao::VaqueiraPontuar, "SCORE", "score", &MapaDaManete::pontuar},
    {Acao::Confirmar, "CONFIRM", "confirm", &MapaDaManete::confirmar},
    {Acao::Pausar, "PAUSE", "pause", &MapaDaManete::pausar},
    {Acao::PularEstagio, "SKIP", "skip", &MapaDaManete::pular},
};

// Keys that do the same thing wherever the player is: never an action's.
struct TeclaFixa {
    int tecla;
    const char* porque;
};
const TeclaFixa TECLAS_FIXAS[] = {
    {KEY_F11, "F11 is fixed: it switches fullscreen"},
    {KEY_O, "O is fixed: it opens the options"},
};

// Rows of type BotaoDaManete take their action from BOTOES, so the search finds them; the first
// row is returned otherwise only so that the reference is valid.
const BotaoDaManete& botaoDa(Acao acao)
{
    for (const BotaoDaManete& b : BOTOES) {
        if (b.acao == acao) {
            return b;
        }
    }
    return BOTOES[0];
}

std::string simOuNao(bool sim) { return sim ? "yes" : "no"; }

// The file's form, numbers parted by spaces: buttons 1 and 3 give "1 3", and an empty list gives
// an empty string.
std::string numeros(const std::vector<int>& botoes)
{
    std::string texto;
    for (int b : botoes) {
        texto += (texto.empty() ? "" : " ") + std::to_string(b);
    }
    return texto;
}

std::string nomesDosBotoes(const std::vector<int>& botoes)
{
    std::string texto;
    for (int b : botoes) {
        texto += (texto.empty() ? "" : " ") + Manete::nomeDoBotao(b);
    }
    return texto;
}

std::string maiusculas(std::string texto)
{
    // The characters pass as unsigned char because toupper is undefined for negative values other
    // than EOF, which a plain char above 127 can be.
    std::transform(texto.begin(), texto.end(), texto.begin(), [](unsigned char c) { return std::toupper(c); });
    return texto;
}

// Pads count from 0 in the code and from 1 in the file: pad 0 is section "pad1".
std::string secaoDaManete(int manete) { return "pad" + std::to_string(manete + 1); }

Cavaleiro cavaleiroDa(int qual) { return qual == 0 ? Cavaleiro::Vaqueiro : Cavaleiro::Vaqueira; }

}  // namespace

ListaDeOpcoes::ListaDeOpcoes(const Estado& estado, int escalaMaxima)
    : ListaDeOpcoes(estado, escalaMaxima, Manete::conectadas())
{
}

const char* ListaDeOpcoes::grupo(const Opcao& opcao)
{
    switch (opcao.tipo) {
    case Tipo::VolumeDosEfeitos:
    case Tipo::VolumeDaMusica:
        return "Sound";
    case Tipo::TelaCheia:
    case Tipo::Escala:
    case Tipo::PausaNoFoco:
    case Tipo::Suave:
        return "Video";
    case Tipo::Cavaleiro:
        return "Riders";
    case Tipo::Tecla:
        // Made into a std::string so that == compares the text itself.
        if (std::string(Teclas::secao(opcao.acao)) == "player1") {
            return "Player 1";
        }
        return std::string(Teclas::secao(opcao.acao)) == "player2" ? "Player 2" : "Control";
    case Tipo::ManeteDoJogador:
    case Tipo::BotaoDaManete:
        return "Pads";
    case Tipo::Restaurar:
    case Tipo::Voltar:
        break;
    }
    return "";
}

// The largest scale is held to at least 1, because mudar clamps between 1 and escalaMaxima_ and
// std::clamp is undefined when the lower bound is above the upper.
ListaDeOpcoes::ListaDeOpcoes(const Estado& estado, int escalaMaxima, int manetesConectadas)
    : estado_(estado), escalaMaxima_(std::max(1, escalaMaxima))
{
    // Acao::Confirmar is only a filler in these rows, since acao is read just for Tecla and
    // BotaoDaManete. The last number matters for the two riders, whom it tells apart.
    opcoes_ = {
        {Tipo::VolumeDosEfeitos, "EFFECTS VOLUME", Acao::Confirmar, 0},
        {Tipo::VolumeDaMusica, "MUSIC VOLUME", Acao::Confirmar, 0},
        {Tipo::TelaCheia, "FULLSCREEN", Acao::Confirmar, 0},
        {Tipo::Escala, "WINDOW SCALE", Acao::Confirmar, 0},
        {Tipo::PausaNoFoco, "FOCUS LOST: PAUSE", Acao::Confirmar, 0},
        {Tipo::Suave, "SMOOTH MOTION", Acao::Confirmar, 0},
        {Tipo::Cavaleiro, "COWBOY RIDER", Acao::Confirmar, 0},
        {Tipo::Cavaleiro, "COWGIRL RIDER", Acao::Confirmar, 1},
    };
    for (const RotuloDeAcao& r : ROTULOS_DAS_TECLAS) {
        opcoes_.push_back({Tipo::Tecla, r.rotulo, r.acao, 0});
    }
    // Each pad adds six rows, its rider and five buttons; with no pad connected the loop adds
    // none.
    for (int m = 0; m < std::min(NUMERO_DE_MANETES, manetesConectadas); m++) {
        const std::string pad = "PAD " + std::to_string(m + 1);
        opcoes_.push_back({Tipo::ManeteDoJogador, pad + " RIDES", Acao::Confirmar, m});
        for (const BotaoDaManete& b : BOTOES) {
            opcoes_.push_back({Tipo::BotaoDaManete, pad + " " + b.rotulo, b.acao, m});
        }
    }
    opcoes_.push_back({Tipo::Restaurar, "RESTORE DEFAULTS", Acao::Confirmar, 0});
    opcoes_.push_back({Tipo::Voltar, "BACK", Acao::Confirmar, 0});
    // Must come last: todas walks opcoes_ and reads estado_, so a snapshot taken earlier would
    // miss rows and no longer match them by index.
    inicial_ = todas();
}

// Reads the values in force at each call, so a change made by mudar, darTecla or darBotao shows
// the next time the row is drawn. The index must be within opcoes(), as it is not checked.
std::string ListaDeOpcoes::valor(std::size_t i) const
{
    const Opcao& o = opcoes_[i];
    switch (o.tipo) {
    case Tipo::VolumeDosEfeitos:
        return std::to_string(estado_.volumeDosEfeitos);
    case Tipo::VolumeDaMusica:
        return std::to_string(estado_.volumeDaMusica);
    case Tipo::TelaCheia:
        return estado_.telaCheia ? "ON" : "OFF";
    case Tipo::Escala:
        return std::to_string(estado_.escala);
    case Tipo::PausaNoFoco:
        return estado_.pausaNoFoco ? "YES" : "NO";
    case Tipo::Suave:
        return estado_.suave ? "YES" : "NO";
    case Tipo::Cavaleiro:
        return QuemCavalga::doComputador(cavaleiroDa(o.manete)) ? "COMPUTER" : "PLAYER";
    case Tipo::Tecla:
        return NomesDasTeclas::lista(Teclas::emVigor(o.acao));
    case Tipo::ManeteDoJogador:
        return Manete::mapa(o.manete).jogador == 1 ? "COWBOY" : "COWGIRL";
    case Tipo::BotaoDaManete:
        return maiusculas(nomesDosBotoes(Manete::mapa(o.manete).*botaoDa(o.acao).botoes));
    case Tipo::Restaurar:
    case Tipo::Voltar:
        break;
    }
    return "";
}

// Numeric rows move by passo and are clamped, then compared with the copy in antes, so a step
// against a limit returns false: a volume of 5 stepped down becomes 0 and returns true, and the
// next step down returns false. Two-way rows flip whichever way the player steps. Key and button
// rows return false, as they change through darTecla and darBotao.
bool ListaDeOpcoes::mudar(std::size_t i, int passo)
{
    const Opcao& o = opcoes_[i];
    const Estado antes = estado_;
    // Cleared on every call, so that a refusal from an earlier step is not shown beside a later
    // one.
    recusa_.clear();
    switch (o.tipo) {
    case Tipo::VolumeDosEfeitos:
        estado_.volumeDosEfeitos = std::clamp(estado_.volumeDosEfeitos + passo * PASSO_DO_VOLUME, 0, Som::VOLUME_MAXIMO);
        return estado_.volumeDosEfeitos != antes.volumeDosEfeitos;
    case Tipo::VolumeDaMusica:
        estado_.volumeDaMusica = std::clamp(estado_.volumeDaMusica + passo * PASSO_DO_VOLUME, 0, Som::VOLUME_MAXIMO);
        return estado_.volumeDaMusica != antes.volumeDaMusica;
    case Tipo::TelaCheia:
        estado_.telaCheia = !estado_.telaCheia;
        return true;
    case Tipo::Escala:
        estado_.escala = std::clamp(estado_.escala + passo, 1, escalaMaxima_);
        return estado_.escala != antes.escala;
    case Tipo::PausaNoFoco:
        estado_.pausaNoFoco = !estado_.pausaNoFoco;
        return true;
    case Tipo::Suave:
        estado_.suave = !estado_.suave;
        return true;
    case Tipo::Cavaleiro: {
        const Cavaleiro cavaleiro = cavaleiroDa(o.manete);
        // The change goes through the reader of the file's own entries, with the same words the
        // file uses. Any text it returns is taken as a refusal.
        recusa_ = QuemCavalga::lerEntrada(QuemCavalga::nome(cavaleiro),
                                          QuemCavalga::doComputador(cavaleiro) ? "player" : "computer");
        if (!recusa_.empty()) {
            // The reader's line ends with the value it keeps, which the screen shows already.
            recusa_ = QuemCavalga::SO_UM;
        }
        return recusa_.empty();
    }
    case Tipo::ManeteDoJogador: {
        // A local copy is edited and handed back whole, so the pad's button lists stay as they
        // were while the rider switches between 1 and 2.
        MapaDaManete mapa = Manete::mapa(o.manete);
        mapa.jogador = mapa.jogador == 1 ? 2 : 1;
        Manete::definir(o.manete, mapa);
        return true;
    }
    case Tipo::Tecla:
    case Tipo::BotaoDaManete:
    case Tipo::Restaurar:
    case Tipo::Voltar:
        break;
    }
    return false;
}

// Checks in turn that the key is not a fixed one, that it has a name, and that no other action
// holds it; Teclas changes only when all three pass, so a refusal leaves the old keys in force.
std::string ListaDeOpcoes::darTecla(std::size_t i, int tecla)
{
    const Acao acao = opcoes_[i].acao;
    for (const TeclaFixa& f : TECLAS_FIXAS) {
        if (f.tecla == tecla) {
            return f.porque;
        }
    }
    const char* nome = Teclas::nomeDaTecla(tecla);
    // The settings file keeps keys by name, so a key without one could not be written there.
    if (nome == nullptr) {
        return "That key cannot be kept in the settings";
    }
    // One key, one action: a key shared would do both, or one would hide the other.
    for (Acao outra : Teclas::acoes()) {
        const std::vector<int>& teclas = Teclas::emVigor(outra);
        // The action's own keys are passed over: giving it a key it already has is accepted, and
        // leaves that key as its only one.
        if (outra != acao && std::find(teclas.begin(), teclas.end(), tecla) != teclas.end()) {
            return NomesDasTeclas::paraOJogador(nome) + " is already " + naFrase(outra) + ": " +
                   NomesDasTeclas::lista(Teclas::emVigor(acao)) + " kept";
        }
    }
    Teclas::definir(acao, {tecla});
    return "";
}

// Replaces the whole list with the one button and leaves the pad's other actions alone. Unlike
// darTecla, it makes no check of its own against them.
void ListaDeOpcoes::darBotao(std::size_t i, int botao)
{
    const Opcao& o = opcoes_[i];
    MapaDaManete mapa = Manete::mapa(o.manete);
    mapa.*botaoDa(o.acao).botoes = {botao};
    Manete::definir(o.manete, mapa);
}

// The snapshot in inicial_ is left alone, so mudancas afterwards reports each row that the
// defaults moved away from it.
void ListaDeOpcoes::restaurarPadroes()
{
    Teclas::restaurarPadroes();
    Manete::restaurarPadroes();
    QuemCavalga::restaurarPadroes();
    estado_.volumeDosEfeitos = Som::VOLUME_MAXIMO;
    estado_.volumeDaMusica = Som::VOLUME_MAXIMO;
    estado_.telaCheia = false;
    estado_.pausaNoFoco = true;
    estado_.suave = true;
}

// Returns false and leaves m untouched for the two rows that hold no value, Restaurar and Voltar;
// the other rows fill in section, entry and value from what is in force now.
bool ListaDeOpcoes::noArquivo(std::size_t i, Mudanca& m) const
{
    const Opcao& o = opcoes_[i];
    switch (o.tipo) {
    case Tipo::VolumeDosEfeitos:
        m = {"sound", "effects", std::to_string(estado_.volumeDosEfeitos)};
        return true;
    case Tipo::VolumeDaMusica:
        m = {"sound", "music", std::to_string(estado_.volumeDaMusica)};
        return true;
    case Tipo::TelaCheia:
        m = {"video", "fullscreen", simOuNao(estado_.telaCheia)};
        return true;
    case Tipo::Escala:
        m = {"display", "scale", std::to_string(estado_.escala)};
        return true;
    case Tipo::PausaNoFoco:
        m = {"video", "pause_on_focus_loss", simOuNao(estado_.pausaNoFoco)};
        return true;
    case Tipo::Suave:
        m = {"video", "smooth", simOuNao(estado_.suave)};
        return true;
    case Tipo::Cavaleiro: {
        const Cavaleiro cavaleiro = cavaleiroDa(o.manete);
        m = {QuemCavalga::SECAO, QuemCavalga::nome(cavaleiro),
             QuemCavalga::doComputador(cavaleiro) ? "computer" : "player"};
        return true;
    }
    case Tipo::Tecla:
        m = {Teclas::secao(o.acao), Teclas::entrada(o.acao), Teclas::nomes(Teclas::emVigor(o.acao))};
        return true;
    case Tipo::ManeteDoJogador:
        m = {secaoDaManete(o.manete), "player", std::to_string(Manete::mapa(o.manete).jogador)};
        return true;
    case Tipo::BotaoDaManete:
        m = {secaoDaManete(o.manete), botaoDa(o.acao).entrada, numeros(Manete::mapa(o.manete).*botaoDa(o.acao).botoes)};
        return true;
    case Tipo::Restaurar:
    case Tipo::Voltar:
        break;
    }
    return false;
}

// Compares values only, since row i has the same section and entry in both lists. A scale taken
// from 2 to 3 is listed with "3"; taken back to 2, it drops out.
std::vector<Mudanca> ListaDeOpcoes::mudancas() const
{
    std::vector<Mudanca> lista;
    for (std::size_t i = 0; i < opcoes_.size(); i++) {
        Mudanca m;
        if (noArquivo(i, m) && m.valor != inicial_[i].valor) {
            lista.push_back(m);
        }
    }
    return lista;
}

std::vector<Mudanca> ListaDeOpcoes::todas() const
{
    std::vector<Mudanca> lista;
    for (std::size_t i = 0; i < opcoes_.size(); i++) {
        Mudanca m;
        // The result is ignored on purpose: a row without a value still adds a blank item, which
        // keeps this list in step with opcoes_ for the comparison in mudancas.
        noArquivo(i, m);
        lista.push_back(m);
    }
    return lista;
}

void ListaDeOpcoes::medirContra(const std::vector<Mudanca>& doArquivo)
{
    // A list made with another number of pads has another length, and its items would not line up
    // with these rows; it is ignored and the constructor's snapshot stays.
    if (doArquivo.size() == inicial_.size()) {
        inicial_ = doArquivo;
    }
}
