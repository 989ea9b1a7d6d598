/*
 * Turns a board row into a replay on the screen: the row gives a file name, the file is read into
 * a recording, and the recording is handed to the player. The menu's demo takes the same path with
 * row 0 and adds a line of text. The folder is shared by both, so usarPasta must come first.
 */
#include "AssistirDoQuadro.h"

#include <cstdio>
#include <string>

#include "Gravacao.h"
#include "LeituraDaGravacao.h"
#include "PastaDasGravacoes.h"
#include "ReproducaoNaTela.h"

namespace {

std::string pastaDasGravacoes;
// The demo's line lives as long as the demo shows it.
std::string letreiroDoCampeao;

// The replay of the board's row, read; false when there is none that reads.
bool lerDaLinha(int linha, Gravacao& gravacao)
{
    const std::string nome = PastaDasGravacoes::daLinha(PastaDasGravacoes::nomes(pastaDasGravacoes),
                                                        PastaDasGravacoes::pontosNoQuadro(), linha);
    if (nome.empty()) {
        return false;
    }
    std::string erro;
    if (!LeituraDaGravacao::doArquivo(pastaDasGravacoes + "/" + nome, gravacao, erro)) {
        std::fprintf(stderr, "%s\n", erro.c_str());
        return false;
    }
    return true;
}

}  // namespace

// Copied into a string, so the pointer must not be null.
void AssistirDoQuadro::usarPasta(const char* pasta) { pastaDasGravacoes = pasta; }

bool AssistirDoQuadro::linha(int linha)
{
    Gravacao gravacao;
    // A row without a replay fails silently; one that can't be read has already printed why.
    if (!lerDaLinha(linha, gravacao)) {
        return false;
    }
    ReproducaoNaTela::assistir(gravacao);
    return true;
}

bool AssistirDoQuadro::campeao()
{
    Gravacao gravacao;
    if (!lerDaLinha(0, gravacao)) {
        return false;
    }
    letreiroDoCampeao = "DEMO - BEST SCORE " + std::to_string(gravacao.pontuacao) + " - PRESS ANY KEY";
    ReproducaoNaTela::demonstrar(gravacao, letreiroDoCampeao.c_str());
    return true;
}
