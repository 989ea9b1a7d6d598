/*
 * Wraps a message into lines of a fixed number of letters. The text is split at its own newlines
 * and wrapped word by word, and that result stands if its lines are few enough. Otherwise the
 * lines are joined again and shortened to a start, three dots and an end that together fill the
 * allowed lines.
 */
#include "QuebraDeLinhas.h"

namespace {

constexpr char RETICENCIAS[] = "...";

std::vector<std::string> palavras(const std::string& linha)
{
    std::vector<std::string> lista;
    std::string atual;
    for (char c : linha) {
        if (c == ' ') {
            if (!atual.empty()) {
                lista.push_back(atual);
            }
            atual.clear();
        } else {
            atual += c;
        }
    }
    if (!atual.empty()) {
        lista.push_back(atual);
    }
    return lista;
}

}  // namespace

std::vector<std::string> QuebraDeLinhas::semCortar(const std::string& texto, std::size_t letras)
{
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    // A final newline leaves inicio equal to the size, where substr still gives an empty piece;
    // empty pieces add no line.
    while (inicio <= texto.size()) {
        std::size_t fim = texto.find('\n', inicio);
        const std::string trecho = texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
        std::string linha;
        for (std::string palavra : palavras(trecho)) {
            // A word longer than a line (a folder's path) takes whole lines of its own.
            while (palavra.size() > letras) {
                if (!linha.empty()) {
                    linhas.push_back(linha);
                    linha.clear();
                }
                linhas.push_back(palavra.substr(0, letras));
                // What is left starts the next line, and later words may join it: 25 letters at 10
                // a line give two full lines and 5 left over.
                palavra = palavra.substr(letras);
            }
            if (!linha.empty() && linha.size() + 1 + palavra.size() > letras) {
                linhas.push_back(linha);
                linha.clear();
            }
            linha += (linha.empty() ? "" : " ") + palavra;
        }
        if (!linha.empty()) {
            linhas.push_back(linha);
        }
        if (fim == std::string::npos) {
            break;
        }
        inicio = fim + 1;
    }
    return linhas;
}

std::vector<std::string> QuebraDeLinhas::quebrar(const std::string& texto, std::size_t letras,
                                                 std::size_t linhasMaximas)
{
    std::vector<std::string> linhas = semCortar(texto, letras);
    if (linhas.size() <= linhasMaximas || letras == 0 || linhasMaximas == 0) {
        return linhas;
    }
    // Whatever the lines hold, the whole message in so many letters: its
    // start, three dots, and as much of its end as fits.
    std::string inteiro;
    for (const std::string& l : linhas) {
        inteiro += (inteiro.empty() ? "" : " ") + l;
    }
    const std::size_t cabem = letras * linhasMaximas;
    const std::size_t inicio = cabem / 3;
    // sizeof counts the closing zero, hence the 1 taken off. With 2 lines of 20, 13 letters, 3
    // dots and 24 letters make 40.
    const std::size_t fim = cabem - inicio - (sizeof RETICENCIAS - 1);
    const std::string curto = inteiro.substr(0, inicio) + RETICENCIAS + inteiro.substr(inteiro.size() - fim);
    std::vector<std::string> cortadas;
    // Cut by count, for breaking at words could need more lines than allowed.
    for (std::size_t i = 0; i < curto.size(); i += letras) {
        cortadas.push_back(curto.substr(i, letras));
    }
    return cortadas;
}
