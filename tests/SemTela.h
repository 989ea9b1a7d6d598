#ifndef BRELUMO_TESTES_SEMTELA_H
#define BRELUMO_TESTES_SEMTELA_H

// Starts the library with no display: memory bitmaps, 32-bit colour, real
// timers, and `screen` pointed at a 640 x 480 memory bitmap. False when the
// library refused to start.
bool iniciarSemTela();
// Releases the screen bitmap and shuts the library down.
void encerrarSemTela();

#endif
