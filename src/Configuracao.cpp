/*
 * Reads the player's ini file: key bindings are handed to Teclas, while the window scale and the
 * sound volumes stay in variables here that the getters at the end return. carregar first puts the
 * defaults back, then walks the sections and their entries; an entry is matched to the scale, a
 * volume or an action, and its text goes to the parser for that kind. A bad value, entry or
 * section costs a line on stderr and reading goes on with the next one. Until carregar has run,
 * the getters give the defaults.
 */
#include "Configuracao.h"

#include <allegro.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "Janela.h"
#include "Som.h"
#include "Teclas.h"

namespace {

const char* const SECAO_DA_TELA = "display";
const char* const ENTRADA_DA_ESCALA = "scale";

// Stays 0 until a valid scale entry is read, so 0 tells the caller that the file asked for none.
int escalaPedida = 0;

// The [sound] section: one volume an entry, from silent to full.
const char* const SECAO_DO_SOM = "sound";
struct EntradaDeVolume {
    const char* entrada;
    int volume;
};
// This table drives the matching of entries, the reset in carregar and the names listed in
// messages. The getters at the end look their rows up by name, so a renamed row must be renamed
// there too.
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

// Compares without regard to case, so [Sound] and [sound] are one section. The casts matter
// because tolower is undefined for a negative char, which a byte above 127 may be.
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

// Several actions can share a section, so a name already in the list is not added again.
std::string secoesConhecidas()
{
    std::string lista;
    for (Acao acao : Teclas::acoes()) {
        std::string secao = Teclas::secao(acao);
        if (lista.find(secao) == std::string::npos) {
            lista += secao + ", ";
        }
    }
    return lista + SECAO_DA_TELA + ", " + SECAO_DO_SOM;
}

// Key names separated by blanks, each listed once. False, with the name, at
// the first one the library has no key for.
bool lerTeclas(const std::string& valor, std::vector<int>& teclas, std::string& desconhecida)
{
    // On failure teclas still holds the keys read before the bad name; the caller drops them, so
    // one unknown name rejects the whole line. A blank value gives true with no keys, which the
    // caller has to test for itself.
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

// Accepts one whole number within the window's limits, with blanks allowed around it, and leaves
// escala alone on failure.
bool lerEscala(const std::string& valor, int& escala)
{
    const char* inicio = valor.c_str();
    char* fim = nullptr;
    // strtol reports a number too large for a long only through errno, so it must be cleared
    // before the call.
    errno = 0;
    long numero = std::strtol(inicio, &fim, 10);
    while (fim != nullptr && (*fim == ' ' || *fim == '\t')) {
        fim++;
    }
    // An equal fim and inicio means no digits were found, as in an empty value; a character left
    // at fim means trailing text, as in "3x".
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

// A whole number from 0 to 100 and nothing else.
bool lerVolume(const std::string& valor, int& volume)
{
    std::istringstream texto(valor);
    int numero = 0;
    std::string resto;
    // Reading a further word catches what follows the number: "50%" leaves "%" and "7.5" leaves
    // ".5", so both are refused, while trailing blanks pass.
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
    // The volume is written straight into the table and only when valid, so the message can quote
    // the value still in force.
    if (!lerVolume(valor, v.volume)) {
        avisar(arquivo, onde, "\"" + valor + "\" is not a whole number from 0 to " +
                                  std::to_string(Som::VOLUME_MAXIMO) + "; keeping " + std::to_string(v.volume));
    }
}

void lerTeclasDaEntrada(const std::string& arquivo, const std::string& onde, Acao acao, const std::string& valor)
{
    // The keys are gathered in a local list and reach Teclas only once the whole line has proved
    // good, so a bad line leaves the action's keys as they were.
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

// Sends one entry to the reader for its kind. The library is asked with the section name as it
// listed it, brackets included, while the game's own comparisons and the messages use the bare
// name.
void lerEntrada(const std::string& arquivo, const char* secaoListada, const char* entrada)
{
    const std::string secao = semColchetes(secaoListada);
    const std::string onde = "[" + secao + "] " + entrada;
    const std::string valor = get_config_string(secaoListada, entrada, "");
    // Only a starting value: acao is used solely in the branch where acharAcao has returned true.
    Acao acao = Acao::Confirmar;
    if (mesmoNome(secao, SECAO_DA_TELA) && mesmoNome(entrada, ENTRADA_DA_ESCALA)) {
        lerEscalaDaEntrada(arquivo, onde, valor);
    } else if (EntradaDeVolume* volume = acharVolume(secao, entrada)) {
        lerVolumeDaEntrada(arquivo, onde, *volume, valor);
    } else if (Teclas::acharAcao(secao, entrada, acao)) {
        lerTeclasDaEntrada(arquivo, onde, acao, valor);
    } else {
        avisar(arquivo, onde, "unknown entry, ignored (this section holds " + entradasDaSecao(secao) + ")");
    }
}

void lerSecao(const std::string& arquivo, const char* secaoListada)
{
    const std::string secao = semColchetes(secaoListada);
    // An empty list of entries is the sign of an unknown section. Stopping here gives one line for
    // the whole section instead of one for each entry in it.
    if (entradasDaSecao(secao).empty()) {
        avisar(arquivo, "[" + secao + "]", "unknown section, ignored (the sections are " + secoesConhecidas() + ")");
        return;
    }
    const char** entradas = nullptr;
    int quantas = list_config_entries(secaoListada, &entradas);
    for (int i = 0; i < quantas; i++) {
        lerEntrada(arquivo, secaoListada, entradas[i]);
    }
    // The library allocated this list, so it must be the one to free it, after the last use of the
    // names in it.
    free_config_entries(&entradas);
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

}  // namespace

// An empty variable counts as unset. With home "/home/ana" and no XDG folder the result is
// "/home/ana/.config/brelumo/brelumo.ini".
std::string Configuracao::arquivoPadrao(const char* xdgConfigHome, const char* home)
{
    if (xdgConfigHome != nullptr && *xdgConfigHome != '\0') {
        return std::string(xdgConfigHome) + "/brelumo/brelumo.ini";
    }
    return std::string(home != nullptr ? home : "") + "/.config/brelumo/brelumo.ini";
}

void Configuracao::carregar(const std::string& arquivo)
{
    // The defaults go back before any early return, so loading a second file, even a missing one,
    // keeps nothing from the first.
    Teclas::restaurarPadroes();
    escalaPedida = 0;
    for (EntradaDeVolume& v : volumes) {
        v.volume = Som::VOLUME_MAXIMO;
    }
    std::error_code erro;
    // Having no file is normal and passes without a message. The error_code form keeps a failed
    // lookup from throwing.
    if (!std::filesystem::exists(arquivo, erro)) {
        return;
    }
    // The file is opened once just to learn whether it can be read, and a folder under that name
    // is refused as well.
    if (!std::filesystem::is_regular_file(arquivo, erro) || !std::ifstream(arquivo)) {
        avisar(arquivo, "the whole file", "cannot be read; every default is kept");
        return;
    }
    // The library keeps one configuration of its own (allegro.cfg); ours is
    // read in a state of its own and the library's is put back after.
    push_config_state();
    // This must come after the push, or the library's own configuration would be the one replaced.
    // From here to the pop, every list and get call reads the player's file.
    set_config_file(arquivo.c_str());
    lerForaDeSecao(arquivo);
    const char** secoes = nullptr;
    int quantas = list_config_sections(&secoes);
    for (int i = 0; i < quantas; i++) {
        lerSecao(arquivo, secoes[i]);
    }
    free_config_entries(&secoes);
    pop_config_state();
}

int Configuracao::escala() { return escalaPedida; }

// acharVolume gives null for a name not in the table, and the result is used unchecked here, so
// this name must match a row exactly but for case.
int Configuracao::volumeDosEfeitos() { return acharVolume(SECAO_DO_SOM, "effects")->volume; }

int Configuracao::volumeDaMusica() { return acharVolume(SECAO_DO_SOM, "music")->volume; }
