/*
 * Keeps which keys trigger each action and answers whether an action is held right now. One fixed
 * table ties each action to its settings entry and default keys; a second, changeable table,
 * filled from it before main runs, holds the keys in force. A held query looks at the keyboard
 * first and then at the registered sources, which share one lock. A rider handed to the computer
 * is answered by the computer's source instead, unless another source has taken that rider.
 */
#include "Teclas.h"

#include <allegro.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <mutex>

#include "FonteDeAcoes.h"
#include "Manete.h"

namespace {

// One action's row: its section and entry in the settings file, and the keys it starts with. Rows
// are found by their acao field, not by position, so their order decides only how the actions are
// listed.
struct DescricaoDeAcao {
    Acao acao;
    const char* secao;
    const char* entrada;
    std::vector<int> padrao;
};

// The settings file's sections and entries, and the keys the game has always
// had. Right Ctrl topples too, so a keyboard without a keypad can win a stage.
const DescricaoDeAcao ACOES[NUMERO_DE_ACOES] = {
    {Acao::VaqueiroCima, "player1", "up", {KEY_UP}},
    {Acao::VaqueiroBaixo, "player1", "down", {KEY_DOWN}},
    {Acao::VaqueiroEsquerda, "player1", "left", {KEY_LEFT}},
    {Acao::VaqueiroDireita, "player1", "right", {KEY_RIGHT}},
    {Acao::VaqueiroDerrubar, "player1", "topple", {KEY_7_PAD, KEY_RCONTROL}},
    {Acao::VaqueiraCima, "player2", "up", {KEY_W}},
    {Acao::VaqueiraBaixo, "player2", "down", {KEY_S}},
    {Acao::VaqueiraEsquerda, "player2", "left", {KEY_A}},
    {Acao::VaqueiraDireita, "player2", "right", {KEY_D}},
    {Acao::VaqueiraPontuar, "player2", "score", {KEY_C}},
    {Acao::Confirmar, "control", "confirm", {KEY_ENTER}},
    {Acao::Pausar, "control", "pause", {KEY_P}},
    {Acao::PularEstagio, "control", "skip", {KEY_ESC}},
    {Acao::Sair, "control", "quit", {KEY_Q}},
    {Acao::Silenciar, "control", "mute", {KEY_M}},
};

// Ties a library key code to its spelling in the settings file; both directions of lookup scan the
// same rows, so a name printed can be read back.
struct NomeDeTecla {
    int codigo;
    const char* nome;
};

// Every KEY_ constant of the library, spelled as in its header. The X port's
// own key names follow the keyboard layout, so a settings file uses these.
const NomeDeTecla NOMES_DE_TECLAS[] = {
    {KEY_A, "A"}, {KEY_B, "B"}, {KEY_C, "C"}, {KEY_D, "D"}, {KEY_E, "E"}, {KEY_F, "F"}, {KEY_G, "G"}, {KEY_H, "H"},
    {KEY_I, "I"}, {KEY_J, "J"}, {KEY_K, "K"}, {KEY_L, "L"}, {KEY_M, "M"}, {KEY_N, "N"}, {KEY_O, "O"}, {KEY_P, "P"},
    {KEY_Q, "Q"}, {KEY_R, "R"}, {KEY_S, "S"}, {KEY_T, "T"}, {KEY_U, "U"}, {KEY_V, "V"}, {KEY_W, "W"}, {KEY_X, "X"},
    {KEY_Y, "Y"}, {KEY_Z, "Z"}, {KEY_0, "0"}, {KEY_1, "1"}, {KEY_2, "2"}, {KEY_3, "3"}, {KEY_4, "4"}, {KEY_5, "5"},
    {KEY_6, "6"}, {KEY_7, "7"}, {KEY_8, "8"}, {KEY_9, "9"}, {KEY_0_PAD, "0_PAD"}, {KEY_1_PAD, "1_PAD"},
    {KEY_2_PAD, "2_PAD"}, {KEY_3_PAD, "3_PAD"}, {KEY_4_PAD, "4_PAD"}, {KEY_5_PAD, "5_PAD"}, {KEY_6_PAD, "6_PAD"},
    {KEY_7_PAD, "7_PAD"}, {KEY_8_PAD, "8_PAD"}, {KEY_9_PAD, "9_PAD"}, {KEY_F1, "F1"}, {KEY_F2, "F2"},
    {KEY_F3, "F3"}, {KEY_F4, "F4"}, {KEY_F5, "F5"}, {KEY_F6, "F6"}, {KEY_F7, "F7"}, {KEY_F8, "F8"}, {KEY_F9, "F9"},
    {KEY_F10, "F10"}, {KEY_F11, "F11"}, {KEY_F12, "F12"}, {KEY_ESC, "ESC"}, {KEY_TILDE, "TILDE"},
    {KEY_MINUS, "MINUS"}, {KEY_EQUALS, "EQUALS"}, {KEY_BACKSPACE, "BACKSPACE"}, {KEY_TAB, "TAB"},
    {KEY_OPENBRACE, "OPENBRACE"}, {KEY_CLOSEBRACE, "CLOSEBRACE"}, {KEY_ENTER, "ENTER"}, {KEY_COLON, "COLON"},
    {KEY_QUOTE, "QUOTE"}, {KEY_BACKSLASH, "BACKSLASH"}, {KEY_BACKSLASH2, "BACKSLASH2"}, {KEY_COMMA, "COMMA"},
    {KEY_STOP, "STOP"}, {KEY_SLASH, "SLASH"}, {KEY_SPACE, "SPACE"}, {KEY_INSERT, "INSERT"}, {KEY_DEL, "DEL"},
    {KEY_HOME, "HOME"}, {KEY_END, "END"}, {KEY_PGUP, "PGUP"}, {KEY_PGDN, "PGDN"}, {KEY_LEFT, "LEFT"},
    {KEY_RIGHT, "RIGHT"}, {KEY_UP, "UP"}, {KEY_DOWN, "DOWN"}, {KEY_SLASH_PAD, "SLASH_PAD"},
    {KEY_ASTERISK, "ASTERISK"}, {KEY_MINUS_PAD, "MINUS_PAD"}, {KEY_PLUS_PAD, "PLUS_PAD"}, {KEY_DEL_PAD, "DEL_PAD"},
    {KEY_ENTER_PAD, "ENTER_PAD"}, {KEY_PRTSCR, "PRTSCR"}, {KEY_PAUSE, "PAUSE"}, {KEY_ABNT_C1, "ABNT_C1"},
    {KEY_YEN, "YEN"}, {KEY_KANA, "KANA"}, {KEY_CONVERT, "CONVERT"}, {KEY_NOCONVERT, "NOCONVERT"}, {KEY_AT, "AT"},
    {KEY_CIRCUMFLEX, "CIRCUMFLEX"}, {KEY_COLON2, "COLON2"}, {KEY_KANJI, "KANJI"}, {KEY_EQUALS_PAD, "EQUALS_PAD"},
    {KEY_BACKQUOTE, "BACKQUOTE"}, {KEY_SEMICOLON, "SEMICOLON"}, {KEY_COMMAND, "COMMAND"},
    {KEY_UNKNOWN1, "UNKNOWN1"}, {KEY_UNKNOWN2, "UNKNOWN2"}, {KEY_UNKNOWN3, "UNKNOWN3"}, {KEY_UNKNOWN4, "UNKNOWN4"},
    {KEY_UNKNOWN5, "UNKNOWN5"}, {KEY_UNKNOWN6, "UNKNOWN6"}, {KEY_UNKNOWN7, "UNKNOWN7"}, {KEY_UNKNOWN8, "UNKNOWN8"},
    {KEY_LSHIFT, "LSHIFT"}, {KEY_RSHIFT, "RSHIFT"}, {KEY_LCONTROL, "LCONTROL"}, {KEY_RCONTROL, "RCONTROL"},
    {KEY_ALT, "ALT"}, {KEY_ALTGR, "ALTGR"}, {KEY_LWIN, "LWIN"}, {KEY_RWIN, "RWIN"}, {KEY_MENU, "MENU"},
    {KEY_SCRLOCK, "SCRLOCK"}, {KEY_NUMLOCK, "NUMLOCK"}, {KEY_CAPSLOCK, "CAPSLOCK"},
};

// Start with the defaults: a reader used before any settings file is read
// must answer as the game always has.
std::array<std::vector<int>, NUMERO_DE_ACOES> padroes()
{
    std::array<std::vector<int>, NUMERO_DE_ACOES> teclas;
    for (const DescricaoDeAcao& d : ACOES) {
        // Indexed by the action's own value, so NUMERO_DE_ACOES must stay above the largest Acao:
        // Silenciar is 14 and the count is 15.
        teclas[static_cast<std::size_t>(d.acao)] = d.padrao;
    }
    return teclas;
}

// Must stay below ACOES: objects in one source file are built in the order they are written, and
// padroes() copies vectors out of that table.
std::array<std::vector<int>, NUMERO_DE_ACOES> teclasEmVigor = padroes();

const DescricaoDeAcao& descricao(Acao acao)
{
    for (const DescricaoDeAcao& d : ACOES) {
        if (d.acao == acao) {
            return d;
        }
    }
    // Reached only by an action without a row; it gives the returned reference something valid to
    // point at.
    return ACOES[0];
}

bool mesmoNome(const std::string& a, const char* b)
{
    std::string::size_type i = 0;
    for (; i < a.size() && b[i] != '\0'; i++) {
        // The cast is needed because toupper is undefined for negative values, which a plain char
        // can hold for accented letters.
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    // Both must end together, or a prefix would match: "F1" against "F12" leaves the loop at i = 2
    // with '2' still unread in b, so the answer is false.
    return i == a.size() && b[i] == '\0';
}

// The pads are always one more way to hold the same keys.
class FonteDasManetes : public FonteDeAcoes {
public:
    bool segurando(Acao acao) const override { return Manete::segurando(acao); }
};
const FonteDasManetes fonteDasManetes;

// Registered at start-up, before any tick reads them; the lock is for a
// source that comes or goes later all the same.
std::mutex travaDasFontes;
std::vector<const FonteDeAcoes*> fontes = {&fonteDasManetes};

// Set on the main thread between screens, read by the paint tick.
std::atomic<const FonteDeAcoes*> computador[2] = {{nullptr}, {nullptr}};

// Chooses the rider's slot in computador: 0 for Vaqueiro, 1 otherwise.
std::size_t indice(Cavaleiro cavaleiro) { return cavaleiro == Cavaleiro::Vaqueiro ? 0 : 1; }

bool teclaSegurada(Acao acao)
{
    for (int tecla : Teclas::emVigor(acao)) {
        // The code indexes the library's key array directly, so any code given to definir must be
        // a valid KEY_ value.
        if (key[tecla]) {
            return true;
        }
    }
    return false;
}

}  // namespace

const std::vector<Acao>& Teclas::acoes()
{
    // Built once, on the first call, and never changed after; the language makes that first call
    // safe to race, and the network thread walks this list too.
    static const std::vector<Acao> todas = [] {
        std::vector<Acao> lista;
        for (const DescricaoDeAcao& d : ACOES) {
            lista.push_back(d.acao);
        }
        return lista;
    }();
    return todas;
}

const char* Teclas::secao(Acao acao) { return descricao(acao).secao; }

const char* Teclas::entrada(Acao acao) { return descricao(acao).entrada; }

// Section and entry must both match, since "up" exists under player1 and player2. When nothing
// matches, acao is left as it was.
bool Teclas::acharAcao(const std::string& secaoPedida, const std::string& entradaPedida, Acao& acao)
{
    for (const DescricaoDeAcao& d : ACOES) {
        if (mesmoNome(secaoPedida, d.secao) && mesmoNome(entradaPedida, d.entrada)) {
            acao = d.acao;
            return true;
        }
    }
    return false;
}

const std::vector<int>& Teclas::padrao(Acao acao) { return descricao(acao).padrao; }

const std::vector<int>& Teclas::emVigor(Acao acao) { return teclasEmVigor[static_cast<std::size_t>(acao)]; }

// Replaces the whole list, so an empty one leaves the action with no key. The table has no lock,
// and references returned by emVigor see the new keys.
void Teclas::definir(Acao acao, const std::vector<int>& teclas) { teclasEmVigor[static_cast<std::size_t>(acao)] = teclas; }

void Teclas::restaurarPadroes()
{
    for (const DescricaoDeAcao& d : ACOES) {
        definir(d.acao, d.padrao);
    }
}

// Order counts: topple set to RCONTROL then 7_PAD is not the default, though the same keys work.
bool Teclas::ehPadrao(Acao acao) { return emVigor(acao) == padrao(acao); }

bool Teclas::todasPadrao()
{
    return std::all_of(acoes().begin(), acoes().end(), [](Acao acao) { return ehPadrao(acao); });
}

bool Teclas::segurando(Acao acao)
{
    if (teclaSegurada(acao)) {
        return true;
    }
    // Held while the sources answer, so a source's segurando must not call back into
    // Teclas::segurando or register anything: this mutex cannot be taken twice by one thread.
    std::lock_guard<std::mutex> vez(travaDasFontes);
    return std::any_of(fontes.begin(), fontes.end(), [acao](const FonteDeAcoes* f) { return f->segurando(acao); });
}

bool Teclas::conduzindo(Acao acao)
{
    Cavaleiro cavaleiro;
    // The order matters: cavaleiro has no value until cavaleiroDe fills it. Actions that belong to
    // no rider fall through to the players' keys and sources.
    if (FonteDeAcoes::cavaleiroDe(acao, cavaleiro) && doComputador(cavaleiro)) {
        return computador[indice(cavaleiro)].load()->segurando(acao);
    }
    return segurando(acao);
}

void Teclas::registrarFonte(const FonteDeAcoes* fonte)
{
    std::lock_guard<std::mutex> vez(travaDasFontes);
    // Only the pointer is kept, so the source must stay alive until it is taken back.
    fontes.push_back(fonte);
}

void Teclas::retirarFonte(const FonteDeAcoes* fonte)
{
    std::lock_guard<std::mutex> vez(travaDasFontes);
    // Removes every copy of the pointer and does nothing if there is none. As queries hold the
    // same lock, none is still inside the source through this list once this returns.
    fontes.erase(std::remove(fontes.begin(), fontes.end(), fonte), fontes.end());
}

void Teclas::entregarAoComputador(Cavaleiro cavaleiro, const FonteDeAcoes* fonte)
{
    computador[indice(cavaleiro)] = fonte;
}

bool Teclas::doComputador(Cavaleiro cavaleiro)
{
    // Answers without the lock in the usual case of a rider nobody handed to the computer.
    if (computador[indice(cavaleiro)].load() == nullptr) {
        return false;
    }
    // A remote player who joined as this rider rides it, whatever was set.
    std::lock_guard<std::mutex> vez(travaDasFontes);
    // The host's source keeps a rider taken even while its remote player is away, so the computer
    // does not step in then.
    return std::none_of(fontes.begin(), fontes.end(), [cavaleiro](const FonteDeAcoes* f) { return f->tomou(cavaleiro); });
}

bool Teclas::tomado(Cavaleiro cavaleiro)
{
    std::lock_guard<std::mutex> vez(travaDasFontes);
    return std::any_of(fontes.begin(), fontes.end(), [cavaleiro](const FonteDeAcoes* f) { return f->tomou(cavaleiro); });
}

const char* Teclas::nomeDaTecla(int codigo)
{
    for (const NomeDeTecla& n : NOMES_DE_TECLAS) {
        if (n.codigo == codigo) {
            return n.nome;
        }
    }
    return nullptr;
}

int Teclas::codigoDaTecla(const std::string& nome)
{
    for (const NomeDeTecla& n : NOMES_DE_TECLAS) {
        if (mesmoNome(nome, n.nome)) {
            return n.codigo;
        }
    }
    // No key has code 0, as the library's codes start at 1, so it can stand for an unknown name.
    return 0;
}

std::string Teclas::nomes(const std::vector<int>& teclas)
{
    std::string texto;
    for (int tecla : teclas) {
        const char* nome = nomeDaTecla(tecla);
        if (!texto.empty()) {
            texto += ' ';
        }
        // A code missing from the table still shows as "?", so the number of keys printed matches
        // the number set.
        texto += nome != nullptr ? nome : "?";
    }
    return texto;
}

std::string Teclas::listagem()
{
    std::string texto;
    for (Acao acao : acoes()) {
        // An action without keys still gets its line, with nothing after the equals sign.
        texto += std::string(secao(acao)) + "." + entrada(acao) + " = " + nomes(emVigor(acao)) + "\n";
    }
    return texto;
}

void Teclas::imprimir()
{
    std::fputs(listagem().c_str(), stdout);
    // Main may leave by exit right after; the lines must reach a pipe first.
    std::fflush(stdout);
}
