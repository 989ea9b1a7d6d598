#include "Icones.h"

#include <allegro.h>

#include <cstdio>
#include <filesystem>

#include "Pintura.h"
#include "Png.h"

namespace {

// Each size and the grid it is drawn from. Every size is a whole number of
// pixels per cell, so no size is resampled and every edge stays sharp; 48 has
// a grid of its own because 32 cells do not divide it.
struct Icone {
    int lado;
    const char* grade;
};

const Icone ICONES[] = {
    {48, "icone24"},
    {64, "icone32"},
    {128, "icone32"},
    {256, "icone32"},
};

}  // namespace

int desenharIcones(const std::string& saida)
{
    std::error_code erro;
    std::filesystem::create_directories(saida, erro);
    int falhas = 0;
    for (const Icone& icone : ICONES) {
        const Grade& g = grade(icone.grade);
        if (g.largura == 0 || g.largura != g.altura || icone.lado % g.largura != 0) {
            std::fprintf(stderr, "grid %s cannot make a %d px icon\n", icone.grade, icone.lado);
            falhas++;
            continue;
        }
        BITMAP* bmp = novaFigura(icone.lado, icone.lado);
        desenharGrade(bmp, g, 0, 0, icone.lado / g.largura);
        std::string caminho = saida + "/" + std::to_string(icone.lado) + ".png";
        if (!gravarPng(bmp, caminho)) {
            std::fprintf(stderr, "cannot write %s\n", caminho.c_str());
            falhas++;
        }
        destroy_bitmap(bmp);
    }
    return falhas;
}
