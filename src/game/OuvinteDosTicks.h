#ifndef BRELUMO_OUVINTEDOSTICKS_H
#define BRELUMO_OUVINTEDOSTICKS_H

// Whoever follows a match tick by tick: the replays, which record what each
// tick read, or play a recording by giving the track's tick what it reads in
// place of the keys. Wired where a match starts; none by default.
class OuvinteDosTicks {
public:
    enum class Fim { Terminada, Perdida, Interrompida };

    virtual ~OuvinteDosTicks();
    // A match begins (its screens before the first stage are over); inicio
    // is the wall-clock second it started.
    virtual void partidaComecou(int comeco);
    // It ended: both stages won and the score recorded, a stage lost, or
    // broken off. pontuacao is the score it ended with, segundos its length.
    virtual void partidaAcabou(Fim comoAcabou, int pontuacao, int segundos);
    // A riders' tick ran on these commands (0 for a rider that did not read:
    // a paused tick reads nothing).
    virtual void depoisDosCavaleiros(int vaqueiro, int vaqueira) = 0;
    // A track's tick ran on this control; forcada: something other than a key
    // (a lost focus, a pad or a remote player gone) paused the match.
    virtual void depoisDaPista(int comando, bool forcada) = 0;
    // What the track's tick reads in place of the keys; false to read them.
    virtual bool controle(int& comando, bool& forcada);

    static void ouvir(OuvinteDosTicks* ouvinte);
    static OuvinteDosTicks* atual();
};

#endif
