#ifndef BRELUMO_PALAVRASDORESULTADO_H
#define BRELUMO_PALAVRASDORESULTADO_H

#include <string>
#include <vector>

// What a stage's result screen says, by how the stage ended. Pure words: the
// screen's picture holds what is always true, these hold what depends on the end.
class PalavrasDoResultado {
public:
    enum class ComoAcabou { Ganhou, DerrubouForaDaZona, NaoDerrubou, Pulou };
    struct Valores {
        int estagio;
        ComoAcabou como;
        int pontos;    // the score as the stage ended
        int segundos;  // the match's time so far
        int tempoDeReferencia;
        int pontosPorSegundo;
    };
    struct Palavras {
        std::vector<std::string> titulo;  // one or two lines in big letters
        std::vector<std::string> linhas;  // the reason, the score, what Enter does
    };
    // The stage's end as the animal left it: won when its toppling counted.
    static ComoAcabou comoAcabou(bool pulou, bool valeu, bool derrubado);
    static Palavras de(const Valores& valores);
};

#endif
