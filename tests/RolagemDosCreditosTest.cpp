#include "RolagemDosCreditos.h"

#include <gtest/gtest.h>

// A readable pace by the clock alone: the whole roll takes 16.5 s wherever it runs.
TEST(RolagemDosCreditos, ARolagemSegueORelogioEmCemLinhasPorSegundo)
{
    const long casos[][2] = {
        {0, 0},       {9, 0},       {10, 1},      {500, 50},     {1000, 100},
        {8250, 825},  {16490, 1649}, {16500, 1650}, {60000, 1650}, {-40, 0},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(RolagemDosCreditos::linha(caso[0]), caso[1]) << caso[0] << " ms";
    }
}
