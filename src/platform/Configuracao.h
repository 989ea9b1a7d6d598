#ifndef BRELUMO_CONFIGURACAO_H
#define BRELUMO_CONFIGURACAO_H

#include <string>

enum class Cavaleiro;

// The player's settings file: keys for every action, the pads, the window's
// scale and the sound's volumes.
class Configuracao {
public:
    // The settings file read when none is named: $XDG_CONFIG_HOME/brelumo/brelumo.ini, or
    // ~/.config/brelumo/brelumo.ini when that variable is unset, empty or relative. Either argument
    // may be null; empty when the player has no home at all.
    static std::string arquivoPadrao(const char* xdgConfigHome, const char* home);
    // Reads the file: its keys are put in force and its scale kept. A missing file means every
    // default, and so does one that is not a plain file (a pipe is never waited on); a bad entry
    // or line keeps its default and says so in one line on standard error.
    static void carregar(const std::string& arquivo);
    // The file carregar was given, where the options screen saves.
    static const std::string& arquivo();
    // The scale the file asks for, 1 to 8, or 0 when it names none.
    static int escala();
    // [riders]: true when the computer rides this rider (after --computer, as it said).
    static bool cavaleiroNoComputador(Cavaleiro cavaleiro);
    // The [network] port, 1 to 65535, or 0 when the file names none.
    static int porta();
    // The [sound] volumes, 0 to 100 (100 when the file names none).
    static int volumeDosEfeitos();
    static int volumeDaMusica();
};

#endif
