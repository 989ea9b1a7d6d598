/*
 * Feeds number texts to an Order, sorts it and compares the stored integers with the expected
 * list. Further checks cover texts that are not plain numbers or do not fit an int, one insertion
 * more than CAPACIDADE, and a single trocar step. The tests read the public array directly, where
 * the first indice_atual entries are the stored values.
 */
#include "Order.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

std::vector<int> ordenados(const std::vector<std::string>& textos)
{
    Order ordem;
    for (const std::string& texto : textos) {
        ordem.inserir(texto.c_str());
    }
    ordem.ordenar();
    // Only the first indice_atual entries are copied, so no input gives an empty vector.
    return std::vector<int>(ordem.array, ordem.array + ordem.indice_atual);
}

}  // namespace

TEST(Order, OrdenaDoMaiorParaOMenor)
{
    struct Caso {
        std::vector<std::string> textos;
        std::vector<int> esperado;
    };
    const Caso casos[] = {
        {{}, {}},
        {{"7"}, {7}},
        {{"5", "9", "9", "1"}, {9, 9, 5, 1}},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {{"0", "-35", "120"}, {120, 0, -35}},
        {{"-999", "9999", "-1", "0", "9999"}, {9999, 9999, 0, -1, -999}},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(ordenados(caso.textos), caso.esperado) << "with " << caso.textos.size() << " values";
    }
}

TEST(Order, InsereComoAtoiSemEstourar)
{
    struct Caso {
        const char* texto;
        int valor;
    };
    const Caso casos[] = {
        {"-35", -35},
        {"12ab", 12},
        {"abc", 0},
        {"", 0},
        {" \t+7", 7},
        {"-", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"99999999999999999999", INT_MAX},
        {"-99999999999999999999", INT_MIN},
    };
    for (const Caso& caso : casos) {
        Order ordem;
        ordem.inserir(caso.texto);
        ASSERT_EQ(ordem.indice_atual, 1);
        EXPECT_EQ(ordem.array[0], caso.valor) << "text \"" << caso.texto << "\"";
    }
}

TEST(Order, CheioIgnoraOValorAMais)
{
    Order ordem;
    // The last pass inserts CAPACIDADE + 1, which must change neither the count nor the last slot.
    for (int i = 1; i <= Order::CAPACIDADE + 1; i++) {
        ordem.inserir(std::to_string(i).c_str());
    }
    EXPECT_EQ(ordem.indice_atual, Order::CAPACIDADE);
    EXPECT_EQ(ordem.array[Order::CAPACIDADE - 1], Order::CAPACIDADE);
    ordem.ordenar();
    EXPECT_EQ(ordem.array[0], Order::CAPACIDADE);
    EXPECT_EQ(ordem.array[Order::CAPACIDADE - 1], 1);
}

TEST(Order, TrocarLevaOMaiorDaliEmDianteParaK)
{
    Order ordem;
    for (const char* texto : {"3", "1", "5", "2", "5"}) {
        ordem.inserir(texto);
    }
    // From index 1 on the largest value is 5, found first at index 2, so it changes places with
    // the 1. Picking the later 5 would give 3, 5, 5, 2, 1.
    ordem.trocar(1);
    EXPECT_EQ(std::vector<int>(ordem.array, ordem.array + 5), (std::vector<int>{3, 5, 1, 2, 5}));
    // Index 4 has nothing after it and index 5 equals the count, so neither call may move
    // anything.
    ordem.trocar(4);
    ordem.trocar(5);
    EXPECT_EQ(std::vector<int>(ordem.array, ordem.array + 5), (std::vector<int>{3, 5, 1, 2, 5}));
}
