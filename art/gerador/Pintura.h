#ifndef BRELUMO_ARTE_PINTURA_H
#define BRELUMO_ARTE_PINTURA_H

#include <allegro.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// Drawing helpers shared by every picture. Sprites and screens are drawn at
// half size on a pixel grid and doubled at the end, so every picture has the
// same chunky pixel; colours come from the one palette in grades/paleta.txt.

// Reads the palette and the pixel grids from the grid folder; false on a bad file.
bool carregarFontes(const std::string& pasta);

// The colour of a palette symbol, as a pixel value of the 32-bit bitmaps.
int cor(char simbolo);
// A colour between two palette symbols (t = 0 gives a, t = 1 gives b).
int misturar(char a, char b, double t);
// The transparent colour: pure magenta.
int transparente();

constexpr double PI = 3.14159265358979323846;

struct Ponto {
    double x;
    double y;
};

// Where a part's own coordinates land on the picture: turned by `angulo`
// radians (clockwise on screen, y growing down), then moved to (x, y).
struct Posicao {
    double x = 0;
    double y = 0;
    double angulo = 0;
    Ponto aplicar(Ponto local) const;
    Posicao compor(Ponto local, double giro) const;
};

// A new bitmap filled with the transparent colour; the caller destroys it.
BITMAP* novaFigura(int largura, int altura);
// A new bitmap twice the size of `meia`, each pixel a 2 x 2 block.
BITMAP* dobrar(BITMAP* meia);
// The same, releasing `meia`: how every picture is finished.
BITMAP* dobrarEApagar(BITMAP* meia);

void poligono(BITMAP* bmp, const std::vector<Ponto>& pontos, int corPreenchimento);
// A rounded blob: |x/a|^e + |y/b|^e = 1 (e = 2 an ellipse, higher is boxier).
void bolha(BITMAP* bmp, const Posicao& pos, Ponto centro, double a, double b, double expoente, int corPreenchimento);
// A limb from p0 to p1, e0 thick at the start and e1 at the end, with round joints.
void membro(BITMAP* bmp, Ponto p0, Ponto p1, double e0, double e1, int corPreenchimento);
void pontoCheio(BITMAP* bmp, Ponto p, double raio, int corPreenchimento);
void tracoFino(BITMAP* bmp, Ponto p0, Ponto p1, int corTraco);

// Draws `padrao` (a picture of the same size, transparent elsewhere) only over
// pixels of `bmp` that hold `sobre`: spots that stay inside a hide.
void recortarSobre(BITMAP* bmp, BITMAP* padrao, int sobre);

// Draws one part of a figure on a layer of its own, rims it with
// `corContorno` and lays it over `bmp`: parts in front stay readable over the
// parts behind them.
void emCamada(BITMAP* bmp, int corContorno, const std::function<void(BITMAP*)>& desenho);

// The lowest row holding a non-transparent pixel, or -1 for an empty picture.
int linhaMaisBaixa(BITMAP* bmp);

// Puts a one-pixel rim of `corContorno` around every non-transparent shape.
void contornar(BITMAP* bmp, int corContorno);

// Text in the library's 8 x 8 font, `escala` times bigger, with an optional
// shadow one scaled pixel down and right (-1 for none).
void texto(BITMAP* bmp, int x, int y, int escala, int corTexto, int corSombra, const std::string& frase);
void textoCentrado(BITMAP* bmp, int cx, int y, int escala, int corTexto, int corSombra, const std::string& frase);
int larguraDoTexto(const std::string& frase, int escala);

// A pixel grid read from a text file: one symbol of the palette per pixel.
struct Grade {
    int largura = 0;
    int altura = 0;
    std::vector<std::string> linhas;
};
const Grade& grade(const std::string& nome);
// Draws a grid with its top-left corner at (x, y), `escala` pixels per cell;
// '.' cells are left alone.
void desenharGrade(BITMAP* bmp, const Grade& g, int x, int y, int escala);

// A small deterministic random sequence, so scenery details land the same every build.
class Sorteio {
public:
    explicit Sorteio(unsigned semente) : estado_(semente) {}
    // A whole number from 0 to n - 1.
    int ate(int n);

private:
    unsigned estado_;
};

#endif
