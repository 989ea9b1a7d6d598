/*
 * Decides which folder the pictures are read from and which one the records belong in.
 * lugaresDasFiguras lists the candidates by precedence, and acharFiguras walks that list with the
 * check it is given, returning the first complete folder or a message for the player. The origin
 * of a place matters later too, as pastaDosRecordes chooses by it. In a Lugar, an empty folder
 * stands for the working directory.
 */
#include "Caminhos.h"

#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "Figuras.h"

#ifndef BRELUMO_DADOS_RELATIVOS
// Taken from the executable's folder: a program in /usr/bin looks in /usr/bin/../share/brelumo,
// which is /usr/share/brelumo.
#define BRELUMO_DADOS_RELATIVOS "../share/brelumo"
#endif
#ifndef BRELUMO_DADOS_INSTALADOS
#define BRELUMO_DADOS_INSTALADOS "/usr/local/share/brelumo"
#endif

namespace {

constexpr mode_t PERMISSAO_PASTA_PESSOAL = 0700;

// A variable set to nothing counts as not set.
bool definida(const char* variavel) { return variavel != nullptr && *variavel != '\0'; }

bool absoluta(const char* caminho) { return caminho != nullptr && caminho[0] == '/'; }

std::string pastaAtual()
{
    char caminho[PATH_MAX];
    if (getcwd(caminho, sizeof caminho) == nullptr) {
        return "";
    }
    return caminho;
}

}  // namespace

// The order of the pushes is the precedence, since acharFiguras stops at the first complete
// folder.
std::vector<Caminhos::Lugar> Caminhos::lugaresDasFiguras(const std::string& opcao, const char* variavel,
                                                         const std::string& pastaDoExecutavel)
{
    std::vector<Lugar> lugares;
    if (!opcao.empty()) {
        lugares.push_back({OPCAO, opcao});
    }
    if (definida(variavel)) {
        lugares.push_back({AMBIENTE, variavel});
    }
    lugares.push_back({PASTA_DE_TRABALHO, ""});
    if (!pastaDoExecutavel.empty()) {
        lugares.push_back({JUNTO_AO_EXECUTAVEL, pastaDoExecutavel + "/" + BRELUMO_DADOS_RELATIVOS});
    }
    lugares.push_back({COMPILADA, BRELUMO_DADOS_INSTALADOS});
    return lugares;
}

Caminhos::Escolha Caminhos::acharFiguras(
    const std::vector<Lugar>& lugares, const std::function<std::vector<std::string>(const std::string&)>& figurasQueFaltam)
{
    std::string procurados;
    // The folder that lacks the fewest is most likely the game's own, damaged:
    // what it lacks is what the player has to put back.
    const Lugar* maisCompleto = nullptr;
    std::vector<std::string> faltamNele;
    for (const Lugar& lugar : lugares) {
        const std::vector<std::string> faltam = figurasQueFaltam(lugar.pasta);
        if (faltam.empty()) {
            return {true, lugar, ""};
        }
        // A folder named by the option is final: falling through to the next place would hide the
        // player's mistake. faltam is not empty here, so front() is valid.
        if (lugar.origem == OPCAO) {
            return {false, lugar,
                    "brelumo: cannot start: the folder " + descrever(lugar) + " given with --data-dir does not hold " +
                        "the game's pictures (no \"" + faltam.front() + "\"); name the folder they were installed in"};
        }
        procurados += (procurados.empty() ? "" : ", ") + descrever(lugar);
        // The strict comparison keeps the earlier place on a tie: with 5, 2 and 2 pictures
        // lacking, the second is chosen.
        if (maisCompleto == nullptr || faltam.size() < faltamNele.size()) {
            maisCompleto = &lugar;
            faltamNele = faltam;
        }
    }
    std::string falta;
    // A folder that lacks every picture says nothing useful, so it is not singled out in the
    // message.
    if (maisCompleto != nullptr && faltamNele.size() < Figuras::todas().size()) {
        falta = " (" + descrever(*maisCompleto) + ", which holds the most of them, lacks \"" + faltamNele.front() +
                "\")";
    }
    return {false, {PASTA_DE_TRABALHO, ""},
            "brelumo: cannot start: the game's pictures are in none of these folders: " + procurados + falta +
                "; install the game, or point --data-dir or BRELUMO_DATA_DIR at its pictures"};
}

std::vector<std::string> Caminhos::figurasQueFaltam(const std::string& pasta)
{
    std::vector<std::string> faltam;
    for (const std::string& nome : Figuras::todas()) {
        // With an empty folder the bare name is used; adding the slash would look in the root of
        // the file system.
        std::string caminho = pasta.empty() ? nome : pasta + "/" + nome;
        if (access(caminho.c_str(), R_OK) != 0) {
            faltam.push_back(nome);
        }
    }
    return faltam;
}

std::string Caminhos::figuraQueFalta(const std::string& pasta)
{
    const std::vector<std::string> faltam = figurasQueFaltam(pasta);
    return faltam.empty() ? "" : faltam.front();
}

// Pictures found in the working directory keep the records there too, hence the empty result.
// Otherwise XDG "/d" gives "/d/brelumo", and without it home "/h" gives "/h/.local/share/brelumo".
// The result is also empty when no home is found.
std::string Caminhos::pastaDosRecordes(Origem origemDasFiguras, const char* xdgDataHome, const char* home)
{
    if (origemDasFiguras == PASTA_DE_TRABALHO) {
        return "";
    }
    const std::string xdg = pastaXdg(xdgDataHome);
    if (!xdg.empty()) {
        return xdg + "/brelumo";
    }
    const std::string pessoal = casa(home);
    return pessoal.empty() ? "" : pessoal + "/.local/share/brelumo";
}

std::string Caminhos::casa(const char* home)
{
    if (absoluta(home)) {
        return home;
    }
    // Started with an emptied environment (a service, env -i), the player
    // still has a home, and it must not be the root of the file system.
    const passwd* conta = getpwuid(getuid());
    return conta != nullptr && absoluta(conta->pw_dir) ? conta->pw_dir : "";
}

// A relative value is treated as unset, as the XDG rules ask.
std::string Caminhos::pastaXdg(const char* valor) { return absoluta(valor) ? valor : ""; }

// Makes each parent in turn: "/a/b" calls mkdir for "/a" and then "/a/b". The search starts at 1
// so that a leading slash does not yield an empty first part. An empty path fails.
bool Caminhos::criarPasta(const std::string& pasta)
{
    for (std::size_t barra = pasta.find('/', 1);; barra = pasta.find('/', barra + 1)) {
        std::string parte = pasta.substr(0, barra);
        if (mkdir(parte.c_str(), PERMISSAO_PASTA_PESSOAL) != 0 && errno != EEXIST) {
            return false;
        }
        // Must leave here, before barra + 1 wraps npos round to 0 and the search starts over.
        if (barra == std::string::npos) {
            break;
        }
    }
    struct stat estado {};
    // EEXIST is also what mkdir gives when a plain file has the name, so the end result is checked
    // to be a folder.
    return stat(pasta.c_str(), &estado) == 0 && S_ISDIR(estado.st_mode);
}

std::string Caminhos::pastaDoExecutavel()
{
    char caminho[PATH_MAX];
    ssize_t tamanho = readlink("/proc/self/exe", caminho, sizeof caminho - 1);
    if (tamanho <= 0) {
        return "";
    }
    // readlink adds no terminating zero, so the length it returned bounds the string.
    std::string executavel(caminho, static_cast<std::size_t>(tamanho));
    std::size_t barra = executavel.rfind('/');
    // "/usr/bin/brelumo" gives "/usr/bin". With an empty result, lugaresDasFiguras leaves this
    // place out.
    return barra == std::string::npos ? "" : executavel.substr(0, barra);
}

// Wording for the messages only. The working directory has no path in its Lugar, so it is looked
// up here, and left unnamed if that fails.
std::string Caminhos::descrever(const Lugar& lugar)
{
    if (lugar.origem == PASTA_DE_TRABALHO) {
        std::string atual = pastaAtual();
        return "the working directory" + (atual.empty() ? "" : " (" + atual + ")");
    }
    if (lugar.origem == AMBIENTE) {
        return lugar.pasta + " (BRELUMO_DATA_DIR)";
    }
    return lugar.pasta;
}
