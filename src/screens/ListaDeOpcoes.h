#ifndef BRELUMO_LISTADEOPCOES_H
#define BRELUMO_LISTADEOPCOES_H

#include <string>
#include <vector>

#include "GravacaoDeConfiguracao.h"
#include "Teclas.h"

// The entries of the options screen and what each holds, with no drawing and
// no device in it: the keys and the pads are changed in force at once, the
// sound and the window are left to the screen, which reads them back here.
class ListaDeOpcoes {
public:
    enum class Tipo {
        VolumeDosEfeitos,
        VolumeDaMusica,
        TelaCheia,
        Escala,
        PausaNoFoco,
        Suave,
        Cavaleiro,
        Tecla,
        ManeteDoJogador,
        BotaoDaManete,
        Restaurar,
        Voltar,
    };
    struct Opcao {
        Tipo tipo;
        std::string rotulo;
        Acao acao;   // Tecla, and the pad action of BotaoDaManete
        int manete;  // ManeteDoJogador, BotaoDaManete: 0 or 1; Cavaleiro: 0 the cowboy, 1 the cowgirl
    };
    // What is in force when the screen opens.
    struct Estado {
        int volumeDosEfeitos;
        int volumeDaMusica;
        bool telaCheia;
        int escala;
        bool pausaNoFoco;
        bool suave = true;
    };

    static constexpr int PASSO_DO_VOLUME = 10;

    // The pads' rows are there only for the pads connected when the screen opens.
    ListaDeOpcoes(const Estado& estado, int escalaMaxima);
    ListaDeOpcoes(const Estado& estado, int escalaMaxima, int manetesConectadas);

    // The heading an entry stands under ("Sound", "Player 1"), or "" for
    // the last entries, which stand apart.
    static const char* grupo(const Opcao& opcao);

    const std::vector<Opcao>& opcoes() const { return opcoes_; }
    const Estado& estado() const { return estado_; }
    // The value shown beside the entry's name; empty for an entry without one.
    std::string valor(std::size_t i) const;
    // Left (-1) or right (+1) on an entry: true when its value changed. A
    // change refused (both riders on the computer) leaves why in recusa.
    bool mudar(std::size_t i, int passo);
    const std::string& recusa() const { return recusa_; }
    // A key for the entry's action, which replaces its keys: empty when it is
    // taken, else the line that says why not.
    std::string darTecla(std::size_t i, int tecla);
    // A button for the entry's pad action, which replaces its buttons.
    void darBotao(std::size_t i, int botao);
    // Fullscreen switched by F11 while the screen is up: the entry follows.
    void seguirTelaCheia(bool cheia) { estado_.telaCheia = cheia; }
    // Every entry but the window's scale back to the game's own.
    void restaurarPadroes();
    // The entries whose value differs from the file's, as the settings file
    // writes them.
    std::vector<GravacaoDeConfiguracao::Mudanca> mudancas() const;
    // Every entry as the settings file writes it, in the list's order.
    std::vector<GravacaoDeConfiguracao::Mudanca> todas() const;
    // What the file holds, as todas gave it, when that is not what was in
    // force as the screen opened (a change on an earlier visit that could
    // not be saved).
    void medirContra(const std::vector<GravacaoDeConfiguracao::Mudanca>& doArquivo);

private:
    // Where the entry lives in the settings file, and its value written there.
    bool noArquivo(std::size_t i, GravacaoDeConfiguracao::Mudanca& mudanca) const;

    std::vector<Opcao> opcoes_;
    Estado estado_;
    int escalaMaxima_;
    std::vector<GravacaoDeConfiguracao::Mudanca> inicial_;
    std::string recusa_;
};

#endif
