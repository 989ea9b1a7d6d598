#ifndef BRELUMO_SONS_FOLHADEONDAS_H
#define BRELUMO_SONS_FOLHADEONDAS_H

#include <string>

#include "Fontes.h"

// A contact sheet for the ears: every sound found in `pastaDosSons`, in the
// order of the sources, as its waveform over its spectrogram, labelled with its
// name, length and levels. Written as a BMP to `saida`.
bool montarFolhaDeOndas(const Fontes& fontes, const std::string& pastaDosSons, const std::string& saida);

#endif
