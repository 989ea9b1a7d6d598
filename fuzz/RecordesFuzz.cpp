// Arbitrary score and count files, an arbitrary score: after one recording the
// files must hold exactly the best ten of the stored scores and the new one,
// as a reader takes them from the files before, and nothing else may change.
//
// Input: byte 0 holds flags (1: no score file, 2: no count file, 4: a file of
// the player's under "temp.txt", 8: that name is a link to a file that must
// stay intact, 16: it is a second name of that file, 32: both files of the
// list are links into another folder, 64: the game keeps its scores in a
// folder other than the working directory), bytes 1 to 4 the score, byte 5
// the length of the count file's bytes, which follow; the rest is the score
// file.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ControleArquivos.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint8_t SEM_RECORDES = 1;
constexpr std::uint8_t SEM_CONTAGEM = 2;
constexpr std::uint8_t RASCUNHO_VELHO = 4;
constexpr std::uint8_t RASCUNHO_LINK = 8;
constexpr std::uint8_t RASCUNHO_LINK_FISICO = 16;
constexpr std::uint8_t LISTA_POR_LINK = 32;
constexpr std::uint8_t OUTRA_PASTA = 64;
constexpr std::size_t CABECALHO = 6;

// A name the player may use for a file of his own; the game leaves it alone.
const char* const TEMP_DO_JOGADOR = "temp.txt";
const char* const ALVO_DO_LINK = "precioso.txt";
const char* const CONTEUDO_DO_ALVO = "must stay as it is";
const char* const PASTA_DO_JOGO = "dados";
const char* const PASTA_DA_LISTA = "fora";

std::string diretorioDeTrabalho;

void falhar(const char* regra, const std::string& detalhe)
{
    std::fprintf(stderr, "broken rule: %s: %s\n", regra, detalhe.c_str());
    std::abort();
}

void exigir(bool certo, const char* regra, const std::string& detalhe = "")
{
    if (!certo) {
        falhar(regra, detalhe);
    }
}

void removerDiretorio() { fs::remove_all(diretorioDeTrabalho); }

std::string ler(const std::string& nome)
{
    std::ifstream arquivo(nome, std::ios::binary);
    std::ostringstream conteudo;
    conteudo << arquivo.rdbuf();
    return conteudo.str();
}

void escrever(const std::string& nome, const std::string& conteudo)
{
    std::ofstream(nome, std::ios::binary | std::ios::trunc) << conteudo;
}

void esvaziarDiretorio()
{
    for (const auto& entrada : fs::directory_iterator(".")) {
        fs::remove_all(entrada.path());
    }
}

bool ehEspaco(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The stored scores a recording must keep: the first ten words of the score
// file, whatever the count beside it says (a list linked from several folders
// has a count in each), each read as atoi reads it; a word too long to be a
// score counts as a word but is no score.
std::vector<int> guardadas(const std::string* recordes)
{
    const int quantas = ControleArquivos::RECORDES_GUARDADOS;
    std::vector<int> valores;
    std::size_t i = 0;
    for (int palavra = 0; recordes != nullptr && palavra < quantas; palavra++) {
        while (i < recordes->size() && ehEspaco((*recordes)[i])) {
            i++;
        }
        std::size_t inicio = i;
        while (i < recordes->size() && !ehEspaco((*recordes)[i])) {
            i++;
        }
        if (i == inicio) {
            break;
        }
        if (i - inicio <= ControleArquivos::TAMANHO_PONTUACAO) {
            valores.push_back(std::atoi(recordes->substr(inicio, i - inicio).c_str()));
        }
    }
    return valores;
}

bool linhaValida(const std::string& linha)
{
    if (linha.empty() || linha.size() > ControleArquivos::TAMANHO_PONTUACAO) {
        return false;
    }
    std::size_t digitos = linha.size() - (linha[0] == '-' ? 1 : 0);
    if (digitos == 0) {
        return false;
    }
    std::string numero = linha.substr(linha.size() - digitos);
    if (!std::all_of(numero.begin(), numero.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    // No leading zero and no "-0": the text is the one the stream writes.
    return numero == "0" ? linha == "0" : numero[0] != '0';
}

std::vector<int> conferirRecordes(const std::string& recordes)
{
    exigir(!recordes.empty() && recordes.back() == '\n', "the score file ends with a line feed", recordes);
    std::vector<int> valores;
    std::size_t inicio = 0;
    while (inicio < recordes.size()) {
        std::size_t fim = recordes.find('\n', inicio);
        std::string linha = recordes.substr(inicio, fim - inicio);
        exigir(linhaValida(linha), "each line is one score of at most four characters", linha);
        int valor = std::atoi(linha.c_str());
        exigir(valor >= ControleArquivos::PONTUACAO_MINIMA && valor <= ControleArquivos::PONTUACAO_MAXIMA,
               "each score lies between -999 and 9999", linha);
        exigir(valores.empty() || valores.back() >= valor, "the scores run from highest to lowest", recordes);
        valores.push_back(valor);
        inicio = fim + 1;
    }
    exigir(valores.size() <= static_cast<std::size_t>(ControleArquivos::RECORDES_GUARDADOS),
           "at most ten scores", recordes);
    return valores;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* base = std::getenv("BRELUMO_FUZZ_TMP");
    std::string modelo = std::string(base != nullptr ? base : "/tmp") + "/brelumo-fuzz-XXXXXX";
    if (mkdtemp(modelo.data()) == nullptr || chdir(modelo.c_str()) != 0) {
        std::perror("brelumo fuzz: cannot make its scratch directory");
        std::exit(1);
    }
    diretorioDeTrabalho = modelo;
    std::atexit(removerDiretorio);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    if (tamanho < CABECALHO) {
        return 0;
    }
    std::uint8_t opcoes = dados[0];
    std::int32_t pontos = 0;
    std::memcpy(&pontos, dados + 1, sizeof pontos);
    std::size_t tamanhoContagem = std::min<std::size_t>(dados[5], tamanho - CABECALHO);
    std::string contagem(reinterpret_cast<const char*>(dados + CABECALHO), tamanhoContagem);
    std::string recordes(reinterpret_cast<const char*>(dados + CABECALHO + tamanhoContagem),
                         tamanho - CABECALHO - tamanhoContagem);

    esvaziarDiretorio();
    fs::path pasta = opcoes & OUTRA_PASTA ? PASTA_DO_JOGO : ".";
    fs::create_directory(pasta);
    ControleArquivos::usarPasta(opcoes & OUTRA_PASTA ? PASTA_DO_JOGO : "");
    // Where the list's contents are: its own names, or the files its links name.
    fs::path lista = pasta / ControleArquivos::ARQUIVO_RECORDES;
    fs::path quantas = pasta / ControleArquivos::ARQUIVO_CONTAGEM;
    if (opcoes & LISTA_POR_LINK) {
        fs::create_directory(PASTA_DA_LISTA);
        lista = fs::path(PASTA_DA_LISTA) / "lista.txt";
        quantas = fs::path(PASTA_DA_LISTA) / "quantas.txt";
        fs::create_symlink(fs::absolute(lista), pasta / ControleArquivos::ARQUIVO_RECORDES);
        fs::create_symlink(fs::absolute(quantas), pasta / ControleArquivos::ARQUIVO_CONTAGEM);
    }
    fs::path rascunho = pasta / TEMP_DO_JOGADOR;
    if (!(opcoes & SEM_RECORDES)) {
        escrever(lista, recordes);
    }
    if (!(opcoes & SEM_CONTAGEM)) {
        escrever(quantas, contagem);
    }
    if (opcoes & RASCUNHO_VELHO) {
        escrever(rascunho, contagem);
    }
    if (opcoes & (RASCUNHO_LINK | RASCUNHO_LINK_FISICO)) {
        escrever(ALVO_DO_LINK, CONTEUDO_DO_ALVO);
        fs::remove(rascunho);
        if (opcoes & RASCUNHO_LINK) {
            fs::create_symlink(fs::absolute(ALVO_DO_LINK), rascunho);
        } else {
            fs::create_hard_link(ALVO_DO_LINK, rascunho);
        }
    }

    {
        ControleArquivos controle;
        controle.lerPontuacoes(pontos);
    }

    std::vector<int> valores = conferirRecordes(ler(lista));
    exigir(ler(quantas) == std::to_string(valores.size()), "the count file holds the number of lines", ler(quantas));
    if (opcoes & RASCUNHO_LINK) {
        exigir(fs::is_symlink(rascunho), "the player's link under \"temp.txt\" stays");
    } else if (opcoes & (RASCUNHO_LINK_FISICO | RASCUNHO_VELHO)) {
        exigir(ler(rascunho) == (opcoes & RASCUNHO_LINK_FISICO ? CONTEUDO_DO_ALVO : contagem),
               "the player's \"temp.txt\" stays as it was");
    } else {
        exigir(!fs::exists(fs::symlink_status(rascunho)), "no \"temp.txt\" is made");
    }
    if (opcoes & (RASCUNHO_LINK | RASCUNHO_LINK_FISICO)) {
        exigir(ler(ALVO_DO_LINK) == CONTEUDO_DO_ALVO, "a link under \"temp.txt\" leaves its target intact");
    }
    if (opcoes & LISTA_POR_LINK) {
        exigir(fs::is_symlink(pasta / ControleArquivos::ARQUIVO_RECORDES) &&
                   fs::is_symlink(pasta / ControleArquivos::ARQUIVO_CONTAGEM),
               "the files of a list kept elsewhere stay links");
    }
    for (const auto& entrada : fs::recursive_directory_iterator(".")) {
        const std::string nome = entrada.path().filename().string();
        exigir(nome.size() < 5 || nome.compare(nome.size() - 5, 5, ".novo") != 0, "no new file is left behind",
               entrada.path().string());
        exigir(nome.rfind(".brelumo-", 0) != 0, "no scratch file is left behind", entrada.path().string());
    }
    if (opcoes & OUTRA_PASTA) {
        exigir(!fs::exists(fs::symlink_status(ControleArquivos::ARQUIVO_RECORDES)) &&
                   !fs::exists(fs::symlink_status(ControleArquivos::ARQUIVO_CONTAGEM)),
               "nothing is written outside the game's folder");
    }

    // Nothing lost, nothing invented: the best ten of the stored scores and the new one.
    std::vector<int> esperadas = guardadas(opcoes & SEM_RECORDES ? nullptr : &recordes);
    esperadas.push_back(
        std::clamp<int>(pontos, ControleArquivos::PONTUACAO_MINIMA, ControleArquivos::PONTUACAO_MAXIMA));
    std::sort(esperadas.begin(), esperadas.end(), std::greater<int>());
    esperadas.resize(std::min<std::size_t>(esperadas.size(), ControleArquivos::RECORDES_GUARDADOS));
    if (valores != esperadas) {
        std::string texto;
        for (int valor : esperadas) {
            texto += std::to_string(valor) + ' ';
        }
        falhar("the list is the best ten of the stored scores and the new one", "expected " + texto);
    }
    return 0;
}
