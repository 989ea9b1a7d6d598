#include "Order.h"

#include <climits>
#include <utility>

namespace {

bool ehEspaco(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool ehDigito(char c) { return c >= '0' && c <= '9'; }

// atoi without its undefined overflow: a number too long for an int stops at
// the int's limit instead.
int comoAtoi(const char* texto)
{
    while (ehEspaco(*texto)) {
        texto++;
    }
    bool negativo = *texto == '-';
    if (*texto == '-' || *texto == '+') {
        texto++;
    }
    // Accumulated as a negative number, whose range is the larger one.
    int valor = 0;
    for (; ehDigito(*texto); texto++) {
        int digito = *texto - '0';
        valor = valor < (INT_MIN + digito) / 10 ? INT_MIN : valor * 10 - digito;
    }
    if (negativo) {
        return valor;
    }
    return valor == INT_MIN ? INT_MAX : -valor;
}

}  // namespace

Order::Order() : array{}, indice_atual(0), arrayChar{} {}

Order::~Order() = default;

void Order::inserir(const char* nome)
{
    if (indice_atual >= CAPACIDADE) {
        return;
    }
    array[indice_atual] = comoAtoi(nome);
    indice_atual++;
}

void Order::trocar(int k)
{
    if (k < 0 || k >= indice_atual) {
        return;
    }
    int candidato = k;
    for (int i = k + 1; i < indice_atual; i++) {
        if (array[i] > array[candidato]) {
            candidato = i;
        }
    }
    std::swap(array[k], array[candidato]);
}

void Order::ordenar()
{
    for (int k = 0; k + 1 < indice_atual; k++) {
        trocar(k);
    }
}
