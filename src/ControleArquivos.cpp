#include "ControleArquivos.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

namespace {

// The scratch file only ever holds the player's own score.
constexpr mode_t PERMISSAO_RASCUNHO = 0600;
// The umask decides the rest, as for any file the player saves.
constexpr mode_t PERMISSAO_LISTA = 0666;

// A new file of the list is written beside the one it replaces, under its
// name with this added, and then renamed over it.
const char* const SUFIXO_NOVO = ".novo";

// Another game's recording takes milliseconds; looking this often costs nothing.
constexpr std::chrono::milliseconds PASSO_DA_ESPERA{10};

// A longer chain of links is taken for a loop, as the system itself does.
constexpr int LINKS_SEGUIDOS = 40;

std::string& pastaEscolhida()
{
    static std::string pasta;
    return pasta;
}

// One open descriptor, closed when it goes, without disturbing errno: the
// messages report the failure that mattered, not the closing.
class Descritor {
public:
    explicit Descritor(int valor = -1) : valor_(valor) {}
    ~Descritor() { fechar(); }
    Descritor(const Descritor&) = delete;
    Descritor& operator=(const Descritor&) = delete;

    int valor() const { return valor_; }
    void trocar(int valor)
    {
        fechar();
        valor_ = valor;
    }

private:
    void fechar()
    {
        if (valor_ >= 0) {
            int erro = errno;
            close(valor_);
            errno = erro;
            valor_ = -1;
        }
    }

    int valor_;
};

// A folder opened for the calls relative to it. One the player may enter but
// not list is still reached, only without a lock.
int abrirPasta(int base, const char* caminho)
{
    int descritor = openat(base, caminho, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descritor < 0 && errno == EACCES) {
        descritor = openat(base, caminho, O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    return descritor;
}

int abrirPastaDosRecordes()
{
    const std::string& pasta = pastaEscolhida();
    return abrirPasta(AT_FDCWD, pasta.empty() ? "." : pasta.c_str());
}

std::string diretorioAtual()
{
    char caminho[PATH_MAX];
    if (getcwd(caminho, sizeof caminho) == nullptr) {
        return "the working directory";
    }
    return caminho;
}

// The folder as the player would look for it.
std::string caminhoDaPasta()
{
    const std::string& pasta = pastaEscolhida();
    if (pasta.empty()) {
        return diretorioAtual();
    }
    return pasta[0] == '/' ? pasta : diretorioAtual() + "/" + pasta;
}

bool ehEspaco(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool ehDigito(int c) { return c >= '0' && c <= '9'; }

struct FecharArquivo {
    void operator()(std::FILE* arquivo) const
    {
        int erro = errno;
        std::fclose(arquivo);
        errno = erro;
    }
};
using Leitura = std::unique_ptr<std::FILE, FecharArquivo>;

// A file of the folder opened for reading. A link is followed: that is how a
// player keeps the list somewhere else.
Leitura abrirParaLer(int pasta, const char* nome)
{
    int descritor = openat(pasta, nome, O_RDONLY | O_CLOEXEC);
    if (descritor < 0) {
        return nullptr;
    }
    std::FILE* arquivo = fdopen(descritor, "r");
    if (arquivo == nullptr) {
        int erro = errno;
        close(descritor);
        errno = erro;
    }
    return Leitura(arquivo);
}

// Reads the next whitespace-delimited word, keeping no more of it than a score
// text and one character, so that no file can make it grow.
bool lerPalavra(std::FILE* entrada, std::string& palavra)
{
    palavra.clear();
    int c = 0;
    while ((c = std::getc(entrada)) != EOF && ehEspaco(c)) {
    }
    if (c == EOF) {
        return false;
    }
    do {
        if (palavra.size() <= ControleArquivos::TAMANHO_PONTUACAO) {
            palavra += static_cast<char>(c);
        }
    } while ((c = std::getc(entrada)) != EOF && !ehEspaco(c));
    return true;
}

bool lerContagemEm(int pasta, int& contagem)
{
    Leitura arquivo = abrirParaLer(pasta, ControleArquivos::ARQUIVO_CONTAGEM);
    if (!arquivo) {
        return false;
    }
    int c = 0;
    while ((c = std::getc(arquivo.get())) != EOF && ehEspaco(c)) {
    }
    bool negativo = c == '-';
    if (c == '-' || c == '+') {
        c = std::getc(arquivo.get());
    }
    if (!ehDigito(c)) {
        return false;
    }
    int valor = 0;
    do {
        int digito = c - '0';
        valor = valor > (INT_MAX - digito) / 10 ? INT_MAX : valor * 10 + digito;
    } while (ehDigito(c = std::getc(arquivo.get())));
    contagem = negativo ? -valor : valor;
    return true;
}

bool lerPalavrasEm(int pasta, int quantas, std::vector<std::string>& palavras)
{
    palavras.clear();
    Leitura arquivo = abrirParaLer(pasta, ControleArquivos::ARQUIVO_RECORDES);
    if (!arquivo) {
        int erro = errno;
        struct stat estado {};
        bool ausente = fstatat(pasta, ControleArquivos::ARQUIVO_RECORDES, &estado, 0) != 0 && errno == ENOENT;
        errno = erro;
        return ausente;
    }
    std::string palavra;
    while (static_cast<int>(palavras.size()) < quantas && lerPalavra(arquivo.get(), palavra)) {
        palavras.push_back(palavra);
    }
    return !std::ferror(arquivo.get());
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
bool gravarNovo(int pasta, const std::string& nome, const std::string& texto)
{
    // What an interrupted save may have left under this name, a link included.
    unlinkat(pasta, nome.c_str(), 0);
    int descritor =
        openat(pasta, nome.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, PERMISSAO_LISTA);
    if (descritor < 0) {
        return false;
    }
    bool certo = escreverTudo(descritor, texto) && fsync(descritor) == 0;
    certo = close(descritor) == 0 && certo;
    if (!certo) {
        int erro = errno;
        unlinkat(pasta, nome.c_str(), 0);
        errno = erro;
    }
    return certo;
}

// Where a file of the list really is: its folder, open, and its name there,
// with the folder as the player would look for it.
struct Destino {
    Descritor pasta;
    std::string nome;
    std::string onde;
};

bool lerLink(int pasta, const std::string& nome, std::string& alvo)
{
    char texto[PATH_MAX];
    ssize_t tamanho = readlinkat(pasta, nome.c_str(), texto, sizeof texto);
    if (tamanho < 0) {
        return false;
    }
    if (static_cast<std::size_t>(tamanho) == sizeof texto) {
        errno = ENAMETOOLONG;
        return false;
    }
    alvo.assign(texto, static_cast<std::size_t>(tamanho));
    return true;
}

// Follows a link under nome to the file it names, through any further links,
// so that a list the player keeps elsewhere is replaced where it is and the
// link stays a link. False, with errno, when a link leads nowhere a file can be.
bool acharDestino(int pasta, const char* nome, Destino& destino)
{
    destino.pasta.trocar(fcntl(pasta, F_DUPFD_CLOEXEC, 0));
    destino.nome = nome;
    destino.onde = caminhoDaPasta();
    if (destino.pasta.valor() < 0) {
        return false;
    }
    for (int seguidos = 0;; seguidos++) {
        struct stat estado {};
        // Not a link, or nothing there yet: the file is written here.
        if (fstatat(destino.pasta.valor(), destino.nome.c_str(), &estado, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISLNK(estado.st_mode)) {
            return true;
        }
        std::string alvo;
        if (seguidos == LINKS_SEGUIDOS) {
            errno = ELOOP;
            return false;
        }
        if (!lerLink(destino.pasta.valor(), destino.nome, alvo)) {
            return false;
        }
        std::size_t barra = alvo.rfind('/');
        std::string nomeNoAlvo = barra == std::string::npos ? alvo : alvo.substr(barra + 1);
        if (nomeNoAlvo.empty() || nomeNoAlvo == "." || nomeNoAlvo == "..") {
            errno = EISDIR;
            return false;
        }
        if (barra != std::string::npos) {
            std::string pastaDoAlvo = barra == 0 ? "/" : alvo.substr(0, barra);
            int novaPasta = abrirPasta(destino.pasta.valor(), pastaDoAlvo.c_str());
            if (novaPasta < 0) {
                return false;
            }
            destino.pasta.trocar(novaPasta);
            destino.onde = pastaDoAlvo[0] == '/' ? pastaDoAlvo : destino.onde + "/" + pastaDoAlvo;
        }
        destino.nome = nomeNoAlvo;
    }
}

// A folder the player can write to, with free space, is what saving needs.
const char* const CONSELHO_GRAVAR = "play from a folder you can write to, on a disk with free space";
const char* const NADA_GRAVADO = "the high scores stay as they were";

void escreverLinha(const std::string& linha)
{
    std::fprintf(stderr, "%s\n", linha.c_str());
    std::fflush(stderr);
}

// One line for the player: what failed and where, why, what was kept, and
// what to do about it.
void avisar(const std::string& oQue, int erro, const char* conselho, const char* ficou = NADA_GRAVADO)
{
    escreverLinha("brelumo: the score was not recorded: " + oQue + " (" + std::strerror(erro) + "); " + ficou +
                  "; " + conselho);
}

// Two games that end at the same moment would each write back the list they
// read, and the second would drop the first one's score: a recording waits
// for the other's to end. The lock is on the folder itself, so it adds no
// file, and a game stuck while holding it holds this one only for a while.
void travar(int pasta)
{
    auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ControleArquivos::ESPERA_MAXIMA_MS);
    while (flock(pasta, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            escreverLinha("brelumo: cannot lock " + caminhoDaPasta() + " against another game recording there (" +
                          std::strerror(errno) + "); recording the score without waiting for one");
            return;
        }
        if (std::chrono::steady_clock::now() >= limite) {
            escreverLinha("brelumo: another game has been recording scores in " + caminhoDaPasta() + " for " +
                          std::to_string(ControleArquivos::ESPERA_MAXIMA_MS / 1000) +
                          " s; recording this score without waiting for it any longer");
            return;
        }
        std::this_thread::sleep_for(PASSO_DA_ESPERA);
    }
}

}  // namespace

void ControleArquivos::usarPasta(const std::string& pasta) { pastaEscolhida() = pasta; }

const std::string& ControleArquivos::pasta() { return pastaEscolhida(); }

ControleArquivos::ControleArquivos()
    : referencia1(SEM_DESCRITOR), referencia2(SEM_DESCRITOR), pontuacao{}, ordem(new Order)
{
}

ControleArquivos::~ControleArquivos() { delete ordem; }

void ControleArquivos::criarArquivo()
{
    Descritor pasta(abrirPastaDosRecordes());
    criarArquivoEm(pasta.valor());
}

void ControleArquivos::criarArquivoEm(int pasta)
{
    referencia1 = SEM_DESCRITOR;
    // Whatever is under the scratch name goes, a second name of a file the
    // player keeps included, and the scratch file is made anew: nothing can
    // be emptied through it, and a name made meanwhile makes the creation fail.
    unlinkat(pasta, ARQUIVO_RASCUNHO, 0);
    int descritor =
        openat(pasta, ARQUIVO_RASCUNHO, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, PERMISSAO_RASCUNHO);
    if (descritor < 0) {
        return;
    }
    // The umask may have taken some of the owner's own bits.
    if (fchmod(descritor, PERMISSAO_RASCUNHO) != 0) {
        close(descritor);
        return;
    }
    referencia1 = static_cast<unsigned int>(descritor);
}

void ControleArquivos::deletarArquivo()
{
    Descritor pasta(abrirPastaDosRecordes());
    unlinkat(pasta.valor(), ARQUIVO_RASCUNHO, 0);
}

void ControleArquivos::retornarPontuacao(int pontos)
{
    Descritor pasta(abrirPastaDosRecordes());
    retornarPontuacaoEm(pasta.valor(), pontos);
}

void ControleArquivos::retornarPontuacaoEm(int pasta, int pontos)
{
    std::string texto = std::to_string(std::clamp(pontos, PONTUACAO_MINIMA, PONTUACAO_MAXIMA));
    criarArquivoEm(pasta);
    bool convertido = converterPeloRascunho(texto);
    unlinkat(pasta, ARQUIVO_RASCUNHO, 0);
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
    // One descriptor of the folder for the whole recording: every file is in
    // the same folder, and closing it at the end releases the lock.
    Descritor pasta(abrirPastaDosRecordes());
    if (pasta.valor() < 0) {
        int erro = errno;
        retornarPontuacaoEm(pasta.valor(), pontos);
        avisar("cannot open the folder " + caminhoDaPasta(), erro, CONSELHO_GRAVAR);
        return;
    }
    travar(pasta.valor());
    retornarPontuacaoEm(pasta.valor(), pontos);
    ordem->inserir(pontuacao);
    std::vector<std::string> guardadas;
    if (!lerGuardadas(pasta.valor(), guardadas)) {
        // Rewriting now would throw away a list that is there but unreadable.
        avisar("cannot read \"" + std::string(ARQUIVO_RECORDES) + "\" in " + caminhoDaPasta(), errno,
               "make that file readable");
        return;
    }
    for (const std::string& palavra : guardadas) {
        // Too long to be a score this game wrote; any piece of it would be an invented score.
        if (palavra.size() <= TAMANHO_PONTUACAO) {
            ordem->inserir(palavra.c_str());
        }
    }
    ordem->ordenar();
    gravar(pasta.valor());
}

bool ControleArquivos::lerGuardadas(int pasta, std::vector<std::string>& palavras)
{
    int contagem = 0;
    // Without a count the stored scores are still worth keeping, and the score
    // file never holds more than the best ten.
    if (!lerContagemEm(pasta, contagem)) {
        contagem = RECORDES_GUARDADOS;
    }
    return lerPalavrasEm(pasta, std::clamp(contagem, 0, RECORDES_GUARDADOS), palavras);
}

void ControleArquivos::gravar(int pasta)
{
    int linhas = std::min(ordem->indice_atual, RECORDES_GUARDADOS);
    std::string recordes;
    for (int i = 0; i < linhas; i++) {
        recordes += std::to_string(ordem->array[i]) + '\n';
    }
    Destino lista;
    Destino contagem;
    for (auto [nome, destino] : {std::pair{ARQUIVO_RECORDES, &lista}, std::pair{ARQUIVO_CONTAGEM, &contagem}}) {
        if (!acharDestino(pasta, nome, *destino)) {
            avisar("cannot follow the link \"" + std::string(nome) + "\" in " + caminhoDaPasta(), errno,
                   "make it name a file in a folder you can write to");
            return;
        }
    }
    // Both files are written whole beside the ones they replace before either
    // is renamed over its old one, so a full disk or a read-only folder leaves
    // the previous list whole.
    std::string novaLista = lista.nome + SUFIXO_NOVO;
    std::string novaContagem = contagem.nome + SUFIXO_NOVO;
    if (!gravarNovo(lista.pasta.valor(), novaLista, recordes)) {
        avisar("cannot write \"" + novaLista + "\" in " + lista.onde, errno, CONSELHO_GRAVAR);
        return;
    }
    if (!gravarNovo(contagem.pasta.valor(), novaContagem, std::to_string(linhas))) {
        int erro = errno;
        unlinkat(lista.pasta.valor(), novaLista.c_str(), 0);
        avisar("cannot write \"" + novaContagem + "\" in " + contagem.onde, erro, CONSELHO_GRAVAR);
        return;
    }
    // The count goes first: it never shrinks, and a reader stops at the first
    // missing word, so a list that then cannot be replaced still shows whole.
    if (renameat(contagem.pasta.valor(), novaContagem.c_str(), contagem.pasta.valor(), contagem.nome.c_str()) != 0) {
        int erro = errno;
        unlinkat(lista.pasta.valor(), novaLista.c_str(), 0);
        unlinkat(contagem.pasta.valor(), novaContagem.c_str(), 0);
        avisar("cannot replace \"" + contagem.nome + "\" in " + contagem.onde, erro, CONSELHO_GRAVAR);
        return;
    }
    if (renameat(lista.pasta.valor(), novaLista.c_str(), lista.pasta.valor(), lista.nome.c_str()) != 0) {
        int erro = errno;
        unlinkat(lista.pasta.valor(), novaLista.c_str(), 0);
        std::string ficou = "only the count in \"" + std::string(ARQUIVO_CONTAGEM) +
                            "\" was saved, and the board still shows the previous list whole";
        avisar("cannot replace \"" + lista.nome + "\" in " + lista.onde, erro, CONSELHO_GRAVAR, ficou.c_str());
    }
}

bool ControleArquivos::lerContagem(int& contagem)
{
    Descritor pasta(abrirPastaDosRecordes());
    return pasta.valor() >= 0 && lerContagemEm(pasta.valor(), contagem);
}

bool ControleArquivos::lerPalavras(int quantas, std::vector<std::string>& palavras)
{
    palavras.clear();
    Descritor pasta(abrirPastaDosRecordes());
    if (pasta.valor() < 0) {
        // No folder, no file: as for a first game.
        return errno == ENOENT;
    }
    return lerPalavrasEm(pasta.valor(), quantas, palavras);
}
