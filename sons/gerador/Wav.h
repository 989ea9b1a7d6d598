#ifndef BRELUMO_SONS_WAV_H
#define BRELUMO_SONS_WAV_H

#include <cstdint>
#include <string>
#include <vector>

// The game's sounds on disk: RIFF WAVE, 16-bit PCM, mono, TAXA_DE_AMOSTRAGEM.

std::vector<uint8_t> bytesDoWav(const std::vector<int16_t>& amostras);
bool gravarWav(const std::string& caminho, const std::vector<int16_t>& amostras);
// The samples of a file written above; false for anything else.
bool lerWav(const std::string& caminho, std::vector<int16_t>& amostras);

#endif
