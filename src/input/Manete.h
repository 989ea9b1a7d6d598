#ifndef BRELUMO_MANETE_H
#define BRELUMO_MANETE_H

#include <string>
#include <vector>

#include "Teclas.h"

// Gamepads: one more way to hold the keys of an action. A pad's stick, d-pad
// and buttons become the actions of the rider it rides and of the control
// keys; the readers see them through Teclas::segurando and know nothing else.
constexpr int NUMERO_DE_MANETES = 2;

// What one pad does, as the settings file's [pad1] and [pad2] say.
struct MapaDaManete {
    int jogador;                 // 1 rides the cowboy, 2 the cowgirl
    std::vector<int> derrubar;   // the cowboy's topple, when it rides him
    std::vector<int> pontuar;    // the cowgirl's score, when it rides her
    std::vector<int> confirmar;
    std::vector<int> pausar;
    std::vector<int> pular;
    int zonaMorta;               // percent of the stick's travel that counts as centred
};

// One pad as the library reports it: its axes in the kernel's order
// (-127..127) and whether each button is held.
struct LeituraDaManete {
    std::vector<int> eixos;
    std::vector<bool> botoes;
};

// The four directions a stick or d-pad may push, as bits.
constexpr unsigned DIRECAO_CIMA = 1;
constexpr unsigned DIRECAO_BAIXO = 2;
constexpr unsigned DIRECAO_ESQUERDA = 4;
constexpr unsigned DIRECAO_DIREITA = 8;

class Manete {
public:
    // ---- the rules, plain functions of a reading ----
    // The directions pushed by the left stick (beyond the dead zone) or the
    // d-pad (the last two axes, where the kernel puts a pad's hat).
    static unsigned direcoes(const LeituraDaManete& leitura, int zonaMorta);
    // The actions a pad holds, one bit per action (bit n is Acao n).
    static unsigned acoes(const LeituraDaManete& leitura, const MapaDaManete& mapa);
    static unsigned bit(Acao acao);

    // ---- settings ----
    static MapaDaManete padrao(int manete);
    static const MapaDaManete& mapa(int manete);
    static void definir(int manete, const MapaDaManete& mapa);
    static void restaurarPadroes();
    // The pad (0 or 1) a settings section names ("pad1", any case); false when none.
    static bool secao(const std::string& nome, int& manete);
    static std::string nomesDasSecoes();
    static std::string nomesDasEntradas();
    static bool ehEntrada(const std::string& entrada);
    // Puts one entry of a pad's section in force. Empty when it was good; else
    // what is wrong with it and the value kept, for the player.
    static std::string lerEntrada(int manete, const std::string& entrada, const std::string& valor);

    // ---- the pads of this run ----
    // Opens the pads plugged in at start-up; with none the keyboard plays alone.
    static void iniciar();
    // Called by every wait of the main thread: reads the pads and, every half
    // second, takes up a pad plugged in and lets go of one pulled out.
    static void cuidar();
    // Turns what the library last read (joy[]) into held actions.
    static void lerBiblioteca();
    static int conectadas();
    // True while any button of a connected pad is held, mapped or not.
    static bool algumBotao();
    // True while a connected pad holds the action. A confirm button held
    // through a stage does not confirm until it is let go once.
    static bool segurando(Acao acao);
    // The menu arrow pushed by the stick of a pad that rides the cowgirl (the
    // cowboy's pad moves the menu as his arrows do); NENHUMA_TECLA when none.
    static int setaDoMenu();
    // A stage is running: the confirm buttons held now say nothing until let go.
    static void reterConfirmacao();
    // True once after a pad was pulled out while the logic tick is running.
    static bool tirarAvisoDePerda();

    // A button's name as the common pads label it: "A", "START", or "BUTTON 12".
    static std::string nomeDoBotao(int botao);
    // The buttons of the connected pads that hold the action, by name.
    static std::vector<std::string> botoesEmVigor(Acao acao);

    // --keys: the pads found (name, buttons, axes) and each pad's mapping.
    static std::string listagem();
    static void imprimir();
};

#endif
