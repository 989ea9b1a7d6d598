#ifndef BRELUMO_TESTES_AMBIENTE_H
#define BRELUMO_TESTES_AMBIENTE_H

#include <allegro.h>

#include "PalavrasDoResultado.h"

#include <string>
#include <vector>

#include "Personagem.h"

// The library runs headless in every unit test: memory bitmaps, key[] written
// by hand, screen pointed at a 640 x 480 memory bitmap and real timers.
// Ambiente.cpp starts it once for the whole test program.

// Releases every held key and forgets every press.
void soltarTodasAsTeclas();

// Holds exactly these keys: the others go up, and each one not held before
// goes down, a press as the library's keyboard callback reports it.
void segurar(const std::vector<int>& teclas);

// A bare character standing at (x, y).
Personagem personagemEm(int x, int y);

// True when every opaque pixel of figura stands at (x, y) in alvo, as
// draw_sprite would have put it there.
bool figuraEm(BITMAP* alvo, BITMAP* figura, int x, int y);

// True when the two bitmaps hold the same pixels everywhere.
bool mesmosPixels(BITMAP* a, BITMAP* b);

// A result screen as it must look: black, the screen picture numbered
// `indice`, the words of that end, and an animation frame (or none) at (x, y).
BITMAP* telaDeResultado(BITMAP* tela, BITMAP* quadro, int x, int y, int indice,
                        const PalavrasDoResultado::Valores& fim);
// The end of a stage as a result screen tells it, for a match of `segundos` so far.
PalavrasDoResultado::Valores fimDoEstagio(int estagio, PalavrasDoResultado::ComoAcabou como, int pontos,
                                          int segundos = 0);

// The folder that holds the generated pictures.
std::string diretorioDasFiguras();

// A scratch working directory for one test: created empty, made the working
// directory, and removed (with the old working directory restored) at the end.
// comFiguras links every generated picture into it, as the game expects.
class DiretorioTemporario {
public:
    explicit DiretorioTemporario(bool comFiguras = true);
    ~DiretorioTemporario();
    DiretorioTemporario(const DiretorioTemporario&) = delete;
    DiretorioTemporario& operator=(const DiretorioTemporario&) = delete;

    const std::string& caminho() const { return caminho_; }
    // The whole content of a file of this directory, or "<missing>".
    std::string ler(const std::string& nome) const;
    // Writes a file of this directory with exactly these bytes.
    void escrever(const std::string& nome, const std::string& conteudo) const;
    bool existe(const std::string& nome) const;

private:
    std::string caminho_;
    std::string anterior_;
};

#endif
