#ifndef BRELUMO_ARTE_FOLHADECONTATO_H
#define BRELUMO_ARTE_FOLHADECONTATO_H

#include <string>

// Composes one picture with every generated picture found in `pastaDasFiguras`,
// each labelled with its file name, and writes it as a BMP to `saida`.
bool montarFolhaDeContato(const std::string& pastaDasFiguras, const std::string& saida);

#endif
