#ifndef BRELUMO_ARTE_CATALOGO_H
#define BRELUMO_ARTE_CATALOGO_H

#include <allegro.h>

#include <functional>
#include <string>
#include <vector>

// One picture the game loads: its file name, the size the game relies on,
// and the code that draws it (returning a new bitmap the caller destroys).
struct Figura {
    std::string nome;
    int largura;
    int altura;
    std::function<BITMAP*()> desenhar;
};

// Every picture, in the order of the contact sheet.
std::vector<Figura> catalogo();

#endif
