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
    // The picture every complete set of pictures holds.
    static constexpr const char* FIGURA_DE_PROVA = "menu.bmp";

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
    // The first place whose folder temFigura says holds the pictures. A folder
    // named on the command line is the player's explicit choice: when it lacks
    // them that is the error, not a reason to look elsewhere.
    static Escolha acharFiguras(const std::vector<Lugar>& lugares,
                                const std::function<bool(const std::string&)>& temFigura);
    // True when the folder (empty: the working directory) holds the pictures.
    static bool temFiguras(const std::string& pasta);

    // Where the score files go: beside pictures found in the working directory,
    // as a game played from its own folder always did; otherwise the player's
    // data folder. Empty means the working directory.
    static std::string pastaDosRecordes(Origem origemDasFiguras, const char* xdgDataHome, const char* home);
    // Makes the folder and any missing parent, each readable by its owner only.
    static bool criarPasta(const std::string& pasta);

    // The folder of the running executable, or empty when it cannot be told.
    static std::string pastaDoExecutavel();
    // A folder as the player reads it in a message.
    static std::string descrever(const Lugar& lugar);
};

#endif
