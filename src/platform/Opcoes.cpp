/*
 * Turns the command line into an Opcoes and prints the help and version texts. One table, OPCOES,
 * drives both: ler finds each word in it, works out from the row whether a value belongs to it,
 * and passes both to aplicar, while imprimirAjuda prints the same rows. Reading stops at the first
 * mistake, which is left as a one-line message in erro, so a caller has to look at erro before
 * using the other fields. Rules between options are checked by conferirRede after the loop,
 * because options may come in either order.
 */
#include "Opcoes.h"

#include "Janela.h"
#include "QuemCavalga.h"

#ifndef BRELUMO_VERSAO
// A build that defines no version still compiles and reports 0.0.0.
#define BRELUMO_VERSAO "0.0.0"
#endif

namespace {

// The order here carries no meaning, since options are found by name. A new option needs a value
// here, a row in OPCOES and a case in aplicar; without the case it would be accepted and do
// nothing.
enum Qual { AJUDA, VERSAO, PASTA_DE_DADOS, CONFIGURACAO, ESCALA, TELA_CHEIA, JANELA, TECLAS, MUDO, COMPUTADOR, HOST, JOIN, CODE, RIDER, PORT, CONFERIR_GRAVACAO, VER_GRAVACAO };

// One row of the table. Besides being shown in the help, argumento decides in ler whether the
// option takes a value, so a null there also makes \"--name=value\" an error.
struct Opcao {
    Qual qual;
    const char* curta;  // null when there is no one-letter form
    const char* longa;
    const char* argumento;  // null for an option without one
    const char* ajuda;
};

// The help lists the options in this order. The ranges and defaults in the help words are typed by
// hand: the \"1 to 8\" of --scale has to follow Janela's limits if they change.
const Opcao OPCOES[] = {
    {AJUDA, "-h", "--help", nullptr, "show this help and exit"},
    {VERSAO, nullptr, "--version", nullptr, "show the version and exit"},
    {PASTA_DE_DADOS, nullptr, "--data-dir", "DIR", "load the pictures from DIR"},
    {CONFIGURACAO, nullptr, "--config", "FILE", "read the settings from FILE"},
    {ESCALA, nullptr, "--scale", "N", "enlarge the window N times (1 to 8)"},
    {TELA_CHEIA, nullptr, "--fullscreen", nullptr, "start in fullscreen (F11 or Alt+Enter switches)"},
    {JANELA, nullptr, "--window", nullptr, "start in a window, whatever the settings say"},
    {TECLAS, nullptr, "--keys", nullptr, "list the keys in force and exit"},
    {MUDO, nullptr, "--mute", nullptr, "play without any sound (no sound device is opened)"},
    {COMPUTADOR, nullptr, "--computer", "RIDER", "the computer rides cowboy or cowgirl this time (not both)"},
    {HOST, nullptr, "--host", nullptr, "let a remote player join this game (prints how)"},
    {JOIN, nullptr, "--join", "HOST", "play in the game hosted at HOST (or HOST:PORT) as its remote player"},
    {CODE, nullptr, "--code", "CODE", "the join code the host's game shows"},
    {RIDER, nullptr, "--rider", "RIDER", "cowgirl (the default) or cowboy, the remote player's rider"},
    {PORT, nullptr, "--port", "N", "the UDP port to host or join on (default 24642)"},
    {VER_GRAVACAO, nullptr, "--replay", "FILE", "watch the replay FILE (P pauses, Right held runs fast, Esc ends)"},
    {CONFERIR_GRAVACAO, nullptr, "--check-replay", "FILE", "play FILE headless and say if it still matches"},
};

// "--" alone ends the options, as in every other program.
const char* const FIM_DAS_OPCOES = "--";

// Fixed text describing the default keys. It is not built from the settings in force, so a new
// default key has to be written here as well.
const char* const RESUMO_DAS_TECLAS =
    "Keys (by default; change them on the options screen, O on the menu, or in the settings file):\n"
    "  player 1, the cowboy   arrows ride, keypad 7 or Right Ctrl topples the animal\n"
    "  player 2, the cowgirl  W A S D ride, C scores while touching the animal\n"
    "  either rider may be left to the computer: --computer, or [riders] in the settings\n"
    "  both                   Enter chooses and goes on, P pauses, Esc skips a stage\n"
    "                         (before a match, Esc goes back to the menu),\n"
    "                         Q quits a match; Q or Esc leave the high-score board, and Enter\n"
    "                         too until Up or Down chooses a row (then Enter watches its replay),\n"
    "                         M turns all sound off and on again,\n"
    "                         F11 or Alt+Enter switches fullscreen at any moment,\n"
    "                         O on the menu opens the options (every setting)\n";

// Fixed text too: a change to the search order, the file names or the accepted values has to be
// repeated here by hand.
const char* const ONDE_FICAM_OS_ARQUIVOS =
    "Files:\n"
    "  pictures   the first of: --data-dir, $BRELUMO_DATA_DIR, the working directory,\n"
    "             the installed data folder\n"
    "  scores     recordes.txt and temp2.txt in the working directory when the pictures\n"
    "             are there, else in $XDG_DATA_HOME/brelumo (~/.local/share/brelumo)\n"
    "  replays    the folder replays beside the scores: the last match and every match\n"
    "             on the board\n"
    "  settings   $XDG_CONFIG_HOME/brelumo/brelumo.ini (~/.config/brelumo/brelumo.ini);\n"
    "             [sound] effects and music set the volumes, 0 to 100;\n"
    "             [video] fullscreen, pause_on_focus_loss and smooth (a stage drawn at\n"
    "             the display's rate; no draws one picture a 60 ms tick) take yes or no;\n"
    "             [riders] cowboy and cowgirl take player or computer;\n"
    "             [network] port is the UDP port of --host and --join\n";

// The port number also appears in the --port row of OPCOES, so the two change together.
const char* const SOBRE_A_REDE =
    "Over the network (UDP port 24642 unless changed; nothing is encrypted):\n"
    "  brelumo --host                          prints the line the other player types\n"
    "  brelumo --join ADDRESS:PORT --code CODE joins that game as the cowgirl\n";

// Names must match whole, with no abbreviations: \"--full\" does not find --fullscreen. The result
// points into the constant table, or is null for an unknown name. curta is tested for null first
// because comparing a string with a null pointer is undefined.
const Opcao* acharOpcao(const std::string& nome)
{
    for (const Opcao& opcao : OPCOES) {
        if (nome == opcao.longa || (opcao.curta != nullptr && nome == opcao.curta)) {
            return &opcao;
        }
    }
    return nullptr;
}

// The message has no line end, which is left to whoever prints it.
std::string erroDeUso(const std::string& motivo)
{
    return "brelumo: " + motivo + "; try 'brelumo --help'";
}

// A whole number the window can be enlarged by, or 0.
int lerEscala(const std::string& texto)
{
    // Exactly one digit is accepted, so \"3\" passes while \"03\", \"+3\" and \"10\" do not. The
    // comparison with '0' plus a limit works only while both limits are below 10.
    if (texto.size() != 1 || texto[0] < '0' + Janela::ESCALA_MINIMA || texto[0] > '0' + Janela::ESCALA_MAXIMA) {
        return 0;
    }
    return texto[0] - '0';
}

// A UDP port, 1 to 65535, or 0.
int lerPorta(const std::string& texto)
{
    // The digits and the length are checked before the conversion: five digits give at most 99999,
    // so std::stoi can neither throw nor overflow. Leading zeros count towards the length, so
    // \"00080\" is port 80 but \"000080\" is refused.
    if (texto.empty() || texto.size() > 5 || texto.find_first_not_of("0123456789") != std::string::npos) {
        return 0;
    }
    const int porta = std::stoi(texto);
    // \"70000\" becomes 0 here, and a typed \"0\" is 0 already, so both reach the caller as a
    // refused port.
    return porta <= 65535 ? porta : 0;
}

void aplicarCavaleiro(Opcoes& opcoes, const std::string& valor)
{
    // Only these two spellings are accepted, in lower case; any other value leaves vaqueiro as it
    // was.
    if (valor == "cowboy" || valor == "cowgirl") {
        opcoes.vaqueiro = valor == "cowboy";
    } else {
        opcoes.erro = erroDeUso("--rider takes cowgirl or cowboy, not '" + valor + "'");
    }
}

void aplicarComputador(Opcoes& opcoes, const std::string& valor)
{
    Cavaleiro cavaleiro;
    // Only the yes or no of this lookup is used. The rider is kept as the word typed, which is
    // what the next test compares.
    if (!QuemCavalga::acharCavaleiro(valor, cavaleiro)) {
        opcoes.erro = erroDeUso("--computer takes cowboy or cowgirl, not '" + valor + "'");
    } else if (!opcoes.computador.empty() && opcoes.computador != valor) {
        // Naming the same rider twice is harmless, but cowboy and then cowgirl is an error rather
        // than the later one winning, since one rider at most may be left to the computer.
        opcoes.erro = erroDeUso(std::string("--computer twice: ") + QuemCavalga::SO_UM);
    } else {
        opcoes.computador = valor;
    }
}

// The network options make sense only together.
void conferirRede(Opcoes& opcoes)
{
    // An earlier mistake stopped the reading, so later words were never seen. Checking now could
    // replace the real error with a false one, such as a missing --code that stood further along
    // the line.
    if (!opcoes.erro.empty()) {
        return;
    }
    // An empty juntar or codigo can stand for \"not given\" because ler refuses empty values. The
    // tests form one chain, so only the first broken rule is reported.
    if (opcoes.anfitriao && !opcoes.juntar.empty()) {
        opcoes.erro = erroDeUso("--host and --join cannot be used together");
    } else if (!opcoes.juntar.empty() && opcoes.codigo.empty()) {
        opcoes.erro = erroDeUso("--join needs the host's join code: --code CODE");
    } else if (!opcoes.juntar.empty() && !opcoes.computador.empty()) {
        opcoes.erro = erroDeUso("--computer goes with a game of this computer's own, not --join");
    } else if (opcoes.juntar.empty() && !opcoes.codigo.empty()) {
        opcoes.erro = erroDeUso("--code goes with --join");
    }
}

// Flushes what was printed; false when any of it could not be written (a
// full disk, a closed pipe), so the caller can say so rather than claim success.
bool tudoEscrito(std::FILE* saida) { return std::fflush(saida) == 0 && std::ferror(saida) == 0; }

// Stores one option already found in the table. valor is empty for options without an argument and
// never empty for the others, which ler has checked. A repeated option overwrites its earlier
// value, except --computer, which has its own rule.
void aplicar(Opcoes& opcoes, const Opcao& opcao, const std::string& valor)
{
    switch (opcao.qual) {
    case AJUDA:
        opcoes.ajuda = true;
        break;
    case VERSAO:
        opcoes.versao = true;
        break;
    case PASTA_DE_DADOS:
        opcoes.pastaDeDados = valor;
        break;
    case CONFIGURACAO:
        opcoes.configuracao = valor;
        break;
    case ESCALA:
        opcoes.escala = lerEscala(valor);
        // lerEscala's 0 stays in the field beside the message, so escala means nothing while erro
        // is set.
        if (opcoes.escala == 0) {
            opcoes.erro = erroDeUso("--scale takes a whole number from " + std::to_string(Janela::ESCALA_MINIMA) +
                                    " to " + std::to_string(Janela::ESCALA_MAXIMA) + ", not '" + valor + "'");
        }
        break;
    case TELA_CHEIA:
    case JANELA:
        // The last of the two on the line wins, as a later option overrides an earlier one.
        opcoes.telaCheia = opcao.qual == TELA_CHEIA ? Opcoes::CHEIA : Opcoes::EM_JANELA;
        break;
    case TECLAS:
        opcoes.teclas = true;
        break;
    case MUDO:
        opcoes.mudo = true;
        break;
    case COMPUTADOR:
        aplicarComputador(opcoes, valor);
        break;
    case HOST:
        opcoes.anfitriao = true;
        break;
    case JOIN:
        opcoes.juntar = valor;
        break;
    case CODE:
        opcoes.codigo = valor;
        break;
    case RIDER:
        aplicarCavaleiro(opcoes, valor);
        break;
    case CONFERIR_GRAVACAO:
        opcoes.conferirGravacao = valor;
        break;
    case VER_GRAVACAO:
        opcoes.verGravacao = valor;
        break;
    case PORT:
        opcoes.porta = lerPorta(valor);
        // 0 is free to mean a refused value because it is outside the range of ports a player may
        // give.
        if (opcoes.porta == 0) {
            opcoes.erro = erroDeUso("--port takes a whole number from 1 to 65535, not '" + valor + "'");
        }
        break;
    }
}

}  // namespace

// Reads the words after the program's name in argv[0]. It neither prints nor exits: a mistake only
// fills erro, which also ends the loop.
Opcoes Opcoes::ler(int argc, const char* const* argv)
{
    Opcoes opcoes;
    bool fimDasOpcoes = false;
    for (int i = 1; i < argc && opcoes.erro.empty(); i++) {
        std::string palavra = argv[i];
        // After it every word is an argument, and the game takes none.
        if (!fimDasOpcoes && palavra == FIM_DAS_OPCOES) {
            // Only the first \"--\" is the marker; a second one falls to the test below and is
            // refused like any other word.
            fimDasOpcoes = true;
            continue;
        }
        if (fimDasOpcoes) {
            opcoes.erro = erroDeUso("unexpected argument '" + palavra + "'");
            continue;
        }
        std::string valor;
        bool temValor = false;
        std::size_t igual = palavra.find('=');
        // The cut is at the first '=', so a value may hold others: \"--data-dir=a=b\" gives the
        // folder \"a=b\". Short options are not cut, so \"-h=1\" is looked up whole and is
        // unknown.
        if (palavra.rfind("--", 0) == 0 && igual != std::string::npos) {
            valor = palavra.substr(igual + 1);
            palavra.erase(igual);
            // Kept apart from valor being empty, so that \"--mute=\" is refused as having an
            // argument while \"--mute\" is accepted.
            temValor = true;
        }
        const Opcao* opcao = acharOpcao(palavra);
        if (opcao == nullptr) {
            // A leading dash decides only the wording: \"-x\" is an unknown option, \"x\" an
            // unexpected argument.
            opcoes.erro = erroDeUso(palavra.rfind("-", 0) == 0 ? "unknown option '" + palavra + "'"
                                                                : "unexpected argument '" + palavra + "'");
        } else if (opcao->argumento == nullptr && temValor) {
            opcoes.erro = erroDeUso(palavra + " takes no argument");
        } else if (opcao->argumento != nullptr && !temValor && i + 1 >= argc) {
            opcoes.erro = erroDeUso(palavra + " needs an argument " + opcao->argumento);
        } else {
            if (opcao->argumento != nullptr && !temValor) {
                // The next word is taken whatever it looks like, so \"--config --mute\" names a
                // file called \"--mute\". Moving i on keeps the loop from reading that word again
                // as an option.
                valor = argv[++i];
            }
            // An empty folder or file name would quietly mean "none given".
            if (opcao->argumento != nullptr && valor.empty()) {
                // This catches both \"--config=\" and an empty word after --config.
                opcoes.erro = erroDeUso(palavra + " needs a non-empty " + opcao->argumento);
            } else {
                aplicar(opcoes, *opcao, valor);
            }
        }
    }
    // Only here are all the words known: --code may stand before the --join it belongs to.
    conferirRede(opcoes);
    return opcoes;
}

bool Opcoes::imprimirAjuda(std::FILE* saida)
{
    std::fprintf(saida, "Usage: brelumo [OPTION]...\n"
                        "Two riders, one keyboard, one runaway animal: a two-player arcade game.\n\n"
                        "Options:\n");
    for (const Opcao& opcao : OPCOES) {
        // The four spaces are as wide as \"-h, \", so the long names line up whether or not there
        // is a short form.
        std::string nome = opcao.curta != nullptr ? std::string(opcao.curta) + ", " : "    ";
        nome += opcao.longa;
        if (opcao.argumento != nullptr) {
            nome = nome + " " + opcao.argumento;
        }
        // The width pads but does not cut: \"--computer RIDER\" with its indent fills the 20
        // columns exactly, while \"--check-replay FILE\" takes 23 and pushes its description three
        // to the right.
        std::fprintf(saida, "  %-20s %s\n", nome.c_str(), opcao.ajuda);
    }
    // Each of the three texts ends its own last line, so the line ends between them become blank
    // lines.
    std::fprintf(saida, "\n%s\n%s\n%s", RESUMO_DAS_TECLAS, ONDE_FICAM_OS_ARQUIVOS, SOBRE_A_REDE);
    // The stream remembers a failed write, so this one test covers every fprintf above.
    return tudoEscrito(saida);
}

// Prints a single line, such as \"brelumo 0.0.0\", and returns false when it could not be written.
bool Opcoes::imprimirVersao(std::FILE* saida)
{
    std::fprintf(saida, "brelumo %s\n", BRELUMO_VERSAO);
    return tudoEscrito(saida);
}
