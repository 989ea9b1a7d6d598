/*
 * Keeps replay files in a folder and ties them to the score list through their names alone, which
 * carry the start second and, for a finished match, the score. nomeDe writes such a name and
 * lerNome parses it back. escolherGuardadas and daLinha both rely on the grouping of porPontos, so
 * the files that stay are those the board's rows look up. guardar puts the new replay in place
 * first and then removes the ones not chosen.
 */
#include "PastaDasGravacoes.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

#include "ArquivoDaLista.h"
#include "Caminhos.h"
#include "ControleArquivos.h"
#include "EscritaDaGravacao.h"
#include "Gravacao.h"

namespace {

// Only the player reads them: they say when the player played.
constexpr mode_t PERMISSAO_DA_GRAVACAO = 0600;
const char* const SUFIXO_NOVO = ".novo";
// A start in seconds has at most this many digits; a score at most five characters.
constexpr std::size_t ALGARISMOS_DO_INICIO = 19;
constexpr std::size_t ALGARISMOS_DOS_PONTOS = 5;

// Signs and spaces, which atoi and strtoll would accept, are refused here. Empty text needs its
// own test, because all_of is true for it.
bool soAlgarismos(const std::string& texto, std::size_t maximo)
{
    return !texto.empty() && texto.size() <= maximo &&
           std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct Nomeada {
    std::string nome;
    std::int64_t inicio;
};

// The replays with each score, newest first.
std::map<int, std::vector<Nomeada>> porPontos(const std::vector<std::string>& nomes)
{
    std::map<int, std::vector<Nomeada>> grupos;
    for (const std::string& nome : nomes) {
        std::int64_t inicio = 0;
        bool temPontos = false;
        int pontos = 0;
        // A replay without a score in its name belongs to no row and is left out of the groups.
        if (PastaDasGravacoes::lerNome(nome, inicio, temPontos, pontos) && temPontos) {
            grupos[pontos].push_back({nome, inicio});
        }
    }
    for (auto& grupo : grupos) {
        std::sort(grupo.second.begin(), grupo.second.end(), [](const Nomeada& a, const Nomeada& b) {
            // Starts are compared as numbers: 1000 is newer than 999, though as text "999" sorts
            // higher. Equal starts fall back on the name, so the order does not depend on how the
            // names came in.
            return a.inicio != b.inicio ? a.inicio > b.inicio : a.nome > b.nome;
        });
    }
    return grupos;
}

// An empty folder gives the bare name, as "/" before it would point at the root.
std::string juntar(const std::string& pasta, const std::string& nome) { return pasta.empty() ? nome : pasta + "/" + nome; }

}  // namespace

std::string PastaDasGravacoes::pasta(const std::string& pastaDosRecordes) { return juntar(pastaDosRecordes, SUBPASTA); }

std::vector<int> PastaDasGravacoes::pontosNoQuadro()
{
    int contagem = 0;
    std::vector<std::string> palavras;
    std::vector<int> pontos;
    if (!ControleArquivos::lerContagem(contagem) || !ControleArquivos::lerPalavras(contagem, palavras)) {
        return pontos;
    }
    for (std::size_t i = 0; i < palavras.size() && i < ControleArquivos::RECORDES_GUARDADOS; i++) {
        // atoi takes the number at the front of the word and stops at the first character that
        // does not belong to it.
        pontos.push_back(std::atoi(palavras[i].c_str()));
    }
    return pontos;
}

std::string PastaDasGravacoes::nomeDe(const Gravacao& g)
{
    // lerNome accepts only digits as a start, so a negative one is written as 0. A finished match
    // started at 1000 with 250 points is named "1000-250" plus the extension, and a lost one just
    // "1000" plus the extension.
    std::string nome = std::to_string(g.inicio < 0 ? 0 : g.inicio);
    if (g.desfecho == Desfecho::Terminada) {
        nome += "-" + std::to_string(g.pontuacao);
    }
    return nome + EXTENSAO;
}

// The outputs count only when the result is true: temPontos may already be set when a bad score is
// refused. pontos is left as it was when the name has no score.
bool PastaDasGravacoes::lerNome(const std::string& nome, std::int64_t& inicio, bool& temPontos, int& pontos)
{
    const std::string extensao(EXTENSAO);
    // A name that is the extension alone is refused too, and the subtraction cannot wrap for a
    // shorter one.
    if (nome.size() <= extensao.size() || nome.compare(nome.size() - extensao.size(), extensao.size(), extensao) != 0) {
        return false;
    }
    const std::string base = nome.substr(0, nome.size() - extensao.size());
    // The first dash parts the start from the score: "1000--50" gives "1000" and "-50". Without a
    // dash, traco is npos and the whole base is the start.
    const std::size_t traco = base.find('-');
    const std::string quando = base.substr(0, traco);
    if (!soAlgarismos(quando, ALGARISMOS_DO_INICIO)) {
        return false;
    }
    temPontos = traco != std::string::npos;
    if (temPontos) {
        std::string texto = base.substr(traco + 1);
        // A score below zero is written with its own minus sign after the dash.
        const bool negativo = !texto.empty() && texto[0] == '-';
        if (!soAlgarismos(negativo ? texto.substr(1) : texto, ALGARISMOS_DOS_PONTOS)) {
            return false;
        }
        pontos = std::atoi(texto.c_str());
    }
    inicio = std::strtoll(quando.c_str(), nullptr, 10);
    return true;
}

// Each score keeps as many of its newest replays as it has rows. With rows 500, 500 and 300, and
// replays of 500 started at 10, 20 and 30, those of 30 and 20 stay. guardada stays whatever its
// score, even with none.
std::vector<std::string> PastaDasGravacoes::escolherGuardadas(const std::vector<std::string>& nomes,
                                                              const std::string& guardada,
                                                              const std::vector<int>& noQuadro)
{
    std::vector<std::string> ficam;
    if (!guardada.empty()) {
        ficam.push_back(guardada);
    }
    const auto grupos = porPontos(nomes);
    std::map<int, std::size_t> linhasComOsPontos;
    for (int pontos : noQuadro) {
        linhasComOsPontos[pontos]++;
    }
    for (const auto& [pontos, linhas] : linhasComOsPontos) {
        const auto grupo = grupos.find(pontos);
        if (grupo == grupos.end()) {
            continue;
        }
        for (std::size_t i = 0; i < linhas && i < grupo->second.size(); i++) {
            // guardada is already in the list, but it still uses up one of its score's places.
            if (grupo->second[i].nome != guardada) {
                ficam.push_back(grupo->second[i].nome);
            }
        }
    }
    return ficam;
}

std::string PastaDasGravacoes::daLinha(const std::vector<std::string>& nomes, const std::vector<int>& noQuadro,
                                       int linha)
{
    if (linha < 0 || static_cast<std::size_t>(linha) >= noQuadro.size()) {
        return "";
    }
    // With rows 500, 300 and 500, row 2 has one 500 above it, so acima is 1 and it gets the second
    // newest replay of 500. When the score has too few replays, the row gets an empty name.
    const int pontos = noQuadro[linha];
    // Rows of equal scores take that score's replays newest first, from the top.
    const auto acima = static_cast<std::size_t>(std::count(noQuadro.begin(), noQuadro.begin() + linha, pontos));
    const auto grupos = porPontos(nomes);
    const auto grupo = grupos.find(pontos);
    if (grupo == grupos.end() || acima >= grupo->second.size()) {
        return "";
    }
    return grupo->second[acima].nome;
}

std::vector<std::string> PastaDasGravacoes::nomes(const std::string& pasta)
{
    std::vector<std::string> achados;
    DIR* lista = opendir(pasta.c_str());
    if (lista == nullptr) {
        return achados;
    }
    while (const dirent* entrada = readdir(lista)) {
        std::int64_t inicio = 0;
        bool temPontos = false;
        int pontos = 0;
        // Only names that lerNome can parse are listed, which also keeps guardar from removing
        // other files in the folder.
        if (lerNome(entrada->d_name, inicio, temPontos, pontos)) {
            achados.push_back(entrada->d_name);
        }
    }
    closedir(lista);
    std::sort(achados.begin(), achados.end());
    return achados;
}

bool PastaDasGravacoes::guardar(const std::string& pasta, const Gravacao& gravacao, const std::vector<int>& noQuadro,
                                std::string& linha)
{
    const std::string nome = nomeDe(gravacao);
    const std::string antes = "brelumo: cannot keep the replay " + juntar(pasta, nome) + ": ";
    if (!Caminhos::criarPasta(pasta)) {
        linha = antes + std::strerror(errno);
        return false;
    }
    // The new file, the rename and the removals go through this descriptor, so they stay in one
    // folder even if its path changes. O_NOFOLLOW makes the open fail when the path's last part is
    // a symbolic link.
    int descritorDaPasta = open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descritorDaPasta < 0) {
        linha = antes + std::strerror(errno);
        return false;
    }
    std::string novo;
    // The leading dot is no digit, so lerNome turns down a name that starts this way and an
    // unfinished file is not listed as a replay.
    int descritor =
        ArquivoDaLista::criarUnico(descritorDaPasta, "." + nome, SUFIXO_NOVO, PERMISSAO_DA_GRAVACAO, novo);
    // fsync comes before the rename, so the final name does not appear before the contents have
    // been sent to the disk.
    bool certo = descritor >= 0 && ArquivoDaLista::escreverTudo(descritor, EscritaDaGravacao::bytes(gravacao)) &&
                 fsync(descritor) == 0;
    // certo is the last operand so that close runs even after a failed write. Testing it first
    // would leave the descriptor open.
    certo = descritor >= 0 && close(descritor) == 0 && certo;
    certo = certo && renameat(descritorDaPasta, novo.c_str(), descritorDaPasta, nome.c_str()) == 0;
    if (!certo) {
        // errno is read before unlinkat and close, which may change it.
        linha = antes + std::strerror(errno);
        if (descritor >= 0) {
            unlinkat(descritorDaPasta, novo.c_str(), 0);
        }
        close(descritorDaPasta);
        return false;
    }
    // Only once the new replay is safely there do the old ones go.
    fsync(descritorDaPasta);
    // The result is already settled here: a replay that cannot be removed does not turn it into a
    // failure, and the next guardar considers that file again.
    const std::vector<std::string> todas = nomes(pasta);
    const std::vector<std::string> ficam = escolherGuardadas(todas, nome, noQuadro);
    for (const std::string& velha : todas) {
        if (std::find(ficam.begin(), ficam.end(), velha) == ficam.end()) {
            unlinkat(descritorDaPasta, velha.c_str(), 0);
        }
    }
    close(descritorDaPasta);
    return true;
}
