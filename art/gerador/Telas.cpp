#include "Telas.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Animais.h"
#include "Cavaleiros.h"
#include "Cenarios.h"
#include "Pintura.h"

namespace {

// Both sizes are also halved for the half-size pictures, so they have to stay even for the doubled
// picture to fill the screen exactly.
const int LARGURA = 640;
const int ALTURA = 480;

// The menu's marker spots (top-left corners) and what each entry does.
struct Entrada {
    int x;
    int y;
    const char* rotulo;
};
const Entrada ENTRADAS_DO_MENU[3] = {{93, 380, "PLAY"}, {322, 380, "HIGH SCORES"}, {551, 380, "QUIT"}};
// Has to agree with the picture from marcadorDoMenu, which is 20 x 20 before doubling.
const int LADO_DO_MARCADOR = 40;

// Where the result screens' animations are drawn by the game.
const int TOURO_X = 405;
const int TOURO_Y = 260;
const int VAQUINHA_X = 50;
const int VAQUINHA_Y = 160;

// The board's rows: digits at x = 80 + 16 c, y = 88 + 27 r.
const int RECORDES_X = 80;
const int RECORDES_Y = 88;
const int RECORDES_PASSO = 27;

// Text on the full-size screens: scale 2 is the body size, 3 and up titles.
// Long lines are a mistake in the words, reported so they get shortened.
void linha(BITMAP* bmp, int y, int escala, char simbolo, const std::string& frase, int cx = LARGURA / 2)
{
    // The limit is 640 - 16 = 624 pixels and looks at the width alone, not at cx. A line that is
    // too long is still drawn after the warning.
    if (larguraDoTexto(frase, escala) > LARGURA - 16) {
        std::fprintf(stderr, "warning: \"%s\" is wider than the screen\n", frase.c_str());
    }
    textoCentrado(bmp, cx, y, escala, cor(simbolo), cor('K'), frase);
}

// A framed panel in the screens' dark blue.
void painel(BITMAP* bmp, int x0, int y0, int x1, int y1, char fundo, char borda)
{
    // Three filled boxes, largest first, each leaving a 2-pixel ring of the one below. The corners
    // given are those of the inner area, both included, so the frame reaches 4 pixels further out
    // on every side and neighbours need that much room.
    rectfill(bmp, x0 - 4, y0 - 4, x1 + 4, y1 + 4, cor('K'));
    rectfill(bmp, x0 - 2, y0 - 2, x1 + 2, y1 + 2, cor(borda));
    rectfill(bmp, x0, y0, x1, y1, cor(fundo));
}

// A big title in the 8 x 8 font with a thick dark rim and a drop shadow.
void titulo(BITMAP* bmp, int cx, int y, int escala, char tinta, char sombra, const std::string& frase)
{
    // The copies go from back to front: rim, shadow, letters. The rim grows with the scale: at 8
    // it is 7 x 5 = 35 copies, reaching 10 pixels down and 6 right. At 4 it still reaches (4, 6),
    // beyond the shadow's (2, 4), while at 3 its last copy falls exactly where the shadow goes.
    int x = cx - larguraDoTexto(frase, escala) / 2;
    int contorno = cor('K');
    for (int dy = -2; dy <= 2 + escala; dy += 2) {
        for (int dx = -2; dx <= 2 + escala / 2; dx += 2) {
            texto(bmp, x + dx, y + dy, escala, contorno, -1, frase);
        }
    }
    texto(bmp, x + 2, y + 4, escala, cor(sombra), -1, frase);
    texto(bmp, x, y, escala, cor(tinta), -1, frase);
}

void ceuNoturno(BITMAP* meia, unsigned semente)
{
    // Night blue with a scatter of stars, for the screens between rides.
    for (int y = 0; y < meia->h; y++) {
        // Integer division cuts the height into six flat bands, 0 to 5, rather than a smooth fade.
        // On 240 rows each band is 40 rows tall, and the blend value runs from 0 to 0.5.
        int faixa = (y * 6) / meia->h;
        hline(meia, 0, y, meia->w - 1, misturar('Q', 'q', faixa / 10.0));
    }
    // The star count follows the area: 192 on a 320 x 240 picture, 852 on the credits' 320 x 1065.
    // Position and colour are drawn in turn from one generator, so adding or reordering a draw
    // changes the stars that come after it.
    Sorteio sorte(semente);
    for (int i = 0; i < meia->w * meia->h / 400; i++) {
        int x = sorte.ate(meia->w);
        int y = sorte.ate(meia->h);
        putpixel(meia, x, y, sorte.ate(4) == 0 ? cor('G') : cor('w'));
    }
}

}  // namespace

BITMAP* telaDoMenu()
{
    BITMAP* meia = novaFigura(LARGURA / 2, ALTURA / 2);
    desenharPaisagem(meia, true, 44u);
    desenharCavaleiro(meia, false, 0, 40.0, 104.0);
    desenharCavaleiro(meia, true, 1, 100.0, 109.0);
    desenharAnimal(meia, Especie::Touro, 0, 200.0, 106.0);
    BITMAP* tela = dobrarEApagar(meia);
    titulo(tela, LARGURA / 2, 24, 8, 'G', 'o', "BRELUMO");
    painel(tela, 140, 104, 500, 126, 'Q', 'G');
    linha(tela, 108, 2, 'W', "A RODEO FOR TWO RIDERS");
    for (const Entrada& e : ENTRADAS_DO_MENU) {
        int cx = e.x + LADO_DO_MARCADOR / 2;
        // A wooden frame around the spot; the spot itself stays plain for the marker.
        painel(tela, e.x - 4, e.y - 4, e.x + LADO_DO_MARCADOR + 3, e.y + LADO_DO_MARCADOR + 3, 'F', 'f');
        rectfill(tela, e.x, e.y, e.x + LADO_DO_MARCADOR - 1, e.y + LADO_DO_MARCADOR - 1, cor('i'));
        int largura = larguraDoTexto(e.rotulo, 2);
        painel(tela, cx - largura / 2 - 6, e.y - 38, cx + largura / 2 + 5, e.y - 16, 'Q', 'G');
        linha(tela, e.y - 34, 2, 'W', e.rotulo, cx);
    }
    // Two short lines, as on the options screen, leave the bottom right
    // corner to the mark that the sound is off; a host's line of how to join
    // goes under them.
    rectfill(tela, 0, 428, LARGURA - 1, ALTURA - 1, cor('Q'));
    hline(tela, 0, 428, LARGURA - 1, cor('G'));
    linha(tela, 432, 2, 'W', "LEFT/RIGHT choose, ENTER go");
    linha(tela, 449, 2, 'W', "O options, M sound on/off");
    return tela;
}

BITMAP* telaDeOpcoes()
{
    BITMAP* meia = novaFigura(LARGURA / 2, ALTURA / 2);
    ceuNoturno(meia, 32u);
    BITMAP* tela = dobrarEApagar(meia);
    titulo(tela, LARGURA / 2, 14, 5, 'G', 'o', "OPTIONS");
    // The game writes the entries, the marker and a line of news over the panel.
    painel(tela, 20, 70, 619, 402, 'Q', 'G');
    rectfill(tela, 0, 430, LARGURA - 1, ALTURA - 1, cor('Q'));
    hline(tela, 0, 430, LARGURA - 1, cor('G'));
    linha(tela, 438, 2, 'W', "UP/DOWN choose, LEFT/RIGHT change");
    linha(tela, 458, 2, 'W', "ENTER set, ESC or BACK leave");
    return tela;
}

BITMAP* marcadorDoMenu()
{
    // Doubles to 40 x 40, the size of the plain spot telaDoMenu leaves for it.
    BITMAP* meia = novaFigura(20, 20);
    desenharGrade(meia, grade("ferradura"), 0, 0, 1);
    return dobrarEApagar(meia);
}

BITMAP* telaDeInstrucoes()
{
    BITMAP* meia = novaFigura(LARGURA / 2, ALTURA / 2);
    ceuNoturno(meia, 55u);
    BITMAP* tela = dobrarEApagar(meia);
    titulo(tela, LARGURA / 2, 14, 4, 'G', 'o', "HOW TO PLAY");
    const char* regras[] = {
        "Ride together after the animal.",
        "To win a stage, the COWBOY must topple",
        "it up close with a topple key, inside",
        "the flagged ZONE near the track's end.",
        "The COWGIRL scores points: hold C",
        "while she touches the animal.",
    };
    // Six rows of 22 pixels, the last at 176. A seventh would start at 198 and run into the player
    // panels, whose frames begin at row 208.
    int y = 66;
    for (const char* r : regras) {
        linha(tela, y, 2, 'W', r);
        y += 22;
    }
    // The two players side by side, each in the colours of the rider.
    painel(tela, 20, 212, 310, 352, 'u', 'U');
    painel(tela, 330, 212, 620, 352, 'e', 'E');
    // 165 and 475 are the middles of the two panels, (20 + 310) / 2 and (330 + 620) / 2, so they
    // must move with the panels' edges.
    linha(tela, 220, 2, 'G', "PLAYER 1: COWBOY", 165);
    linha(tela, 250, 2, 'W', "ARROW KEYS", 165);
    linha(tela, 270, 2, 'w', "ride", 165);
    linha(tela, 300, 2, 'W', "KEYPAD 7 / R CTRL", 165);
    linha(tela, 320, 2, 'w', "topple", 165);
    linha(tela, 220, 2, 'G', "PLAYER 2: COWGIRL", 475);
    linha(tela, 250, 2, 'W', "W A S D", 475);
    linha(tela, 270, 2, 'w', "ride", 475);
    linha(tela, 300, 2, 'W', "C", 475);
    linha(tela, 320, 2, 'w', "score", 475);
    linha(tela, 372, 2, 'W', "P pause    ESC skip stage");
    linha(tela, 394, 2, 'W', "Q quit    F11 fullscreen");
    titulo(tela, LARGURA / 2, 432, 3, 'G', 'o', "Press Enter");
    return tela;
}

BITMAP* telaDoPrimeiroEstagio()
{
    BITMAP* meia = novaFigura(LARGURA / 2, ALTURA / 2);
    desenharPaisagem(meia, false, 66u);
    desenharAnimal(meia, Especie::Vaca, 0, 160.0 - 31.0, 170.0 - 60.0);
    BITMAP* tela = dobrarEApagar(meia);
    titulo(tela, LARGURA / 2, 40, 7, 'G', 'o', "STAGE 1");
    painel(tela, 90, 124, 550, 176, 'Q', 'G');
    linha(tela, 132, 2, 'W', "Catch the spotted cow!");
    linha(tela, 154, 2, 'w', "Topple her inside the ZONE.");
    // Covers the scenery from half-size row 210 down; a figure placed lower than that would lose
    // its feet behind the strip.
    rectfill(tela, 0, 420, LARGURA - 1, ALTURA - 1, cor('Q'));
    hline(tela, 0, 420, LARGURA - 1, cor('G'));
    titulo(tela, LARGURA / 2, 436, 3, 'G', 'o', "Press Enter");
    return tela;
}

BITMAP* telaEstagioUmVencido()
{
    // Black, as the game clears to black; the bull snorts at (405, 260).
    BITMAP* tela = create_bitmap(LARGURA, ALTURA);
    clear_to_color(tela, makecol(0, 0, 0));
    // The title and the words under it are the game's: they say how the stage ended.
    linha(tela, 180, 3, 'E', "Next: STAGE 2");
    // The words stand left of the bull, level with him.
    const int cx = TOURO_X - 205;
    linha(tela, TOURO_Y + 20, 2, 'W', "Here comes", cx);
    linha(tela, TOURO_Y + 42, 2, 'W', "the bull...", cx);
    linha(tela, TOURO_Y + 80, 2, 'w', "Catch him too!", cx);
    titulo(tela, LARGURA / 2, 424, 3, 'G', 'o', "Press Enter");
    return tela;
}

BITMAP* telaPartidaVencida()
{
    BITMAP* meia = novaFigura(LARGURA / 2, ALTURA / 2);
    desenharPaisagem(meia, true, 77u);
    desenharCavaleiro(meia, false, 4, 30.0, 170.0 - 60.0);
    desenharCavaleiro(meia, true, 0, 90.0, 176.0 - 60.0);
    desenharAnimal(meia, Especie::Touro, 8, 200.0, 176.0 - 60.0);
    BITMAP* tela = dobrarEApagar(meia);
    // The title and the match's tally are the game's: a skipped stage shows here too.
    rectfill(tela, 0, 420, LARGURA - 1, ALTURA - 1, cor('Q'));
    hline(tela, 0, 420, LARGURA - 1, cor('G'));
    titulo(tela, LARGURA / 2, 436, 3, 'G', 'o', "Press Enter");
    return tela;
}

BITMAP* telaEstagioPerdido(int estagio)
{
    // Black; on the first stage the little cow rocks at (50, 160).
    BITMAP* tela = create_bitmap(LARGURA, ALTURA);
    clear_to_color(tela, makecol(0, 0, 0));
    std::string perdido = "STAGE " + std::to_string(estagio) + " LOST";
    titulo(tela, LARGURA / 2, 40, 5, 'E', 'e', perdido);
    // On the first stage the words keep clear of the little cow on the left.
    int cx = estagio == 1 ? VAQUINHA_X + 350 : LARGURA / 2;
    linha(tela, VAQUINHA_Y + 10, 2, 'W', estagio == 1 ? "The cow got away!" : "The bull got away!", cx);
    // Under it the game says why: toppled outside the ZONE, or not toppled.
    if (estagio == 2) {
        BITMAP* meia = novaFigura(LARGURA / 2, 70);
        desenharAnimal(meia, Especie::Touro, 0, 130.0, 8.0);
        BITMAP* touro = dobrarEApagar(meia);
        draw_sprite(tela, touro, 0, 220);
        destroy_bitmap(touro);
    }
    titulo(tela, LARGURA / 2, 370, 3, 'G', 'o', "Press Enter");
    linha(tela, 402, 2, 'W', "to go back to the menu");
    linha(tela, 440, 2, 'w', "Q quits the game");
    return tela;
}

BITMAP* telaDosRecordes()
{
    BITMAP* meia = novaFigura(LARGURA / 2, ALTURA / 2);
    ceuNoturno(meia, 88u);
    BITMAP* tela = dobrarEApagar(meia);
    titulo(tela, LARGURA / 2, 18, 3, 'G', 'o', "THE TEN BEST SCORES");
    // Wide enough on the left for "10." inside the frame.
    const int esquerdaDoPainel = 10;
    painel(tela, esquerdaDoPainel, RECORDES_Y - 8, 300, RECORDES_Y + 9 * RECORDES_PASSO + 24, 'Q', 'F');
    for (int r = 0; r < 10; r++) {
        int y = RECORDES_Y + r * RECORDES_PASSO;
        if (r % 2 == 1) {
            rectfill(tela, esquerdaDoPainel, y - 4, 300, y + 20, cor('q'));
        }
        std::string numero = std::to_string(r + 1) + ".";
        texto(tela, RECORDES_X - 8 - larguraDoTexto(numero, 2), y + 1, 2, cor('w'), cor('K'), numero);
    }
    // The riders keep watch over the board.
    BITMAP* meia2 = novaFigura(150, 140);
    desenharCavaleiro(meia2, false, 0, 20.0, 10.0);
    desenharCavaleiro(meia2, true, 1, 70.0, 70.0);
    BITMAP* cavaleiros = dobrarEApagar(meia2);
    draw_sprite(tela, cavaleiros, 320, 90);
    destroy_bitmap(cavaleiros);
    linha(tela, 440, 2, 'W', "Q, Esc or Enter: back to the menu");
    return tela;
}

BITMAP* algarismo(int valor)
{
    BITMAP* bmp = novaFigura(11, 17);
    // Drawn at its final size, with no doubling. Any negative value gives the minus sign; other
    // values are looked up by their decimal text, so only single digits fit.
    desenharGrade(bmp, grade(valor < 0 ? "menos" : std::to_string(valor)), 0, 0, 2);
    return bmp;
}

BITMAP* creditos()
{
    // Drawn top to bottom at half size; the last 240 half rows are the
    // picture the roll stops on.
    const int altura = 1065;
    // Half-size row 825, full-size row 1650. The roll's height appears again below as 2130, twice
    // altura, and has to follow it.
    const int final = altura - 240;
    BITMAP* meia = novaFigura(LARGURA / 2, altura);
    ceuNoturno(meia, 99u);
    // The closing scene gets a screen-sized picture of its own, like the other landscapes, and
    // blit then copies it whole over the stars in the last 240 rows.
    BITMAP* cena = novaFigura(LARGURA / 2, 240);
    desenharPaisagem(cena, true, 111u);
    desenharCavaleiro(cena, false, 0, 40.0, 150.0 - 60.0 + 20.0);
    desenharCavaleiro(cena, true, 1, 110.0, 150.0 - 60.0 + 26.0);
    desenharAnimal(cena, Especie::Touro, 0, 200.0, 150.0 - 60.0 + 22.0);
    blit(cena, meia, 0, 0, 0, final, cena->w, cena->h);
    destroy_bitmap(cena);
    // The cast, each beside a picture of itself (half-size rows).
    struct Papel {
        const char* nome;
        int tipo;  // 0 cowboy, 1 cowgirl, 2 cow, 3 bull
    };
    const Papel elenco[] = {{"THE COWBOY", 0}, {"THE COWGIRL", 1}, {"THE SPOTTED COW", 2}, {"THE BULL", 3}};
    // Shared by the half-size pictures and the full-size names, so the two stay level. Pictures go
    // at rows 300, 360, 420 and 480, and names at twice that plus 66: 666, 786, 906 and 1026.
    const int primeiraLinhaDoElenco = 300;
    const int passoDoElenco = 60;
    int y = primeiraLinhaDoElenco;
    for (const Papel& p : elenco) {
        switch (p.tipo) {
        case 0: desenharCavaleiro(meia, false, 0, 45.0, y); break;
        case 1: desenharCavaleiro(meia, true, 0, 45.0, y); break;
        case 2: desenharAnimal(meia, Especie::Vaca, 0, 45.0, y); break;
        default: desenharAnimal(meia, Especie::Touro, 0, 45.0, y); break;
        }
        y += passoDoElenco;
    }
    BITMAP* tela = dobrarEApagar(meia);
    titulo(tela, LARGURA / 2, 170, 8, 'G', 'o', "BRELUMO");
    linha(tela, 250, 2, 'W', "A RODEO FOR TWO RIDERS");
    linha(tela, 520, 3, 'G', "STARRING");
    int yNome = 2 * primeiraLinhaDoElenco + 66;
    for (const Papel& p : elenco) {
        linha(tela, yNome, 2, 'W', p.nome, 420);
        yNome += 2 * passoDoElenco;
    }
    struct Bloco {
        const char* cabeca;
        const char* corpo;
    };
    const Bloco blocos[] = {{"PROGRAMMING", "The Brelumo team"},
                            {"ART", "The Brelumo team"},
                            {"", "Every picture drawn by code"},
                            {"MADE WITH", "C++ and Allegro 4"}};
    int yb = 1120;
    for (const Bloco& b : blocos) {
        // A block without a heading takes no heading space and reads on under the block above.
        // With one, the heading at 1120 puts its text at 1154 and the next block at 1214.
        if (b.cabeca[0] != '\0') {
            linha(tela, yb, 3, 'G', b.cabeca);
            yb += 34;
        }
        linha(tela, yb, 2, 'W', b.corpo);
        yb += 60;
    }
    titulo(tela, LARGURA / 2, 1480, 4, 'G', 'o', "THANKS FOR");
    titulo(tela, LARGURA / 2, 1530, 4, 'G', 'o', "PLAYING!");
    // The top of the last 480 rows plus 40, which is 1690, so the title stands on the closing
    // scene when the roll stops.
    titulo(tela, LARGURA / 2, 2130 - 480 + 40, 7, 'G', 'o', "THE END");
    return tela;
}
