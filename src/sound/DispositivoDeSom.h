#ifndef BRELUMO_DISPOSITIVODESOM_H
#define BRELUMO_DISPOSITIVODESOM_H

// The sound device as the game can see it. The library's ALSA module writes
// the mixed sound on its own thread and, when a write fails, prints a line of
// its own on standard error, for every write (some 25 lines a second from a
// device that fails them all). The game's executable offers ALSA's write
// function itself (it exports snd_pcm_writei, found before ALSA's), passes
// every write on to ALSA, and keeps its failures: a failed write is reported
// to the library as done, so it prints nothing, and a few failures in a row
// mean the device is gone. What it cannot see: a device that takes the sound
// and plays none, or one whose writes never return.
class DispositivoDeSom {
public:
    // Failed writes after which the device counts as gone, unless this many
    // good ones in a row (some two seconds of sound) came between them.
    static constexpr int FALHAS_ATE_DESISTIR = 3;
    static constexpr int BOAS_PARA_ESQUECER = 100;

    // True once the device has failed that often; from then on nothing more
    // is written to it.
    static bool desistiu();
    // The last error ALSA gave (a negative errno), for the player's line.
    static int ultimoErro();

    // Counts ALSA's result of a write of `quadros` frames, and returns what
    // the library is told: the result itself, but for a failure the library
    // would only print, which it is told went through.
    static long contarEscrita(long resultado, long quadros);
    // For a test: a device that has failed nothing yet.
    static void esquecer();
};

#endif
