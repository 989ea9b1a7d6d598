#ifndef BRELUMO_RESUMODOMUNDO_H
#define BRELUMO_RESUMODOMUNDO_H

#include <cstdint>

// What a replay holds the game to at every track tick: where everything
// stands, which picture each shows, how far the track has gone, the score,
// the stage and how it stands. Plain numbers, taken from the world once the
// tick has run.
struct RetratoDoMundo {
    int vaqueiroX = 0;
    int vaqueiroY = 0;
    int vaqueiroQuadro = 0;
    int vaqueiraX = 0;
    int vaqueiraY = 0;
    int vaqueiraQuadro = 0;
    int boiX = 0;
    int boiY = 0;
    int boiQuadro = 0;
    int boiPos = 0;
    bool boiValeu = false;
    int pista = 0;
    int pontuacao = 0;
    int estagio = 0;
    bool pausado = false;
    bool pulou = false;
};

// A short digest of a snapshot: equal snapshots give equal digests, and a
// snapshot that differs anywhere almost surely another.
class ResumoDoMundo {
public:
    static std::uint32_t de(const RetratoDoMundo& retrato);
};

#endif
