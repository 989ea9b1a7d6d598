#include "Boi.h"

#include <algorithm>
#include <cmath>

#include "Figuras.h"
#include "Recurso.h"
#include "Som.h"

namespace {

const char* const (&FIGURAS_DO_BOI)[2][QUADROS_DO_BOI] = Figuras::BOI;
constexpr int TIPOS_DE_BOI = sizeof FIGURAS_DO_BOI / sizeof FIGURAS_DO_BOI[0];

constexpr int BOI_X_INICIAL = 50;
constexpr int BOI_Y_INICIAL = 300;
// The logic tick scrolls the track by this much and tells the bull.
constexpr int AVANCO_DA_PISTA = 15;

// The gallop: the frame shown at each running counter value; the counter then
// moves to the next row.
constexpr int GALOPE[] = {0, 1};
constexpr int PASSOS_DO_GALOPE = sizeof GALOPE / sizeof GALOPE[0];
// Getting up shows the gallop's first frame, so the gallop goes on from its second.
constexpr int GALOPE_AO_LEVANTAR = 1;
// A bull brought back for a new stage starts on the second frame as well.
constexpr int GALOPE_NO_NOVO_ESTAGIO = 1;

// The time on the ground, one counter value per paint tick.
struct FaseNoChao {
    int primeiro;       // first counter value of the phase
    int ultimo;         // last counter value of the phase
    int quadro;         // frame shown at the first value
    bool quadroAvanca;  // the frame follows the counter
    int deslize;        // pixels slid to the left per tick
};

constexpr FaseNoChao NO_CHAO[] = {
    {0, 5, 2, true, 0},             // falling
    {6, 49, 8, false, 6},           // lying while the track runs on, so it drifts back
    {50, 50, GALOPE[0], false, 0},  // getting up
};
constexpr int FASES_NO_CHAO = sizeof NO_CHAO / sizeof NO_CHAO[0];

// A rider this close (straight-line distance, whole pixels) makes it step away.
constexpr int DISTANCIA_DE_FUGA = 20;
// It steps left only while right of FUGA_X_MIN, right only while left of
// FUGA_X_MAX, up only while below FUGA_Y_MIN, down only while above the limit
// of the rider it flees.
constexpr int FUGA_X_MIN = 5;
constexpr int FUGA_X_MAX = 500;
constexpr int FUGA_Y_MIN = 240;
constexpr int FUGA_Y_MAX_DO_VAQUEIRO = 380;
constexpr int FUGA_Y_MAX_DA_VAQUEIRA = 360;

// The stretch near the end of the track where a toppling counts, measured on
// the bull's centre in track coordinates, inclusive. The bull's zone is shorter.
struct ZonaDePontuacao {
    int de;
    int ate;
};
constexpr int FIM_DA_ZONA = 1967;
constexpr ZonaDePontuacao ZONA_DA_MALHADA = {1844, FIM_DA_ZONA};
constexpr ZonaDePontuacao ZONA_DO_BANDIDO = {1886, FIM_DA_ZONA};

// The kinds are numbered from the first stage's, in the order of FIGURAS_DO_BOI.
bool tipoConhecido(int tipo) { return tipo >= TIPO_MALHADA && tipo < TIPO_MALHADA + TIPOS_DE_BOI; }

}  // namespace

Boi::Boi(int tipoDoEstagio)
    : valeu(false),
      derrubado(false),
      correndo(true),
      desenho_atual(0),
      pos(0),
      tipo(tipoDoEstagio),
      boi{}
{
    posX = BOI_X_INICIAL;
    posY = BOI_Y_INICIAL;
    carregarFiguras(tipo);
}

Boi::~Boi() { liberarFiguras(); }

int Boi::modulo(int a, int b) { return a > b ? a - b : b - a; }

int Boi::distancia(int x1, int x2, int y1, int y2)
{
    double dx = modulo(x1, x2);
    double dy = modulo(y1, y2);
    return static_cast<int>(std::ceil(std::sqrt(dx * dx + dy * dy)));
}

void Boi::paintcow(BITMAP* bmp, int PLAYERX, int PLAYERY, int COWGIRLX, int COWGIRLY)
{
    const int quadro = passo(PLAYERX, PLAYERY, COWGIRLX, COWGIRLY);
    desenhar(bmp, posX, posY, quadro);
}

int Boi::passo(int PLAYERX, int PLAYERY, int COWGIRLX, int COWGIRLY)
{
    int quadro = correndo ? galopar() : seguirNoChao();
    // Both riders are measured before either makes the bull move.
    bool vaqueiroPerto = distancia(PLAYERX, posX, PLAYERY, posY) <= DISTANCIA_DE_FUGA;
    bool vaqueiraPerto = distancia(COWGIRLX, posX, COWGIRLY, posY) <= DISTANCIA_DE_FUGA;
    if (correndo) {
        if (vaqueiroPerto) {
            fugirDe(PLAYERX, PLAYERY, FUGA_Y_MAX_DO_VAQUEIRO);
        }
        if (vaqueiraPerto) {
            fugirDe(COWGIRLX, COWGIRLY, FUGA_Y_MAX_DA_VAQUEIRA);
        }
    }
    return quadro;
}

void Boi::desenhar(BITMAP* bmp, int x, int y, int quadro) const
{
    // A kind without pictures has nothing to draw.
    if (quadro >= 0 && quadro < QUADROS_DO_BOI && boi[quadro] != nullptr) {
        draw_sprite(bmp, boi[quadro], x, y);
    }
}

void Boi::zona(int tipoDoEstagio, int& de, int& ate)
{
    const ZonaDePontuacao& z = tipoDoEstagio == TIPO_MALHADA ? ZONA_DA_MALHADA : ZONA_DO_BANDIDO;
    de = z.de;
    ate = z.ate;
}

void Boi::validarBoi()
{
    const ZonaDePontuacao& zona = tipo == TIPO_MALHADA ? ZONA_DA_MALHADA : ZONA_DO_BANDIDO;
    int centro = getCentroX() + pos;
    if (centro >= zona.de && centro <= zona.ate) {
        valeu = true;
    }
}

void Boi::cair()
{
    // A bull already down keeps its fall going but is judged again where it lies.
    const bool caiuAgora = correndo;
    const bool jaValia = valeu;
    correndo = false;
    derrubado = true;
    validarBoi();
    // The thud is heard as it falls; the chime each time a toppling comes to count.
    if (caiuAgora) {
        Som::tocar(Evento::Derrubada, getCentroX());
    }
    if (valeu && (caiuAgora || !jaValia)) {
        Som::tocar(Evento::DerrubadaValida, getCentroX());
    }
}

void Boi::carregarFiguras(int i)
{
    liberarFiguras();
    if (!tipoConhecido(i)) {
        return;
    }
    for (int k = 0; k < QUADROS_DO_BOI; k++) {
        boi[k] = Recurso::carregarFigura(FIGURAS_DO_BOI[i - TIPO_MALHADA][k]);
    }
}

void Boi::incPosBoi() { pos += AVANCO_DA_PISTA; }

void Boi::setBoi(int i)
{
    tipo = i;
    carregarFiguras(i);
    valeu = false;
    derrubado = false;
    desenho_atual = GALOPE_NO_NOVO_ESTAGIO;
    correndo = true;
    posX = BOI_X_INICIAL;
    posY = BOI_Y_INICIAL;
    pos = 0;
}

int Boi::galopar()
{
    int passo = desenho_atual >= 0 && desenho_atual < PASSOS_DO_GALOPE ? desenho_atual : 0;
    desenho_atual = (passo + 1) % PASSOS_DO_GALOPE;
    return GALOPE[passo];
}

int Boi::seguirNoChao()
{
    int d = std::clamp(desenho_atual, NO_CHAO[0].primeiro, NO_CHAO[FASES_NO_CHAO - 1].ultimo);
    int f = 0;
    while (d > NO_CHAO[f].ultimo) {
        f++;
    }
    const FaseNoChao& fase = NO_CHAO[f];
    int quadro = fase.quadro + (fase.quadroAvanca ? d - fase.primeiro : 0);
    posX -= fase.deslize;
    if (f == FASES_NO_CHAO - 1) {
        correndo = true;
        desenho_atual = GALOPE_AO_LEVANTAR;
    } else {
        desenho_atual = d + 1;
    }
    return quadro;
}

void Boi::fugirDe(int x, int y, int limiteAbaixo)
{
    if (posX <= x) {
        if (posX > FUGA_X_MIN) {
            moveLeft();
        }
    } else if (posX < FUGA_X_MAX) {
        moveRight();
    }
    if (posY <= y) {
        if (posY > FUGA_Y_MIN) {
            moveUp();
        }
    } else if (posY < limiteAbaixo) {
        moveDown();
    }
}

void Boi::liberarFiguras()
{
    Recurso::liberarFiguras(boi);
}
