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
#include <deque>
#include <thread>
#include <tuple>

namespace {

// The scratch file only ever holds the player's own score.
constexpr mode_t PERMISSAO_RASCUNHO = 0600;
// The umask decides the rest, as for any file the player saves.
constexpr mode_t PERMISSAO_LISTA = 0666;

// Every file the game writes gets a name of its own, made of one of these, the
// process and a mark that changes on every call: two games never write into one
// file, and the game never empties or removes a file it did not make.
const char* const PREFIXO_RASCUNHO = ".brelumo-rascunho";
const char* const SUFIXO_RASCUNHO = ".tmp";
// A new file of the list is written beside the one it replaces, under its name
// with a mark and this added, and then renamed over it.
const char* const SUFIXO_NOVO = ".novo";
// Names are only taken by another file by chance; a few tries are plenty.
constexpr int TENTATIVAS_DE_NOME = 16;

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
int abrirPasta(int base, const char* caminho, int opcoes = 0)
{
    int descritor = openat(base, caminho, O_RDONLY | O_DIRECTORY | O_CLOEXEC | opcoes);
    if (descritor < 0 && errno == EACCES) {
        descritor = openat(base, caminho, O_PATH | O_DIRECTORY | O_CLOEXEC | opcoes);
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

std::string juntar(const std::string& pasta, const std::string& nome)
{
    return !pasta.empty() && pasta.back() == '/' ? pasta + nome : pasta + "/" + nome;
}

bool ehEspaco(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool ehDigito(int c) { return c >= '0' && c <= '9'; }

// The text read from a file, taken one character at a time.
class Texto {
public:
    explicit Texto(const std::string& texto) : texto_(texto) {}
    int proximo() { return posicao_ < texto_.size() ? static_cast<unsigned char>(texto_[posicao_++]) : EOF; }

private:
    const std::string& texto_;
    std::size_t posicao_ = 0;
};

// Reads the next whitespace-delimited word, keeping no more of it than a score
// text and one character.
bool lerPalavra(Texto& entrada, std::string& palavra)
{
    palavra.clear();
    int c = 0;
    while ((c = entrada.proximo()) != EOF && ehEspaco(c)) {
    }
    if (c == EOF) {
        return false;
    }
    do {
        if (palavra.size() <= ControleArquivos::TAMANHO_PONTUACAO) {
            palavra += static_cast<char>(c);
        }
    } while ((c = entrada.proximo()) != EOF && !ehEspaco(c));
    return true;
}

bool lerNumero(const std::string& texto, int& numero)
{
    Texto entrada(texto);
    int c = 0;
    while ((c = entrada.proximo()) != EOF && ehEspaco(c)) {
    }
    bool negativo = c == '-';
    if (c == '-' || c == '+') {
        c = entrada.proximo();
    }
    if (!ehDigito(c)) {
        return false;
    }
    int valor = 0;
    do {
        int digito = c - '0';
        valor = valor > (INT_MAX - digito) / 10 ? INT_MAX : valor * 10 + digito;
    } while (ehDigito(c = entrada.proximo()));
    numero = negativo ? -valor : valor;
    return true;
}

void palavrasDoTexto(const std::string& texto, int quantas, std::vector<std::string>& palavras)
{
    Texto entrada(texto);
    std::string palavra;
    while (static_cast<int>(palavras.size()) < quantas && lerPalavra(entrada, palavra)) {
        palavras.push_back(palavra);
    }
}

enum class Leitura { AUSENTE, LIDA, ESTRANHA, FALHOU };

// Reads the start of a file of the list. Only a plain file is opened, and
// without waiting: a pipe would keep the game waiting for a writer for good,
// and a device could feed it without end.
Leitura lerInicio(int pasta, const std::string& nome, std::string& conteudo)
{
    conteudo.clear();
    struct stat estado {};
    if (fstatat(pasta, nome.c_str(), &estado, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT ? Leitura::AUSENTE : Leitura::FALHOU;
    }
    if (!S_ISREG(estado.st_mode)) {
        return Leitura::ESTRANHA;
    }
    Descritor arquivo(openat(pasta, nome.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (arquivo.valor() < 0) {
        return errno == ENOENT ? Leitura::AUSENTE : Leitura::FALHOU;
    }
    // Whatever took the name since it was looked at is checked again.
    if (fstat(arquivo.valor(), &estado) != 0) {
        return Leitura::FALHOU;
    }
    if (!S_ISREG(estado.st_mode)) {
        return Leitura::ESTRANHA;
    }
    char pedaco[4096];
    while (conteudo.size() < ControleArquivos::LIMITE_LEITURA) {
        std::size_t falta = std::min(sizeof pedaco, ControleArquivos::LIMITE_LEITURA - conteudo.size());
        ssize_t lido = read(arquivo.valor(), pedaco, falta);
        if (lido < 0 && errno == EINTR) {
            continue;
        }
        if (lido < 0) {
            return Leitura::FALHOU;
        }
        if (lido == 0) {
            break;
        }
        conteudo.append(pedaco, static_cast<std::size_t>(lido));
    }
    return Leitura::LIDA;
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

std::string nomeUnico(const std::string& inicio, const char* fim)
{
    static unsigned int chamadas = 0;
    auto instante = std::chrono::steady_clock::now().time_since_epoch().count();
    char marca[64];
    std::snprintf(marca, sizeof marca, ".%ld-%u-%llx", static_cast<long>(getpid()), chamadas++,
                  static_cast<unsigned long long>(instante));
    return inicio + marca + fim;
}

// A new file under a name no file has, in nome; never one that is there already.
int criarUnico(int pasta, const std::string& inicio, const char* fim, mode_t permissao, std::string& nome)
{
    int descritor = -1;
    for (int tentativa = 0; tentativa < TENTATIVAS_DE_NOME && descritor < 0; tentativa++) {
        nome = nomeUnico(inicio, fim);
        descritor = openat(pasta, nome.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, permissao);
        if (descritor < 0 && errno != EEXIST) {
            break;
        }
    }
    return descritor;
}

// Writes a whole new file beside the one named inicio, under a name of its
// own given back in novo, and makes sure it reached the disk; on failure
// nothing of it stays and errno says why.
bool gravarNovo(int pasta, const std::string& inicio, const std::string& texto, std::string& novo)
{
    int descritor = criarUnico(pasta, inicio, SUFIXO_NOVO, PERMISSAO_LISTA, novo);
    if (descritor < 0) {
        return false;
    }
    bool certo = escreverTudo(descritor, texto) && fsync(descritor) == 0;
    certo = close(descritor) == 0 && certo;
    if (!certo) {
        int erro = errno;
        unlinkat(pasta, novo.c_str(), 0);
        errno = erro;
    }
    return certo;
}

// A rename is only lasting once the folder it changed reaches the disk. A
// folder that cannot be synced (opened without reading, or on a file system
// that does not sync folders) still holds the list; there is nothing more to do.
void sincronizarPasta(int pasta) { fsync(pasta); }

bool mesmaPasta(int a, int b)
{
    struct stat estadoA {};
    struct stat estadoB {};
    return fstat(a, &estadoA) == 0 && fstat(b, &estadoB) == 0 && estadoA.st_dev == estadoB.st_dev &&
           estadoA.st_ino == estadoB.st_ino;
}

// Where a file of the list really is: its folder, open, and its name there,
// with the folder as the player would look for it. When the way there stops,
// nome and onde say where.
struct Destino {
    Descritor pasta;
    std::string nome;
    std::string onde;
    // The way stopped at a link another user made.
    bool alheio = false;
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

// Puts the parts of a link's target before the parts still to walk. A target
// that ends in a slash names a folder, which "." at its end keeps in view.
void antepor(const std::string& alvo, std::deque<std::string>& faltam)
{
    std::deque<std::string> partes;
    std::size_t inicio = 0;
    while (inicio <= alvo.size()) {
        std::size_t barra = std::min(alvo.find('/', inicio), alvo.size());
        if (barra > inicio) {
            partes.push_back(alvo.substr(inicio, barra - inicio));
        }
        inicio = barra + 1;
    }
    if (!alvo.empty() && alvo.back() == '/') {
        partes.push_back(".");
    }
    faltam.insert(faltam.begin(), partes.begin(), partes.end());
}

// The player's own link is his choice. Another's is followed only when no one
// but its maker could have put it there: the owner of a folder no one else may
// write to, as the system's own links are (/var/run, say).
bool linkConfiavel(const struct stat& link, int pasta)
{
    if (link.st_uid == geteuid()) {
        return true;
    }
    struct stat dono {};
    return fstat(pasta, &dono) == 0 && dono.st_uid == link.st_uid && (dono.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Walks from nome to the file it names, one part of the way at a time, so
// that a list the player keeps elsewhere is read and replaced where it is and
// his link stays a link. Someone else's link is not followed: in a folder
// others may write to, it would have the game replace whatever file of the
// player's it names. False, with errno, when the
// way leads nowhere a file of the list can be.
bool acharDestino(int pasta, const char* nome, Destino& destino)
{
    destino.pasta.trocar(fcntl(pasta, F_DUPFD_CLOEXEC, 0));
    destino.nome = nome;
    destino.onde = caminhoDaPasta();
    destino.alheio = false;
    if (destino.pasta.valor() < 0) {
        return false;
    }
    std::deque<std::string> faltam{nome};
    int seguidos = 0;
    while (!faltam.empty()) {
        std::string parte = faltam.front();
        faltam.pop_front();
        struct stat estado {};
        if (fstatat(destino.pasta.valor(), parte.c_str(), &estado, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISLNK(estado.st_mode)) {
            destino.nome = parte;
            if (!linkConfiavel(estado, destino.pasta.valor())) {
                destino.alheio = true;
                errno = EPERM;
                return false;
            }
            std::string alvo;
            if (++seguidos > LINKS_SEGUIDOS) {
                errno = ELOOP;
                return false;
            }
            if (!lerLink(destino.pasta.valor(), parte, alvo)) {
                return false;
            }
            if (!alvo.empty() && alvo[0] == '/') {
                destino.pasta.trocar(abrirPasta(AT_FDCWD, "/"));
                destino.onde = "/";
            }
            antepor(alvo, faltam);
            continue;
        }
        if (faltam.empty()) {
            destino.nome = parte;
            if (parte == "." || parte == "..") {
                errno = EISDIR;
                return false;
            }
            return true;
        }
        if (parte == ".") {
            continue;
        }
        destino.pasta.trocar(abrirPasta(destino.pasta.valor(), parte.c_str(), O_NOFOLLOW));
        if (destino.pasta.valor() < 0) {
            destino.nome = parte;
            return false;
        }
        destino.onde = juntar(destino.onde, parte);
    }
    errno = ENOENT;
    return false;
}

// A file of the list as the board reads it: a file that is not there, cannot
// be reached or is not a plain file is no list.
Leitura lerArquivoDaLista(const char* nome, std::string& conteudo)
{
    conteudo.clear();
    Descritor pasta(abrirPastaDosRecordes());
    if (pasta.valor() < 0) {
        return errno == ENOENT ? Leitura::AUSENTE : Leitura::FALHOU;
    }
    Destino destino;
    if (!acharDestino(pasta.valor(), nome, destino)) {
        return errno == ENOENT ? Leitura::AUSENTE : Leitura::FALHOU;
    }
    return lerInicio(destino.pasta.valor(), destino.nome, conteudo);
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
void avisar(const std::string& oQue, const std::string& porque, const char* conselho,
            const char* ficou = NADA_GRAVADO)
{
    escreverLinha("brelumo: the score was not recorded: " + oQue + " (" + porque + "); " + ficou + "; " +
                  conselho);
}

void avisar(const std::string& oQue, int erro, const char* conselho, const char* ficou = NADA_GRAVADO)
{
    avisar(oQue, std::strerror(erro), conselho, ficou);
}

// A file of the list by its name in the game's folder and, when links lead
// elsewhere, by where they lead.
std::string descrever(const char* nome, const Destino& destino)
{
    std::string texto = "\"" + std::string(nome) + "\" in " + caminhoDaPasta();
    if (destino.nome != nome || destino.onde != caminhoDaPasta()) {
        texto += " (\"" + destino.nome + "\" in " + destino.onde + ")";
    }
    return texto;
}

bool acharDestinoParaGravar(int pasta, const char* nome, Destino& destino)
{
    if (acharDestino(pasta, nome, destino)) {
        return true;
    }
    if (destino.alheio) {
        avisar("the link \"" + destino.nome + "\" in " + destino.onde + " was made by another user", "not followed",
               "remove that link, or put one of your own in its place");
    } else {
        avisar("cannot follow the link to " + descrever(nome, destino), errno,
               "make it name a file in a folder you can write to");
    }
    return false;
}

// Two games that end at the same moment would each write back the list they
// read, and the second would drop the first one's score: a recording waits
// for the other's to end. The lock is on the folder the list is replaced in,
// which links may make one folder for games started in different ones; it
// adds no file, and a game stuck while holding it holds this one only until
// limite. False when this recording goes ahead without the lock.
bool travar(const Destino& destino, std::chrono::steady_clock::time_point limite, bool avisarAoDesistir)
{
    while (flock(destino.pasta.valor(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            escreverLinha("brelumo: cannot lock " + destino.onde + " against another game recording there (" +
                          std::strerror(errno) + "); recording the score without waiting for one");
            return false;
        }
        if (std::chrono::steady_clock::now() >= limite) {
            if (avisarAoDesistir) {
                escreverLinha("brelumo: another game has been recording scores in " + destino.onde + " for " +
                              std::to_string(ControleArquivos::ESPERA_MAXIMA_MS / 1000) +
                              " s; recording this score without waiting for it any longer");
            }
            return false;
        }
        std::this_thread::sleep_for(PASSO_DA_ESPERA);
    }
    return true;
}

// Locks each folder the list is replaced in once, always in the same order,
// so that two games locking the same two folders never wait for each other.
void travarPastas(const Destino& lista, const Destino& contagem)
{
    auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ControleArquivos::ESPERA_MAXIMA_MS);
    if (mesmaPasta(lista.pasta.valor(), contagem.pasta.valor())) {
        travar(lista, limite, true);
        return;
    }
    struct stat estadoLista {};
    struct stat estadoContagem {};
    fstat(lista.pasta.valor(), &estadoLista);
    fstat(contagem.pasta.valor(), &estadoContagem);
    bool listaPrimeiro = std::tie(estadoLista.st_dev, estadoLista.st_ino) <
                         std::tie(estadoContagem.st_dev, estadoContagem.st_ino);
    const Destino& primeira = listaPrimeiro ? lista : contagem;
    const Destino& segunda = listaPrimeiro ? contagem : lista;
    bool esperou = travar(primeira, limite, true);
    travar(segunda, esperou ? limite : std::chrono::steady_clock::time_point{}, esperou);
}

// Reads one file of the list for a recording; false, with one line, when it
// is there but is no list this game can replace.
bool lerParaGravar(const char* nome, const Destino& destino, Leitura& leitura, std::string& conteudo)
{
    leitura = lerInicio(destino.pasta.valor(), destino.nome, conteudo);
    if (leitura == Leitura::ESTRANHA) {
        avisar(descrever(nome, destino) + " is not a plain file", "a pipe, a device or a folder",
               "remove it, and the next recording makes it anew");
        return false;
    }
    if (leitura == Leitura::FALHOU) {
        // Rewriting now would throw away a list that is there but unreadable.
        avisar("cannot read " + descrever(nome, destino), errno, "make that file readable");
        return false;
    }
    return true;
}

// Both files are written whole beside the ones they replace, each under a name
// of its own, before either is renamed over its old one: a full disk or a
// read-only folder leaves the previous list whole, and another game writing at
// the same moment never writes into this one's files.
void gravarLista(const Destino& lista, const Destino& contagem, const std::string& recordes, int linhas)
{
    std::string novaLista;
    std::string novaContagem;
    if (!gravarNovo(lista.pasta.valor(), lista.nome, recordes, novaLista)) {
        avisar("cannot write a new \"" + lista.nome + "\" in " + lista.onde, errno, CONSELHO_GRAVAR);
        return;
    }
    if (!gravarNovo(contagem.pasta.valor(), contagem.nome, std::to_string(linhas), novaContagem)) {
        int erro = errno;
        unlinkat(lista.pasta.valor(), novaLista.c_str(), 0);
        avisar("cannot write a new \"" + contagem.nome + "\" in " + contagem.onde, erro, CONSELHO_GRAVAR);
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
    bool trocada = renameat(lista.pasta.valor(), novaLista.c_str(), lista.pasta.valor(), lista.nome.c_str()) == 0;
    int erro = errno;
    sincronizarPasta(contagem.pasta.valor());
    if (!mesmaPasta(lista.pasta.valor(), contagem.pasta.valor())) {
        sincronizarPasta(lista.pasta.valor());
    }
    if (!trocada) {
        unlinkat(lista.pasta.valor(), novaLista.c_str(), 0);
        std::string ficou = "only the count in \"" + std::string(ControleArquivos::ARQUIVO_CONTAGEM) +
                            "\" was saved, and the board still shows the previous list whole";
        avisar("cannot replace \"" + lista.nome + "\" in " + lista.onde, erro, CONSELHO_GRAVAR, ficou.c_str());
    }
}

}  // namespace

void ControleArquivos::usarPasta(const std::string& pasta) { pastaEscolhida() = pasta; }

const std::string& ControleArquivos::pasta() { return pastaEscolhida(); }

ControleArquivos::ControleArquivos()
    : referencia1(SEM_DESCRITOR), referencia2(SEM_DESCRITOR), pontuacao{}, ordem(new Order)
{
}

ControleArquivos::~ControleArquivos()
{
    if (referencia1 != SEM_DESCRITOR || !rascunho_.empty()) {
        deletarArquivo();
    }
    delete ordem;
}

void ControleArquivos::criarArquivo()
{
    Descritor pasta(abrirPastaDosRecordes());
    criarArquivoEm(pasta.valor());
}

void ControleArquivos::criarArquivoEm(int pasta)
{
    apagarRascunho(pasta);
    std::string nome;
    int descritor = criarUnico(pasta, PREFIXO_RASCUNHO, SUFIXO_RASCUNHO, PERMISSAO_RASCUNHO, nome);
    if (descritor < 0) {
        return;
    }
    struct stat estado {};
    // The umask may have taken some of the owner's own bits.
    if (fchmod(descritor, PERMISSAO_RASCUNHO) != 0 || fstat(descritor, &estado) != 0) {
        close(descritor);
        unlinkat(pasta, nome.c_str(), 0);
        return;
    }
    referencia1 = static_cast<unsigned int>(descritor);
    rascunho_ = nome;
    rascunhoDispositivo_ = estado.st_dev;
    rascunhoInode_ = estado.st_ino;
}

void ControleArquivos::deletarArquivo()
{
    Descritor pasta(abrirPastaDosRecordes());
    apagarRascunho(pasta.valor());
}

void ControleArquivos::apagarRascunho(int pasta)
{
    if (referencia1 != SEM_DESCRITOR) {
        close(static_cast<int>(referencia1));
        referencia1 = SEM_DESCRITOR;
    }
    if (rascunho_.empty()) {
        return;
    }
    struct stat estado {};
    if (fstatat(pasta, rascunho_.c_str(), &estado, AT_SYMLINK_NOFOLLOW) == 0 && estado.st_dev == rascunhoDispositivo_ &&
        estado.st_ino == rascunhoInode_) {
        unlinkat(pasta, rascunho_.c_str(), 0);
    }
    rascunho_.clear();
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
    apagarRascunho(pasta);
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
    Descritor pasta(abrirPastaDosRecordes());
    if (pasta.valor() < 0) {
        int erro = errno;
        retornarPontuacaoEm(pasta.valor(), pontos);
        avisar("cannot open the folder " + caminhoDaPasta(), erro, CONSELHO_GRAVAR);
        return;
    }
    retornarPontuacaoEm(pasta.valor(), pontos);
    ordem->inserir(pontuacao);

    // The folders the files are replaced in stay open, and locked, until the
    // recording ends: closing them releases the locks.
    Destino lista;
    Destino contagem;
    if (!acharDestinoParaGravar(pasta.valor(), ARQUIVO_RECORDES, lista) ||
        !acharDestinoParaGravar(pasta.valor(), ARQUIVO_CONTAGEM, contagem)) {
        return;
    }
    travarPastas(lista, contagem);

    Leitura leituraContagem = Leitura::AUSENTE;
    Leitura leituraLista = Leitura::AUSENTE;
    std::string textoContagem;
    std::string textoLista;
    if (!lerParaGravar(ARQUIVO_CONTAGEM, contagem, leituraContagem, textoContagem) ||
        !lerParaGravar(ARQUIVO_RECORDES, lista, leituraLista, textoLista)) {
        return;
    }
    int quantas = 0;
    // Without a count the stored scores are still worth keeping, and the score
    // file never holds more than the best ten.
    if (leituraContagem != Leitura::LIDA || !lerNumero(textoContagem, quantas)) {
        quantas = RECORDES_GUARDADOS;
    }
    std::vector<std::string> guardadas;
    palavrasDoTexto(textoLista, std::clamp(quantas, 0, RECORDES_GUARDADOS), guardadas);
    for (const std::string& palavra : guardadas) {
        // Too long to be a score this game wrote; any piece of it would be an invented score.
        if (palavra.size() <= TAMANHO_PONTUACAO) {
            ordem->inserir(palavra.c_str());
        }
    }
    ordem->ordenar();

    int linhas = std::min(ordem->indice_atual, RECORDES_GUARDADOS);
    std::string recordes;
    for (int i = 0; i < linhas; i++) {
        recordes += std::to_string(ordem->array[i]) + '\n';
    }
    gravarLista(lista, contagem, recordes, linhas);
}

bool ControleArquivos::lerContagem(int& contagem)
{
    std::string texto;
    return lerArquivoDaLista(ARQUIVO_CONTAGEM, texto) == Leitura::LIDA && lerNumero(texto, contagem);
}

bool ControleArquivos::lerPalavras(int quantas, std::vector<std::string>& palavras)
{
    palavras.clear();
    std::string texto;
    Leitura leitura = lerArquivoDaLista(ARQUIVO_RECORDES, texto);
    palavrasDoTexto(texto, quantas, palavras);
    return leitura == Leitura::LIDA || leitura == Leitura::AUSENTE;
}
