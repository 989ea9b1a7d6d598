#ifndef BRELUMO_ARTE_ICONES_H
#define BRELUMO_ARTE_ICONES_H

#include <string>

// Draws the application icon at every size the desktop asks for, as
// <output folder>/<size>.png (48.png, 64.png, 128.png, 256.png). Returns the
// number of icons that could not be drawn or written.
int desenharIcones(const std::string& saida);

#endif
