// Draws every picture the game loads and writes each as a BMP file.
//   gerador_de_figuras <grid folder> <output folder>
// With --folha it instead composes the contact sheet of the pictures already drawn:
//   gerador_de_figuras --folha <grid folder> <picture folder> <sheet.bmp>
// With --icones it draws the application icon, one PNG per size:
//   gerador_de_figuras --icones <grid folder> <icon folder>
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Catalogo.h"
#include "FolhaDeContato.h"
#include "Icones.h"
#include "Pintura.h"

namespace {

int desenharTudo(const std::string& saida)
{
    std::error_code erro;
    std::filesystem::create_directories(saida, erro);
    int falhas = 0;
    for (const Figura& f : catalogo()) {
        BITMAP* bmp = f.desenhar();
        if (bmp->w != f.largura || bmp->h != f.altura) {
            std::fprintf(stderr, "%s came out %d x %d, not %d x %d\n", f.nome.c_str(), bmp->w, bmp->h, f.largura,
                         f.altura);
            falhas++;
        }
        std::string caminho = saida + "/" + f.nome;
        if (save_bitmap(caminho.c_str(), bmp, nullptr) != 0) {
            std::fprintf(stderr, "cannot write %s\n", caminho.c_str());
            falhas++;
        }
        destroy_bitmap(bmp);
    }
    return falhas;
}

}  // namespace

int main(int argc, char** argv)
{
    bool folha = argc == 5 && std::string(argv[1]) == "--folha";
    bool icones = argc == 4 && std::string(argv[1]) == "--icones";
    if (argc != 3 && !folha && !icones) {
        std::fprintf(stderr, "usage: %s <grid folder> <output folder>\n", argv[0]);
        std::fprintf(stderr, "       %s --folha <grid folder> <picture folder> <sheet.bmp>\n", argv[0]);
        std::fprintf(stderr, "       %s --icones <grid folder> <icon folder>\n", argv[0]);
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "cannot start the library\n");
        return 1;
    }
    set_color_depth(32);
    int resultado = 0;
    if (!carregarFontes(argv[folha || icones ? 2 : 1])) {
        resultado = 1;
    } else if (icones) {
        resultado = desenharIcones(argv[3]) == 0 ? 0 : 1;
    } else if (folha) {
        resultado = montarFolhaDeContato(argv[3], argv[4]) ? 0 : 1;
    } else {
        resultado = desenharTudo(argv[2]) == 0 ? 0 : 1;
    }
    allegro_exit();
    return resultado;
}
