#ifndef BRELUMO_CAMINHOS_H
#define BRELUMO_CAMINHOS_H

#include <functional>
#include <string>
#include <vector>

// Where the game finds its pictures and where it keeps the scores. The places
// to look are one ordered list: the search walks it, and so does the message
// when no place holds the pictures.
class Caminhos {
public:
    enum Origem { OPCAO, AMBIENTE, PASTA_DE_TRABALHO, JUNTO_AO_EXECUTAVEL, COMPILADA };

    struct Lugar {
        Origem origem;
        // Empty for the working directory, so that names stay bare there.
        std::string pasta;
    };

    struct Escolha {
        bool achou;
        Lugar lugar;
        // The line for the player when nothing was found.
        std::string erro;
    };

    // The places that may hold the pictures, in the order they are tried. The
    // option and the variable count only when they are set and not empty;
    // pastaDoExecutavel is empty when unknown.
    static std::vector<Lugar> lugaresDasFiguras(const std::string& opcao, const char* variavel,
                                                const std::string& pastaDoExecutavel);
    // The first place whose folder lacks no picture, by figurasQueFaltam. A
    // folder named on the command line is the player's explicit choice: when
    // it lacks one that is the error, not a reason to look elsewhere. When no
    // place holds them all, the error names every place and the first picture
    // missing from the one that holds the most.
    static Escolha acharFiguras(const std::vector<Lugar>& lugares,
                                const std::function<std::vector<std::string>(const std::string&)>& figurasQueFaltam);
    // Every picture the game loads that the folder (empty: the working
    // directory) does not hold, in the order they are listed.
    static std::vector<std::string> figurasQueFaltam(const std::string& pasta);
    // The first picture the game loads that the folder (empty: the working
    // directory) does not hold, or empty when it holds them all. A folder with
    // some of them only, such as a stray menu.bmp, is not the game's.
    static std::string figuraQueFalta(const std::string& pasta);

    // Where the score files go: beside pictures found in the working directory,
    // as a game played from its own folder always did; otherwise the player's
    // data folder. Empty means the working directory.
    static std::string pastaDosRecordes(Origem origemDasFiguras, const char* xdgDataHome, const char* home);
    // The player's home: $HOME when it names a folder from the root, else the
    // one the password database gives; empty when neither does.
    static std::string casa(const char* home);
    // An XDG folder variable's value when it is a path from the root; a
    // relative one is ignored, as the XDG rules say, and gives empty.
    static std::string pastaXdg(const char* valor);
    // Makes the folder and any missing parent, each readable by its owner only.
    static bool criarPasta(const std::string& pasta);

    // The folder of the running executable, or empty when it cannot be told.
    static std::string pastaDoExecutavel();
    // A folder as the player reads it in a message.
    static std::string descrever(const Lugar& lugar);
};

#endif
