// Synthesises every sound the game plays and writes each as a WAV file.
//   gerador_de_sons <source folder> <output folder>
// With --folha it instead draws the contact sheet of the sounds already written:
//   gerador_de_sons --folha <source folder> <sound folder> <sheet.bmp>
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FolhaDeOndas.h"
#include "Fontes.h"
#include "Wav.h"

namespace {

int gravarTudo(const Fontes& fontes, const std::string& saida)
{
    std::error_code erro;
    std::filesystem::create_directories(saida, erro);
    int falhas = 0;
    auto gravar = [&](const std::string& nome, const std::vector<int16_t>& amostras) {
        if (!gravarWav(saida + "/" + nome + ".wav", amostras)) {
            std::fprintf(stderr, "cannot write %s/%s.wav\n", saida.c_str(), nome.c_str());
            falhas++;
        }
    };
    for (const Efeito& e : fontes.efeitos) {
        gravar(e.nome, sintetizarEfeito(e));
    }
    for (const Musica& m : fontes.musicas) {
        gravar(m.nome, sintetizarMusica(m));
    }
    return falhas;
}

// The sheet is drawn with the library, started without a display.
int desenharFolha(const Fontes& fontes, const std::string& pasta, const std::string& folha)
{
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "cannot start the library\n");
        return 1;
    }
    set_color_depth(32);
    int resultado = montarFolhaDeOndas(fontes, pasta, folha) ? 0 : 1;
    allegro_exit();
    return resultado;
}

}  // namespace

int main(int argc, char** argv)
{
    bool folha = argc == 5 && std::string(argv[1]) == "--folha";
    if (argc != 3 && !folha) {
        std::fprintf(stderr, "usage: %s <source folder> <output folder>\n", argv[0]);
        std::fprintf(stderr, "       %s --folha <source folder> <sound folder> <sheet.bmp>\n", argv[0]);
        return 2;
    }
    Fontes fontes;
    if (!lerFontes(argv[folha ? 2 : 1], fontes)) {
        return 1;
    }
    if (folha) {
        return desenharFolha(fontes, argv[3], argv[4]);
    }
    return gravarTudo(fontes, argv[2]) == 0 ? 0 : 1;
}
