#ifndef BRELUMO_VIDEO_H
#define BRELUMO_VIDEO_H

#include <string>

// The settings file's [video] section: fullscreen at the start, whether
// losing the focus pauses a running stage, and smooth motion. Each entry is
// yes or no.
class Video {
public:
    static constexpr const char* SECAO = "video";

    static void restaurarPadroes();
    // The entries, joined for a message.
    static std::string nomesDasEntradas();
    static bool ehEntrada(const std::string& entrada);
    // Reads one entry's value; empty when it is good, else what is wrong
    // with it (the entry then keeps its value).
    static std::string lerEntrada(const std::string& entrada, const std::string& valor);

    static bool telaCheia();
    static bool pausarAoPerderOFoco();
    // A stage's pictures at the display's rate, placed between the rules'
    // ticks; no gives one picture a 60 ms tick, as the game always drew.
    static bool suave();
};

#endif
