#include "GravacaoDeConfiguracao.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>

#include "Caminhos.h"
#include "TextoDeConfiguracao.h"

namespace {

const char* const MARCA_UTF8 = "\xEF\xBB\xBF";
// Links in a row past this are a loop, as the kernel counts them.
constexpr int LINKS_SEGUIDOS = 40;
// A new settings file is the player's to read and write, and others' to read.
constexpr mode_t PERMISSAO_NOVA = 0644;
// Far more than any settings file; the reader ignores one past 16 KiB anyway.
constexpr std::size_t TAMANHO_MAXIMO = 1024 * 1024;

struct Linha {
    std::string corpo;  // without its CR and LF
    bool cr;
    bool lf;
};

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

std::string pastaDe(const std::string& caminho)
{
    const std::size_t barra = caminho.rfind('/');
    if (barra == std::string::npos) {
        return ".";
    }
    return barra == 0 ? "/" : caminho.substr(0, barra);
}

std::string porque(const char* oQue) { return std::string(oQue) + " (" + std::strerror(errno) + ")"; }

// The file a chain of links ends at; the links themselves stay as they are.
bool seguirLinks(const std::string& arquivo, std::string& alvo, std::string& problema)
{
    alvo = arquivo;
    for (int vez = 0; vez < LINKS_SEGUIDOS; vez++) {
        char destino[PATH_MAX];
        const ssize_t tamanho = readlink(alvo.c_str(), destino, sizeof destino - 1);
        if (tamanho < 0) {
            if (errno == EINVAL || errno == ENOENT) {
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

// The file's text and mode; a missing file is an empty one.
bool lerAtual(const std::string& alvo, std::string& texto, mode_t& modo, std::string& problema)
{
    modo = PERMISSAO_NOVA;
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
    modo = estado.st_mode & 07777;
    char pedaco[4096];
    ssize_t lido = 0;
    while (texto.size() <= TAMANHO_MAXIMO &&
           ((lido = read(descritor, pedaco, sizeof pedaco)) > 0 || (lido < 0 && errno == EINTR))) {
        texto.append(pedaco, static_cast<std::size_t>(lido > 0 ? lido : 0));
    }
    const bool inteiro = lido >= 0 && texto.size() <= TAMANHO_MAXIMO;
    if (lido < 0) {
        problema = porque("it cannot be read");
    } else if (texto.size() > TAMANHO_MAXIMO) {
        problema = "it is far larger than any settings file";
    }
    close(descritor);
    return inteiro;
}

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

// The new text beside the old file, then in its place in one step.
bool trocar(const std::string& alvo, const std::string& texto, mode_t modo, std::string& problema)
{
    const std::string pasta = pastaDe(alvo);
    if (!Caminhos::criarPasta(pasta)) {
        problema = porque(("its folder " + pasta + " cannot be made").c_str());
        return false;
    }
    std::string modelo = pasta + "/.brelumo-settings-XXXXXX";
    const int descritor = mkostemp(&modelo[0], O_CLOEXEC);
    if (descritor < 0) {
        problema = porque(("no new file can be made in " + pasta).c_str());
        return false;
    }
    bool feito = escreverTudo(descritor, texto) && fchmod(descritor, modo) == 0 && fsync(descritor) == 0;
    int erro = errno;
    if (close(descritor) != 0 && feito) {
        feito = false;
        erro = errno;
    }
    if (feito && rename(modelo.c_str(), alvo.c_str()) != 0) {
        feito = false;
        erro = errno;
    }
    if (!feito) {
        unlink(modelo.c_str());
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

}  // namespace

bool GravacaoDeConfiguracao::gravar(const std::string& arquivo, const std::vector<Mudanca>& mudancas,
                                    std::string& problema)
{
    std::string alvo;
    std::string texto;
    mode_t modo = PERMISSAO_NOVA;
    return seguirLinks(arquivo, alvo, problema) && lerAtual(alvo, texto, modo, problema) &&
           trocar(alvo, reescrever(texto, mudancas), modo, problema);
}
