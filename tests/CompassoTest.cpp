/*
 * Checks that Compasso turns uneven wake-ups into evenly spaced picture times, in microseconds.
 * The first accepted wake-up fixes the start of the schedule, and later ones are matched to its
 * slots, so each test makes its calls in time order on one object.
 */
#include "Compasso.h"

#include <gtest/gtest.h>

namespace {

// The same jitter every run: within 40 % of a period either way.
long long tremor(int k, long long periodo)
{
    // Gives -40 to 40, and each value once in any 81 consecutive k. For k = 1, 7919 % 81 = 62, so
    // 22 % of 16667, or 3666.
    const int passo = (k * 7919) % 81 - 40;
    return periodo * passo / 100;
}

}  // namespace

TEST(CompassoTest, DezSegundosASessentaHertzSemQuadroPuladoNemRepetido)
{
    Compasso compasso(60.0);
    const long long periodo = compasso.periodoUs();
    EXPECT_EQ(periodo, 16667);
    const long long inicio = 5000000;
    for (int k = 0; k < 600; k++) {
        long long instante = 0;
        ASSERT_TRUE(compasso.proximo(inicio + k * periodo + (k == 0 ? 0 : tremor(k, periodo)), instante))
            << "picture " << k;
        // Placed on the schedule, not on the wake-up.
        EXPECT_EQ(instante, inicio + k * periodo) << "picture " << k;
    }
    EXPECT_EQ(compasso.pulados(), 0u);
}

TEST(CompassoTest, AcordarDuasVezesNoMesmoQuadroNaoORepete)
{
    Compasso compasso(60.0);
    long long instante = 0;
    ASSERT_TRUE(compasso.proximo(0, instante));
    ASSERT_TRUE(compasso.proximo(16000, instante));
    // 17500 is still nearest to the slot at 16667, which the wake-up at 16000 already took; 33000
    // belongs to the next, at 33334.
    EXPECT_FALSE(compasso.proximo(17500, instante));
    EXPECT_TRUE(compasso.proximo(33000, instante));
    EXPECT_EQ(instante, 2 * compasso.periodoUs());
}

TEST(CompassoTest, UmAtrasoDeMaisDeUmQuadroContaOQueFaltou)
{
    Compasso compasso(60.0);
    long long instante = 0;
    ASSERT_TRUE(compasso.proximo(0, instante));
    ASSERT_TRUE(compasso.proximo(3 * compasso.periodoUs(), instante));
    // The wake-up lands on slot 3, so slots 1 and 2 went by without a picture.
    EXPECT_EQ(compasso.pulados(), 2u);
}

TEST(CompassoTest, TaxaDesconhecidaValeSessentaEOutraTaxaSeuProprioPeriodo)
{
    EXPECT_EQ(Compasso(0).periodoUs(), 16667);
    EXPECT_EQ(Compasso(144.0).periodoUs(), 6944);
    EXPECT_EQ(Compasso(75.0).periodoUs(), 13333);
}

TEST(CompassoTest, RecomecarComecaOHorarioOndeOAcordarCai)
{
    Compasso compasso(60.0);
    long long instante = 0;
    ASSERT_TRUE(compasso.proximo(0, instante));
    compasso.recomecar();
    // On the old schedule the nearest slot would be 60 * 16667 = 1000020, so getting 1000007 back
    // shows that a new one began.
    ASSERT_TRUE(compasso.proximo(1000007, instante));
    EXPECT_EQ(instante, 1000007);
    ASSERT_TRUE(compasso.proximo(1000007 + compasso.periodoUs() + 3000, instante));
    EXPECT_EQ(instante, 1000007 + compasso.periodoUs());
}
