#ifndef BRELUMO_ARQUIVODALISTA_H
#define BRELUMO_ARQUIVODALISTA_H

#include <sys/types.h>

#include <cstddef>
#include <string>

// One file of the score list, found where the player's own links lead: its
// folder, kept open, and its name there. The list may sit in a folder others
// can write to, or be linked from several players' folders, so the file is
// reached, read and replaced with care: only trusted links are followed, only
// a plain file is read and only its start, and every new file has a name of
// its own.
class ArquivoDaLista {
public:
    enum class Leitura { AUSENTE, LIDA, ESTRANHA, FALHOU };

    // Ten scores take fifty bytes; a file read no further than this cannot
    // stall the board or a recording, however large it claims to be.
    static constexpr std::size_t LIMITE_LEITURA = 64 * 1024;

    ArquivoDaLista() = default;
    ~ArquivoDaLista();
    ArquivoDaLista(const ArquivoDaLista&) = delete;
    ArquivoDaLista& operator=(const ArquivoDaLista&) = delete;

    // Walks from nome in the folder pasta, which the player knows as onde, to
    // the file it names. False, with errno, when the way leads nowhere a file
    // of the list can be; nome() and onde() then say where it stopped, and
    // alheio() whether at a link another user made.
    bool achar(int pasta, const std::string& onde, const char* nome);

    // The start of the file, when it is a plain file.
    Leitura ler(std::string& conteudo) const;
    // Writes a whole new file beside this one, under a name of its own given
    // back in novo, and makes sure it reached the disk; on failure nothing of
    // it stays and errno says why.
    bool gravarNovo(const std::string& texto, std::string& novo) const;
    bool trocarPeloNovo(const std::string& novo) const;
    void apagarNovo(const std::string& novo) const;
    // Removes the new files of this one that games now gone left beside it.
    void apagarNovosRestantes() const;
    void sincronizarPasta() const;
    bool mesmaPastaQue(const ArquivoDaLista& outro) const;

    int pasta() const { return pasta_; }
    const std::string& nome() const { return nome_; }
    const std::string& onde() const { return onde_; }
    bool alheio() const { return alheio_; }

    // A folder opened for the calls relative to it; one the player may enter
    // but not list is still reached, only without a lock.
    static int abrirPasta(int base, const char* caminho, int opcoes = 0);
    // A new file under a name no file has, made of inicio, a mark and fim,
    // given back in nome; never a file that is there already.
    static int criarUnico(int pasta, const std::string& inicio, const char* fim, mode_t permissao, std::string& nome);
    static bool escreverTudo(int descritor, const std::string& texto);
    // Removes the files of the folder named as criarUnico names them, with
    // inicio and fim, that a game no longer running made: plain files of this
    // user whose mark names a process that is gone. Nothing else is touched.
    static void apagarRestos(int pasta, const std::string& inicio, const char* fim);
    // The process whose mark the name carries, when it is one criarUnico
    // makes of inicio and fim; 0 otherwise.
    static pid_t processoDoNome(const std::string& nome, const std::string& inicio, const char* fim);

private:
    void trocarPasta(int pasta);

    int pasta_ = -1;
    std::string nome_;
    std::string onde_;
    bool alheio_ = false;
};

#endif
