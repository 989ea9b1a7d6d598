#include "Letreiro.h"

#include <vector>

namespace {

constexpr int LADO = 8;
constexpr int PRIMEIRO = ' ';
constexpr int ULTIMO = '~';
constexpr int MAIOR_ESCALA = 8;

// Which pixels of a character's 8 x 8 cell the font sets, row by row.
using Glifo = std::vector<bool>;

const std::vector<Glifo>& glifos()
{
    static std::vector<Glifo> todos;
    if (todos.empty()) {
        BITMAP* celula = create_bitmap(LADO, LADO);
        for (int c = PRIMEIRO; c <= ULTIMO; c++) {
            clear_to_color(celula, 0);
            const char texto[2] = {static_cast<char>(c), '\0'};
            textout_ex(celula, font, texto, 0, 0, 1, -1);
            Glifo g(LADO * LADO);
            for (int i = 0; i < LADO * LADO; i++) {
                g[i] = getpixel(celula, i % LADO, i / LADO) == 1;
            }
            todos.push_back(g);
        }
        destroy_bitmap(celula);
    }
    return todos;
}

// The pixels of the colour in the rectangle, as a mask.
struct Mascara {
    int x0;
    int y0;
    int largura;
    int altura;
    std::vector<bool> bits;

    bool em(int x, int y) const
    {
        int lx = x - x0;
        int ly = y - y0;
        return lx >= 0 && ly >= 0 && lx < largura && ly < altura && bits[ly * largura + lx];
    }
};

// The character whose glyph, enlarged, makes exactly the cell at (x, y), or 0.
char caractereEm(const Mascara& m, int x, int y, int escala)
{
    const std::vector<Glifo>& todos = glifos();
    for (int c = PRIMEIRO; c <= ULTIMO; c++) {
        const Glifo& g = todos[c - PRIMEIRO];
        bool igual = true;
        for (int py = 0; py < LADO * escala && igual; py++) {
            for (int px = 0; px < LADO * escala && igual; px++) {
                igual = m.em(x + px, y + py) == g[(py / escala) * LADO + px / escala];
            }
        }
        if (igual) {
            return static_cast<char>(c);
        }
    }
    return 0;
}

// The line of cells from (x, y) to past the rightmost set pixel, or "" when a
// cell is no character.
std::string lerLinha(const Mascara& m, int x, int y, int escala, int direita)
{
    std::string texto;
    for (int cx = x; cx <= direita; cx += LADO * escala) {
        char c = caractereEm(m, cx, y, escala);
        if (c == 0) {
            return "";
        }
        texto += c;
    }
    return texto;
}

std::string semBrancos(const std::string& texto)
{
    std::size_t de = texto.find_first_not_of(' ');
    std::size_t ate = texto.find_last_not_of(' ');
    return de == std::string::npos ? "" : texto.substr(de, ate - de + 1);
}

}  // namespace

std::string lerTexto(BITMAP* quadro, int x0, int y0, int x1, int y1, int cor)
{
    Mascara m{x0, y0, x1 - x0 + 1, y1 - y0 + 1, {}};
    m.bits.assign(m.largura * m.altura, false);
    int esquerda = x1 + 1;
    int direita = x0 - 1;
    int topo = y1 + 1;
    int base = y0 - 1;
    for (int y = y0; y <= y1; y++) {
        for (int x = x0; x <= x1; x++) {
            if (getpixel(quadro, x, y) == cor) {
                m.bits[(y - y0) * m.largura + (x - x0)] = true;
                esquerda = x < esquerda ? x : esquerda;
                direita = x > direita ? x : direita;
                topo = y < topo ? y : topo;
                base = y > base ? y : base;
            }
        }
    }
    if (direita < esquerda) {
        return "";
    }
    // The biggest scale first: enlarged text also reads at a smaller scale
    // only in the unlikely case where every glyph is made of blocks.
    for (int escala = MAIOR_ESCALA; escala >= 1; escala--) {
        if (base - topo >= LADO * escala) {
            continue;
        }
        for (int dy = 0; dy < LADO; dy++) {
            int y = topo - dy * escala;
            if (base >= y + LADO * escala) {
                continue;
            }
            for (int dx = 0; dx < LADO; dx++) {
                std::string texto = lerLinha(m, esquerda - dx * escala, y, escala, direita);
                if (!texto.empty()) {
                    return semBrancos(texto);
                }
            }
        }
    }
    return "<unreadable>";
}
