/*
 * Keeps the [video] entries in one static table, which the settings reader writes and the getters
 * read. A getter looks its entry up by name at each call, so a value read from the file, or a
 * return to the defaults, shows at the next call. Nothing is cached elsewhere here.
 */
#include "Video.h"

#include "TextoDeConfiguracao.h"

namespace {

struct EntradaSimOuNao {
    const char* nome;
    bool padrao;
    bool valor;
};

// Fullscreen is the player's choice; a stage no one watches should wait.
EntradaSimOuNao entradas[] = {
    {"fullscreen", false, false},
    {"pause_on_focus_loss", true, true},
    {"smooth", true, true},
};

EntradaSimOuNao* achar(const std::string& nome)
{
    for (EntradaSimOuNao& e : entradas) {
        // Only the name sought is lowered, so the table's names must stay in lower case to be
        // found.
        if (TextoDeConfiguracao::minusculas(nome) == e.nome) {
            return &e;
        }
    }
    return nullptr;
}

}  // namespace

void Video::restaurarPadroes()
{
    for (EntradaSimOuNao& e : entradas) {
        e.valor = e.padrao;
    }
}

std::string Video::nomesDasEntradas()
{
    std::string lista;
    for (const EntradaSimOuNao& e : entradas) {
        lista += (lista.empty() ? "" : ", ") + std::string(e.nome);
    }
    return lista;
}

bool Video::ehEntrada(const std::string& entrada) { return achar(entrada) != nullptr; }

std::string Video::lerEntrada(const std::string& entrada, const std::string& valor)
{
    EntradaSimOuNao* e = achar(entrada);
    if (e == nullptr) {
        return "unknown entry, ignored (this section holds " + nomesDasEntradas() + ")";
    }
    // " YES " becomes "yes" and is taken; "1" is refused and leaves the entry as it was.
    const std::string palavra = TextoDeConfiguracao::minusculas(TextoDeConfiguracao::semBrancos(valor));
    if (palavra == "yes" || palavra == "no") {
        e->valor = palavra == "yes";
        return "";
    }
    return "\"" + valor + "\" is neither yes nor no; keeping " + (e->valor ? "yes" : "no");
}

// The result goes unchecked here and below: these names must stay in the table.
bool Video::telaCheia() { return achar("fullscreen")->valor; }

bool Video::pausarAoPerderOFoco() { return achar("pause_on_focus_loss")->valor; }

bool Video::suave() { return achar("smooth")->valor; }
