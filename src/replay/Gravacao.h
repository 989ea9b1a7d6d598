#ifndef BRELUMO_GRAVACAO_H
#define BRELUMO_GRAVACAO_H

#include <cstdint>
#include <string>
#include <vector>

// The two ticks of a match: the riders' (every 60 ms: each reads what is held
// and moves) and the track's (every 200 ms: the scroll, pause, skip and the
// stage's end).
enum class TipoDeTick : std::uint8_t { Cavaleiros = 1, Pista = 2 };

// Who rode a rider, for the record: it changes nothing in playback, which
// plays what was held whoever held it.
enum class Condutor : std::uint8_t { Jogador = 0, Computador = 1, Remoto = 2 };

// How the recorded match ended.
enum class Desfecho : std::uint8_t {
    // Both stages won and the score went to the list.
    Terminada = 0,
    // A stage was lost: nothing went to the list.
    Perdida = 1,
    // Ended before its end (Q, the window closed).
    Interrompida = 2,
};

// What one tick read, as codes: the index of the rider's command in the
// tables of CodigosGravados, and the control command the track's tick acted on.
struct Tick {
    TipoDeTick tipo = TipoDeTick::Cavaleiros;
    // A riders' tick: each rider's command.
    std::uint8_t vaqueiro = 0;
    std::uint8_t vaqueira = 0;
    // A track's tick: its control command, whether something other than a key
    // paused it (a lost focus, a pad pulled out, a remote player gone), and the
    // world's digest once the tick had run.
    std::uint8_t controle = 0;
    bool pausaForcada = false;
    std::uint32_t resumo = 0;

    bool operator==(const Tick& outro) const;
};

// One match as it was played: enough to play it again exactly, and to say
// who played it, when, and with which version of the game.
struct Gravacao {
    std::string versaoDoJogo;
    // The wall-clock second the match started.
    std::int64_t inicio = 0;
    Condutor vaqueiro = Condutor::Jogador;
    Condutor vaqueira = Condutor::Jogador;
    Desfecho desfecho = Desfecho::Interrompida;
    // The score the match ended with: the one the list got when it was finished.
    std::int32_t pontuacao = 0;
    // The match's length, on which the final score depends.
    std::uint32_t segundos = 0;
    std::vector<Tick> ticks;

    bool operator==(const Gravacao& outra) const;
    // "1.0" of "1.0.0": how a player names the version.
    std::string versaoCurta() const;
};

#endif
