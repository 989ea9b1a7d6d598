#include "Manete.h"

#include <allegro.h>
#include <fcntl.h>
#include <linux/joystick.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>

#include "Entrada.h"
#include "EventosDaManete.h"
#include "Pressoes.h"

namespace {

// The kernel's order for the common pads: A, B, X, Y, LB, RB, Back, Start.
constexpr int BOTAO_A = 0;
constexpr int BOTAO_BACK = 6;
constexpr int BOTAO_START = 7;
const char* const NOMES_DOS_BOTOES[] = {"A", "B", "X", "Y", "LB", "RB", "BACK", "START", "GUIDE", "LSTICK", "RSTICK"};
constexpr int ZONA_MORTA_PADRAO = 50;
constexpr int ZONA_MORTA_MAXIMA = 100;
// The library scales an axis to -127..127.
constexpr int CURSO_DO_EIXO = 127;
// A d-pad is on or off; half its travel tells which, whatever the stick's dead zone.
constexpr int METADE_DO_CURSO = CURSO_DO_EIXO / 2;
constexpr int EIXO_X_DO_DIRECIONAL = 0;
constexpr int EIXO_Y_DO_DIRECIONAL = 1;
constexpr int EIXOS_DO_DIRECIONAL = 2;

// How often the device nodes are looked at: a pad plugged in is taken up
// within this. The library opens its devices only when it is installed, so a
// change means installing it again.
constexpr std::chrono::milliseconds INTERVALO_ENTRE_PROCURAS{500};
// A pad pulled out pauses only while the logic tick has asked this recently:
// it asks every 200 ms while a stage runs, paused or not, and never in a menu,
// so a pad pulled out there does not pause the next match at its start.
constexpr std::chrono::milliseconds TICK_RECENTE{1000};
constexpr const char* DISPOSITIVO = "/dev/input/js%d";
// Ends the library's list of devices: it stops at the first it cannot open.
constexpr const char* NENHUM_DISPOSITIVO = "/dev/input/js-none";
constexpr int TAMANHO_DO_NOME = 128;

struct EntradaDaManete {
    const char* nome;
    std::vector<int> MapaDaManete::*botoes;
};
// The settings file's entries that name buttons; player and deadzone are numbers of their own.
const EntradaDaManete ENTRADAS_DE_BOTOES[] = {
    {"topple", &MapaDaManete::derrubar}, {"score", &MapaDaManete::pontuar}, {"confirm", &MapaDaManete::confirmar},
    {"pause", &MapaDaManete::pausar},    {"skip", &MapaDaManete::pular},
};
constexpr const char* ENTRADA_JOGADOR = "player";
constexpr const char* ENTRADA_ZONA_MORTA = "deadzone";

struct Direcao {
    unsigned bit;
    Acao doVaqueiro;
    Acao daVaqueira;
    int setaDoMenu;
};
// Tested in this order for the menu, as the control reader tests the arrows.
const Direcao DIRECOES[] = {
    {DIRECAO_CIMA, Acao::VaqueiroCima, Acao::VaqueiraCima, PRA_CIMA},
    {DIRECAO_BAIXO, Acao::VaqueiroBaixo, Acao::VaqueiraBaixo, PRA_BAIXO},
    {DIRECAO_ESQUERDA, Acao::VaqueiroEsquerda, Acao::VaqueiraEsquerda, PRA_ESQUERDA},
    {DIRECAO_DIREITA, Acao::VaqueiroDireita, Acao::VaqueiraDireita, PRA_DIREITA},
};

std::array<MapaDaManete, NUMERO_DE_MANETES> mapas = {Manete::padrao(0), Manete::padrao(1)};

// What the readers see, written by the main thread and read by both.
std::atomic<unsigned> acoesSeguradas{0};
std::atomic<unsigned> setasDoMenu{0};
std::array<std::atomic<unsigned>, NUMERO_DE_MANETES> confirmando{};
std::array<std::atomic<unsigned>, NUMERO_DE_MANETES> retidos{};
std::atomic<int> quantasConectadas{0};
std::atomic<bool> avisoDePerda{false};
std::atomic<long long> ultimoTick{0};

// A pad's device node as the kernel has it now. A pad pulled out and plugged
// back between two looks comes back at the same path as a new node: the
// library, still reading the dead one, must open it anew.
struct Dispositivo {
    std::string caminho;
    dev_t numero;
    ino_t no;

    bool operator==(const Dispositivo& outro) const
    {
        return caminho == outro.caminho && numero == outro.numero && no == outro.no;
    }
};

// Only the main thread touches these. The devices are looked at only once the
// game has started the library with a display (its joystick driver needs one).
bool procurando = false;
std::vector<Dispositivo> instalados;
// Each played pad's own record reader, in the library's order.
std::vector<std::unique_ptr<EventosDaManete>> eventos;
std::chrono::steady_clock::time_point ultimaProcura;

long long agoraEmMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool segura(const LeituraDaManete& leitura, const std::vector<int>& botoes)
{
    for (int b : botoes) {
        if (b >= 0 && b < static_cast<int>(leitura.botoes.size()) && leitura.botoes[b]) {
            return true;
        }
    }
    return false;
}

unsigned botoesSegurados(const LeituraDaManete& leitura, const std::vector<int>& botoes)
{
    unsigned bits = 0;
    for (int b : botoes) {
        if (b >= 0 && b < static_cast<int>(leitura.botoes.size()) && leitura.botoes[b]) {
            bits |= 1u << b;
        }
    }
    return bits;
}

unsigned direcoesDoEixo(int x, int y, int limite)
{
    unsigned bits = 0;
    bits |= y < -limite ? DIRECAO_CIMA : 0;
    bits |= y > limite ? DIRECAO_BAIXO : 0;
    bits |= x < -limite ? DIRECAO_ESQUERDA : 0;
    bits |= x > limite ? DIRECAO_DIREITA : 0;
    return bits;
}

LeituraDaManete lerJoy(const JOYSTICK_INFO& j)
{
    LeituraDaManete leitura;
    // The library hands the kernel's axes out to its sticks in order, so
    // walking the sticks gives them back in the kernel's order.
    for (int s = 0; s < j.num_sticks && s < MAX_JOYSTICK_STICKS; s++) {
        for (int a = 0; a < j.stick[s].num_axis && a < MAX_JOYSTICK_AXIS; a++) {
            leitura.eixos.push_back(j.stick[s].axis[a].pos);
        }
    }
    for (int b = 0; b < j.num_buttons && b < MAX_JOYSTICK_BUTTONS; b++) {
        leitura.botoes.push_back(j.button[b].b != 0);
    }
    return leitura;
}

std::string caminhoDoDispositivo(int n)
{
    char caminho[64];
    std::snprintf(caminho, sizeof caminho, DISPOSITIVO, n);
    return caminho;
}

// The pads' device nodes as the kernel has them now, lowest number first.
std::vector<Dispositivo> dispositivosPresentes()
{
    std::vector<Dispositivo> presentes;
    for (int n = 0; n < MAX_JOYSTICKS; n++) {
        std::string caminho = caminhoDoDispositivo(n);
        struct stat no = {};
        if (stat(caminho.c_str(), &no) == 0) {
            presentes.push_back({caminho, no.st_rdev, no.st_ino});
        }
    }
    return presentes;
}

void abrirEventos()
{
    for (int m = 0; m < num_joysticks && m < NUMERO_DE_MANETES; m++) {
        eventos.push_back(std::make_unique<EventosDaManete>(instalados[static_cast<std::size_t>(m)].caminho,
                                                             lerJoy(joy[m])));
    }
}

// The library numbers its pads from the devices it is told about, so pad 2
// stays usable when pad 1 (js0) is pulled out.
void instalar(const std::vector<Dispositivo>& dispositivos)
{
    eventos.clear();
    remove_joystick();
    instalados = dispositivos;
    if (dispositivos.empty()) {
        return;
    }
    std::string dados = "[joystick]\n";
    for (std::size_t i = 0; i <= dispositivos.size() && i < MAX_JOYSTICKS; i++) {
        dados += "joystick_device_" + std::to_string(i) + " = " +
                 (i < dispositivos.size() ? dispositivos[i].caminho : std::string(NENHUM_DISPOSITIVO)) + "\n";
    }
    override_config_data(dados.c_str(), static_cast<int>(dados.size()));
    if (install_joystick(JOY_TYPE_AUTODETECT) != 0) {
        // A device that went away between the look and the opening: the next look tries again.
        instalados.clear();
        return;
    }
    abrirEventos();
}

void procurarManetes()
{
    std::vector<Dispositivo> presentes = dispositivosPresentes();
    if (presentes == instalados) {
        return;
    }
    bool perdeu = presentes.size() < instalados.size();
    instalar(presentes);
    // Only while a stage runs: a pad pulled out in the menu pauses nothing later.
    if (perdeu && agoraEmMs() - ultimoTick.load() < TICK_RECENTE.count()) {
        avisoDePerda = true;
    }
}

// The cowgirl's pad moves the menu as the cowboy's arrows do: its pushes are
// presses of those arrows, which only the menu reads as presses.
unsigned setasComoAcoes(unsigned direcoesEmpurradas)
{
    unsigned bits = 0;
    for (const Direcao& d : DIRECOES) {
        bits |= (direcoesEmpurradas & d.bit) ? Manete::bit(d.doVaqueiro) : 0;
    }
    return bits;
}

// What a reading holds, as the presses count it: the cowgirl's pushes are the
// cowboy's arrows there.
unsigned acoesPressionaveis(const LeituraDaManete& leitura, const MapaDaManete& mapa)
{
    const unsigned setasDaVaqueira = mapa.jogador == 2 ? Manete::direcoes(leitura, mapa.zonaMorta) : 0;
    return Manete::acoes(leitura, mapa) | setasComoAcoes(setasDaVaqueira);
}

// A button gone down is a press. Every record the pad sent since the last look
// counts, in order; without a reader of its own, the library's last state.
void contarPressoes(int m, const LeituraDaManete& daBiblioteca)
{
    const MapaDaManete& mapa = mapas[static_cast<std::size_t>(m)];
    EventosDaManete* proprios = static_cast<std::size_t>(m) < eventos.size() ? eventos[static_cast<std::size_t>(m)].get()
                                                                            : nullptr;
    if (proprios == nullptr || !proprios->aberto()) {
        Pressoes::manete(m, acoesPressionaveis(daBiblioteca, mapa));
        return;
    }
    proprios->ler([m, &mapa](const LeituraDaManete& leitura) { Pressoes::manete(m, acoesPressionaveis(leitura, mapa)); });
}

bool lerNumero(const std::string& valor, int minimo, int maximo, int& numero)
{
    const char* inicio = valor.c_str();
    char* fim = nullptr;
    errno = 0;
    long lido = std::strtol(inicio, &fim, 10);
    while (*fim == ' ' || *fim == '\t') {
        fim++;
    }
    if (fim == inicio || *fim != '\0' || errno != 0 || lido < minimo || lido > maximo) {
        return false;
    }
    numero = static_cast<int>(lido);
    return true;
}

bool lerBotoes(const std::string& valor, std::vector<int>& botoes)
{
    std::istringstream palavras(valor);
    std::string palavra;
    while (palavras >> palavra) {
        int botao = 0;
        if (!lerNumero(palavra, 0, MAX_JOYSTICK_BUTTONS - 1, botao)) {
            return false;
        }
        bool repetido = false;
        for (int b : botoes) {
            repetido = repetido || b == botao;
        }
        if (!repetido) {
            botoes.push_back(botao);
        }
    }
    return !botoes.empty();
}

std::string numeros(const std::vector<int>& botoes)
{
    std::string texto;
    for (int b : botoes) {
        texto += (texto.empty() ? "" : " ") + std::to_string(b);
    }
    return texto;
}

bool mesmoNome(const std::string& a, const char* b)
{
    std::string::size_type i = 0;
    for (; i < a.size() && b[i] != '\0'; i++) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) {
            return false;
        }
    }
    return i == a.size() && b[i] == '\0';
}

// The rider's action button of a pad: topple for the cowboy, score for the cowgirl.
const std::vector<int>& botoesDaAcao(const MapaDaManete& mapa)
{
    return mapa.jogador == 1 ? mapa.derrubar : mapa.pontuar;
}

std::string descricaoDoDispositivo(const std::string& caminho)
{
    int fd = open(caminho.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        return "cannot be opened (" + std::string(std::strerror(errno)) + ")";
    }
    char nome[TAMANHO_DO_NOME] = "unnamed pad";
    unsigned char eixos = 0;
    unsigned char botoes = 0;
    if (ioctl(fd, JSIOCGNAME(sizeof nome), nome) < 0) {
        std::snprintf(nome, sizeof nome, "unnamed pad");
    }
    nome[sizeof nome - 1] = '\0';
    ioctl(fd, JSIOCGAXES, &eixos);
    ioctl(fd, JSIOCGBUTTONS, &botoes);
    close(fd);
    return std::string(nome) + ", " + std::to_string(botoes) + " buttons, " + std::to_string(eixos) + " axes";
}

}  // namespace

unsigned Manete::bit(Acao acao) { return 1u << static_cast<unsigned>(acao); }

unsigned Manete::direcoes(const LeituraDaManete& leitura, int zonaMorta)
{
    const std::vector<int>& e = leitura.eixos;
    unsigned bits = 0;
    if (e.size() > EIXO_Y_DO_DIRECIONAL) {
        // Beyond the dead zone: a stick at exactly its edge still counts as centred.
        int limite = zonaMorta * CURSO_DO_EIXO / ZONA_MORTA_MAXIMA;
        bits |= direcoesDoEixo(e[EIXO_X_DO_DIRECIONAL], e[EIXO_Y_DO_DIRECIONAL], limite);
    }
    // The kernel lists a pad's hat after its sticks and triggers, so it is the
    // last two axes however many come before it (seven on many cheap pads: X,
    // Y, Z, Rx, Rz, then the hat). Pads with two axes have only the d-pad,
    // already read above; with three, the third is a throttle.
    if (e.size() >= 2 * EIXOS_DO_DIRECIONAL) {
        bits |= direcoesDoEixo(e[e.size() - 2], e[e.size() - 1], METADE_DO_CURSO);
    }
    return bits;
}

unsigned Manete::acoes(const LeituraDaManete& leitura, const MapaDaManete& mapa)
{
    unsigned bits = 0;
    unsigned empurradas = direcoes(leitura, mapa.zonaMorta);
    for (const Direcao& d : DIRECOES) {
        if (empurradas & d.bit) {
            bits |= bit(mapa.jogador == 1 ? d.doVaqueiro : d.daVaqueira);
        }
    }
    if (segura(leitura, botoesDaAcao(mapa))) {
        bits |= bit(mapa.jogador == 1 ? Acao::VaqueiroDerrubar : Acao::VaqueiraPontuar);
    }
    bits |= segura(leitura, mapa.confirmar) ? bit(Acao::Confirmar) : 0;
    bits |= segura(leitura, mapa.pausar) ? bit(Acao::Pausar) : 0;
    bits |= segura(leitura, mapa.pular) ? bit(Acao::PularEstagio) : 0;
    return bits;
}

MapaDaManete Manete::padrao(int manete)
{
    return {manete == 0 ? 1 : 2, {BOTAO_A},    {BOTAO_A},          {BOTAO_A, BOTAO_START},
            {BOTAO_START},       {BOTAO_BACK}, ZONA_MORTA_PADRAO};
}

const MapaDaManete& Manete::mapa(int manete) { return mapas[static_cast<std::size_t>(manete)]; }

void Manete::definir(int manete, const MapaDaManete& novo) { mapas[static_cast<std::size_t>(manete)] = novo; }

void Manete::restaurarPadroes()
{
    for (int m = 0; m < NUMERO_DE_MANETES; m++) {
        definir(m, padrao(m));
    }
}

bool Manete::secao(const std::string& nome, int& manete)
{
    for (int m = 0; m < NUMERO_DE_MANETES; m++) {
        if (mesmoNome(nome, ("pad" + std::to_string(m + 1)).c_str())) {
            manete = m;
            return true;
        }
    }
    return false;
}

std::string Manete::nomesDasSecoes() { return "pad1, pad2"; }

std::string Manete::nomesDasEntradas()
{
    std::string lista = ENTRADA_JOGADOR;
    for (const EntradaDaManete& e : ENTRADAS_DE_BOTOES) {
        lista += std::string(", ") + e.nome;
    }
    return lista + ", " + ENTRADA_ZONA_MORTA;
}

bool Manete::ehEntrada(const std::string& entrada)
{
    for (const EntradaDaManete& e : ENTRADAS_DE_BOTOES) {
        if (mesmoNome(entrada, e.nome)) {
            return true;
        }
    }
    return mesmoNome(entrada, ENTRADA_JOGADOR) || mesmoNome(entrada, ENTRADA_ZONA_MORTA);
}

std::string Manete::lerEntrada(int manete, const std::string& entrada, const std::string& valor)
{
    MapaDaManete novo = mapa(manete);
    const std::string lido = "\"" + valor + "\"";
    if (mesmoNome(entrada, ENTRADA_JOGADOR)) {
        if (!lerNumero(valor, 1, 2, novo.jogador)) {
            return lido + " is not 1 (the cowboy) or 2 (the cowgirl); keeping " + std::to_string(novo.jogador);
        }
    } else if (mesmoNome(entrada, ENTRADA_ZONA_MORTA)) {
        if (!lerNumero(valor, 0, ZONA_MORTA_MAXIMA, novo.zonaMorta)) {
            return lido + " is not a whole number from 0 to 100; keeping " + std::to_string(novo.zonaMorta);
        }
    } else {
        for (const EntradaDaManete& e : ENTRADAS_DE_BOTOES) {
            if (!mesmoNome(entrada, e.nome)) {
                continue;
            }
            std::vector<int> botoes;
            if (!lerBotoes(valor, botoes)) {
                return lido + " is not a list of button numbers from 0 to 31; keeping " + numeros(novo.*e.botoes);
            }
            novo.*e.botoes = botoes;
        }
    }
    definir(manete, novo);
    return "";
}

void Manete::iniciar()
{
    procurando = true;
    instalar(dispositivosPresentes());
    ultimaProcura = std::chrono::steady_clock::now();
    lerBiblioteca();
}

void Manete::cuidar()
{
    if (procurando && std::chrono::steady_clock::now() - ultimaProcura >= INTERVALO_ENTRE_PROCURAS) {
        ultimaProcura = std::chrono::steady_clock::now();
        procurarManetes();
    }
    if (num_joysticks > 0) {
        poll_joystick();
    }
    lerBiblioteca();
}

void Manete::lerBiblioteca()
{
    unsigned acoesDasManetes = 0;
    unsigned setas = 0;
    int quantas = num_joysticks < NUMERO_DE_MANETES ? num_joysticks : NUMERO_DE_MANETES;
    for (int m = 0; m < NUMERO_DE_MANETES; m++) {
        const std::size_t i = static_cast<std::size_t>(m);
        if (m >= quantas) {
            confirmando[i] = 0;
            retidos[i] = 0;
            Pressoes::manete(m, 0);
            continue;
        }
        LeituraDaManete leitura = lerJoy(joy[m]);
        const unsigned daManete = acoes(leitura, mapas[i]);
        acoesDasManetes |= daManete;
        if (mapas[i].jogador == 2) {
            setas |= direcoes(leitura, mapas[i].zonaMorta);
        }
        contarPressoes(m, leitura);
        unsigned botoes = botoesSegurados(leitura, mapas[i].confirmar);
        confirmando[i] = botoes;
        retidos[i] &= botoes;
    }
    acoesSeguradas = acoesDasManetes;
    setasDoMenu = setas;
    quantasConectadas = quantas;
}

int Manete::conectadas() { return quantasConectadas; }

bool Manete::algumBotao()
{
    for (int m = 0; m < quantasConectadas; m++) {
        const LeituraDaManete leitura = lerJoy(joy[m]);
        for (bool segurado : leitura.botoes) {
            if (segurado) {
                return true;
            }
        }
    }
    return false;
}

bool Manete::segurando(Acao acao)
{
    if (acao != Acao::Confirmar) {
        return (acoesSeguradas & bit(acao)) != 0;
    }
    for (std::size_t i = 0; i < NUMERO_DE_MANETES; i++) {
        if ((confirmando[i] & ~retidos[i]) != 0) {
            return true;
        }
    }
    return false;
}

int Manete::setaDoMenu()
{
    for (const Direcao& d : DIRECOES) {
        if (setasDoMenu & d.bit) {
            return d.setaDoMenu;
        }
    }
    return NENHUMA_TECLA;
}

void Manete::reterConfirmacao()
{
    for (std::size_t i = 0; i < NUMERO_DE_MANETES; i++) {
        retidos[i] |= confirmando[i].load();
    }
}

bool Manete::tirarAvisoDePerda()
{
    ultimoTick = agoraEmMs();
    return avisoDePerda.exchange(false);
}

std::string Manete::nomeDoBotao(int botao)
{
    if (botao >= 0 && botao < static_cast<int>(sizeof NOMES_DOS_BOTOES / sizeof NOMES_DOS_BOTOES[0])) {
        return NOMES_DOS_BOTOES[botao];
    }
    return "BUTTON " + std::to_string(botao);
}

std::vector<std::string> Manete::botoesEmVigor(Acao acao)
{
    std::vector<std::string> nomes;
    for (int m = 0; m < conectadas(); m++) {
        const MapaDaManete& pad = mapa(m);
        const std::vector<int>* botoes = nullptr;
        if (acao == Acao::Confirmar) {
            botoes = &pad.confirmar;
        } else if (acao == Acao::Pausar) {
            botoes = &pad.pausar;
        } else if (acao == Acao::PularEstagio) {
            botoes = &pad.pular;
        } else if ((acao == Acao::VaqueiroDerrubar && pad.jogador == 1) ||
                   (acao == Acao::VaqueiraPontuar && pad.jogador == 2)) {
            botoes = &botoesDaAcao(pad);
        }
        for (int b : botoes != nullptr ? *botoes : std::vector<int>()) {
            bool repetido = false;
            for (const std::string& n : nomes) {
                repetido = repetido || n == nomeDoBotao(b);
            }
            if (!repetido) {
                nomes.push_back(nomeDoBotao(b));
            }
        }
    }
    return nomes;
}

std::string Manete::listagem()
{
    std::string texto;
    std::vector<Dispositivo> presentes = dispositivosPresentes();
    for (std::size_t i = 0; i < presentes.size(); i++) {
        texto += "pad" + std::to_string(i + 1) + (i < NUMERO_DE_MANETES ? " found: " : " found, not played: ") +
                 presentes[i].caminho + ", " + descricaoDoDispositivo(presentes[i].caminho) + "\n";
    }
    for (int m = 0; m < NUMERO_DE_MANETES; m++) {
        const MapaDaManete& pad = mapa(m);
        const std::string secao = "pad" + std::to_string(m + 1) + ".";
        texto += secao + ENTRADA_JOGADOR + " = " + std::to_string(pad.jogador) +
                 (pad.jogador == 1 ? " (the cowboy)\n" : " (the cowgirl)\n");
        for (const EntradaDaManete& e : ENTRADAS_DE_BOTOES) {
            texto += secao + e.nome + " = " + numeros(pad.*e.botoes) + "\n";
        }
        texto += secao + ENTRADA_ZONA_MORTA + " = " + std::to_string(pad.zonaMorta) + "\n";
    }
    return texto;
}

void Manete::imprimir()
{
    std::fputs(listagem().c_str(), stdout);
    std::fflush(stdout);
}
