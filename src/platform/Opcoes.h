#ifndef BRELUMO_OPCOES_H
#define BRELUMO_OPCOES_H

#include <cstdio>
#include <string>

// The command line. Every option is one row of a table, which both the reading
// and --help walk.
class Opcoes {
public:
    // Reads argv; on a bad command line `erro` holds the line to print.
    static Opcoes ler(int argc, const char* const* argv);
    // Usage, the keys in short and where the game keeps its files. Each
    // printer flushes and is true only when every byte was written.
    static bool imprimirAjuda(std::FILE* saida);
    static bool imprimirVersao(std::FILE* saida);

    bool ajuda = false;
    bool versao = false;
    bool teclas = false;
    bool mudo = false;
    // --computer: "cowboy" or "cowgirl", empty when not given.
    std::string computador;
    std::string pastaDeDados;
    std::string configuracao;
    // 0 when the command line names no scale.
    int escala = 0;
    // --fullscreen or --window, the last given; the settings decide when neither is.
    enum Modo { DA_CONFIGURACAO, CHEIA, EM_JANELA };
    Modo telaCheia = DA_CONFIGURACAO;
    // Over the network: host a remote player, or join a host as one.
    bool anfitriao = false;
    std::string juntar;   // HOST or HOST:PORT
    std::string codigo;
    bool vaqueiro = false;  // the remote player rides the cowboy
    // 0 when the command line names no port.
    int porta = 0;
    // --check-replay: the replay to play headless, empty when not given.
    std::string conferirGravacao;
    // --replay: the replay to watch, empty when not given.
    std::string verGravacao;
    std::string erro;
};

#endif
