#ifndef BRELUMO_NOMESDASTECLAS_H
#define BRELUMO_NOMESDASTECLAS_H

#include <string>
#include <vector>

// Keys as a keyboard prints them ("Keypad 7", "Right Ctrl") for the screens,
// and back: the settings file keeps the library's own names ("7_PAD",
// "RCONTROL"). A name the table does not know stays as it is.
class NomesDasTeclas {
public:
    static std::string paraOJogador(const std::string& nomeDaBiblioteca);
    static std::string daBiblioteca(const std::string& nomeDoJogador);
    // Several keys, as the player reads them: "Keypad 7 or Right Ctrl".
    static std::string lista(const std::vector<int>& teclas);
};

#endif
