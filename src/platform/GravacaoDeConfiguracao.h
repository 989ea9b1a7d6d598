#ifndef BRELUMO_GRAVACAODECONFIGURACAO_H
#define BRELUMO_GRAVACAODECONFIGURACAO_H

#include <string>
#include <vector>

// Writing the settings file back after the player changed entries in the
// game. The file is the player's own: only the entries that changed are
// rewritten, in place; every other byte (comments, blank lines, sections and
// entries the game does not know, their order, CR LF line ends) stays as it was.
class GravacaoDeConfiguracao {
public:
    struct Mudanca {
        std::string secao;
        std::string entrada;
        std::string valor;
    };

    // The text with each change made: the entry's value replaced where the
    // reader finds it (its last line, as the last value given counts); an entry
    // the file lacks is added at the end of its section, and a section it
    // lacks at the end of the file.
    static std::string reescrever(const std::string& texto, const std::vector<Mudanca>& mudancas);

    // Makes the changes in the file (a missing file, or folder, is made). The
    // new text goes to a new file in the same folder, flushed to the disk, then
    // renamed over the old one, so a crash or a full disk leaves the old file
    // whole. A link is followed to its target, which is the file rewritten.
    // Another game saving in the same folder goes before or after, never in
    // between. False, with why in one line for the player, when it cannot be
    // written, or would be larger than the game reads.
    static bool gravar(const std::string& arquivo, const std::vector<Mudanca>& mudancas, std::string& problema);
    // The game ends at once (its display went away): a save under way is
    // finished first, and none starts after it. From any thread.
    static void encerrarGravacoes();
};

#endif
