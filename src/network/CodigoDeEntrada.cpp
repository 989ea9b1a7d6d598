#include "CodigoDeEntrada.h"

#include <sys/random.h>

#include <cctype>
#include <cstring>

namespace {

const char ALFABETO[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
constexpr unsigned LETRAS = sizeof ALFABETO - 1;
// Bytes at or past this are drawn again, so every letter is as likely.
constexpr unsigned LIMITE_SEM_VIES = 256 / LETRAS * LETRAS;

}  // namespace

const char* CodigoDeEntrada::alfabeto() { return ALFABETO; }

std::string CodigoDeEntrada::deBytes(const std::uint8_t* bytes)
{
    std::string codigo;
    for (int i = 0; i < TAMANHO; i++) {
        codigo += ALFABETO[bytes[i] % LETRAS];
    }
    return codigo;
}

std::string CodigoDeEntrada::gerar()
{
    std::uint8_t escolhidos[TAMANHO];
    int achados = 0;
    while (achados < TAMANHO) {
        std::uint8_t lote[64];
        if (getrandom(lote, sizeof lote, 0) != static_cast<ssize_t>(sizeof lote)) {
            return "";
        }
        for (std::uint8_t b : lote) {
            if (b < LIMITE_SEM_VIES && achados < TAMANHO) {
                escolhidos[achados++] = b;
            }
        }
    }
    return deBytes(escolhidos);
}

bool CodigoDeEntrada::confere(const std::string& codigo, const std::string& digitado)
{
    if (codigo.empty() || codigo.size() != digitado.size()) {
        return false;
    }
    // Every character is looked at, so the time taken says nothing of how much matched.
    unsigned diferencas = 0;
    for (std::size_t i = 0; i < codigo.size(); i++) {
        diferencas |= static_cast<unsigned>(codigo[i] ^ std::toupper(static_cast<unsigned char>(digitado[i])));
    }
    return diferencas == 0;
}
