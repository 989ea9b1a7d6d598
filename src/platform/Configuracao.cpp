#include "Configuracao.h"

#include <allegro.h>

#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "Caminhos.h"
#include "Entrada.h"
#include "Janela.h"
#include "Manete.h"
#include "Som.h"
#include "Teclas.h"

namespace {

const char* const SECAO_DA_TELA = "display";
const char* const ENTRADA_DA_ESCALA = "scale";
// Far more than any hand-written settings file; the library looks each entry
// up from the top of the file, so a huge one would take seconds to read.
constexpr std::size_t TAMANHO_MAXIMO_DO_ARQUIVO = 16 * 1024;

int escalaPedida = 0;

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

// The library lists sections with their brackets: "[player1]".
std::string semColchetes(const std::string& secao)
{
    if (secao.size() >= 2 && secao.front() == '[' && secao.back() == ']') {
        return secao.substr(1, secao.size() - 2);
    }
    return secao;
}

std::string minusculas(std::string nome)
{
    for (char& c : nome) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return nome;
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
    return lista + SECAO_DA_TELA + ", " + SECAO_DO_SOM + ", " + SECAO_DA_REDE + ", " + Manete::nomesDasSecoes();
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

// The library finds the first of entries of one name; the player expects the
// last, as most settings readers give. Each one found is taken out to reach
// the next, so an entry is read here once and only here. (Putting the last
// back is no use: the library adds it at the end of the next section.)
std::string ultimoValor(const std::string& arquivo, const std::string& onde, const char* secao, const char* entrada)
{
    std::string valor;
    int vezes = 0;
    for (const char* v = get_config_string(secao, entrada, nullptr); v != nullptr;
         v = get_config_string(secao, entrada, nullptr)) {
        valor = v;
        vezes++;
        set_config_string(secao, entrada, nullptr);
    }
    if (vezes > 1) {
        avisar(arquivo, onde, "given " + std::to_string(vezes) + " times; the last one, \"" + valor + "\", is used");
    }
    return valor;
}

void lerEntrada(const std::string& arquivo, const char* secaoListada, const char* entrada)
{
    const std::string secao = semColchetes(secaoListada);
    const std::string onde = "[" + secao + "] " + entrada;
    Acao acao = Acao::Confirmar;
    const bool eEscala = mesmoNome(secao, SECAO_DA_TELA) && mesmoNome(entrada, ENTRADA_DA_ESCALA);
    const bool ePorta = mesmoNome(secao, SECAO_DA_REDE) && mesmoNome(entrada, ENTRADA_DA_PORTA);
    EntradaDeVolume* volume = acharVolume(secao, entrada);
    int manete = 0;
    const bool daManete = Manete::secao(secao, manete) && Manete::ehEntrada(entrada);
    if (!eEscala && !ePorta && volume == nullptr && !daManete && !Teclas::acharAcao(secao, entrada, acao)) {
        avisar(arquivo, onde, "unknown entry, ignored (this section holds " + entradasDaSecao(secao) + ")");
        return;
    }
    const std::string valor = ultimoValor(arquivo, onde, secaoListada, entrada);
    if (eEscala) {
        lerEscalaDaEntrada(arquivo, onde, valor);
    } else if (ePorta) {
        lerPortaDaEntrada(arquivo, onde, valor);
    } else if (volume != nullptr) {
        lerVolumeDaEntrada(arquivo, onde, *volume, valor);
    } else if (daManete) {
        const std::string problema = Manete::lerEntrada(manete, entrada, valor);
        if (!problema.empty()) {
            avisar(arquivo, onde, problema);
        }
    } else {
        lerTeclasDaEntrada(arquivo, onde, acao, valor);
    }
}

void lerSecao(const std::string& arquivo, const char* secaoListada)
{
    const std::string secao = semColchetes(secaoListada);
    if (entradasDaSecao(secao).empty()) {
        avisar(arquivo, "[" + secao + "]", "unknown section, ignored (the sections are " + secoesConhecidas() + ")");
        return;
    }
    // The names are the library's own, gone once their entry is taken out:
    // copied first. It lists an entry once per spelling; "Up" and "up" are one.
    const char** entradas = nullptr;
    int quantas = list_config_entries(secaoListada, &entradas);
    const std::vector<std::string> nomes(entradas, entradas + quantas);
    free_config_entries(&entradas);
    std::set<std::string> lidas;
    for (const std::string& nome : nomes) {
        if (lidas.insert(minusculas(nome)).second) {
            lerEntrada(arquivo, secaoListada, nome.c_str());
        }
    }
}

// Lines above the first section belong to none.
void lerForaDeSecao(const std::string& arquivo)
{
    const char** entradas = nullptr;
    int quantas = list_config_entries(nullptr, &entradas);
    for (int i = 0; i < quantas; i++) {
        avisar(arquivo, entradas[i], "entry outside any section, ignored (the sections are " + secoesConhecidas() +
                                         ")");
    }
    free_config_entries(&entradas);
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

// The control reader takes the first of its actions held: a key also given
// to an earlier one never reaches the later one (confirm = UP would leave the
// menu for good). The entry the file changed gives way and keeps its default,
// the later one first; defaults never clash, so this ends.
void desfazerTeclasEscondidas(const std::string& arquivo)
{
    const std::vector<Acao> ordem = Entrada::ordem();
    for (bool desfez = true; desfez;) {
        desfez = false;
        for (std::size_t i = 0; i < ordem.size() && !desfez; i++) {
            for (std::size_t j = i + 1; j < ordem.size() && !desfez; j++) {
                int tecla = 0;
                if (!temTeclaEmComum(ordem[i], ordem[j], tecla)) {
                    continue;
                }
                const Acao cede = !Teclas::ehPadrao(ordem[j]) ? ordem[j] : ordem[i];
                const Acao outra = cede == ordem[j] ? ordem[i] : ordem[j];
                avisar(arquivo, nomeDaAcao(cede),
                       std::string(Teclas::nomeDaTecla(tecla)) + " is also " + nomeDaAcao(outra) + ", which " +
                           (cede == ordem[j] ? "is read first and would hide it" : "it would hide") + "; keeping " +
                           Teclas::nomes(Teclas::padrao(cede)));
                Teclas::definir(cede, Teclas::padrao(cede));
                desfez = true;
            }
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
    Teclas::restaurarPadroes();
    Manete::restaurarPadroes();
    escalaPedida = 0;
    portaPedida = 0;
    for (EntradaDeVolume& v : volumes) {
        v.volume = Som::VOLUME_MAXIMO;
    }
    std::error_code erro;
    if (!std::filesystem::exists(arquivo, erro)) {
        return;
    }
    std::ifstream leitura(arquivo, std::ios::binary);
    if (!std::filesystem::is_regular_file(arquivo, erro) || !leitura) {
        avisar(arquivo, "the whole file", "cannot be read; every default is kept");
        return;
    }
    // One byte past the limit tells a file too big, however fast it grows.
    std::string texto(TAMANHO_MAXIMO_DO_ARQUIVO + 1, '\0');
    leitura.read(&texto[0], static_cast<std::streamsize>(texto.size()));
    texto.resize(static_cast<std::size_t>(leitura.gcount()));
    if (texto.size() > TAMANHO_MAXIMO_DO_ARQUIVO) {
        avisar(arquivo, "the whole file",
               "is larger than " + std::to_string(TAMANHO_MAXIMO_DO_ARQUIVO / 1024) +
                   " KiB, far more than any settings need; every default is kept");
        return;
    }
    // The library keeps one configuration of its own (allegro.cfg); ours is
    // read in a state of its own and the library's is put back after. Read
    // from memory, it is never written back to the player's file.
    push_config_state();
    set_config_data(texto.data(), static_cast<int>(texto.size()));
    lerForaDeSecao(arquivo);
    // A section written twice is one section to the library: read it once.
    const char** secoes = nullptr;
    int quantas = list_config_sections(&secoes);
    const std::vector<std::string> nomes(secoes, secoes + quantas);
    free_config_entries(&secoes);
    std::set<std::string> lidas;
    for (const std::string& secao : nomes) {
        if (lidas.insert(minusculas(semColchetes(secao))).second) {
            lerSecao(arquivo, secao.c_str());
        }
    }
    pop_config_state();
    desfazerTeclasEscondidas(arquivo);
}

int Configuracao::escala() { return escalaPedida; }

int Configuracao::porta() { return portaPedida; }

int Configuracao::volumeDosEfeitos() { return acharVolume(SECAO_DO_SOM, "effects")->volume; }

int Configuracao::volumeDaMusica() { return acharVolume(SECAO_DO_SOM, "music")->volume; }
