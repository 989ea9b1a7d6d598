#ifndef BRELUMO_RASCUNHOSDACONFIGURACAO_H
#define BRELUMO_RASCUNHOSDACONFIGURACAO_H

#include <sys/types.h>

#include <string>

// The new text of a settings file is written to a file of its own beside the
// old one before it takes its place. A game killed meanwhile (kill -9, a
// hang-up) leaves that file behind: its name says which game made it, so the
// next save can tell a leftover from a save under way in another game.
class RascunhosDaConfiguracao {
public:
    // Every such file's name starts so.
    static constexpr const char* PREFIXO = ".brelumo-settings-";

    // A new file in pasta named for this process, made with modo less the
    // umask, as any new file of the player's; its descriptor and name, or -1
    // with errno.
    static int criar(const std::string& pasta, mode_t modo, std::string& nome);
    // Removes the leftovers in pasta: this game's files whose process is no
    // longer running, and those of its earlier naming (which named no
    // process) older than a save could take. Only files of the player's own.
    static void apagarRestos(const std::string& pasta);
};

#endif
