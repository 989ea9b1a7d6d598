#ifndef BRELUMO_CONTROLEARQUIVOS_H
#define BRELUMO_CONTROLEARQUIVOS_H

#include <cstddef>
#include <string>
#include <vector>

#include "Order.h"

// Keeps the ten best scores on disk: "recordes.txt" holds them best first, one
// per line, and "temp2.txt" how many lines it holds. Plain files and no
// drawing, so that the board and the tests can read them alike. Every file
// lives in one folder, the working directory unless usarPasta says otherwise,
// or where the player's own links under those two names lead.
class ControleArquivos {
public:
    static constexpr int RECORDES_GUARDADOS = 10;
    static constexpr int PONTUACAO_MAXIMA = 9999;
    // The lowest score whose text still fits in four characters.
    static constexpr int PONTUACAO_MINIMA = -999;
    static constexpr std::size_t TAMANHO_PONTUACAO = 4;
    static constexpr unsigned int SEM_DESCRITOR = ~0u;

    static constexpr const char* ARQUIVO_RECORDES = "recordes.txt";
    static constexpr const char* ARQUIVO_CONTAGEM = "temp2.txt";

    // How long a recording waits for another game recording in the same
    // folder before it goes ahead without it.
    static constexpr int ESPERA_MAXIMA_MS = 5000;

    // Where the score files live from now on; empty means the working directory, as by default.
    // The folder is expected to exist; every file of the class, and the lock, is in it.
    static void usarPasta(const std::string& pasta);
    static const std::string& pasta();
    // The game ends at once (its display went away): a recording under way is
    // finished first, and none starts after it. From any thread.
    static void encerrarGravacoes();

    ControleArquivos();
    virtual ~ControleArquivos();
    ControleArquivos(const ControleArquivos&) = delete;
    ControleArquivos& operator=(const ControleArquivos&) = delete;

    // Creates a new, empty scratch file under a name no other file has,
    // readable by its owner only, keeping its descriptor in referencia1
    // (SEM_DESCRITOR when it cannot be created). A scratch file made before
    // by this object goes first: there is never more than one.
    void criarArquivo();
    // Closes and removes the scratch file this object made, if it is still
    // there under its name; nothing else is ever removed.
    void deletarArquivo();
    // Puts the text of pontos, kept within the scores the files can hold, into
    // pontuacao by way of the scratch file, or directly when that file fails.
    void retornarPontuacao(int pontos);
    // Merges pontos into the stored scores and rewrites both files with the
    // best ten, holding the lock of the folder they are replaced in so that
    // another game recording at the same moment goes before or after, never
    // in between. A list that cannot be saved is left as it was, with one line
    // on standard error that says what was saved. A file of the list that is
    // the player's own link keeps being one: the file it names is replaced.
    // A link another user made is not followed, and a file of the list that
    // is not a plain file (a pipe, a device) is not replaced.
    void lerPontuacoes(int pontos);

    // The number the count file starts with, or false when it is missing, is
    // not a plain file or does not start with one. Very large numbers stop at
    // the int's limit.
    static bool lerContagem(int& contagem);
    // Up to quantas words of the score file, from its start. A word is kept up
    // to one character past the longest score text, enough to tell it is too
    // long. False, with no words, when the file is there but cannot be read or
    // is not a plain file.
    static bool lerPalavras(int quantas, std::vector<std::string>& palavras);

    unsigned int referencia1;
    unsigned int referencia2;
    char pontuacao[TAMANHO_PONTUACAO + 1];
    Order* ordem;

private:
    void criarArquivoEm(int pasta);
    void apagarRascunho(int pasta);
    void retornarPontuacaoEm(int pasta, int pontos);
    bool converterPeloRascunho(const std::string& texto);

    // The scratch file this object made: its name, and which file it is, so
    // that a file put under that name since is never taken for it.
    std::string rascunho_;
    unsigned long long rascunhoDispositivo_ = 0;
    unsigned long long rascunhoInode_ = 0;
};

static_assert(Order::CAPACIDADE == ControleArquivos::RECORDES_GUARDADOS + 1,
              "the ordering holds the new score and every stored one");

#endif
