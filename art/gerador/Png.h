#ifndef BRELUMO_ARTE_PNG_H
#define BRELUMO_ARTE_PNG_H

#include <allegro.h>

#include <string>

// Writes a 32-bit bitmap as an 8-bit RGBA PNG, the transparent colour
// (pure magenta) becoming fully transparent pixels. The image data is stored
// without compression, so no compression library is needed and the same
// bitmap always gives the same bytes. False when the file cannot be written.
bool gravarPng(BITMAP* bmp, const std::string& caminho);

#endif
