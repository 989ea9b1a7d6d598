#ifndef BRELUMO_GRAVACOESNOJOGO_H
#define BRELUMO_GRAVACOESNOJOGO_H

#include <functional>
#include <string>

// What the program does with replays, as it starts: checks one headless, shows
// one in a window, or keeps every match it plays.
namespace GravacoesNoJogo {

// --check-replay: no window, no sound, no keyboard; the match as fast as it
// goes. Ends the program when a file is named; does nothing otherwise.
void conferirSePedido(const std::string& arquivo);

// --replay: the file is read before any window opens (abrir opens it), so a
// bad one costs one line. Ends the program when a file is named.
void assistirSePedido(const std::string& arquivo, const std::function<void()>& abrir);

// Every match played on this computer is kept beside the scores, watched
// again from the board, and the best of them is the menu's demo.
void gravarAsPartidas();

}  // namespace GravacoesNoJogo

#endif
