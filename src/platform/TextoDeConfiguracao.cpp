/*
 * Splits a settings text into lines and sorts them into named sections, entries outside a section,
 * and a list of bad lines with their numbers and reasons. The constructor cuts the lines and hands
 * them in order to lerLinha, which has classificar judge each one by itself and then stores the
 * result. The current section is the state carried from line to line, so an entry's place in the
 * text decides where it lands. A bad line does not stop the reading, and values are kept as plain
 * text.
 */
#include "TextoDeConfiguracao.h"

#include <cctype>
#include <cstdio>

namespace {

// Written at the start of a file by some editors to say it is UTF-8.
const char* const MARCA_UTF8 = "\xEF\xBB\xBF";

bool ehBranco(char c) { return c == ' ' || c == '\t'; }

bool mesmoNome(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); i++) {
        // The cast matters: std::tolower is undefined for a negative char, which a byte of an
        // accented letter can be.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::string byte(unsigned char c)
{
    char texto[8];
    std::snprintf(texto, sizeof texto, "0x%02X", c);
    return texto;
}

// How many bytes follow a UTF-8 sequence's first one, and the range the
// first of them must fall in (which keeps out overlong forms, the UTF-16
// halves and numbers past U+10FFFF); 0 following bytes for a byte that starts
// none.
struct Sequencia {
    unsigned char primeiroDe;
    unsigned char primeiroAte;
    int seguintes;
    unsigned char segundoDe;
    unsigned char segundoAte;
};

// The rows do not overlap, so at most one fits a byte. 0x80 to 0xC1 and 0xF5 to 0xFF are in no row
// and can start no character.
const Sequencia SEQUENCIAS[] = {
    {0xC2, 0xDF, 1, 0x80, 0xBF}, {0xE0, 0xE0, 2, 0xA0, 0xBF}, {0xE1, 0xEC, 2, 0x80, 0xBF},
    {0xED, 0xED, 2, 0x80, 0x9F}, {0xEE, 0xEF, 2, 0x80, 0xBF}, {0xF0, 0xF0, 3, 0x90, 0xBF},
    {0xF1, 0xF3, 3, 0x80, 0xBF}, {0xF4, 0xF4, 3, 0x80, 0x8F},
};

// The length of the UTF-8 character at posicao, or 0 when the bytes there are
// not one.
std::size_t caractereUtf8(const std::string& linha, std::size_t posicao)
{
    const auto c = static_cast<unsigned char>(linha[posicao]);
    for (const Sequencia& s : SEQUENCIAS) {
        if (c < s.primeiroDe || c > s.primeiroAte) {
            continue;
        }
        // The last following byte must still lie inside the line: with 0xC3 as the last byte of
        // two, 1 + 1 >= 2 and the character is cut short.
        if (posicao + static_cast<std::size_t>(s.seguintes) >= linha.size()) {
            return 0;
        }
        for (int i = 1; i <= s.seguintes; i++) {
            const auto seguinte = static_cast<unsigned char>(linha[posicao + static_cast<std::size_t>(i)]);
            // Only the second byte has a range of its own. ED A0 80, a UTF-16 half, fails here
            // because A0 is past 9F.
            const unsigned char de = i == 1 ? s.segundoDe : 0x80;
            const unsigned char ate = i == 1 ? s.segundoAte : 0xBF;
            if (seguinte < de || seguinte > ate) {
                return 0;
            }
        }
        return static_cast<std::size_t>(s.seguintes) + 1;
    }
    return 0;
}

// Why the line is no text, or empty when it is: a NUL byte or another
// control byte, or bytes that are not UTF-8 (an accented letter saved as
// Latin-1, say). Only the first such byte is named.
std::string problemaDosBytes(const std::string& linha)
{
    // Columns count bytes from 1, not letters. For "caf" and a Latin-1 0xE9, i is 3, the two bytes
    // that should follow are not there, and the message names 0xE9 at column 4.
    for (std::size_t i = 0; i < linha.size();) {
        const auto c = static_cast<unsigned char>(linha[i]);
        if (c == '\0') {
            return "holds a NUL byte at column " + std::to_string(i + 1) + "; the line is ignored";
        }
        if ((c < 0x20 && c != '\t') || c == 0x7F) {
            return "holds the control byte " + byte(c) + " at column " + std::to_string(i + 1) +
                   "; the line is ignored";
        }
        if (c < 0x80) {
            i++;
            continue;
        }
        const std::size_t tamanho = caractereUtf8(linha, i);
        if (tamanho == 0) {
            return "holds the byte " + byte(c) + " at column " + std::to_string(i + 1) +
                   ", which is not UTF-8 text (save the file as UTF-8); the line is ignored";
        }
        i += tamanho;
    }
    return "";
}

std::size_t pularBrancos(const std::string& linha, std::size_t posicao)
{
    while (posicao < linha.size() && ehBranco(linha[posicao])) {
        posicao++;
    }
    return posicao;
}

// Only blanks, or blanks and a comment, from posicao on.
bool soComentario(const std::string& linha, std::size_t posicao)
{
    posicao = pularBrancos(linha, posicao);
    return posicao == linha.size() || linha[posicao] == '#';
}

// A section's name ends at a blank or at any of the characters that frame it.
std::size_t fimDoNomeDaSecao(const std::string& linha, std::size_t posicao)
{
    while (posicao < linha.size() && !ehBranco(linha[posicao]) && linha[posicao] != '[' && linha[posicao] != ']' &&
           linha[posicao] != '=' && linha[posicao] != '#') {
        posicao++;
    }
    return posicao;
}

void juntarValor(std::vector<TextoDeConfiguracao::Entrada>& entradas, const std::string& nome,
                 const std::string& valor)
{
    // A repeated name does not replace the earlier value: "Jump = A" and then "jump = B" give one
    // entry, spelled Jump, with the values A and B in that order.
    for (TextoDeConfiguracao::Entrada& e : entradas) {
        if (mesmoNome(e.nome, nome)) {
            e.valores.push_back(valor);
            return;
        }
    }
    entradas.push_back({nome, {valor}});
}

}  // namespace

TextoDeConfiguracao::TextoDeConfiguracao(const std::string& texto)
{
    // On a text shorter than three bytes compare looks at what there is and finds it different, so
    // nothing is skipped.
    std::size_t inicio = texto.compare(0, 3, MARCA_UTF8) == 0 ? 3 : 0;
    for (int numero = 1; inicio < texto.size(); numero++) {
        std::size_t fim = texto.find('\n', inicio);
        if (fim == std::string::npos) {
            fim = texto.size();
        }
        std::string linha = texto.substr(inicio, fim - inicio);
        // Files saved on Windows end their lines with CR LF.
        if (!linha.empty() && linha.back() == '\r') {
            linha.pop_back();
        }
        lerLinha(numero, linha);
        // Steps over the line break. A break that ends the text leaves inicio at its size, so no
        // empty last line is read.
        inicio = fim + 1;
    }
}

void TextoDeConfiguracao::lerLinha(int numero, const std::string& texto)
{
    const Linha linha = classificar(texto);
    switch (linha.tipo) {
    case Linha::Tipo::Nada:
        break;
    case Linha::Tipo::Invalida:
        invalidas_.push_back({numero, linha.problema});
        if (linha.deSecao) {
            // Without this the entries under a broken section line would land in the section
            // before it. They are dropped without a message each, as the section's own message
            // covers them.
            secaoAtual_ = SECAO_INVALIDA;
        }
        break;
    case Linha::Tipo::Secao:
        lerSecao(linha.nome);
        break;
    case Linha::Tipo::Entrada: {
        const std::string valor = texto.substr(linha.inicioDoValor, linha.fimDoValor - linha.inicioDoValor);
        if (secaoAtual_ == FORA_DE_SECAO) {
            juntarValor(foraDeSecao_, linha.nome, valor);
        } else if (secaoAtual_ != SECAO_INVALIDA) {
            juntarValor(secoes_[static_cast<std::size_t>(secaoAtual_)].entradas, linha.nome, valor);
        }
        break;
    }
    }
}

// Makes the named section current. One named again, in whatever case, is reopened and its entries
// join the earlier ones. The section is held by index, which stays good when the list grows.
void TextoDeConfiguracao::lerSecao(const std::string& nome)
{
    for (std::size_t i = 0; i < secoes_.size(); i++) {
        if (mesmoNome(secoes_[i].nome, nome)) {
            secaoAtual_ = static_cast<int>(i);
            return;
        }
    }
    secoes_.push_back({nome, {}});
    secaoAtual_ = static_cast<int>(secoes_.size() - 1);
}

TextoDeConfiguracao::Linha TextoDeConfiguracao::classificar(const std::string& texto)
{
    Linha linha;
    const std::size_t inicio = pularBrancos(texto, 0);
    // A comment is the player's own: any bytes will do there.
    if (soComentario(texto, inicio)) {
        return linha;
    }
    // Checked before the kind of line is known, since a bad byte spoils a section line and an
    // entry alike. The text at inicio exists: a line of blanks alone has already returned.
    const std::string problema = problemaDosBytes(texto);
    if (texto[inicio] == '[') {
        linha.tipo = Linha::Tipo::Invalida;
        linha.deSecao = true;
        if (!problema.empty()) {
            linha.problema = problema + ", and so are the entries under it";
            return linha;
        }
        const std::size_t fecha = texto.find(']', inicio);
        const std::size_t fimDoNome = fimDoNomeDaSecao(texto, inicio + 1);
        // The first "]" must be exactly where the name ends. In "[player1] # one" both are at 8;
        // in "[a b]" the name ends at 2 and the bracket is at 4, so it is refused, as are "[]" and
        // "[a]x".
        if (fecha == std::string::npos || fecha != fimDoNome || fecha == inicio + 1 || !soComentario(texto, fecha + 1)) {
            linha.problema = "is not a section line such as [player1]; it and the entries under it are ignored";
            return linha;
        }
        linha.tipo = Linha::Tipo::Secao;
        linha.nome = texto.substr(inicio + 1, fecha - inicio - 1);
        return linha;
    }
    linha.tipo = Linha::Tipo::Invalida;
    if (!problema.empty()) {
        linha.problema = problema;
        return linha;
    }
    std::size_t fimDoNome = inicio;
    while (fimDoNome < texto.size() && !ehBranco(texto[fimDoNome]) && texto[fimDoNome] != '=' &&
           texto[fimDoNome] != '#') {
        fimDoNome++;
    }
    // Blanks and "#" were dealt with above, so only a line that begins with "=" gets here.
    if (fimDoNome == inicio) {
        linha.problema = "has no entry name before its \"=\"; the line is ignored";
        return linha;
    }
    std::size_t inicioDoValor = fimDoNome;
    // Blanks and "=" are skipped in any mix, so "jump = A" and "jump A" read the same: the name
    // ends at 4, and in the first the value runs from 7 to 8. A name alone gives an empty value.
    while (inicioDoValor < texto.size() && (ehBranco(texto[inicioDoValor]) || texto[inicioDoValor] == '=')) {
        inicioDoValor++;
    }
    std::size_t fimDoValor = texto.size();
    // Only blanks are trimmed from the end; a "#" after the value stays part of it.
    while (fimDoValor > inicioDoValor && ehBranco(texto[fimDoValor - 1])) {
        fimDoValor--;
    }
    linha.tipo = Linha::Tipo::Entrada;
    linha.nome = texto.substr(inicio, fimDoNome - inicio);
    linha.fimDoNome = fimDoNome;
    linha.inicioDoValor = inicioDoValor;
    linha.fimDoValor = fimDoValor;
    return linha;
}

std::string TextoDeConfiguracao::minusculas(const std::string& texto)
{
    std::string saida;
    for (char c : texto) {
        saida += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return saida;
}

// Trims spaces and tabs at both ends and keeps those inside: for " a b " the first other character
// is at 1 and the last at 3, so three are kept.
std::string TextoDeConfiguracao::semBrancos(const std::string& texto)
{
    const auto inicio = texto.find_first_not_of(" \t");
    if (inicio == std::string::npos) {
        return "";
    }
    return texto.substr(inicio, texto.find_last_not_of(" \t") - inicio + 1);
}
