#ifndef BRELUMO_DESENHODASOPCOES_H
#define BRELUMO_DESENHODASOPCOES_H

#include <allegro.h>

#include <cstddef>
#include <string>
#include <vector>

class ListaDeOpcoes;

// The options screen as the player sees it: the list in its panel, the row
// under the marker in gold, arrows where the list goes on, and the line of
// news at the foot. It keeps only where the list is scrolled to.
class DesenhoDasOpcoes {
public:
    // What the row under the marker waits for, if anything.
    enum class Espera { Nenhuma, Tecla, Botao };

    DesenhoDasOpcoes();
    ~DesenhoDasOpcoes();
    DesenhoDasOpcoes(const DesenhoDasOpcoes&) = delete;
    DesenhoDasOpcoes& operator=(const DesenhoDasOpcoes&) = delete;

    // Composes the screen and shows it in the window.
    void desenhar(const ListaDeOpcoes& lista, std::size_t escolhida, Espera esperando, const std::string& aviso);

    // One line of the panel: a heading, or entry `entrada` of the list.
    struct Linha {
        bool titulo;
        std::size_t entrada;
        const char* nome;
    };
    // The list laid out in lines, each group of entries under its heading.
    static std::vector<Linha> linhas(const ListaDeOpcoes& lista);

private:
    void desenharTitulo(int linha, const char* nome);
    // Row i of the list on line `linha` of the panel; `escolhida` when the marker is on it.
    void desenharLinha(const ListaDeOpcoes& lista, int linha, std::size_t i, bool escolhida, Espera esperando);
    void desenharAviso(const std::string& aviso);
    void desenharBarraDeVolume(int y, int volume, bool escolhida);

    BITMAP* fundo_;
    BITMAP* marcador_;
    BITMAP* quadro_;
    std::size_t primeira_ = 0;
};

#endif
