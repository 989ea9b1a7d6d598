#ifndef BRELUMO_TEXTODECONFIGURACAO_H
#define BRELUMO_TEXTODECONFIGURACAO_H

#include <string>
#include <vector>

// The text of a settings file, cut into its sections and entries. A line is
// read on its own: whatever bytes one holds, the next line is where the file
// says, and a section line always starts a section, so an entry never lands
// in another section than the one written above it.
//
// The rules are those of the library's own settings files: a line whose first
// character (after blanks) is # is a comment; [name] starts a section; an entry
// is a name, then blanks and equals signs, then its value up to the line's end,
// blanks around it left out. Names are compared whatever their case: a section
// or an entry written twice is one, under its first spelling.
class TextoDeConfiguracao {
public:
    struct Entrada {
        std::string nome;
        // Every value given to it, in the order written; the last counts.
        std::vector<std::string> valores;
    };
    struct Secao {
        std::string nome;
        std::vector<Entrada> entradas;
    };
    // A line that is no comment, section or entry: its number, from 1, and why.
    struct LinhaInvalida {
        int numero;
        std::string problema;
    };

    // What one line is. The game's reader and its writer both go by this, so
    // that an entry the screen changes is always written where the next start
    // reads it.
    struct Linha {
        enum class Tipo { Nada, Secao, Entrada, Invalida };
        Tipo tipo = Tipo::Nada;
        // A section's or an entry's name, as written.
        std::string nome;
        // Entrada: where the name ends, where the value starts (after the
        // blanks and equals signs) and ends (before the blanks).
        std::size_t fimDoNome = 0;
        std::size_t inicioDoValor = 0;
        std::size_t fimDoValor = 0;
        // Invalida: why, and whether it was meant as a section line, which
        // takes the entries under it along.
        std::string problema;
        bool deSecao = false;
    };

    // The largest file read: far more than any hand-written settings file,
    // and no save makes one larger.
    static constexpr std::size_t TAMANHO_MAXIMO = 16 * 1024;

    explicit TextoDeConfiguracao(const std::string& texto);

    // One line without its line end (nor the UTF-8 mark of the file's first).
    static Linha classificar(const std::string& linha);

    // What every reader of a value does first: names match whatever their
    // case, and blanks around a word are the file's layout, not the value.
    static std::string minusculas(const std::string& texto);
    static std::string semBrancos(const std::string& texto);

    // The entries above the first section.
    const std::vector<Entrada>& foraDeSecao() const { return foraDeSecao_; }
    const std::vector<Secao>& secoes() const { return secoes_; }
    // In the order of the file. The entries under an invalid section line are
    // left out with it: they belong to no section the player can have meant.
    const std::vector<LinhaInvalida>& invalidas() const { return invalidas_; }

private:
    void lerLinha(int numero, const std::string& linha);
    void lerSecao(const std::string& nome);

    std::vector<Entrada> foraDeSecao_;
    std::vector<Secao> secoes_;
    std::vector<LinhaInvalida> invalidas_;
    // Where the entries read now go: the position of their section in
    // secoes_, or one of these.
    static constexpr int FORA_DE_SECAO = -1;
    static constexpr int SECAO_INVALIDA = -2;
    int secaoAtual_ = FORA_DE_SECAO;
};

#endif
