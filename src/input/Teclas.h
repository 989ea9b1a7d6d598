#ifndef BRELUMO_TECLAS_H
#define BRELUMO_TECLAS_H

#include <string>
#include <vector>

class FonteDeAcoes;
enum class Cavaleiro;

// Everything a player can do with a key. The readers, the settings file,
// --keys and the instruction screen all speak of actions, never of keys.
enum class Acao {
    VaqueiroCima,
    VaqueiroBaixo,
    VaqueiroEsquerda,
    VaqueiroDireita,
    VaqueiroDerrubar,
    VaqueiraCima,
    VaqueiraBaixo,
    VaqueiraEsquerda,
    VaqueiraDireita,
    VaqueiraPontuar,
    Confirmar,
    Pausar,
    PularEstagio,
    Sair,
    Silenciar,
};

constexpr int NUMERO_DE_ACOES = 15;

// The keys in force: one or more of the library's KEY_ codes per action.
// Until something changes them they are the defaults, so a reader used
// before (or without) any settings file behaves as the game always has.
class Teclas {
public:
    // Every action in the order of the table: --keys prints them so.
    static const std::vector<Acao>& acoes();
    // Where the action lives in the settings file: "player1" and "topple".
    static const char* secao(Acao acao);
    static const char* entrada(Acao acao);
    // The action of that section and entry (case as written by the player
    // does not matter); false when there is none.
    static bool acharAcao(const std::string& secao, const std::string& entrada, Acao& acao);

    static const std::vector<int>& padrao(Acao acao);
    static const std::vector<int>& emVigor(Acao acao);
    static void definir(Acao acao, const std::vector<int>& teclas);
    static void restaurarPadroes();
    static bool ehPadrao(Acao acao);
    static bool todasPadrao();

    // True while a player holds the action: a key of it, or any source
    // registered (the pads, a remote player). The control reader reads this.
    static bool segurando(Acao acao);
    // What a rider's reader reads: the computer's held actions for a rider it
    // rides (that rider's keys and pads are not read), a player's otherwise.
    static bool conduzindo(Acao acao);
    // A source beside the keyboard, asked by segurando until taken back.
    static void registrarFonte(const FonteDeAcoes* fonte);
    static void retirarFonte(const FonteDeAcoes* fonte);
    // The computer rides this rider from now on through fonte; null gives it
    // back to the players. A source that says a person took the rider wins.
    static void entregarAoComputador(Cavaleiro cavaleiro, const FonteDeAcoes* fonte);
    static bool doComputador(Cavaleiro cavaleiro);
    // True while a person from afar (a remote player) rides this rider.
    static bool tomado(Cavaleiro cavaleiro);

    // The key's KEY_ constant name without the prefix ("7_PAD"), or null.
    static const char* nomeDaTecla(int codigo);
    // The code of a key name, in any case ("space" is SPACE); 0 when unknown.
    static int codigoDaTecla(const std::string& nome);
    // Key names joined by blanks: "7_PAD RCONTROL".
    static std::string nomes(const std::vector<int>& teclas);

    // One line an action, "player1.topple = 7_PAD RCONTROL", for --keys.
    static std::string listagem();
    static void imprimir();
};

#endif
