#ifndef BRELUMO_PASTADASGRAVACOES_H
#define BRELUMO_PASTADASGRAVACOES_H

#include <cstdint>
#include <string>
#include <vector>

struct Gravacao;

// Where the replays are kept, and which: a folder "replays" beside the score
// files. The last match keeps its replay, and so does every match whose score
// is on the board; the others go as soon as a new one is kept, so the folder
// never holds more than eleven.
//
// A replay's name says when its match started and, for a finished match, the
// score it put on the list: "1767550000-4080.replay", "1767550000.replay".
class PastaDasGravacoes {
public:
    static constexpr const char* SUBPASTA = "replays";
    static constexpr const char* EXTENSAO = ".replay";

    // The folder beside the score files' folder (empty: the working directory).
    static std::string pasta(const std::string& pastaDosRecordes);
    // The scores on the board now, best first, as the score files hold them.
    static std::vector<int> pontosNoQuadro();

    // The file name a recording is kept under.
    static std::string nomeDe(const Gravacao& gravacao);
    // The start and, when the name carries one, the score of a replay's name;
    // false for a name the game does not give.
    static bool lerNome(const std::string& nome, std::int64_t& inicio, bool& temPontos, int& pontos);

    // Of the names, those to keep: guardada, and for the board's scores, the
    // newest replays with each score, as many as rows have it.
    static std::vector<std::string> escolherGuardadas(const std::vector<std::string>& nomes,
                                                      const std::string& guardada, const std::vector<int>& noQuadro);
    // The replay of the board's row linha, among the names; empty when it has none.
    static std::string daLinha(const std::vector<std::string>& nomes, const std::vector<int>& noQuadro, int linha);

    // Writes the recording safely (a new file, flushed, renamed over) in the
    // folder, made if missing, then removes the replays no longer kept. False
    // with one line for the player when it cannot be kept.
    static bool guardar(const std::string& pasta, const Gravacao& gravacao, const std::vector<int>& noQuadro,
                        std::string& linha);
    // The replays' names in the folder (none when it is missing).
    static std::vector<std::string> nomes(const std::string& pasta);
};

#endif
