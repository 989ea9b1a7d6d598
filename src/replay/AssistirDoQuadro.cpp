#include "AssistirDoQuadro.h"

#include <cstdio>
#include <string>

#include "Gravacao.h"
#include "LeituraDaGravacao.h"
#include "PastaDasGravacoes.h"
#include "ReproducaoNaTela.h"

namespace {
std::string pastaDasGravacoes;
}  // namespace

void AssistirDoQuadro::usarPasta(const char* pasta) { pastaDasGravacoes = pasta; }

bool AssistirDoQuadro::linha(int linha)
{
    const std::string nome = PastaDasGravacoes::daLinha(PastaDasGravacoes::nomes(pastaDasGravacoes),
                                                        PastaDasGravacoes::pontosNoQuadro(), linha);
    if (nome.empty()) {
        return false;
    }
    Gravacao gravacao;
    std::string erro;
    if (!LeituraDaGravacao::doArquivo(pastaDasGravacoes + "/" + nome, gravacao, erro)) {
        std::fprintf(stderr, "%s\n", erro.c_str());
        return false;
    }
    ReproducaoNaTela::assistir(gravacao);
    return true;
}
