#include "DesenhoDoResultado.h"

#include "Letras.h"

namespace {

constexpr Letras::Cor FUNDO_DO_PAINEL = {44, 34, 40};
constexpr int PAINEL_X0 = 80;
constexpr int PAINEL_X1 = 560;
constexpr int MARGEM_DO_PAINEL = 8;
constexpr int ALTURA_DA_LINHA = 16;
constexpr int LARGURA_DO_TITULO = 560;

void painel(BITMAP* quadro, int y, int linhas)
{
    const int y1 = y + (linhas - 1) * DesenhoDoResultado::PASSO_DAS_LINHAS + ALTURA_DA_LINHA + MARGEM_DO_PAINEL;
    const int y0 = y - MARGEM_DO_PAINEL;
    rectfill(quadro, PAINEL_X0 - 2, y0 - 2, PAINEL_X1 + 2, y1 + 2, Letras::valor(Letras::OURO));
    rectfill(quadro, PAINEL_X0, y0, PAINEL_X1, y1, Letras::valor(FUNDO_DO_PAINEL));
}

}  // namespace

// First stage won: the title above the bull's words. Second won: the title
// over the sky, the tally on a panel above the riders. Lost: the reason under
// the picture's own title, clear of the little cow on the first stage's.
const DesenhoDoResultado::Lugar DesenhoDoResultado::LUGARES[TELAS] = {
    {true, 40, 124, 320, false},
    {true, 24, 160, 320, true},
    {false, 0, 196, 400, false},
    {false, 0, 196, 320, false},
};

void DesenhoDoResultado::desenhar(BITMAP* quadro, int tela, const PalavrasDoResultado::Palavras& palavras)
{
    if (tela < 0 || tela >= TELAS) {
        return;
    }
    const Lugar& lugar = LUGARES[tela];
    if (lugar.comTitulo) {
        int y = lugar.tituloY;
        for (const std::string& linha : palavras.titulo) {
            // A long title a size smaller, so it keeps a margin on either side.
            const int escala = Letras::largura(linha, ESCALA_DO_TITULO) <= LARGURA_DO_TITULO ? ESCALA_DO_TITULO
                                                                                             : ESCALA_DO_TITULO - 1;
            Letras::titulo(quadro, lugar.meio, y + (ESCALA_DO_TITULO - escala) * 4, escala, linha);
            y += PASSO_DO_TITULO;
        }
    }
    if (lugar.painel && !palavras.linhas.empty()) {
        painel(quadro, lugar.linhasY, static_cast<int>(palavras.linhas.size()));
    }
    int y = lugar.linhasY;
    for (const std::string& linha : palavras.linhas) {
        Letras::escreverNoMeio(quadro, lugar.meio, y, 2, Letras::BRANCO, linha);
        y += PASSO_DAS_LINHAS;
    }
}
