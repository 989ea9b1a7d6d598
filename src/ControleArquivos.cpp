#include "ControleArquivos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace {

// The scratch file only ever holds the player's own score.
constexpr mode_t PERMISSAO_RASCUNHO = 0600;
// The umask decides the rest, as for any file the player saves.
constexpr mode_t PERMISSAO_LISTA = 0666;

// A new list is written under these names and then renamed over the old one.
const char* const NOVO_RECORDES = "recordes.txt.novo";
const char* const NOVO_CONTAGEM = "temp2.txt.novo";

bool ehEspaco(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool ehDigito(char c) { return c >= '0' && c <= '9'; }

// Reads the next whitespace-delimited word, keeping no more of it than a score
// text and one character, so that no file can make it grow.
bool lerPalavra(std::istream& entrada, std::string& palavra)
{
    palavra.clear();
    char c = 0;
    while (entrada.get(c) && ehEspaco(c)) {
    }
    if (!entrada) {
        return false;
    }
    do {
        if (palavra.size() <= ControleArquivos::TAMANHO_PONTUACAO) {
            palavra += c;
        }
    } while (entrada.get(c) && !ehEspaco(c));
    return true;
}

bool escreverTudo(int descritor, const std::string& texto)
{
    std::size_t feito = 0;
    while (feito < texto.size()) {
        ssize_t escrito = write(descritor, texto.data() + feito, texto.size() - feito);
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

// Writes a whole new file and makes sure it reached the disk; on failure
// nothing of it stays and errno says why.
bool gravarNovo(const char* nome, const std::string& texto)
{
    // What an interrupted save may have left under this name.
    unlink(nome);
    int descritor = open(nome, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, PERMISSAO_LISTA);
    if (descritor < 0) {
        return false;
    }
    bool certo = escreverTudo(descritor, texto) && fsync(descritor) == 0;
    certo = close(descritor) == 0 && certo;
    if (!certo) {
        int erro = errno;
        unlink(nome);
        errno = erro;
    }
    return certo;
}

std::string diretorioAtual()
{
    char caminho[PATH_MAX];
    if (getcwd(caminho, sizeof caminho) == nullptr) {
        return "the working directory";
    }
    return caminho;
}

// A folder the player can write to, with free space, is what saving needs.
const char* const CONSELHO_GRAVAR = "play from a folder you can write to, on a disk with free space";

// One line for the player: what failed, where, why, and what to do about it.
void avisar(const std::string& oQue, int erro, const char* conselho)
{
    std::string linha = "brelumo: the score was not recorded: " + oQue + " in " + diretorioAtual() + " (" +
                        std::strerror(erro) + "); the high scores stay as they were; " + conselho;
    std::fprintf(stderr, "%s\n", linha.c_str());
    std::fflush(stderr);
}

}  // namespace

ControleArquivos::ControleArquivos()
    : referencia1(SEM_DESCRITOR), referencia2(SEM_DESCRITOR), pontuacao{}, ordem(new Order)
{
}

ControleArquivos::~ControleArquivos() { delete ordem; }

void ControleArquivos::criarArquivo()
{
    referencia1 = SEM_DESCRITOR;
    // A link under the scratch name must not let the game empty the file it
    // points at: the link goes, and a new one made meanwhile makes open fail.
    struct stat estado {};
    if (lstat(ARQUIVO_RASCUNHO, &estado) == 0 && S_ISLNK(estado.st_mode)) {
        unlink(ARQUIVO_RASCUNHO);
    }
    int descritor = open(ARQUIVO_RASCUNHO, O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, PERMISSAO_RASCUNHO);
    if (descritor < 0) {
        return;
    }
    // An old scratch file keeps its permissions when it is emptied, so they
    // are set again; a fifo or a device under that name is no scratch file.
    if (fstat(descritor, &estado) != 0 || !S_ISREG(estado.st_mode) || fchmod(descritor, PERMISSAO_RASCUNHO) != 0) {
        close(descritor);
        return;
    }
    referencia1 = static_cast<unsigned int>(descritor);
}

void ControleArquivos::deletarArquivo() { unlink(ARQUIVO_RASCUNHO); }

void ControleArquivos::retornarPontuacao(int pontos)
{
    std::string texto = std::to_string(std::clamp(pontos, PONTUACAO_MINIMA, PONTUACAO_MAXIMA));
    criarArquivo();
    bool convertido = converterPeloRascunho(texto);
    deletarArquivo();
    if (!convertido) {
        // Without a scratch file (a read-only folder, say) the score still
        // deserves its place wherever the folder lets it be saved.
        pontuacao[texto.copy(pontuacao, TAMANHO_PONTUACAO)] = '\0';
    }
}

bool ControleArquivos::converterPeloRascunho(const std::string& texto)
{
    if (referencia1 == SEM_DESCRITOR) {
        return false;
    }
    int descritor = static_cast<int>(referencia1);
    char lido[TAMANHO_PONTUACAO + 1] = {};
    bool certo = escreverTudo(descritor, texto) && lseek(descritor, 0, SEEK_SET) == 0 &&
                 read(descritor, lido, TAMANHO_PONTUACAO) > 0;
    close(descritor);
    referencia1 = SEM_DESCRITOR;
    if (!certo) {
        return false;
    }
    std::size_t inicio = 0;
    while (ehEspaco(lido[inicio])) {
        inicio++;
    }
    std::size_t fim = inicio;
    while (lido[fim] != '\0' && !ehEspaco(lido[fim])) {
        fim++;
    }
    std::memcpy(pontuacao, lido + inicio, fim - inicio);
    pontuacao[fim - inicio] = '\0';
    return fim > inicio;
}

void ControleArquivos::lerPontuacoes(int pontos)
{
    // Each recording starts from an empty ordering, so no second call finds it full.
    ordem->indice_atual = 0;
    retornarPontuacao(pontos);
    ordem->inserir(pontuacao);
    std::vector<std::string> guardadas;
    if (!lerGuardadas(guardadas)) {
        // Rewriting now would throw away a list that is there but unreadable.
        avisar("cannot read \"" + std::string(ARQUIVO_RECORDES) + "\"", errno, "make that file readable");
        return;
    }
    for (const std::string& palavra : guardadas) {
        // Too long to be a score this game wrote; any piece of it would be an invented score.
        if (palavra.size() <= TAMANHO_PONTUACAO) {
            ordem->inserir(palavra.c_str());
        }
    }
    ordem->ordenar();
    gravar();
}

bool ControleArquivos::lerGuardadas(std::vector<std::string>& palavras)
{
    int contagem = 0;
    // Without a count the stored scores are still worth keeping, and the score
    // file never holds more than the best ten.
    if (!lerContagem(contagem)) {
        contagem = RECORDES_GUARDADOS;
    }
    return lerPalavras(std::clamp(contagem, 0, RECORDES_GUARDADOS), palavras);
}

void ControleArquivos::gravar()
{
    int linhas = std::min(ordem->indice_atual, RECORDES_GUARDADOS);
    std::string recordes;
    for (int i = 0; i < linhas; i++) {
        recordes += std::to_string(ordem->array[i]) + '\n';
    }
    // Both files are written whole beside the old ones before either is
    // renamed over its old one, so a full disk or a read-only folder leaves
    // the previous list whole.
    const char* naoGravado = nullptr;
    if (!gravarNovo(NOVO_RECORDES, recordes)) {
        naoGravado = NOVO_RECORDES;
    } else if (!gravarNovo(NOVO_CONTAGEM, std::to_string(linhas))) {
        naoGravado = NOVO_CONTAGEM;
    }
    if (naoGravado != nullptr) {
        int erro = errno;
        unlink(NOVO_RECORDES);
        avisar("cannot write \"" + std::string(naoGravado) + "\"", erro, CONSELHO_GRAVAR);
        return;
    }
    if (rename(NOVO_RECORDES, ARQUIVO_RECORDES) != 0) {
        int erro = errno;
        unlink(NOVO_RECORDES);
        unlink(NOVO_CONTAGEM);
        avisar("cannot replace \"" + std::string(ARQUIVO_RECORDES) + "\"", erro, CONSELHO_GRAVAR);
        return;
    }
    if (rename(NOVO_CONTAGEM, ARQUIVO_CONTAGEM) != 0) {
        int erro = errno;
        unlink(NOVO_CONTAGEM);
        avisar("cannot replace \"" + std::string(ARQUIVO_CONTAGEM) + "\"", erro, CONSELHO_GRAVAR);
    }
}

bool ControleArquivos::lerContagem(int& contagem)
{
    std::ifstream arquivo(ARQUIVO_CONTAGEM, std::ios::binary);
    char c = 0;
    while (arquivo.get(c) && ehEspaco(c)) {
    }
    if (!arquivo) {
        return false;
    }
    bool negativo = c == '-';
    if ((c == '-' || c == '+') && !arquivo.get(c)) {
        return false;
    }
    if (!ehDigito(c)) {
        return false;
    }
    int valor = 0;
    do {
        int digito = c - '0';
        valor = valor > (INT_MAX - digito) / 10 ? INT_MAX : valor * 10 + digito;
    } while (arquivo.get(c) && ehDigito(c));
    contagem = negativo ? -valor : valor;
    return true;
}

bool ControleArquivos::lerPalavras(int quantas, std::vector<std::string>& palavras)
{
    palavras.clear();
    std::ifstream arquivo(ARQUIVO_RECORDES, std::ios::binary);
    if (!arquivo.is_open()) {
        int erro = errno;
        struct stat estado {};
        bool ausente = stat(ARQUIVO_RECORDES, &estado) != 0 && errno == ENOENT;
        errno = erro;
        return ausente;
    }
    std::string palavra;
    while (static_cast<int>(palavras.size()) < quantas && lerPalavra(arquivo, palavra)) {
        palavras.push_back(palavra);
    }
    return !arquivo.bad();
}
