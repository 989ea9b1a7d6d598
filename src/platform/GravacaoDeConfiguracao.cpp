#include "GravacaoDeConfiguracao.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "Caminhos.h"
#include "RascunhosDaConfiguracao.h"
#include "TextoDeConfiguracao.h"

namespace {

const char* const MARCA_UTF8 = "\xEF\xBB\xBF";
// Links in a row past this are a loop, as the kernel counts them.
constexpr int LINKS_SEGUIDOS = 40;
// A new settings file is made as any program makes a user's file: what the
// umask leaves of this.
constexpr mode_t PERMISSAO_NOVA = 0666;
// No save makes a file the next start would not read.
constexpr std::size_t TAMANHO_MAXIMO = TextoDeConfiguracao::TAMANHO_MAXIMO;
// Another game's save takes milliseconds; one that holds the folder this long
// is stuck, and this save is refused rather than made over its change.
constexpr std::chrono::milliseconds ESPERA_MAXIMA{5000};
constexpr std::chrono::milliseconds PASSO_DA_ESPERA{10};

// The two flags keep each line's own ending, so joining the lines again gives back the exact text
// even when endings are mixed.
struct Linha {
    std::string corpo;  // without its CR and LF
    bool cr;
    bool lf;
};

// "a\r\nb" gives "a" with CR and LF, then "b" with neither. A final line feed adds no empty line
// after it, and empty text gives no lines.
std::vector<Linha> cortar(const std::string& texto)
{
    std::vector<Linha> linhas;
    for (std::size_t inicio = 0; inicio < texto.size();) {
        std::size_t fim = texto.find('\n', inicio);
        const bool lf = fim != std::string::npos;
        if (!lf) {
            fim = texto.size();
        }
        std::string corpo = texto.substr(inicio, fim - inicio);
        const bool cr = !corpo.empty() && corpo.back() == '\r';
        if (cr) {
            corpo.pop_back();
        }
        linhas.push_back({corpo, cr, lf});
        inicio = fim + 1;
    }
    return linhas;
}

using LinhaLida = TextoDeConfiguracao::Linha;

// What a line is to the reader, which is what it is to the writer too.
struct Classe {
    LinhaLida::Tipo tipo;
    std::string nome;
    bool deSecao;
    // Where the entry's name ends and its value starts, in the line as it stands.
    std::size_t fimDoNome;
    std::size_t inicioDoValor;
    bool temIgual;
};

Classe classificar(const std::string& corpo, bool primeira)
{
    // The file's UTF-8 mark is no part of its first line.
    const std::size_t marca = primeira && corpo.compare(0, 3, MARCA_UTF8) == 0 ? 3 : 0;
    const LinhaLida linha = TextoDeConfiguracao::classificar(corpo.substr(marca));
    Classe classe{linha.tipo, TextoDeConfiguracao::minusculas(linha.nome), linha.deSecao,
                  marca + linha.fimDoNome, marca + linha.inicioDoValor, false};
    for (std::size_t i = classe.fimDoNome; i < classe.inicioDoValor; i++) {
        classe.temIgual = classe.temIgual || corpo[i] == '=';
    }
    return classe;
}

// Where each section and entry of the file is, as the reader sees them: a
// section written twice is one, and the last line of an entry is the one
// that counts.
struct Mapa {
    // The key is the section and entry name, both in lower case; the value is an index that serves
    // both the lines and classes.
    std::map<std::pair<std::string, std::string>, std::size_t> entrada;
    // The line after which a new entry of the section goes.
    std::map<std::string, std::size_t> fimDaSecao;
    std::vector<Classe> classes;
};

Mapa mapear(const std::vector<Linha>& linhas)
{
    Mapa mapa;
    bool emSecao = false;
    std::string secao;
    for (std::size_t i = 0; i < linhas.size(); i++) {
        Classe classe = classificar(linhas[i].corpo, i == 0);
        if (classe.tipo == LinhaLida::Tipo::Secao) {
            emSecao = true;
            secao = classe.nome;
            if (mapa.fimDaSecao.count(secao) == 0) {
                mapa.fimDaSecao[secao] = i;
            }
        } else if (classe.tipo == LinhaLida::Tipo::Invalida && classe.deSecao) {
            emSecao = false;
        } else if (classe.tipo == LinhaLida::Tipo::Entrada && emSecao) {
            mapa.entrada[{secao, classe.nome}] = i;
            mapa.fimDaSecao[secao] = i;
        }
        mapa.classes.push_back(classe);
    }
    return mapa;
}

// New lines take the ending of the first line that has one, so a CR LF file stays so; text with no
// line feed gets a plain one.
std::string fimDeLinhaDo(const std::vector<Linha>& linhas)
{
    for (const Linha& l : linhas) {
        if (l.lf) {
            return l.cr ? "\r\n" : "\n";
        }
    }
    return "\n";
}

std::string linhaDaEntrada(const GravacaoDeConfiguracao::Mudanca& m) { return m.entrada + " = " + m.valor; }

}  // namespace

std::string GravacaoDeConfiguracao::reescrever(const std::string& texto, const std::vector<Mudanca>& mudancas)
{
    std::vector<Linha> linhas = cortar(texto);
    const Mapa mapa = mapear(linhas);
    const std::string fimDeLinha = fimDeLinhaDo(linhas);
    std::map<std::size_t, std::vector<std::string>> depoisDaLinha;
    std::vector<std::pair<std::string, std::vector<std::string>>> secoesNovas;
    for (const Mudanca& m : mudancas) {
        const std::string secao = TextoDeConfiguracao::minusculas(m.secao);
        const auto achada = mapa.entrada.find({secao, TextoDeConfiguracao::minusculas(m.entrada)});
        if (achada != mapa.entrada.end()) {
            Linha& linha = linhas[achada->second];
            const Classe& classe = mapa.classes[achada->second];
            // The player's own spacing around an equals sign stays; an entry
            // written without one gets one, as the game writes entries.
            linha.corpo = classe.temIgual ? linha.corpo.substr(0, classe.inicioDoValor) + m.valor
                                          : linha.corpo.substr(0, classe.fimDoNome) + " = " + m.valor;
            continue;
        }
        const auto fim = mapa.fimDaSecao.find(secao);
        if (fim != mapa.fimDaSecao.end()) {
            depoisDaLinha[fim->second].push_back(linhaDaEntrada(m));
            continue;
        }
        auto nova = secoesNovas.begin();
        while (nova != secoesNovas.end() && nova->first != secao) {
            ++nova;
        }
        if (nova == secoesNovas.end()) {
            secoesNovas.push_back({secao, {}});
            nova = secoesNovas.end() - 1;
        }
        nova->second.push_back(linhaDaEntrada(m));
    }
    std::string saida;
    for (std::size_t i = 0; i < linhas.size(); i++) {
        const Linha& l = linhas[i];
        saida += l.corpo + (l.cr ? "\r" : "") + (l.lf ? "\n" : "");
        const auto novas = depoisDaLinha.find(i);
        if (novas == depoisDaLinha.end()) {
            continue;
        }
        if (!l.lf) {
            saida += fimDeLinha;
        }
        for (const std::string& n : novas->second) {
            saida += n + fimDeLinha;
        }
    }
    for (const auto& secao : secoesNovas) {
        if (!saida.empty()) {
            if (saida.back() != '\n') {
                saida += fimDeLinha;
            }
            // A blank line between sections, as a player writes them.
            const std::string branca = fimDeLinha + fimDeLinha;
            if (saida.size() < branca.size() || saida.compare(saida.size() - branca.size(), branca.size(), branca) != 0) {
                saida += fimDeLinha;
            }
        }
        saida += "[" + secao.first + "]" + fimDeLinha;
        for (const std::string& n : secao.second) {
            saida += n + fimDeLinha;
        }
    }
    return saida;
}

namespace {

// "a/b.ini" gives "a", "/b.ini" gives "/", and a bare name gives the working directory.
std::string pastaDe(const std::string& caminho)
{
    const std::size_t barra = caminho.rfind('/');
    if (barra == std::string::npos) {
        return ".";
    }
    return barra == 0 ? "/" : caminho.substr(0, barra);
}

// Reads errno at the moment of the call, so it has to come before a cleanup call such as close can
// change it.
std::string porque(const char* oQue) { return std::string(oQue) + " (" + std::strerror(errno) + ")"; }

// The file a chain of links ends at; the links themselves stay as they are.
bool seguirLinks(const std::string& arquivo, std::string& alvo, std::string& problema)
{
    alvo = arquivo;
    for (int vez = 0; vez < LINKS_SEGUIDOS; vez++) {
        char destino[PATH_MAX];
        const ssize_t tamanho = readlink(alvo.c_str(), destino, sizeof destino - 1);
        if (tamanho < 0) {
            // No link: the file itself, or one yet to be made (where the
            // folder is missing, or is no folder, making it says so).
            if (errno == EINVAL || errno == ENOENT || errno == ENOTDIR) {
                return true;
            }
            problema = porque("its link cannot be read");
            return false;
        }
        const std::string proximo(destino, static_cast<std::size_t>(tamanho));
        alvo = proximo[0] == '/' ? proximo : pastaDe(alvo) + "/" + proximo;
    }
    errno = ELOOP;
    problema = porque("its links go round in a loop");
    return false;
}

// The file's text and mode; a missing file is an empty one, with no mode.
bool lerAtual(const std::string& alvo, std::string& texto, mode_t& modo, bool& existe, std::string& problema)
{
    existe = false;
    const int descritor = open(alvo.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descritor < 0) {
        if (errno == ENOENT) {
            return true;
        }
        problema = porque("it cannot be read");
        return false;
    }
    struct stat estado {};
    if (fstat(descritor, &estado) != 0 || !S_ISREG(estado.st_mode)) {
        close(descritor);
        problema = "it is not a plain file";
        return false;
    }
    existe = true;
    modo = estado.st_mode & 07777;
    char pedaco[4096];
    ssize_t lido = 0;
    while (texto.size() <= TAMANHO_MAXIMO &&
           ((lido = read(descritor, pedaco, sizeof pedaco)) > 0 || (lido < 0 && errno == EINTR))) {
        texto.append(pedaco, static_cast<std::size_t>(lido > 0 ? lido : 0));
    }
    if (lido < 0) {
        problema = porque("it cannot be read");
    } else if (texto.size() > TAMANHO_MAXIMO) {
        // The game reads none of it: rewritten, it would still be read as nothing.
        problema = "it is over the " + std::to_string(TAMANHO_MAXIMO / 1024) + " KiB the game reads; make it smaller";
    }
    close(descritor);
    return problema.empty();
}

// write may take less than it is given: if 4096 of 5000 bytes go out, the next turn starts at 4096
// with the 904 left.
bool escreverTudo(int descritor, const std::string& texto)
{
    std::size_t feito = 0;
    while (feito < texto.size()) {
        const ssize_t escrito = write(descritor, texto.data() + feito, texto.size() - feito);
        if (escrito < 0 && errno == EINTR) {
            continue;
        }
        if (escrito <= 0) {
            return false;
        }
        feito += static_cast<std::size_t>(escrito);
    }
    return true;
}

// The new text beside the old file, then in its place in one step. The new
// file has the old one's mode before it holds a byte.
bool trocar(const std::string& alvo, const std::string& texto, bool existe, mode_t modo, std::string& problema)
{
    const std::string pasta = pastaDe(alvo);
    std::string rascunho;
    const int descritor = RascunhosDaConfiguracao::criar(pasta, existe ? modo & 0777 : PERMISSAO_NOVA, rascunho);
    if (descritor < 0) {
        problema = porque(("no new file can be made in " + pasta).c_str());
        return false;
    }
    bool feito = (!existe || fchmod(descritor, modo) == 0) && escreverTudo(descritor, texto) && fsync(descritor) == 0;
    int erro = errno;
    if (close(descritor) != 0 && feito) {
        feito = false;
        erro = errno;
    }
    if (feito && rename(rascunho.c_str(), alvo.c_str()) != 0) {
        feito = false;
        erro = errno;
    }
    if (!feito) {
        unlink(rascunho.c_str());
        errno = erro;
        problema = porque("it cannot be written");
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const int daPasta = open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (daPasta >= 0) {
        fsync(daPasta);
        close(daPasta);
    }
    return true;
}

// Two games saving at once would each write back the file they read, and the
// second would drop the first one's change: a save holds its folder locked
// from reading the file to renaming the new one over it. The lock adds no
// file, and goes with the descriptor, or the process.
class TravaDaPasta {
public:
    explicit TravaDaPasta(const std::string& pasta)
        : descritor_(open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
    }
    ~TravaDaPasta()
    {
        if (descritor_ >= 0) {
            close(descritor_);
        }
    }
    TravaDaPasta(const TravaDaPasta&) = delete;
    TravaDaPasta& operator=(const TravaDaPasta&) = delete;

    // False, with why, when another game held it for too long. A folder that
    // cannot be locked (a file system without locks) is saved in unlocked,
    // as before there were locks; travada says which.
    bool travar(std::string& problema)
    {
        const auto limite = std::chrono::steady_clock::now() + ESPERA_MAXIMA;
        while (descritor_ >= 0 && flock(descritor_, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno != EWOULDBLOCK) {
                return true;
            }
            if (std::chrono::steady_clock::now() >= limite) {
                problema = "another game has been saving its settings there for " +
                           std::to_string(ESPERA_MAXIMA.count() / 1000) + " s";
                return false;
            }
            std::this_thread::sleep_for(PASSO_DA_ESPERA);
        }
        travada_ = descritor_ >= 0;
        return true;
    }
    bool travada() const { return travada_; }

private:
    int descritor_;
    bool travada_ = false;
};

std::mutex& gravacao()
{
    static std::mutex vez;
    return vez;
}
bool gravacoesEncerradas = false;

}  // namespace

bool GravacaoDeConfiguracao::gravar(const std::string& arquivo, const std::vector<Mudanca>& mudancas,
                                    std::string& problema)
{
    std::lock_guard<std::mutex> vez(gravacao());
    if (gravacoesEncerradas) {
        problema = "the game is ending";
        return false;
    }
    std::string alvo;
    if (!seguirLinks(arquivo, alvo, problema)) {
        return false;
    }
    const std::string pasta = pastaDe(alvo);
    if (!Caminhos::criarPasta(pasta)) {
        problema = porque(("its folder " + pasta + " cannot be made").c_str());
        return false;
    }
    TravaDaPasta trava(pasta);
    if (!trava.travar(problema)) {
        return false;
    }
    // With the lock held, no game of this machine is between making its new
    // file and renaming it: what is left of a killed one can go.
    if (trava.travada()) {
        RascunhosDaConfiguracao::apagarRestos(pasta);
    }
    std::string texto;
    mode_t modo = 0;
    bool existe = false;
    if (!lerAtual(alvo, texto, modo, existe, problema)) {
        return false;
    }
    const std::string novo = reescrever(texto, mudancas);
    if (novo.size() > TAMANHO_MAXIMO) {
        problema = "it would pass the " + std::to_string(TAMANHO_MAXIMO / 1024) + " KiB the game reads";
        return false;
    }
    return trocar(alvo, novo, existe, modo, problema);
}

void GravacaoDeConfiguracao::encerrarGravacoes()
{
    std::lock_guard<std::mutex> vez(gravacao());
    gravacoesEncerradas = true;
}
