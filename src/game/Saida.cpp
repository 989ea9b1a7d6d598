#include "Saida.h"

#include <chrono>
#include <cstdio>

#include "Anfitriao.h"
#include "Boi.h"
#include "Cenario.h"
#include "Compasso.h"
#include "DesenhoDoResultado.h"
#include "Entrada.h"
#include "Estado.h"
#include "FachadaColisao.h"
#include "Figuras.h"
#include "Janela.h"
#include "Passos.h"
#include "Pintor.h"
#include "Pressoes.h"
#include "QuadroDeTeclas.h"
#include "Recorde.h"
#include "Recurso.h"
#include "SobreAPista.h"
#include "RelogioDaPartida.h"
#include "RolagemDosCreditos.h"
#include "Som.h"
#include "TaxaDaTela.h"
#include "Teclas.h"
#include "Temporizador.h"
#include "Vaqueira.h"
#include "Vaqueiro.h"

namespace {

constexpr int LARGURA_TELA = 640;
constexpr int ALTURA_TELA = 480;

// The credits show a frame a display refresh, whatever their pace.
std::chrono::microseconds quadroDosCreditos() { return std::chrono::microseconds(Compasso(TaxaDaTela::hz()).periodoUs()); }


// The foot of the picture, where the menu says how to join and the demo says what it is.
constexpr int LETREIRO_Y = 466;

constexpr int VAQUEIRO_INICIO_X = 20;
constexpr int VAQUEIRO_INICIO_Y = 240;
constexpr int VAQUEIRA_INICIO_X = 20;
constexpr int VAQUEIRA_INICIO_Y = 340;

// Marker spots of the three menu entries, by entry number.
constexpr int MARCADOR_X[] = {0, 93, 322, 551};
constexpr int MARCADOR_Y = 380;
constexpr int MEIO_DO_MARCADOR = 20;
constexpr int ENTRADAS_DO_MENU = 3;

const char* const (&TELAS_ESTAGIO)[4] = Figuras::TELAS_ESTAGIO;
const char* const (&VAQUINHAS)[4] = Figuras::VAQUINHAS;
const char* const (&TOUROS)[7] = Figuras::TOUROS;

// Which result screen a stage shows, by stage and by whether the animal was
// toppled where it counts.
constexpr int TELA_GANHOU_1 = 0;
constexpr int TELA_GANHOU_2 = 1;
constexpr int TELA_PERDEU_1 = 2;
constexpr int TELA_PERDEU_2 = 3;
// More than any result animation has frames, to tell (screen, frame) pairs apart.
constexpr int QUADROS_POR_TELA = 8;

// The result bull stands for ten steps, then moves through its six other frames.
constexpr int TOURO_PARADO = 10;
constexpr int TOURO_PASSOS = 16;
constexpr int TOURO_X = 405;
constexpr int TOURO_Y = 260;

// The little cow swings 1-2-3-4-3-2-1, twenty steps a frame; after the first
// swing it starts again from its second frame, so frame 1 is not held twice.
constexpr int VAQUINHA_PASSOS_POR_QUADRO = 20;
constexpr int VAQUINHA_ULTIMO_PASSO = 139;
constexpr int VAQUINHA_RECOMECO = 20;
constexpr int VAQUINHA_QUADROS[7] = {0, 1, 2, 3, 2, 1, 0};
constexpr int VAQUINHA_X = 50;
constexpr int VAQUINHA_Y = 160;

// Every second under (or over) this match time gains (or loses) points.
constexpr int TEMPO_DE_REFERENCIA = 90;
constexpr int PONTOS_POR_SEGUNDO = 5;

enum Quem { BOI = 0, VAQUEIRA = 1, VAQUEIRO = 2 };

// Back-to-front drawing: the first case whose ranking holds decides. Between
// equal heights the animal goes first and the cowboy last, so he ends on top.
struct Ordem {
    Quem frente;
    Quem meio;
    Quem fundo;
};
const Ordem ORDENS[6] = {
    {VAQUEIRO, VAQUEIRA, BOI}, {VAQUEIRO, BOI, VAQUEIRA}, {VAQUEIRA, VAQUEIRO, BOI},
    {VAQUEIRA, BOI, VAQUEIRO}, {BOI, VAQUEIRO, VAQUEIRA}, {BOI, VAQUEIRA, VAQUEIRO},
};

void copiarParaATela(BITMAP* origem) { Janela::mostrar(origem); }

}  // namespace

Saida::Saida()
    : x(0), boi(nullptr), vaqueiro(nullptr), vaqueira(nullptr), entrada(nullptr), fachadaColisao(nullptr),
      cenario(nullptr), estado(nullptr), recorde(nullptr), buffer(nullptr), menu(nullptr), cavalinho(nullptr),
      telasEstagio{}, vaquinha{}, touro{}, qualVaquinha(0), qualTouro(0), indice(1), sobreAPista(nullptr), letreiro(nullptr),
      resultadoNaTela(-1), quadrosAteOResultado(0), recorte(nullptr), menuNaTela(0),
      quadrosAteOMenu(0)
{
    estado = new Estado;
    boi = new Boi(estado->getEstado());
    vaqueira = new Vaqueira;
    vaqueiro = new Vaqueiro;
    vaqueiro->setBoi(boi);
    fachadaColisao = new FachadaColisao(boi, vaqueiro, vaqueira);
    entrada = new Entrada;
    cenario = new Cenario;
    carregarFiguras();
    x = 0;
    menu = Recurso::carregarFigura(Figuras::MENU);
    cavalinho = Recurso::carregarFigura(Figuras::LOGO);
    buffer = Recurso::criarQuadro(LARGURA_TELA, ALTURA_TELA);
    sobreAPista = new SobreAPista;
    indice = 1;
    qualVaquinha = 0;
    qualTouro = 0;
}

Saida::~Saida()
{
    delete recorde;
    delete sobreAPista;
    delete fachadaColisao;
    delete vaqueiro;
    delete vaqueira;
    delete boi;
    delete entrada;
    delete cenario;
    delete estado;
    Recurso::liberarFiguras(telasEstagio);
    Recurso::liberarFiguras(vaquinha);
    Recurso::liberarFiguras(touro);
    Recurso::liberarFigura(menu);
    Recurso::liberarFigura(cavalinho);
    Recurso::liberarFigura(buffer);
    Recurso::liberarFigura(recorte);
}

void Saida::carregarFiguras()
{
    for (int k = 0; k < 4; k++) {
        telasEstagio[k] = Recurso::carregarFigura(TELAS_ESTAGIO[k]);
        vaquinha[k] = Recurso::carregarFigura(VAQUINHAS[k]);
    }
    for (int k = 0; k < 7; k++) {
        touro[k] = Recurso::carregarFigura(TOUROS[k]);
    }
}

void Saida::setX(int novoX) { x = novoX; }

void Saida::resetPos(Vaqueiro* cowboy, Vaqueira* cowgirl)
{
    cowboy->posX = VAQUEIRO_INICIO_X;
    cowboy->posY = VAQUEIRO_INICIO_Y;
    cowgirl->posX = VAQUEIRA_INICIO_X;
    cowgirl->posY = VAQUEIRA_INICIO_Y;
}

void Saida::paintback() { cenario->paintback(estado->getEstado(), x, buffer); }

void Saida::desenhar_tudo(bool naoDesenhar)
{
    if (naoDesenhar) {
        return;
    }
    Pintor::compor(*this, Passos::curto(*this), buffer);
    copiarParaATela(buffer);
}

void Saida::ordemDeDesenho(int yVaqueiro, int yVaqueira, int yBoi, int ordem[3])
{
    int altura[3];
    altura[BOI] = yBoi;
    altura[VAQUEIRA] = yVaqueira;
    altura[VAQUEIRO] = yVaqueiro;
    for (const Ordem& caso : ORDENS) {
        if (altura[caso.frente] >= altura[caso.meio] && altura[caso.frente] >= altura[caso.fundo] &&
            altura[caso.meio] >= altura[caso.fundo]) {
            ordem[0] = caso.fundo;
            ordem[1] = caso.meio;
            ordem[2] = caso.frente;
            return;
        }
    }
}

void Saida::mudarMenu(int i)
{
    int novo = indice;
    if (i == PRA_ESQUERDA) {
        novo--;
    }
    if (i == PRA_DIREITA) {
        novo++;
    }
    if (novo > ENTRADAS_DO_MENU) {
        novo = 1;
    }
    if (novo < 1) {
        novo = ENTRADAS_DO_MENU;
    }
    if (novo != indice) {
        Som::tocar(Evento::Marcador, MARCADOR_X[novo] + MEIO_DO_MARCADOR);
    }
    indice = novo;
}

// A host's menu says how to join it, as the command to type at the other computer.
namespace {
constexpr int CONVITE_Y = 466;
void mostrarConvite(BITMAP* alvo)
{
    const std::string convite = Anfitriao::convite();
    if (!convite.empty()) {
        textout_centre_ex(alvo, font, convite.c_str(), LARGURA_TELA / 2, CONVITE_Y, makecol(255, 255, 255), 0);
    }
}
}  // namespace

void Saida::paintMenu()
{
    mudarMenu(entrada->setaApertada());
    // Most ticks find the marker where it was: composing the same picture
    // again would cost more than the whole window does while it stands still.
    if (indice == menuNaTela && Janela::quadrosMostrados() == quadrosAteOMenu) {
        Janela::manter();
        return;
    }
    draw_sprite(buffer, menu, 0, 0);
    draw_sprite(buffer, cavalinho, MARCADOR_X[indice], MARCADOR_Y);
    mostrarConvite(buffer);
    Janela::mostrarComoSprite(buffer);
    menuNaTela = indice;
    quadrosAteOMenu = Janela::quadrosMostrados();
}

bool Saida::mostrarInstrucoes() { return mostrarAteEnter(Figuras::INSTRUCOES, QuadroDeTeclas::desenhar); }

bool Saida::mostrarTelaPrimeiroEstagio() { return mostrarAteEnter(Figuras::PRIMEIRO_ESTAGIO); }

bool Saida::mostrarAteEnter(const char* nome, void (*sobrepor)(BITMAP*))
{
    BITMAP* figura = Recurso::carregarFigura(nome);
    // A new screen: a confirm key still held from the one before, or pressed
    // there, must not pass this one too. Dropped before the picture shows, so
    // a press made once it is up counts.
    Pressoes::novaTela();
    if (sobrepor != nullptr) {
        // Drawn over a copy, mask colour and all, so the screen shows as it would from the picture itself.
        blit(figura, buffer, 0, 0, 0, 0, LARGURA_TELA, ALTURA_TELA);
        sobrepor(buffer);
        Janela::mostrarComoSprite(buffer);
    } else {
        Janela::mostrarComoSprite(figura);
    }
    // Esc is the way back for a player who chose Play by mistake.
    bool confirmou = false;
    while (!(confirmou = Pressoes::tirar(Acao::Confirmar)) && !Pressoes::tirar(Acao::PularEstagio)) {
        esperarUmPouco();
    }
    Som::tocar(Evento::Confirmar, LARGURA_TELA / 2);
    Recurso::liberarFigura(figura);
    return confirmou;
}

void Saida::creditos()
{
    BITMAP* figura = Recurso::carregarFigura(Figuras::CREDITOS);
    if (screen == nullptr) {
        std::printf("oia ai!!");
        std::fflush(stdout);
    } else {
        rolarCreditos(figura);
    }
    Recurso::liberarFigura(figura);
}

void Saida::rolarCreditos(BITMAP* figura)
{
    using namespace std::chrono;
    const steady_clock::time_point comeco = steady_clock::now();
    // The credits are a screen of their own: the press that confirmed the win
    // is not one made on them.
    Pressoes::novaTela();
    int mostrada = -1;
    const microseconds quadro = quadroDosCreditos();
    // Pictures on a schedule of their own, one a display refresh: a picture
    // late by a wait does not push the next ones later.
    steady_clock::time_point proximoQuadro = comeco;
    while (mostrada < RolagemDosCreditos::ULTIMA_LINHA) {
        const steady_clock::time_point agora = steady_clock::now();
        const int linha =
            RolagemDosCreditos::linha(static_cast<long>(duration_cast<milliseconds>(agora - comeco).count()));
        if (agora >= proximoQuadro || linha == RolagemDosCreditos::ULTIMA_LINHA) {
            if (linha != mostrada) {
                blit(figura, buffer, 0, linha, 0, 0, LARGURA_TELA, ALTURA_TELA);
                copiarParaATela(buffer);
                mostrada = linha;
            }
            proximoQuadro += quadro;
            if (proximoQuadro <= agora) {
                // A stall (the machine busy) skips what it missed rather than rush.
                proximoQuadro = agora + quadro;
            }
        }
        if (Pressoes::tirar(Acao::Confirmar)) {
            return;
        }
        // Also where the close button or a signal ends the game.
        esperarNoMaximo(static_cast<int>(duration_cast<milliseconds>(proximoQuadro - steady_clock::now()).count()));
    }
}

void Saida::valeuBoi(int i)
{
    int tela = telaDoResultado(i);
    int quadro = quadroDoResultado(i);
    int animalX = 0;
    int animalY = 0;
    BITMAP* animal = animalDoResultado(tela, quadro, animalX, animalY);
    if (animal != nullptr && telaNaJanela(tela)) {
        mostrarSoOAnimal(tela, animal, animalX, animalY);
    } else {
        clear_bitmap(buffer);
        if (tela >= 0) {
            draw_sprite(buffer, telasEstagio[tela], 0, 0);
            DesenhoDoResultado::desenhar(buffer, tela, palavrasDoResultado(i));
        }
        if (animal != nullptr) {
            draw_sprite(buffer, animal, animalX, animalY);
        }
        copiarParaATela(buffer);
    }
    avancarAnimacao(tela);
    resultadoNaTela = tela * QUADROS_POR_TELA + quadro;
    quadrosAteOResultado = Janela::quadrosMostrados();
}

PalavrasDoResultado::Palavras Saida::palavrasDoResultado(int i)
{
    PalavrasDoResultado::Valores valores{};
    valores.estagio = i;
    valores.como = PalavrasDoResultado::comoAcabou(!estado->getNaoApertouEsc(), boi->valeu, boi->derrubado);
    valores.pontos = vaqueira->pontuacao;
    valores.segundos = RelogioDaPartida::segundos();
    valores.tempoDeReferencia = TEMPO_DE_REFERENCIA;
    valores.pontosPorSegundo = PONTOS_POR_SEGUNDO;
    return PalavrasDoResultado::de(valores);
}

BITMAP* Saida::animalDoResultado(int tela, int quadro, int& animalX, int& animalY)
{
    if (tela == TELA_GANHOU_1) {
        animalX = TOURO_X;
        animalY = TOURO_Y;
        return touro[quadro];
    }
    if (tela == TELA_PERDEU_1) {
        animalX = VAQUINHA_X;
        animalY = VAQUINHA_Y;
        return vaquinha[quadro];
    }
    return nullptr;
}

bool Saida::telaNaJanela(int tela) const
{
    return resultadoNaTela >= 0 && resultadoNaTela / QUADROS_POR_TELA == tela &&
           Janela::quadrosMostrados() == quadrosAteOResultado;
}

// Only the animal moves: its corner of the screen is composed as the whole
// would be (black, the screen's picture, the animal) and sent alone.
void Saida::mostrarSoOAnimal(int tela, BITMAP* animal, int animalX, int animalY)
{
    if (recorte == nullptr || recorte->w != animal->w || recorte->h != animal->h) {
        Recurso::liberarFigura(recorte);
        recorte = Recurso::criarQuadro(animal->w, animal->h);
    }
    clear_bitmap(recorte);
    draw_sprite(recorte, telasEstagio[tela], -animalX, -animalY);
    draw_sprite(recorte, animal, 0, 0);
    Janela::mostrarParte(recorte, animalX, animalY);
}

void Saida::valeuBoiSeMudou(int i)
{
    int tela = telaDoResultado(i);
    if (tela * QUADROS_POR_TELA + quadroDoResultado(i) == resultadoNaTela) {
        avancarAnimacao(tela);
        return;
    }
    valeuBoi(i);
}

int Saida::telaDoResultado(int i)
{
    bool valeu = boi->valeu;
    if (i == 1) {
        return valeu ? TELA_GANHOU_1 : TELA_PERDEU_1;
    }
    if (i == 2) {
        return valeu ? TELA_GANHOU_2 : TELA_PERDEU_2;
    }
    return -1;
}

int Saida::quadroDoResultado(int i)
{
    int tela = telaDoResultado(i);
    if (tela == TELA_GANHOU_1) {
        return qualTouro < TOURO_PARADO ? 0 : qualTouro - TOURO_PARADO + 1;
    }
    if (tela == TELA_PERDEU_1) {
        return VAQUINHA_QUADROS[qualVaquinha / VAQUINHA_PASSOS_POR_QUADRO];
    }
    return 0;
}

// Only the first stage's screens are animated.
void Saida::avancarAnimacao(int tela)
{
    if (tela == TELA_GANHOU_1) {
        qualTouro = (qualTouro + 1) % TOURO_PASSOS;
    }
    if (tela == TELA_PERDEU_1) {
        qualVaquinha = qualVaquinha == VAQUINHA_ULTIMO_PASSO ? VAQUINHA_RECOMECO : qualVaquinha + 1;
    }
}

void Saida::dePontuar(int i)
{
    vaqueira->pontuacao = vaqueira->pontuacao + PONTOS_POR_SEGUNDO * (TEMPO_DE_REFERENCIA - i);
}

void Saida::guardarPontuacao() { vaqueira->guardarPontuacao(); }

void Saida::trocarRecorde(Recorde* novo)
{
    delete recorde;
    recorde = novo;
}

void Saida::pintarRecorde() { Janela::mostrarComoSprite(recorde->bufferRecorde); }
