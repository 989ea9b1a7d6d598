#include "ArquivoDaLista.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>

namespace {

// The umask decides the rest, as for any file the player saves.
constexpr mode_t PERMISSAO_LISTA = 0666;

// A new file of the list is written beside the one it replaces, under its name
// with a mark and this added, and then renamed over it.
const char* const SUFIXO_NOVO = ".novo";

// Names are only taken by another file by chance; a few tries are plenty.
constexpr int TENTATIVAS_DE_NOME = 16;

// A longer chain of links is taken for a loop, as the system itself does.
constexpr int LINKS_SEGUIDOS = 40;

// Closes a descriptor without disturbing errno: the messages report the
// failure that mattered, not the closing.
void fechar(int descritor)
{
    if (descritor >= 0) {
        int erro = errno;
        close(descritor);
        errno = erro;
    }
}

std::string juntar(const std::string& pasta, const std::string& nome)
{
    return !pasta.empty() && pasta.back() == '/' ? pasta + nome : pasta + "/" + nome;
}

// The mark that makes a name the game's own: the process, and a count and a
// time that differ on every call.
std::string nomeUnico(const std::string& inicio, const char* fim)
{
    static unsigned int chamadas = 0;
    auto instante = std::chrono::steady_clock::now().time_since_epoch().count();
    char marca[64];
    std::snprintf(marca, sizeof marca, ".%ld-%u-%llx", static_cast<long>(getpid()), chamadas++,
                  static_cast<unsigned long long>(instante));
    return inicio + marca + fim;
}

// Steps over the digits at posicao, at most maximo of them; false when there
// are none.
bool pularAlgarismos(const std::string& nome, std::size_t& posicao, bool hexadecimais, std::size_t maximo)
{
    std::size_t inicio = posicao;
    while (posicao < nome.size() && posicao - inicio < maximo &&
           ((nome[posicao] >= '0' && nome[posicao] <= '9') ||
            (hexadecimais && nome[posicao] >= 'a' && nome[posicao] <= 'f'))) {
        posicao++;
    }
    return posicao > inicio;
}

// A process that is no longer running; one of another user's is alive, since
// the system would not let it be signalled.
bool processoAcabou(pid_t processo)
{
    return processo != getpid() && kill(processo, 0) != 0 && errno == ESRCH;
}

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

// Reads the start of a file. Only a plain file is opened, and without waiting:
// a pipe would keep the game waiting for a writer for good, and a device could
// feed it without end.
ArquivoDaLista::Leitura lerInicio(int pasta, const std::string& nome, std::string& conteudo)
{
    using Leitura = ArquivoDaLista::Leitura;
    conteudo.clear();
    struct stat estado {};
    if (fstatat(pasta, nome.c_str(), &estado, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT ? Leitura::AUSENTE : Leitura::FALHOU;
    }
    if (!S_ISREG(estado.st_mode)) {
        return Leitura::ESTRANHA;
    }
    int arquivo = openat(pasta, nome.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (arquivo < 0) {
        return errno == ENOENT ? Leitura::AUSENTE : Leitura::FALHOU;
    }
    // Whatever took the name since it was looked at is checked again.
    Leitura leitura = fstat(arquivo, &estado) != 0 ? Leitura::FALHOU
                      : S_ISREG(estado.st_mode)   ? Leitura::LIDA
                                                  : Leitura::ESTRANHA;
    char pedaco[4096];
    while (leitura == Leitura::LIDA && conteudo.size() < ArquivoDaLista::LIMITE_LEITURA) {
        std::size_t falta = std::min(sizeof pedaco, ArquivoDaLista::LIMITE_LEITURA - conteudo.size());
        ssize_t lido = read(arquivo, pedaco, falta);
        if (lido < 0 && errno == EINTR) {
            continue;
        }
        if (lido <= 0) {
            leitura = lido < 0 ? Leitura::FALHOU : leitura;
            break;
        }
        conteudo.append(pedaco, static_cast<std::size_t>(lido));
    }
    fechar(arquivo);
    return leitura;
}

}  // namespace

ArquivoDaLista::~ArquivoDaLista() { fechar(pasta_); }

void ArquivoDaLista::trocarPasta(int pasta)
{
    fechar(pasta_);
    pasta_ = pasta;
}

// Walks one part of the way at a time, so that a list the player keeps
// elsewhere is read and replaced where it is and his link stays a link.
// Someone else's link is not followed: in a folder others may write to, it
// would have the game replace whatever file of the player's it names.
bool ArquivoDaLista::achar(int pasta, const std::string& onde, const char* nome)
{
    trocarPasta(fcntl(pasta, F_DUPFD_CLOEXEC, 0));
    nome_ = nome;
    onde_ = onde;
    alheio_ = false;
    if (pasta_ < 0) {
        return false;
    }
    std::deque<std::string> faltam{nome};
    int seguidos = 0;
    while (!faltam.empty()) {
        std::string parte = faltam.front();
        faltam.pop_front();
        nome_ = parte;
        struct stat estado {};
        if (fstatat(pasta_, parte.c_str(), &estado, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(estado.st_mode)) {
            if (!linkConfiavel(estado, pasta_)) {
                alheio_ = true;
                errno = EPERM;
                return false;
            }
            std::string alvo;
            if (++seguidos > LINKS_SEGUIDOS) {
                errno = ELOOP;
                return false;
            }
            if (!lerLink(pasta_, parte, alvo)) {
                return false;
            }
            if (!alvo.empty() && alvo[0] == '/') {
                trocarPasta(abrirPasta(AT_FDCWD, "/"));
                onde_ = "/";
            }
            antepor(alvo, faltam);
            continue;
        }
        if (faltam.empty()) {
            if (parte == "." || parte == "..") {
                errno = EISDIR;
                return false;
            }
            return true;
        }
        if (parte == ".") {
            continue;
        }
        trocarPasta(abrirPasta(pasta_, parte.c_str(), O_NOFOLLOW));
        if (pasta_ < 0) {
            return false;
        }
        onde_ = juntar(onde_, parte);
    }
    errno = ENOENT;
    return false;
}

ArquivoDaLista::Leitura ArquivoDaLista::ler(std::string& conteudo) const
{
    return lerInicio(pasta_, nome_, conteudo);
}

bool ArquivoDaLista::gravarNovo(const std::string& texto, std::string& novo) const
{
    int descritor = criarUnico(pasta_, nome_, SUFIXO_NOVO, PERMISSAO_LISTA, novo);
    if (descritor < 0) {
        return false;
    }
    bool certo = escreverTudo(descritor, texto) && fsync(descritor) == 0;
    certo = close(descritor) == 0 && certo;
    if (!certo) {
        apagarNovo(novo);
    }
    return certo;
}

bool ArquivoDaLista::trocarPeloNovo(const std::string& novo) const
{
    return renameat(pasta_, novo.c_str(), pasta_, nome_.c_str()) == 0;
}

void ArquivoDaLista::apagarNovo(const std::string& novo) const
{
    int erro = errno;
    unlinkat(pasta_, novo.c_str(), 0);
    errno = erro;
}

// A rename is only lasting once the folder it changed reaches the disk. A
// folder that cannot be synced (opened without reading, or on a file system
// that does not sync folders) still holds the list; there is nothing more to do.
void ArquivoDaLista::sincronizarPasta() const { fsync(pasta_); }

bool ArquivoDaLista::mesmaPastaQue(const ArquivoDaLista& outro) const
{
    struct stat esta {};
    struct stat aquela {};
    return fstat(pasta_, &esta) == 0 && fstat(outro.pasta_, &aquela) == 0 && esta.st_dev == aquela.st_dev &&
           esta.st_ino == aquela.st_ino;
}

int ArquivoDaLista::abrirPasta(int base, const char* caminho, int opcoes)
{
    int descritor = openat(base, caminho, O_RDONLY | O_DIRECTORY | O_CLOEXEC | opcoes);
    if (descritor < 0 && errno == EACCES) {
        descritor = openat(base, caminho, O_PATH | O_DIRECTORY | O_CLOEXEC | opcoes);
    }
    return descritor;
}

int ArquivoDaLista::criarUnico(int pasta, const std::string& inicio, const char* fim, mode_t permissao,
                               std::string& nome)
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

bool ArquivoDaLista::escreverTudo(int descritor, const std::string& texto)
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

void ArquivoDaLista::apagarNovosRestantes() const { apagarRestos(pasta_, nome_, SUFIXO_NOVO); }

pid_t ArquivoDaLista::processoDoNome(const std::string& nome, const std::string& inicio, const char* fim)
{
    // inicio, ".", the process, "-", a count, "-", a time in hexadecimal, fim.
    const std::string sufixo(fim);
    if (nome.size() <= inicio.size() + sufixo.size() || nome.compare(0, inicio.size(), inicio) != 0 ||
        nome.compare(nome.size() - sufixo.size(), sufixo.size(), sufixo) != 0 || nome[inicio.size()] != '.') {
        return 0;
    }
    const std::string marca = nome.substr(inicio.size() + 1, nome.size() - inicio.size() - 1 - sufixo.size());
    std::size_t posicao = 0;
    // A pid has at most ten digits; anything longer is no mark of the game's.
    constexpr std::size_t ALGARISMOS_DO_PROCESSO = 10;
    constexpr std::size_t ALGARISMOS_DA_MARCA = 20;
    if (!pularAlgarismos(marca, posicao, false, ALGARISMOS_DO_PROCESSO)) {
        return 0;
    }
    const std::size_t fimDoProcesso = posicao;
    bool certa = posicao < marca.size() && marca[posicao++] == '-' &&
                 pularAlgarismos(marca, posicao, false, ALGARISMOS_DA_MARCA) && posicao < marca.size() &&
                 marca[posicao++] == '-' && pularAlgarismos(marca, posicao, true, ALGARISMOS_DA_MARCA) &&
                 posicao == marca.size();
    long processo = std::strtol(marca.substr(0, fimDoProcesso).c_str(), nullptr, 10);
    return certa && processo > 0 && processo <= INT_MAX ? static_cast<pid_t>(processo) : 0;
}

void ArquivoDaLista::apagarRestos(int pasta, const std::string& inicio, const char* fim)
{
    int erro = errno;
    // The listing takes a descriptor of its own; a folder opened only to be
    // entered cannot be listed, and keeps what it holds.
    int copia = fcntl(pasta, F_DUPFD_CLOEXEC, 0);
    DIR* lista = copia >= 0 ? fdopendir(copia) : nullptr;
    if (lista == nullptr) {
        fechar(copia);
        errno = erro;
        return;
    }
    rewinddir(lista);
    while (const dirent* entrada = readdir(lista)) {
        const std::string nome = entrada->d_name;
        pid_t processo = processoDoNome(nome, inicio, fim);
        struct stat estado {};
        if (processo > 0 && processoAcabou(processo) &&
            fstatat(pasta, nome.c_str(), &estado, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(estado.st_mode) &&
            estado.st_uid == geteuid()) {
            unlinkat(pasta, nome.c_str(), 0);
        }
    }
    closedir(lista);
    errno = erro;
}
