#ifndef BRELUMO_ARTE_TELAS_H
#define BRELUMO_ARTE_TELAS_H

#include <allegro.h>

// The 640 x 480 screens, the credits roll and the board's pieces.
BITMAP* telaDoMenu();
BITMAP* marcadorDoMenu();  // 40 x 40
// The options screen: the game writes its list over the panel.
BITMAP* telaDeOpcoes();
BITMAP* telaDeInstrucoes();
BITMAP* telaDoPrimeiroEstagio();
BITMAP* telaEstagioUmVencido();
BITMAP* telaPartidaVencida();
BITMAP* telaEstagioPerdido(int estagio);
BITMAP* telaDosRecordes();
// A digit 0 to 9, or -1 for the minus sign: 11 x 17.
BITMAP* algarismo(int valor);
BITMAP* creditos();  // 640 x 2130

#endif
