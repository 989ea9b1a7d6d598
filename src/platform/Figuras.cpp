/*
 * Flattens the header's single names and tables into one list, built afresh on each call; a new
 * constant must be added here by hand, while a longer table is picked up whole.
 */
#include "Figuras.h"

#include <algorithm>

namespace {

template <typename Tabela>
void juntar(std::vector<std::string>& nomes, const Tabela& tabela)
{
    // The search compares text, not pointers, so a name repeated across tables keeps its first
    // place.
    for (const char* nome : tabela) {
        if (std::find(nomes.begin(), nomes.end(), nome) == nomes.end()) {
            nomes.push_back(nome);
        }
    }
}

}  // namespace

std::vector<std::string> Figuras::todas()
{
    std::vector<std::string> nomes;
    const char* const avulsas[] = {MENU,     LOGO, INSTRUCOES, PRIMEIRO_ESTAGIO, CREDITOS, FUNDO_DA_APRESENTACAO,
                                   FUNDO_DOS_RECORDES, MENOS, OPCOES, LACO, MOEDA, MUDO};
    juntar(nomes, avulsas);
    juntar(nomes, TELAS_ESTAGIO);
    juntar(nomes, VAQUINHAS);
    juntar(nomes, TOUROS);
    juntar(nomes, NUMEROS);
    juntar(nomes, VAQUEIRO);
    juntar(nomes, VAQUEIRA);
    for (const auto& tipo : BOI) {
        juntar(nomes, tipo);
    }
    juntar(nomes, FUNDOS);
    // This skips the duplicate check, so the icon's name must differ from the others.
    nomes.push_back(ICONE);
    return nomes;
}
