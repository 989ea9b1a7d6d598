#ifndef BRELUMO_FIGURAS_H
#define BRELUMO_FIGURAS_H

#include <string>
#include <vector>

// The name of every picture the game loads. The loaders take their names from
// here, and a folder holds the game's pictures only when it holds all of
// these, so the two can never disagree.
class Figuras {
public:
    static constexpr const char* MENU = "menu.bmp";
    static constexpr const char* LOGO = "logo.bmp";
    static constexpr const char* INSTRUCOES = "instrucoes2.bmp";
    static constexpr const char* PRIMEIRO_ESTAGIO = "telaPrimeiroEstagio.bmp";
    static constexpr const char* CREDITOS = "creditos.bmp";
    static constexpr const char* FUNDO_DA_APRESENTACAO = "backgroundAp.bmp";
    static constexpr const char* FUNDO_DOS_RECORDES = "recordes.bmp";
    static constexpr const char* MENOS = "menos.bmp";
    static constexpr const char* OPCOES = "opcoes.bmp";
    // Signs: over the animal within the cowboy's reach, where the cowgirl
    // scores, and in a corner while the sound is off.
    static constexpr const char* LACO = "laco.bmp";
    static constexpr const char* MOEDA = "moeda.bmp";
    static constexpr const char* MUDO = "mudo.bmp";
    // The result screens: first stage won, second won, first lost, second lost.
    static constexpr const char* TELAS_ESTAGIO[4] = {
        "telaParaSegundoEstagio(fundoPreto).bmp",
        "telaValeuBoiSegundoEstagio.bmp",
        "ZerouBoi.bmp",
        "ZerouBoiStage2.bmp",
    };
    static constexpr const char* VAQUINHAS[4] = {"vaquinha1.bmp", "vaquinha2.bmp", "vaquinha3.bmp", "vaquinha4.bmp"};
    static constexpr const char* TOUROS[7] = {"touro.bmp",  "touro2.bmp", "touro3.bmp", "touro4.bmp",
                                              "touro5.bmp", "touro6.bmp", "touro7.bmp"};
    static constexpr const char* NUMEROS[10] = {
        "zero.bmp", "um.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp", "6.bmp", "7.bmp", "8.bmp", "9.bmp",
    };
    // The riding cycle, then the toppling pose for each step of it.
    static constexpr const char* VAQUEIRO[6] = {
        "vaqueiro.bmp", "vaqueiro2.bmp", "vaqueiro3.bmp", "vaqueiro4.bmp", "vaqueiro5.bmp", "vaqueiro6.bmp",
    };
    static constexpr const char* VAQUEIRA[3] = {"vaqueira.bmp", "vaqueira2.bmp", "vaqueira3.bmp"};
    // The spotted cow, then the bull.
    static constexpr const char* BOI[2][9] = {
        {"malhada.bmp", "malhada2.bmp", "malhada3.bmp", "malhada4.bmp", "malhada5.bmp", "malhada6.bmp",
         "malhada7.bmp", "malhada8.bmp", "malhada9.bmp"},
        {"bandido.bmp", "bandido2.bmp", "bandido3.bmp", "bandido4.bmp", "bandido5.bmp", "bandido6.bmp",
         "bandido7.bmp", "bandido8.bmp", "bandido9.bmp"},
    };
    static constexpr const char* FUNDOS[2] = {"background.bmp", "background2.bmp"};
    // The window's icon (64 x 64, its mask colour see-through), which the game puts on its window.
    static constexpr const char* ICONE = "icone.bmp";

    // Every name above, each once, in the order written here.
    static std::vector<std::string> todas();
};

#endif
