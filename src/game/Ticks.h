#ifndef BRELUMO_TICKS_H
#define BRELUMO_TICKS_H

// The rules' two clocks, in milliseconds: the track, the pause and a stage's
// end on the long one; the riders and the animal on the short one.
constexpr int PERIODO_LOGICA = 200;
constexpr int PERIODO_PINTURA = 60;

#endif
