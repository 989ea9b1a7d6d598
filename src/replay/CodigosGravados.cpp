/*
 * Translates between the game's command codes and the one-byte places a replay stores. Going to a
 * place searches the table and can fail; going back indexes it directly, so the check of a byte
 * read from a file belongs before that call.
 */
#include "CodigosGravados.h"

#include "Entrada.h"

namespace {

// Never reordered: a file written by one version is read by the next.
constexpr int VAQUEIRO[CodigosGravados::CODIGOS_DO_VAQUEIRO] = {
    NENHUMA_TECLA, PRA_CIMA,       PRA_BAIXO,     PRA_ESQUERDA,   PRA_DIREITA,           DERRUBAR,
    CIMA_ESQUERDA, CIMA_DIREITA,   BAIXO_ESQUERDA, BAIXO_DIREITA, CIMA_DIREITA_DERRUBAR, BAIXO_DIREITA_DERRUBAR,
};
// Laid out as the table above: place 5 is VAQUEIRA_PONTUAR where the other has DERRUBAR.
constexpr int VAQUEIRA[CodigosGravados::CODIGOS_DA_VAQUEIRA] = {
    NENHUMA_TECLA,           VAQUEIRA_CIMA,          VAQUEIRA_BAIXO,
    VAQUEIRA_ESQUERDA,       VAQUEIRA_DIREITA,       VAQUEIRA_PONTUAR,
    VAQUEIRA_CIMA_ESQUERDA,  VAQUEIRA_CIMA_DIREITA,  VAQUEIRA_BAIXO_ESQUERDA,
    VAQUEIRA_BAIXO_DIREITA,  VAQUEIRA_CIMA_DIREITA_PONTUAR, VAQUEIRA_BAIXO_DIREITA_PONTUAR,
};
// What the track's tick acts on.
constexpr int CONTROLE[CodigosGravados::CODIGOS_DE_CONTROLE] = {NENHUMA_TECLA, ENTER, PAUSE, MUDAR_ESTAGIO};

// The size comes from the array itself, so each table is searched to its own end. On failure
// indice is left untouched.
template <int N>
bool acharIndice(const int (&tabela)[N], int codigo, std::uint8_t& indice)
{
    for (int i = 0; i < N; i++) {
        if (tabela[i] == codigo) {
            indice = static_cast<std::uint8_t>(i);
            return true;
        }
    }
    return false;
}

}  // namespace

bool CodigosGravados::doVaqueiro(int codigo, std::uint8_t& indice) { return acharIndice(VAQUEIRO, codigo, indice); }

bool CodigosGravados::daVaqueira(int codigo, std::uint8_t& indice) { return acharIndice(VAQUEIRA, codigo, indice); }

bool CodigosGravados::deControle(int codigo, std::uint8_t& indice) { return acharIndice(CONTROLE, codigo, indice); }

// The place must be below 12 here and for the next table, below 4 for the last.
int CodigosGravados::codigoDoVaqueiro(std::uint8_t indice) { return VAQUEIRO[indice]; }

int CodigosGravados::codigoDaVaqueira(std::uint8_t indice) { return VAQUEIRA[indice]; }

int CodigosGravados::codigoDeControle(std::uint8_t indice) { return CONTROLE[indice]; }
