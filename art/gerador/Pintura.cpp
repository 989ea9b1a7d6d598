/*
 * Loads a palette and named pixel grids from text files, then paints shapes, text and grids on
 * Allegro bitmaps. carregarFontes fills two file-wide maps that cor, misturar and grade read, so
 * it has to run before any palette colour or grid is asked for. Shape helpers compute in doubles
 * and meet in poligono, which rounds to whole pixels last. The transparent colour marks a pixel as
 * empty for contornar, recortarSobre and linhaMaisBaixa, and emCamada relies on it to lay one part
 * over another.
 */
#include "Pintura.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Channels stay apart so misturar can blend each one before they are packed into a pixel value.
struct Cor {
    int r;
    int g;
    int b;
};

// Must be filled before any grid is read: lerGrades checks every cell against it.
std::map<char, Cor> paleta;
std::map<std::string, Grade> grades;

// Each line is a symbol and three numbers; text after the third number is ignored, and a repeated
// symbol keeps its last colour.
bool lerPaleta(const std::string& caminho)
{
    std::ifstream arquivo(caminho);
    if (!arquivo) {
        std::fprintf(stderr, "cannot read %s\n", caminho.c_str());
        return false;
    }
    std::string linha;
    while (std::getline(arquivo, linha)) {
        if (linha.empty() || linha[0] == '#') {
            continue;
        }
        std::istringstream campos(linha);
        char simbolo = 0;
        Cor c{};
        if (!(campos >> simbolo >> c.r >> c.g >> c.b)) {
            std::fprintf(stderr, "%s: bad line \"%s\"\n", caminho.c_str(), linha.c_str());
            return false;
        }
        paleta[simbolo] = c;
    }
    return true;
}

// A grid file holds grids one after another: "= name", then one text row per
// pixel row, ended by a blank line. Lines starting with '#' are comments.
bool lerGrades(const std::string& caminho)
{
    std::ifstream arquivo(caminho);
    std::string linha;
    std::string atual;
    while (std::getline(arquivo, linha)) {
        // Tested before the blank-line case, so a comment between rows does not end the grid. It
        // also means no row can begin with '#'.
        if (!linha.empty() && linha[0] == '#') {
            continue;
        }
        if (linha.rfind("= ", 0) == 0) {
            atual = linha.substr(2);
            // A repeated name starts again from an empty grid, so the later definition replaces
            // the earlier one.
            grades[atual] = Grade{};
            continue;
        }
        if (linha.empty()) {
            // With no current name, further blank lines do nothing and a stray row is rejected
            // below.
            atual.clear();
            continue;
        }
        if (atual.empty()) {
            std::fprintf(stderr, "%s: a row outside a grid: \"%s\"\n", caminho.c_str(), linha.c_str());
            return false;
        }
        Grade& g = grades[atual];
        for (char simbolo : linha) {
            // This holds for '.' too: desenharGrade skips it, yet it needs a palette entry to be
            // accepted here.
            if (paleta.count(simbolo) == 0) {
                std::fprintf(stderr, "%s: grid %s uses '%c', not in the palette\n", caminho.c_str(),
                             atual.c_str(), simbolo);
                return false;
            }
        }
        // The first row sets the width; later rows must match it, because desenharGrade indexes
        // each row up to largura.
        if (g.altura > 0 && static_cast<int>(linha.size()) != g.largura) {
            std::fprintf(stderr, "%s: grid %s has rows of different lengths\n", caminho.c_str(), atual.c_str());
            return false;
        }
        g.largura = static_cast<int>(linha.size());
        g.linhas.push_back(linha);
        g.altura++;
    }
    return true;
}

// Halves go away from zero (2.5 to 3, -2.5 to -3); a plain cast would pull everything towards
// zero.
int arredondar(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

// Stops at the first bad file. Files are read in sorted path order, so a grid name present in two
// of them takes its content from the later path.
bool carregarFontes(const std::string& pasta)
{
    if (!lerPaleta(pasta + "/paleta.txt")) {
        return false;
    }
    std::vector<std::string> arquivos;
    for (const auto& entrada : std::filesystem::directory_iterator(pasta)) {
        std::string nome = entrada.path().filename().string();
        if (entrada.path().extension() == ".txt" && nome != "paleta.txt") {
            arquivos.push_back(entrada.path().string());
        }
    }
    // Directory order is not stable; the grids must not depend on it.
    std::sort(arquivos.begin(), arquivos.end());
    for (const std::string& caminho : arquivos) {
        if (!lerGrades(caminho)) {
            return false;
        }
    }
    return true;
}

// An unknown symbol is reported and gives the transparent colour, so drawing goes on.
int cor(char simbolo)
{
    auto achado = paleta.find(simbolo);
    if (achado == paleta.end()) {
        std::fprintf(stderr, "palette has no symbol '%c'\n", simbolo);
        return makecol(255, 0, 255);
    }
    return makecol(achado->second.r, achado->second.g, achado->second.b);
}

// Blends channel by channel: 100 and 200 at t = 0.25 give 125. Unlike cor, an unknown symbol
// throws, through map::at.
int misturar(char a, char b, double t)
{
    const Cor& ca = paleta.at(a);
    const Cor& cb = paleta.at(b);
    auto canal = [t](int x, int y) { return arredondar(x + (y - x) * t); };
    return makecol(canal(ca.r, cb.r), canal(ca.g, cb.g), canal(ca.b, cb.b));
}

int transparente() { return makecol(255, 0, 255); }

// Turns first, then moves. At a quarter turn (pi/2) the local point (1, 0) lands at (x, y + 1),
// below the origin.
Ponto Posicao::aplicar(Ponto local) const
{
    double c = std::cos(angulo);
    double s = std::sin(angulo);
    return {x + local.x * c - local.y * s, y + local.x * s + local.y * c};
}

// Chains a child frame to this one, so the child follows when the parent moves or turns. From (10,
// 20) at a quarter turn, local (3, 0) puts the child at (10, 23).
Posicao Posicao::compor(Ponto local, double giro) const
{
    Ponto p = aplicar(local);
    Posicao nova;
    nova.x = p.x;
    nova.y = p.y;
    nova.angulo = angulo + giro;
    return nova;
}

BITMAP* novaFigura(int largura, int altura)
{
    BITMAP* bmp = create_bitmap(largura, altura);
    // create_bitmap leaves the pixels undefined, so the fill is required.
    clear_to_color(bmp, transparente());
    return bmp;
}

BITMAP* dobrar(BITMAP* meia)
{
    BITMAP* inteira = create_bitmap(meia->w * 2, meia->h * 2);
    for (int y = 0; y < meia->h; y++) {
        for (int x = 0; x < meia->w; x++) {
            // rectfill includes both corners: pixel (3, 1) fills (6, 2) to (7, 3). The blocks
            // cover the whole bitmap, so it needs no clearing first.
            rectfill(inteira, 2 * x, 2 * y, 2 * x + 1, 2 * y + 1, getpixel(meia, x, y));
        }
    }
    return inteira;
}

void poligono(BITMAP* bmp, const std::vector<Ponto>& pontos, int corPreenchimento)
{
    std::vector<int> xy;
    for (const Ponto& p : pontos) {
        xy.push_back(arredondar(p.x));
        xy.push_back(arredondar(p.y));
    }
    polygon(bmp, static_cast<int>(pontos.size()), xy.data(), corPreenchimento);
}

// Walks 40 points round the curve in the frame of `pos`. Exponent 2 leaves cosine and sine as they
// are; at 4, the 45 degree point moves from 0.71a out to 0.84a, towards the corner.
void bolha(BITMAP* bmp, const Posicao& pos, Ponto centro, double a, double b, double expoente, int corPreenchimento)
{
    const int lados = 40;
    std::vector<Ponto> pontos;
    for (int i = 0; i < lados; i++) {
        double t = 2.0 * PI * i / lados;
        double c = std::cos(t);
        double s = std::sin(t);
        // pow on a negative base with a fractional exponent gives NaN, so the magnitude is raised
        // and the sign put back.
        double px = a * std::copysign(std::pow(std::fabs(c), 2.0 / expoente), c);
        double py = b * std::copysign(std::pow(std::fabs(s), 2.0 / expoente), s);
        pontos.push_back(pos.aplicar({centro.x + px, centro.y + py}));
    }
    poligono(bmp, pontos, corPreenchimento);
}

void membro(BITMAP* bmp, Ponto p0, Ponto p1, double e0, double e1, int corPreenchimento)
{
    double dx = p1.x - p0.x;
    double dy = p1.y - p0.y;
    double comprimento = std::hypot(dx, dy);
    // Coinciding ends have no direction to take a normal from; the two discs below still draw the
    // joint.
    if (comprimento > 0.01) {
        double nx = -dy / comprimento;
        double ny = dx / comprimento;
        poligono(bmp,
                 {{p0.x + nx * e0 / 2, p0.y + ny * e0 / 2},
                  {p1.x + nx * e1 / 2, p1.y + ny * e1 / 2},
                  {p1.x - nx * e1 / 2, p1.y - ny * e1 / 2},
                  {p0.x - nx * e0 / 2, p0.y - ny * e0 / 2}},
                 corPreenchimento);
    }
    pontoCheio(bmp, p0, e0 / 2, corPreenchimento);
    pontoCheio(bmp, p1, e1 / 2, corPreenchimento);
}

void pontoCheio(BITMAP* bmp, Ponto p, double raio, int corPreenchimento)
{
    // So small a disc would collapse when its corners are rounded, so it becomes one pixel.
    if (raio < 0.75) {
        putpixel(bmp, arredondar(p.x), arredondar(p.y), corPreenchimento);
        return;
    }
    bolha(bmp, Posicao{}, p, raio, raio, 2.0, corPreenchimento);
}

void tracoFino(BITMAP* bmp, Ponto p0, Ponto p1, int corTraco)
{
    line(bmp, arredondar(p0.x), arredondar(p0.y), arredondar(p1.x), arredondar(p1.y), corTraco);
}

// Compares exact pixel values, so `sobre` must be the very colour the hide was painted with, and
// the hide must be painted first.
void recortarSobre(BITMAP* bmp, BITMAP* padrao, int sobre)
{
    int mascara = transparente();
    for (int y = 0; y < bmp->h; y++) {
        for (int x = 0; x < bmp->w; x++) {
            int p = getpixel(padrao, x, y);
            if (p != mascara && getpixel(bmp, x, y) == sobre) {
                putpixel(bmp, x, y, p);
            }
        }
    }
}

int linhaMaisBaixa(BITMAP* bmp)
{
    int mascara = transparente();
    for (int y = bmp->h - 1; y >= 0; y--) {
        for (int x = 0; x < bmp->w; x++) {
            if (getpixel(bmp, x, y) != mascara) {
                return y;
            }
        }
    }
    return -1;
}

// Only the four direct neighbours count, so a lone pixel gets four rim pixels and no corners.
// Empty pixels inside a hole are rimmed too.
void contornar(BITMAP* bmp, int corContorno)
{
    int mascara = transparente();
    std::vector<std::pair<int, int>> borda;
    for (int y = 0; y < bmp->h; y++) {
        for (int x = 0; x < bmp->w; x++) {
            if (getpixel(bmp, x, y) != mascara) {
                continue;
            }
            const int vizinhos[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& v : vizinhos) {
                int vx = x + v[0];
                int vy = y + v[1];
                // Outside the bitmap getpixel returns -1, which would pass for a shape, hence the
                // bounds test first.
                if (vx >= 0 && vy >= 0 && vx < bmp->w && vy < bmp->h && getpixel(bmp, vx, vy) != mascara) {
                    borda.emplace_back(x, y);
                    break;
                }
            }
        }
    }
    // Painted after the scan; otherwise fresh rim pixels would count as shape and the rim would
    // spread.
    for (const auto& [x, y] : borda) {
        putpixel(bmp, x, y, corContorno);
    }
}

void emCamada(BITMAP* bmp, int corContorno, const std::function<void(BITMAP*)>& desenho)
{
    BITMAP* camada = novaFigura(bmp->w, bmp->h);
    desenho(camada);
    contornar(camada, corContorno);
    // draw_sprite skips the transparent colour, so only the part and its rim cover what lies
    // beneath.
    draw_sprite(bmp, camada, 0, 0);
    destroy_bitmap(camada);
}

int larguraDoTexto(const std::string& frase, int escala)
{
    return text_length(font, frase.c_str()) * escala;
}

void texto(BITMAP* bmp, int x, int y, int escala, int corTexto, int corSombra, const std::string& frase)
{
    int largura = text_length(font, frase.c_str());
    int altura = text_height(font);
    if (largura <= 0) {
        return;
    }
    BITMAP* miuda = novaFigura(largura, altura);
    if (corSombra >= 0) {
        textout_ex(miuda, font, frase.c_str(), 0, 0, corSombra, -1);
        masked_stretch_blit(miuda, bmp, 0, 0, largura, altura, x + escala, y + escala, largura * escala,
                            altura * escala);
        // Wipes the shadow's letters, which would otherwise be stretched again under the text,
        // without the offset.
        clear_to_color(miuda, transparente());
    }
    textout_ex(miuda, font, frase.c_str(), 0, 0, corTexto, -1);
    masked_stretch_blit(miuda, bmp, 0, 0, largura, altura, x, y, largura * escala, altura * escala);
    destroy_bitmap(miuda);
}

void textoCentrado(BITMAP* bmp, int cx, int y, int escala, int corTexto, int corSombra, const std::string& frase)
{
    texto(bmp, cx - larguraDoTexto(frase, escala) / 2, y, escala, corTexto, corSombra, frase);
}

const Grade& grade(const std::string& nome)
{
    // Static, so the reference stays valid after returning; its zero size makes desenharGrade draw
    // nothing.
    static const Grade vazia;
    auto achada = grades.find(nome);
    if (achada == grades.end()) {
        std::fprintf(stderr, "no pixel grid named \"%s\"\n", nome.c_str());
        return vazia;
    }
    return achada->second;
}

void desenharGrade(BITMAP* bmp, const Grade& g, int x, int y, int escala)
{
    for (int linha = 0; linha < g.altura; linha++) {
        for (int coluna = 0; coluna < g.largura; coluna++) {
            char simbolo = g.linhas[linha][coluna];
            if (simbolo == '.') {
                continue;
            }
            int px = x + coluna * escala;
            int py = y + linha * escala;
            rectfill(bmp, px, py, px + escala - 1, py + escala - 1, cor(simbolo));
        }
    }
}

// Dropping the low eight bits avoids the short cycles they have in such a generator. `n` must be
// positive, and the same results need the same order of calls.
int Sorteio::ate(int n)
{
    // A linear congruential step: plenty for scattering pebbles and grass.
    estado_ = estado_ * 1664525u + 1013904223u;
    return static_cast<int>((estado_ >> 8) % static_cast<unsigned>(n));
}

// `meia` is gone afterwards; the caller owns the result.
BITMAP* dobrarEApagar(BITMAP* meia)
{
    BITMAP* inteira = dobrar(meia);
    destroy_bitmap(meia);
    return inteira;
}
