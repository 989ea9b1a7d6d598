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

    explicit TextoDeConfiguracao(const std::string& texto);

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
    void lerSecao(int numero, const std::string& linha, std::size_t inicio);
    void lerEntrada(int numero, const std::string& linha, std::size_t inicio);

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
