#include "Configuracao.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "Caminhos.h"
#include "Entrada.h"
#include "Janela.h"
#include "Manete.h"
#include "QuemCavalga.h"
#include "Som.h"
#include "Teclas.h"
#include "TextoDeConfiguracao.h"
#include "Video.h"

namespace {

const char* const SECAO_DA_TELA = "display";
const char* const ENTRADA_DA_ESCALA = "scale";
// A larger one is no settings file the player wrote.
constexpr std::size_t TAMANHO_MAXIMO_DO_ARQUIVO = TextoDeConfiguracao::TAMANHO_MAXIMO;

int escalaPedida = 0;
std::string arquivoLido;

// [network] port: the UDP port of --host and --join when the command line names none.
const char* const SECAO_DA_REDE = "network";
const char* const ENTRADA_DA_PORTA = "port";
constexpr long MAIOR_PORTA = 65535;
int portaPedida = 0;

// The [sound] section: one volume an entry, from silent to full.
const char* const SECAO_DO_SOM = "sound";
struct EntradaDeVolume {
    const char* entrada;
    int volume;
};
EntradaDeVolume volumes[] = {{"effects", Som::VOLUME_MAXIMO}, {"music", Som::VOLUME_MAXIMO}};

// One line per bad entry, naming the file and the entry, so a player can find
// the typo; the game goes on with that entry's default.
void avisar(const std::string& arquivo, const std::string& onde, const std::string& problema)
{
    std::fprintf(stderr, "brelumo: %s: %s: %s\n", arquivo.c_str(), onde.c_str(), problema.c_str());
}

bool mesmoNome(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::string::size_type i = 0; i < a.size(); i++) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// The entries a section may hold, joined for a message; empty for a section
// the game does not know.
std::string entradasDaSecao(const std::string& secao)
{
    if (mesmoNome(secao, SECAO_DA_TELA)) {
        return ENTRADA_DA_ESCALA;
    }
    if (mesmoNome(secao, SECAO_DA_REDE)) {
        return ENTRADA_DA_PORTA;
    }
    int manete = 0;
    if (Manete::secao(secao, manete)) {
        return Manete::nomesDasEntradas();
    }
    if (mesmoNome(secao, Video::SECAO)) {
        return Video::nomesDasEntradas();
    }
    if (mesmoNome(secao, QuemCavalga::SECAO)) {
        return QuemCavalga::nomesDasEntradas();
    }
    std::string lista;
    if (mesmoNome(secao, SECAO_DO_SOM)) {
        for (const EntradaDeVolume& v : volumes) {
            lista += (lista.empty() ? "" : ", ") + std::string(v.entrada);
        }
        return lista;
    }
    for (Acao acao : Teclas::acoes()) {
        if (mesmoNome(secao, Teclas::secao(acao))) {
            lista += (lista.empty() ? "" : ", ") + std::string(Teclas::entrada(acao));
        }
    }
    return lista;
}

std::string secoesConhecidas()
{
    std::string lista;
    for (Acao acao : Teclas::acoes()) {
        std::string secao = Teclas::secao(acao);
        if (lista.find(secao) == std::string::npos) {
            lista += secao + ", ";
        }
    }
    return lista + SECAO_DA_TELA + ", " + Video::SECAO + ", " + QuemCavalga::SECAO + ", " + SECAO_DO_SOM + ", " + SECAO_DA_REDE + ", " + Manete::nomesDasSecoes();
}

// Key names separated by blanks, each listed once. False, with the name, at
// the first one the library has no key for.
bool lerTeclas(const std::string& valor, std::vector<int>& teclas, std::string& desconhecida)
{
    std::istringstream nomes(valor);
    std::string nome;
    while (nomes >> nome) {
        int codigo = Teclas::codigoDaTecla(nome);
        if (codigo == 0) {
            desconhecida = nome;
            return false;
        }
        bool repetida = false;
        for (int t : teclas) {
            repetida = repetida || t == codigo;
        }
        if (!repetida) {
            teclas.push_back(codigo);
        }
    }
    return true;
}

bool lerEscala(const std::string& valor, int& escala)
{
    const char* inicio = valor.c_str();
    char* fim = nullptr;
    errno = 0;
    long numero = std::strtol(inicio, &fim, 10);
    while (fim != nullptr && (*fim == ' ' || *fim == '\t')) {
        fim++;
    }
    if (fim == inicio || *fim != '\0' || errno != 0 || numero < Janela::ESCALA_MINIMA || numero > Janela::ESCALA_MAXIMA) {
        return false;
    }
    escala = static_cast<int>(numero);
    return true;
}

void lerEscalaDaEntrada(const std::string& arquivo, const std::string& onde, const std::string& valor)
{
    int escala = 0;
    if (lerEscala(valor, escala)) {
        escalaPedida = escala;
        return;
    }
    avisar(arquivo, onde,
           "\"" + valor + "\" is not a whole number from " + std::to_string(Janela::ESCALA_MINIMA) + " to " +
               std::to_string(Janela::ESCALA_MAXIMA) + "; the window's own scale is kept");
}

void lerPortaDaEntrada(const std::string& arquivo, const std::string& onde, const std::string& valor)
{
    const char* inicio = valor.c_str();
    char* fim = nullptr;
    errno = 0;
    const long numero = std::strtol(inicio, &fim, 10);
    if (fim == inicio || *fim != '\0' || errno != 0 || numero < 1 || numero > MAIOR_PORTA) {
        avisar(arquivo, onde, "\"" + valor + "\" is not a whole number from 1 to 65535; the default port is kept");
        return;
    }
    portaPedida = static_cast<int>(numero);
}

// A whole number from 0 to 100 and nothing else.
bool lerVolume(const std::string& valor, int& volume)
{
    std::istringstream texto(valor);
    int numero = 0;
    std::string resto;
    if (!(texto >> numero) || texto >> resto || numero < 0 || numero > Som::VOLUME_MAXIMO) {
        return false;
    }
    volume = numero;
    return true;
}

// The volume of a [sound] entry, or null for any other entry.
EntradaDeVolume* acharVolume(const std::string& secao, const std::string& entrada)
{
    for (EntradaDeVolume& v : volumes) {
        if (mesmoNome(secao, SECAO_DO_SOM) && mesmoNome(entrada, v.entrada)) {
            return &v;
        }
    }
    return nullptr;
}

void lerVolumeDaEntrada(const std::string& arquivo, const std::string& onde, EntradaDeVolume& v,
                        const std::string& valor)
{
    if (!lerVolume(valor, v.volume)) {
        avisar(arquivo, onde, "\"" + valor + "\" is not a whole number from 0 to " +
                                  std::to_string(Som::VOLUME_MAXIMO) + "; keeping " + std::to_string(v.volume));
    }
}

void lerTeclasDaEntrada(const std::string& arquivo, const std::string& onde, Acao acao, const std::string& valor)
{
    std::vector<int> teclas;
    std::string desconhecida;
    const std::string padrao = "; keeping " + Teclas::nomes(Teclas::padrao(acao));
    if (!lerTeclas(valor, teclas, desconhecida)) {
        avisar(arquivo, onde, "unknown key name \"" + desconhecida + "\" (names are the library's KEY_ names "
                              "without KEY_, such as SPACE or 7_PAD)" + padrao);
    } else if (teclas.empty()) {
        avisar(arquivo, onde, "names no key" + padrao);
    } else {
        Teclas::definir(acao, teclas);
    }
}

// The last value given counts, as most settings readers have it; giving more
// than one is likely a slip, and said.
std::string ultimoValor(const std::string& arquivo, const std::string& onde,
                        const TextoDeConfiguracao::Entrada& entrada)
{
    const std::string& valor = entrada.valores.back();
    const std::size_t vezes = entrada.valores.size();
    if (vezes > 1) {
        avisar(arquivo, onde, "given " + std::to_string(vezes) + " times; the last one, \"" + valor + "\", is used");
    }
    return valor;
}

void lerEntrada(const std::string& arquivo, const std::string& secao, const TextoDeConfiguracao::Entrada& lida)
{
    const std::string& entrada = lida.nome;
    const std::string onde = "[" + secao + "] " + entrada;
    Acao acao = Acao::Confirmar;
    const bool eEscala = mesmoNome(secao, SECAO_DA_TELA) && mesmoNome(entrada, ENTRADA_DA_ESCALA);
    const bool ePorta = mesmoNome(secao, SECAO_DA_REDE) && mesmoNome(entrada, ENTRADA_DA_PORTA);
    EntradaDeVolume* volume = acharVolume(secao, entrada);
    int manete = 0;
    const bool daManete = Manete::secao(secao, manete) && Manete::ehEntrada(entrada);
    const bool doVideo = mesmoNome(secao, Video::SECAO) && Video::ehEntrada(entrada);
    const bool dosCavaleiros = mesmoNome(secao, QuemCavalga::SECAO) && QuemCavalga::ehEntrada(entrada);
    if (!eEscala && !ePorta && volume == nullptr && !daManete && !doVideo && !dosCavaleiros &&
        !Teclas::acharAcao(secao, entrada, acao)) {
        avisar(arquivo, onde, "unknown entry, ignored (this section holds " + entradasDaSecao(secao) + ")");
        return;
    }
    const std::string valor = ultimoValor(arquivo, onde, lida);
    if (eEscala) {
        lerEscalaDaEntrada(arquivo, onde, valor);
    } else if (ePorta) {
        lerPortaDaEntrada(arquivo, onde, valor);
    } else if (volume != nullptr) {
        lerVolumeDaEntrada(arquivo, onde, *volume, valor);
    } else if (doVideo || dosCavaleiros) {
        const std::string problema =
            doVideo ? Video::lerEntrada(entrada, valor) : QuemCavalga::lerEntrada(entrada, valor);
        if (!problema.empty()) {
            avisar(arquivo, onde, problema);
        }
    } else if (daManete) {
        const std::string problema = Manete::lerEntrada(manete, entrada, valor);
        if (!problema.empty()) {
            avisar(arquivo, onde, problema);
        }
    } else {
        lerTeclasDaEntrada(arquivo, onde, acao, valor);
    }
}

void lerSecao(const std::string& arquivo, const TextoDeConfiguracao::Secao& secao)
{
    if (entradasDaSecao(secao.nome).empty()) {
        avisar(arquivo, "[" + secao.nome + "]",
               "unknown section, ignored (the sections are " + secoesConhecidas() + ")");
        return;
    }
    for (const TextoDeConfiguracao::Entrada& entrada : secao.entradas) {
        lerEntrada(arquivo, secao.nome, entrada);
    }
}

void lerTexto(const std::string& arquivo, const TextoDeConfiguracao& texto)
{
    for (const TextoDeConfiguracao::LinhaInvalida& linha : texto.invalidas()) {
        avisar(arquivo, "line " + std::to_string(linha.numero), linha.problema);
    }
    // Lines above the first section belong to none.
    for (const TextoDeConfiguracao::Entrada& entrada : texto.foraDeSecao()) {
        avisar(arquivo, entrada.nome,
               "entry outside any section, ignored (the sections are " + secoesConhecidas() + ")");
    }
    for (const TextoDeConfiguracao::Secao& secao : texto.secoes()) {
        lerSecao(arquivo, secao);
    }
}

const char* const NAO_E_COMUM = "is not a plain file (a folder, a pipe or a device); every default is kept";

std::string naoSeLe() { return std::string("cannot be read (") + std::strerror(errno) + "); every default is kept"; }

// The file opened for reading when it is a plain file; -1, with the reason in
// problema, otherwise. A pipe or a device is never opened (a pipe with no
// writer would keep the game from starting for good), and the opening does
// not wait, so that one put in its place since it was looked at cannot either.
int abrirArquivoComum(const std::string& arquivo, std::string& problema)
{
    struct stat estado {};
    if (stat(arquivo.c_str(), &estado) == 0 && !S_ISREG(estado.st_mode)) {
        problema = NAO_E_COMUM;
        return -1;
    }
    const int descritor = open(arquivo.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descritor < 0) {
        problema = naoSeLe();
        return -1;
    }
    if (fstat(descritor, &estado) != 0 || !S_ISREG(estado.st_mode)) {
        problema = NAO_E_COMUM;
        close(descritor);
        return -1;
    }
    return descritor;
}

// The whole file, when it is a plain file no larger than the limit; false,
// with the reason in problema, otherwise.
bool lerArquivo(const std::string& arquivo, std::string& texto, std::string& problema)
{
    const int descritor = abrirArquivoComum(arquivo, problema);
    if (descritor < 0) {
        return false;
    }
    // One byte past the limit tells a file too big, however fast it grows.
    char pedaco[4096];
    ssize_t lido = 0;
    while (texto.size() <= TAMANHO_MAXIMO_DO_ARQUIVO &&
           ((lido = read(descritor, pedaco, sizeof pedaco)) > 0 || (lido < 0 && errno == EINTR))) {
        texto.append(pedaco, static_cast<std::size_t>(std::max<ssize_t>(lido, 0)));
    }
    if (lido < 0) {
        problema = naoSeLe();
    } else if (texto.size() > TAMANHO_MAXIMO_DO_ARQUIVO) {
        problema = "is larger than " + std::to_string(TAMANHO_MAXIMO_DO_ARQUIVO / 1024) +
                   " KiB, far more than any settings need; every default is kept";
    }
    close(descritor);
    return problema.empty();
}

bool temTeclaEmComum(Acao a, Acao b, int& tecla)
{
    for (int t : Teclas::emVigor(a)) {
        for (int u : Teclas::emVigor(b)) {
            if (t == u) {
                tecla = t;
                return true;
            }
        }
    }
    return false;
}

std::string nomeDaAcao(Acao acao) { return std::string("[") + Teclas::secao(acao) + "] " + Teclas::entrada(acao); }

// Two actions that may not share a key: the later gives way when both were
// changed.
struct ParSemTeclaComum {
    Acao anterior;
    Acao posterior;
    // The anterior is read first and hides the posterior's key from it;
    // otherwise one press does both.
    bool esconde;
};

bool ehDoControle(Acao acao) { return std::string(Teclas::secao(acao)) == "control"; }

// The control reader takes the first of its actions held: a key also given
// to an earlier one never reaches the later one (confirm = UP would leave the
// menu for good). A rider's key that the control reader does not read would
// do a control action too at each press (quit = C would end the game as the
// cowgirl scores). The riders' keys among themselves are the players' affair.
std::vector<ParSemTeclaComum> paresSemTeclaComum()
{
    const std::vector<Acao> ordem = Entrada::ordem();
    std::vector<ParSemTeclaComum> pares;
    for (std::size_t i = 0; i < ordem.size(); i++) {
        for (std::size_t j = i + 1; j < ordem.size(); j++) {
            pares.push_back({ordem[i], ordem[j], true});
        }
    }
    for (Acao cavaleiro : Teclas::acoes()) {
        if (ehDoControle(cavaleiro) || std::find(ordem.begin(), ordem.end(), cavaleiro) != ordem.end()) {
            continue;
        }
        for (Acao controle : ordem) {
            if (ehDoControle(controle)) {
                pares.push_back({cavaleiro, controle, false});
            }
        }
    }
    return pares;
}

// The entry the file changed gives way and keeps its default, the later one
// first; defaults never clash, so this ends.
void desfazerTeclasEmComum(const std::string& arquivo)
{
    const std::vector<ParSemTeclaComum> pares = paresSemTeclaComum();
    for (bool desfez = true; desfez;) {
        desfez = false;
        for (std::size_t i = 0; i < pares.size() && !desfez; i++) {
            const ParSemTeclaComum& par = pares[i];
            int tecla = 0;
            if (!temTeclaEmComum(par.anterior, par.posterior, tecla)) {
                continue;
            }
            const bool cedePosterior = !Teclas::ehPadrao(par.posterior);
            const Acao cede = cedePosterior ? par.posterior : par.anterior;
            const Acao outra = cedePosterior ? par.anterior : par.posterior;
            const std::string porque = !par.esconde    ? "and one press would do both"
                                       : cedePosterior ? "which is read first and would hide it"
                                                       : "which it would hide";
            avisar(arquivo, nomeDaAcao(cede),
                   std::string(Teclas::nomeDaTecla(tecla)) + " is also " + nomeDaAcao(outra) + ", " + porque +
                       "; keeping " + Teclas::nomes(Teclas::padrao(cede)));
            Teclas::definir(cede, Teclas::padrao(cede));
            desfez = true;
        }
    }
}

}  // namespace

std::string Configuracao::arquivoPadrao(const char* xdgConfigHome, const char* home)
{
    const std::string xdg = Caminhos::pastaXdg(xdgConfigHome);
    if (!xdg.empty()) {
        return xdg + "/brelumo/brelumo.ini";
    }
    const std::string casa = Caminhos::casa(home);
    return casa.empty() ? "" : casa + "/.config/brelumo/brelumo.ini";
}

void Configuracao::carregar(const std::string& arquivo)
{
    arquivoLido = arquivo;
    Teclas::restaurarPadroes();
    Manete::restaurarPadroes();
    Video::restaurarPadroes();
    QuemCavalga::restaurarPadroes();
    escalaPedida = 0;
    portaPedida = 0;
    for (EntradaDeVolume& v : volumes) {
        v.volume = Som::VOLUME_MAXIMO;
    }
    struct stat estado {};
    if (stat(arquivo.c_str(), &estado) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
        return;
    }
    std::string texto;
    std::string problema;
    if (!lerArquivo(arquivo, texto, problema)) {
        avisar(arquivo, "the whole file", problema);
        return;
    }
    lerTexto(arquivo, TextoDeConfiguracao(texto));
    desfazerTeclasEmComum(arquivo);
}

const std::string& Configuracao::arquivo() { return arquivoLido; }

int Configuracao::escala() { return escalaPedida; }

bool Configuracao::cavaleiroNoComputador(Cavaleiro cavaleiro) { return QuemCavalga::doComputador(cavaleiro); }

int Configuracao::porta() { return portaPedida; }

int Configuracao::volumeDosEfeitos() { return acharVolume(SECAO_DO_SOM, "effects")->volume; }

int Configuracao::volumeDaMusica() { return acharVolume(SECAO_DO_SOM, "music")->volume; }
