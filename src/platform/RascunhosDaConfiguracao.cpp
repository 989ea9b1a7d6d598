#include "RascunhosDaConfiguracao.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>

namespace {

// Another file under the name this process would take is a leftover of a
// process of the same number long gone: the next number will do.
constexpr int TENTATIVAS_DE_NOME = 16;
// The earlier naming: six letters or digits, as mkstemp chose them.
constexpr std::size_t LETRAS_DO_NOME_ANTIGO = 6;
// A save takes milliseconds: a file of the earlier naming this old is a leftover.
constexpr std::time_t IDADE_DE_RESTO_ANTIGO_S = 60;

std::string prefixo() { return RascunhosDaConfiguracao::PREFIXO; }

bool ehAlgarismo(char c) { return c >= '0' && c <= '9'; }
bool ehLetraOuAlgarismo(char c) { return ehAlgarismo(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The process in a name of this game's naming ("<process>-<count>"), or 0.
pid_t processoDoNome(const std::string& resto)
{
    const std::size_t traco = resto.find('-');
    if (traco == 0 || traco == std::string::npos || traco > 10 || traco + 1 == resto.size()) {
        return 0;
    }
    for (std::size_t i = 0; i < resto.size(); i++) {
        if (i != traco && !ehAlgarismo(resto[i])) {
            return 0;
        }
    }
    const long processo = std::strtol(resto.substr(0, traco).c_str(), nullptr, 10);
    return processo > 0 && processo <= INT_MAX ? static_cast<pid_t>(processo) : 0;
}

bool doNomeAntigo(const std::string& resto)
{
    if (resto.size() != LETRAS_DO_NOME_ANTIGO) {
        return false;
    }
    for (char c : resto) {
        if (!ehLetraOuAlgarismo(c)) {
            return false;
        }
    }
    return true;
}

// A process another user runs cannot be signalled, but is running.
bool acabou(pid_t processo) { return processo != getpid() && kill(processo, 0) != 0 && errno == ESRCH; }

bool ehResto(const std::string& nome, const struct stat& estado)
{
    if (nome.compare(0, prefixo().size(), prefixo()) != 0 || !S_ISREG(estado.st_mode) ||
        estado.st_uid != geteuid()) {
        return false;
    }
    const std::string resto = nome.substr(prefixo().size());
    const pid_t processo = processoDoNome(resto);
    if (processo > 0) {
        return acabou(processo);
    }
    return doNomeAntigo(resto) && std::time(nullptr) - estado.st_mtime >= IDADE_DE_RESTO_ANTIGO_S;
}

}  // namespace

int RascunhosDaConfiguracao::criar(const std::string& pasta, mode_t modo, std::string& nome)
{
    static unsigned int contagem = 0;
    for (int tentativa = 0; tentativa < TENTATIVAS_DE_NOME; tentativa++) {
        nome = pasta + "/" + prefixo() + std::to_string(getpid()) + "-" + std::to_string(contagem++);
        const int descritor = open(nome.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo);
        if (descritor >= 0 || errno != EEXIST) {
            return descritor;
        }
    }
    return -1;
}

void RascunhosDaConfiguracao::apagarRestos(const std::string& pasta)
{
    const int erro = errno;
    DIR* lista = opendir(pasta.c_str());
    if (lista == nullptr) {
        errno = erro;
        return;
    }
    const int descritor = dirfd(lista);
    while (const dirent* entrada = readdir(lista)) {
        const std::string nome = entrada->d_name;
        struct stat estado {};
        if (nome.compare(0, prefixo().size(), prefixo()) == 0 &&
            fstatat(descritor, nome.c_str(), &estado, AT_SYMLINK_NOFOLLOW) == 0 && ehResto(nome, estado)) {
            unlinkat(descritor, nome.c_str(), 0);
        }
    }
    closedir(lista);
    errno = erro;
}
