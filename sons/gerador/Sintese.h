#ifndef BRELUMO_SONS_SINTESE_H
#define BRELUMO_SONS_SINTESE_H

#include <cstdint>
#include <string>
#include <vector>

// Every sound is synthesised here from plain numbers: no recording goes in.
// The same numbers give the same samples on every run.

constexpr int TAXA_DE_AMOSTRAGEM = 22050;

enum class Onda { Quadrada, Triangulo, Serra, Seno, Ruido };

// One short sound: a tone whose pitch sweeps and steps through an arpeggio,
// shaped by an attack and a decay, with noise and vibrato mixed in.
struct Efeito {
    std::string nome;
    Onda onda = Onda::Quadrada;
    double ciclo = 0.5;           // the square wave's duty cycle
    double deHz = 440;            // pitch at the start...
    double ateHz = 440;           // ...sliding to this by the end
    int duracaoMs = 100;
    int ataqueMs = 2;
    double queda = 2;             // 1 a straight decay, higher dies away faster
    double ruido = 0;             // share of white noise, 0 to 1
    double vibratoHz = 0;
    double vibratoSemitons = 0;
    std::vector<int> arpejo;      // semitones above the pitch, one per step
    int passoMs = 0;              // length of an arpeggio step
    double picoDb = -3;           // the loudest sample, in dB below full scale
};

// One voice of a tune: a tone that plays notes, or percussion that plays hits.
struct Voz {
    std::string nome;
    bool percussao = false;
    Onda onda = Onda::Quadrada;
    double ciclo = 0.5;
    double volume = 0.3;          // share of the mix
    double sustentacao = 0.5;     // level a note settles to after its first 60 ms
    double vibratoSemitons = 0;
    // One token a step: a note (C5, F#4, Bb3), "." to hold, "-" for rest, or
    // for percussion the letter of a hit.
    std::vector<std::string> passos;
};

// A tune that loops: every voice has as many steps as the tune.
struct Musica {
    std::string nome;
    int passoMs = 200;
    double picoDb = -9;
    std::vector<Voz> vozes;
    // Percussion letters and the effects they play.
    std::vector<std::pair<char, Efeito>> batidas;
};

// Frequency of a note name such as "A4" (440 Hz), "C#5" or "Bb3"; 0 when the
// name is not a note.
double frequenciaDaNota(const std::string& nota);

std::vector<int16_t> sintetizarEfeito(const Efeito& efeito);
// One turn of the loop: its last sample leads into its first as smoothly as
// any two neighbours inside it.
std::vector<int16_t> sintetizarMusica(const Musica& musica);

// Measures used by the tests and the contact sheet.
double picoEmDb(const std::vector<int16_t>& amostras);
double rmsEmDb(const std::vector<int16_t>& amostras);

#endif
