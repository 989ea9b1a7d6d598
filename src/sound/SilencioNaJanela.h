#ifndef BRELUMO_SILENCIONAJANELA_H
#define BRELUMO_SILENCIONAJANELA_H

// The struck speaker over every screen while the mute key has the sound off,
// so a player who pressed it by mistake sees why nothing is heard.
class SilencioNaJanela {
public:
    // Its corner: the bottom right, clear of the riders' track and of every screen's words.
    static constexpr int X = 610;
    static constexpr int Y = 452;

    // From now on the window shows the mark whenever the sound is silenced. After the window opens.
    static void mostrar();
};

#endif
