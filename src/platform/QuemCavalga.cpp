/*
 * Keeps, for the two riders, whether the computer or a player rides, in one table shared by the
 * whole program. lerEntrada changes it from a settings entry and soNestaVez from the command
 * line's choice; both leave at most one rider on the computer. Whichever runs last wins, so
 * soNestaVez has to come after the settings are read. The table has no lock.
 */
#include "QuemCavalga.h"

#include <cstdio>

#include "TextoDeConfiguracao.h"

namespace {

struct EntradaDeCavaleiro {
    Cavaleiro cavaleiro;
    const char* nome;
    bool computador;
};

EntradaDeCavaleiro entradas[] = {
    {Cavaleiro::Vaqueiro, "cowboy", false},
    {Cavaleiro::Vaqueira, "cowgirl", false},
};

// Lowercases the name asked for, so "Cowboy" is found too; the names in the table must therefore
// stay in lower case.
EntradaDeCavaleiro* achar(const std::string& nome)
{
    for (EntradaDeCavaleiro& e : entradas) {
        if (TextoDeConfiguracao::minusculas(nome) == e.nome) {
            return &e;
        }
    }
    return nullptr;
}

// Relies on the order of the table: the cowboy first, the cowgirl second.
EntradaDeCavaleiro& de(Cavaleiro cavaleiro) { return cavaleiro == Cavaleiro::Vaqueiro ? entradas[0] : entradas[1]; }

}  // namespace

void QuemCavalga::restaurarPadroes()
{
    for (EntradaDeCavaleiro& e : entradas) {
        e.computador = false;
    }
}

std::string QuemCavalga::nomesDasEntradas() { return "cowboy, cowgirl"; }

bool QuemCavalga::ehEntrada(const std::string& entrada) { return achar(entrada) != nullptr; }

std::string QuemCavalga::lerEntrada(const std::string& entrada, const std::string& valor)
{
    EntradaDeCavaleiro* e = achar(entrada);
    if (e == nullptr) {
        return "unknown entry, ignored (this section holds " + nomesDasEntradas() + ")";
    }
    const std::string palavra = TextoDeConfiguracao::minusculas(TextoDeConfiguracao::semBrancos(valor));
    // Taken before any change, so that a refusal can say which value stays in force.
    const char* mantido = e->computador ? "computer" : "player";
    if (palavra != "player" && palavra != "computer") {
        return "\"" + valor + "\" is neither player nor computer; keeping " + mantido;
    }
    const bool computador = palavra == "computer";
    // The entry itself is skipped, so repeating "computer" for the same rider is fine. With the
    // cowboy on the computer, "cowgirl = computer" is refused until "cowboy = player" has been
    // read.
    for (const EntradaDeCavaleiro& outro : entradas) {
        if (computador && &outro != e && outro.computador) {
            return std::string(SO_UM) + "; keeping " + mantido;
        }
    }
    e->computador = computador;
    return "";
}

void QuemCavalga::soNestaVez(Cavaleiro cavaleiro)
{
    for (EntradaDeCavaleiro& e : entradas) {
        e.computador = e.cavaleiro == cavaleiro;
    }
}

bool QuemCavalga::doComputador(Cavaleiro cavaleiro) { return de(cavaleiro).computador; }

const char* QuemCavalga::nome(Cavaleiro cavaleiro) { return de(cavaleiro).nome; }

// Unlike achar, this wants the exact spelling: "Cowboy" is not found. On false, cavaleiro is left
// as it was.
bool QuemCavalga::acharCavaleiro(const std::string& nome, Cavaleiro& cavaleiro)
{
    for (const EntradaDeCavaleiro& e : entradas) {
        if (nome == e.nome) {
            cavaleiro = e.cavaleiro;
            return true;
        }
    }
    return false;
}

std::string QuemCavalga::listagem()
{
    std::string texto;
    for (const EntradaDeCavaleiro& e : entradas) {
        texto += std::string(SECAO) + "." + e.nome + " = " + (e.computador ? "computer" : "player") + "\n";
    }
    return texto;
}

void QuemCavalga::imprimir() { std::fputs(listagem().c_str(), stdout); }
