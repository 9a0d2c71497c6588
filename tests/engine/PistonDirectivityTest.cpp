/*
 * Tests the directivity of a round piston, taken from a table of |J1(x)| in steps of 0.02, with
 * the level in Re and the phase in Im. Single planes are checked first, then the sum of two, then
 * the decibel and path phase helpers. Expected values follow the table's rounding and limits, not
 * the exact curve.
 */
#include "engine/PistonDirectivity.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(PistonDirectivity, BesselTableMatchesTheStandardLibrary)
{
    const BesselTable& table = ValoriBessel();
    // Entry i holds x = i / 50, so the 501 entries end at x = 10.
    for (int i = 0; i <= 500; ++i)
        EXPECT_NEAR(table[i], std::fabs(std::cyl_bessel_j(1.0, i / 50.0)), 1e-6) << "entry " << i;
    EXPECT_EQ(table[0], 0.0f);
    EXPECT_NEAR(table[1], 0.0099995, 1e-7);
    EXPECT_NEAR(table[50], 0.44005, 1e-5);
    EXPECT_NEAR(table[500], 0.043473, 1e-6);
    // Filled once: later calls see the same table.
    EXPECT_EQ(&ValoriBessel(), &table);
}

TEST(PistonDirectivity, LevelAndPhaseAtListedAngles)
{
    struct Case
    {
        float D, f;
        int16_t angle;
        double level, phase;
    };
    // The index is pi * D * f / 344 * sin(angle) * 50, rounded: 0.2 m at 2000 Hz and 30 degrees
    // give 3.653 * 0.5 * 50 = 91.3, so 91. The sign of the angle does not matter.
    const Case cases[] = {
        {0.2f, 2000, 0, 0.0, -180},                                       // on the axis
        {0.05f, 150000, 0, 0.0, -180},   {0.2f, 2000, 30, -3.886, -180},  // index 91
        {0.2f, 2000, -30, -3.886, -180}, {0.2f, 2000, 120, -28.29, -180}, // taken as 90: index 183
        {0.25f, 3000, 90, -36.18, 0},                                     // index 342, first side lobe
        {0.3f, 4000, 90, -96.79, -180},                                   // index 548, beyond the table
    };
    for (const Case& c : cases) {
        const Complesso r = DirettivitaPistone(c.D, c.f, c.angle);
        EXPECT_NEAR(r.Re, c.level, 0.005) << c.D << " m " << c.f << " Hz " << c.angle << " deg";
        EXPECT_EQ(r.Im, c.phase) << c.D << " m " << c.f << " Hz " << c.angle << " deg";
    }
}

TEST(PistonDirectivity, PhaseFlipsAtTheProgramsThresholds)
{
    // f chosen so that ka * 50 = index at 90 degrees: f = index * 344 / (50 * pi * D).
    auto atIndex = [](int index) {
        const float D = 0.2f;
        const float f = static_cast<float>(index * 344.0 / (50.0 * 3.14159265358979 * D));
        return DirettivitaPistone(D, f, 90);
    };
    // The phase is 0 from index 196 to 354. These limits lie slightly past the zeros of J1 at x =
    // 3.83 and 7.02, so they cannot be derived from the function.
    EXPECT_EQ(atIndex(195).Im, -180);
    EXPECT_EQ(atIndex(196).Im, 0);
    EXPECT_EQ(atIndex(354).Im, 0);
    EXPECT_EQ(atIndex(355).Im, -180);
    // The level drops by about 54 dB from the last entry to the first one beyond the table.
    EXPECT_NEAR(atIndex(500).Re - atIndex(501).Re, 54.0, 0.5);
}

TEST(PistonDirectivity, ZeroFrequencyGivesTheOnAxisValue)
{
    for (int16_t angle : {0, 45, 90}) {
        // Here x is 0 and 2 J1(x) / x would be 0 / 0; its limit of 1 gives 0 dB.
        const Complesso r = DirettivitaPistone(0.2f, 0.0f, angle);
        EXPECT_EQ(r.Re, 0.0);
        EXPECT_EQ(r.Im, -180.0);
    }
}

TEST(PistonDirectivity, CombinedAddsLevelsAndPhases)
{
    const Complesso onAxis = DirettivitaCombinata(0.2f, 2000, 0, 0);
    EXPECT_EQ(onAxis.Re, 0.0);
    EXPECT_EQ(onAxis.Im, -360.0);
    const Complesso lobe = DirettivitaCombinata(0.25f, 3000, 90, 0);
    EXPECT_NEAR(lobe.Re, -36.18, 0.005);
    // The side lobe's 0 plus the on-axis -180 of the other plane.
    EXPECT_EQ(lobe.Im, -180.0);
    const Complesso both = DirettivitaCombinata(0.2f, 2000, 30, -30);
    EXPECT_NEAR(both.Re, 2 * -3.886, 0.01);
}

TEST(PistonDirectivity, DecibelLimitatoFloorsNonPositiveInput)
{
    // Zero and negative values have no logarithm and get a large finite negative level.
    EXPECT_EQ(DecibelLimitato(0), -10000000.0f);
    EXPECT_EQ(DecibelLimitato(-1), -10000000.0f);
    EXPECT_EQ(DecibelLimitato(1), 0.0f);
    EXPECT_FLOAT_EQ(DecibelLimitato(10), 20.0f);
    EXPECT_NEAR(DecibelLimitato(20), 26.0206, 1e-4);
}

TEST(PistonDirectivity, FaseCamminoWrapsWholeDegrees)
{
    struct Case
    {
        float f, d, phase;
    };
    // The phase is -360 * f * d / 344, rounded, then wrapped: 5000 Hz over 1 m gives -5233, and 14
    // turns less leave -193. A negative difference gives a lead.
    const Case cases[] = {
        {1000, 0.172f, -180}, {1000, 0.344f, 0}, {100, 0.5f, -52}, {1000, -0.1f, 105}, {5000, 1, -193},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FaseCammino(c.f, c.d), c.phase) << c.f << " Hz " << c.d << " m";
    // A whole turn back must give plain zero, not negative zero.
    EXPECT_FALSE(std::signbit(FaseCammino(1000, 0.344f)));
}
