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
#include <mutex>
#include <thread>
#include <tuple>

#include "ArquivoDaLista.h"

namespace {

// A game ending at once waits for the recording under way, never for one
// begun after it: nothing is written once the end has begun.
std::mutex gravacao;
bool gravacoesEncerradas = false;

// The scratch file only ever holds the player's own score.
constexpr mode_t PERMISSAO_RASCUNHO = 0600;

// The scratch file gets a name of its own, made of these, the process and a
// mark: the game never empties or removes a file it did not make.
const char* const PREFIXO_RASCUNHO = ".brelumo-rascunho";
const char* const SUFIXO_RASCUNHO = ".tmp";

// Another game's recording takes milliseconds; looking this often costs nothing.
constexpr std::chrono::milliseconds PASSO_DA_ESPERA{10};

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

int abrirPastaDosRecordes()
{
    const std::string& pasta = pastaEscolhida();
    return ArquivoDaLista::abrirPasta(AT_FDCWD, pasta.empty() ? "." : pasta.c_str());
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

// A file of the list as the board reads it: a file that is not there, cannot
// be reached or is not a plain file is no list.
ArquivoDaLista::Leitura lerArquivoDaLista(const char* nome, std::string& conteudo)
{
    conteudo.clear();
    Descritor pasta(abrirPastaDosRecordes());
    ArquivoDaLista arquivo;
    if (pasta.valor() < 0 || !arquivo.achar(pasta.valor(), caminhoDaPasta(), nome)) {
        return errno == ENOENT ? ArquivoDaLista::Leitura::AUSENTE : ArquivoDaLista::Leitura::FALHOU;
    }
    return arquivo.ler(conteudo);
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
std::string descrever(const char* nome, const ArquivoDaLista& arquivo)
{
    std::string texto = "\"" + std::string(nome) + "\" in " + caminhoDaPasta();
    if (arquivo.nome() != nome || arquivo.onde() != caminhoDaPasta()) {
        texto += " (\"" + arquivo.nome() + "\" in " + arquivo.onde() + ")";
    }
    return texto;
}

bool acharParaGravar(int pasta, const char* nome, ArquivoDaLista& arquivo)
{
    if (arquivo.achar(pasta, caminhoDaPasta(), nome)) {
        return true;
    }
    if (arquivo.alheio()) {
        avisar("the link \"" + arquivo.nome() + "\" in " + arquivo.onde() + " was made by another user",
               "not followed", "remove that link, or put one of your own in its place");
    } else {
        avisar("cannot follow the link to " + descrever(nome, arquivo), errno,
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
bool travar(const ArquivoDaLista& arquivo, std::chrono::steady_clock::time_point limite, bool avisarAoDesistir)
{
    while (flock(arquivo.pasta(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            escreverLinha("brelumo: cannot lock " + arquivo.onde() + " against another game recording there (" +
                          std::strerror(errno) + "); recording the score without waiting for one");
            return false;
        }
        if (std::chrono::steady_clock::now() >= limite) {
            if (avisarAoDesistir) {
                escreverLinha("brelumo: another game has been recording scores in " + arquivo.onde() + " for " +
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
// True when both are held.
bool travarPastas(const ArquivoDaLista& lista, const ArquivoDaLista& contagem)
{
    auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ControleArquivos::ESPERA_MAXIMA_MS);
    if (lista.mesmaPastaQue(contagem)) {
        return travar(lista, limite, true);
    }
    struct stat estadoLista {};
    struct stat estadoContagem {};
    fstat(lista.pasta(), &estadoLista);
    fstat(contagem.pasta(), &estadoContagem);
    bool listaPrimeiro = std::tie(estadoLista.st_dev, estadoLista.st_ino) <
                         std::tie(estadoContagem.st_dev, estadoContagem.st_ino);
    const ArquivoDaLista& primeira = listaPrimeiro ? lista : contagem;
    const ArquivoDaLista& segunda = listaPrimeiro ? contagem : lista;
    bool esperou = travar(primeira, limite, true);
    return travar(segunda, esperou ? limite : std::chrono::steady_clock::time_point{}, esperou) && esperou;
}

// A game killed while recording leaves its scratch file and its new files
// behind, and each such game would add more. Only with the lock held are they
// swept: no game of this machine is then between writing a new file and
// renaming it there, and a file whose game still runs is kept anyway.
void apagarRestos(int pasta, const ArquivoDaLista& lista, const ArquivoDaLista& contagem)
{
    ArquivoDaLista::apagarRestos(pasta, PREFIXO_RASCUNHO, SUFIXO_RASCUNHO);
    lista.apagarNovosRestantes();
    contagem.apagarNovosRestantes();
}

// Reads one file of the list for a recording; false, with one line, when it
// is there but is no list this game can replace.
bool lerParaGravar(const char* nome, const ArquivoDaLista& arquivo, ArquivoDaLista::Leitura& leitura,
                   std::string& conteudo)
{
    leitura = arquivo.ler(conteudo);
    if (leitura == ArquivoDaLista::Leitura::ESTRANHA) {
        avisar(descrever(nome, arquivo) + " is not a plain file", "a pipe, a device or a folder",
               "remove it, and the next recording makes it anew");
        return false;
    }
    if (leitura == ArquivoDaLista::Leitura::FALHOU) {
        // Rewriting now would throw away a list that is there but unreadable.
        avisar("cannot read " + descrever(nome, arquivo), errno, "make that file readable");
        return false;
    }
    return true;
}

// Both files are written whole beside the ones they replace, each under a name
// of its own, before either is renamed over its old one: a full disk or a
// read-only folder leaves the previous list whole, and another game writing at
// the same moment never writes into this one's files.
void gravarLista(const ArquivoDaLista& lista, const ArquivoDaLista& contagem, const std::string& recordes, int linhas)
{
    std::string novaLista;
    std::string novaContagem;
    if (!lista.gravarNovo(recordes, novaLista)) {
        avisar("cannot write a new \"" + lista.nome() + "\" in " + lista.onde(), errno, CONSELHO_GRAVAR);
        return;
    }
    if (!contagem.gravarNovo(std::to_string(linhas), novaContagem)) {
        int erro = errno;
        lista.apagarNovo(novaLista);
        avisar("cannot write a new \"" + contagem.nome() + "\" in " + contagem.onde(), erro, CONSELHO_GRAVAR);
        return;
    }
    // The count goes first: it never shrinks, and a reader stops at the first
    // missing word, so a list that then cannot be replaced still shows whole.
    if (!contagem.trocarPeloNovo(novaContagem)) {
        int erro = errno;
        lista.apagarNovo(novaLista);
        contagem.apagarNovo(novaContagem);
        avisar("cannot replace \"" + contagem.nome() + "\" in " + contagem.onde(), erro, CONSELHO_GRAVAR);
        return;
    }
    bool trocada = lista.trocarPeloNovo(novaLista);
    int erro = errno;
    contagem.sincronizarPasta();
    if (!lista.mesmaPastaQue(contagem)) {
        lista.sincronizarPasta();
    }
    if (!trocada) {
        lista.apagarNovo(novaLista);
        std::string ficou = "only the count in \"" + std::string(ControleArquivos::ARQUIVO_CONTAGEM) +
                            "\" was saved, and the board still shows the previous list whole";
        avisar("cannot replace \"" + lista.nome() + "\" in " + lista.onde(), erro, CONSELHO_GRAVAR, ficou.c_str());
    }
}

}  // namespace

void ControleArquivos::usarPasta(const std::string& pasta) { pastaEscolhida() = pasta; }

const std::string& ControleArquivos::pasta() { return pastaEscolhida(); }

void ControleArquivos::encerrarGravacoes()
{
    std::lock_guard<std::mutex> vez(gravacao);
    gravacoesEncerradas = true;
}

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
    int descritor = ArquivoDaLista::criarUnico(pasta, PREFIXO_RASCUNHO, SUFIXO_RASCUNHO, PERMISSAO_RASCUNHO, nome);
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
    bool certo = ArquivoDaLista::escreverTudo(descritor, texto) && lseek(descritor, 0, SEEK_SET) == 0 &&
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
    std::lock_guard<std::mutex> vez(gravacao);
    if (gravacoesEncerradas) {
        return;
    }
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
    ArquivoDaLista lista;
    ArquivoDaLista contagem;
    if (!acharParaGravar(pasta.valor(), ARQUIVO_RECORDES, lista) ||
        !acharParaGravar(pasta.valor(), ARQUIVO_CONTAGEM, contagem)) {
        return;
    }
    if (travarPastas(lista, contagem)) {
        apagarRestos(pasta.valor(), lista, contagem);
    }

    // The count is read only to be sure it is a file this game may replace.
    ArquivoDaLista::Leitura leituraContagem = ArquivoDaLista::Leitura::AUSENTE;
    ArquivoDaLista::Leitura leituraLista = ArquivoDaLista::Leitura::AUSENTE;
    std::string textoContagem;
    std::string textoLista;
    if (!lerParaGravar(ARQUIVO_CONTAGEM, contagem, leituraContagem, textoContagem) ||
        !lerParaGravar(ARQUIVO_RECORDES, lista, leituraLista, textoLista)) {
        return;
    }
    // Every score the list holds is kept, whatever the count beside it says:
    // a list linked from several folders has a count in each, and only the
    // one beside the last recording is right. The score file never holds more
    // than the best ten.
    std::vector<std::string> guardadas;
    palavrasDoTexto(textoLista, RECORDES_GUARDADOS, guardadas);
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
    return lerArquivoDaLista(ARQUIVO_CONTAGEM, texto) == ArquivoDaLista::Leitura::LIDA && lerNumero(texto, contagem);
}

bool ControleArquivos::lerPalavras(int quantas, std::vector<std::string>& palavras)
{
    palavras.clear();
    std::string texto;
    ArquivoDaLista::Leitura leitura = lerArquivoDaLista(ARQUIVO_RECORDES, texto);
    palavrasDoTexto(texto, quantas, palavras);
    return leitura == ArquivoDaLista::Leitura::LIDA || leitura == ArquivoDaLista::Leitura::AUSENTE;
}
