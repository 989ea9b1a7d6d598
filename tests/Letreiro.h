#ifndef BRELUMO_TESTES_LETREIRO_H
#define BRELUMO_TESTES_LETREIRO_H

#include <allegro.h>

#include <string>

// Reads back the words written in the library's 8 x 8 font, at any whole
// scale, in exactly one colour inside a rectangle (inclusive corners). The
// pixels of that colour must be the glyphs and nothing else; the words are
// returned without leading or trailing blanks, or "<unreadable>" when no
// placement of glyphs makes up those pixels exactly.
std::string lerTexto(BITMAP* quadro, int x0, int y0, int x1, int y1, int cor);

#endif
