/*
 * Pins down the small conversions the engine builds on: text to number and back, decibels, complex
 * arithmetic and angles. Most of the cases sit at edges, such as malformed text, halves, zero
 * divisors and values out of range, where a plain library call would give another result. Cases
 * that depend on the locale run under both Italian and English.
 */
#include "base/Variant.h"
#include "engine/NumericHelpers.h"
#include "support/LocaleScope.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct TextCase
{
    const char* text;
    float expected;
};

class TextToNumberTable : public testing::TestWithParam<QLocale::Language>
{};

TEST_P(TextToNumberTable, ReadsTheSameWhateverTheLocale)
{
    const LocaleScope locale(
        QLocale(GetParam(), GetParam() == QLocale::Italian ? QLocale::Italy : QLocale::UnitedStates));
    // Reading stops at the first character that does not fit, keeping what came before. Comma and
    // point both count as the decimal separator, never as grouping, so "1.000,5" ends at the
    // second one and gives 1. A blank after digits ends the number, a tab does not.
    const TextCase cases[] = {
        {"", 0},       {"   ", 0},      {"abc", 0},   {"abc12", 0},   {"12abc", 12},    {" 12 34 ", 12}, {"1,5", 1.5f},
        {"1.5", 1.5f}, {"1,5,6", 1.5f}, {",5", 0.5f}, {"1.000,5", 1}, {"-3", -3},       {"1e3", 1000},   {"2D2", 200},
        {"&HFF", 0},   {"&H1F", 31},    {"&O17", 15}, {"1\t2", 12},   {"+4.25", 4.25f}, {"0.1", 0.1f},   {"1e", 1},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(TextToNumber(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Locales, TextToNumberTable, testing::Values(QLocale::Italian, QLocale::English));

struct FormatCase
{
    Variant value;
    int decimals;
    const char* english;
    const char* italian;
};

TEST(FormatDecimals, RoundsHalvesAwayAndUsesTheLocaleSeparator)
{
    // Halves are judged on the decimal value: 1.005 is slightly less than that in binary, yet
    // gives 1.01. More than four decimals are cut to four, -1 acts like 0, and a result that
    // rounds to zero loses its minus sign.
    const FormatCase cases[] = {
        {Variant::Double(2.345), 2, "2.35", "2,35"},  {Variant::Integer16(7), 0, "7", "7"},
        {Variant::Integer16(7), -1, "7", "7"},        {Variant::Double(1.23456), 6, "1.2346", "1,2346"},
        {Variant::Double(-0.5), 1, "-0.5", "-0,5"},   {Variant(), 2, "0.00", "0,00"},
        {Variant::Double(2.5), 0, "3", "3"},          {Variant::Double(-2.5), 0, "-3", "-3"},
        {Variant::Double(1.005), 2, "1.01", "1,01"},  {Variant::Double(99.96), 1, "100.0", "100,0"},
        {Variant::Double(-0.004), 2, "0.00", "0,00"}, {Variant::Double(1234567), 1, "1234567.0", "1234567,0"},
        {Variant::Text("3,25"), 1, "3.3", "3,3"},     {Variant::Single(0.0001f), 4, "0.0001", "0,0001"},
    };
    for (const FormatCase& c : cases) {
        {
            const LocaleScope locale(QLocale(QLocale::English, QLocale::UnitedStates));
            EXPECT_EQ(FormatDecimals(c.value, c.decimals), QString(c.english)) << c.english;
        }
        {
            const LocaleScope locale(LocaleScope::Italian());
            EXPECT_EQ(FormatDecimals(c.value, c.decimals), QString(c.italian)) << c.italian;
        }
    }
}

TEST(FormatDecimals, RefusesANullValue) { EXPECT_THROW(FormatDecimals(Variant::Null(), 2), std::invalid_argument); }

TEST(LevelHelpers, FloorAndCeiling)
{
    // Zero has no logarithm, so it gets a finite floor near -120 dB.
    EXPECT_NEAR(LinearToDB(0), -119.9999983, 1e-6);
    EXPECT_NEAR(LinearToDB(2), 6.0206, 1e-4);
    EXPECT_NEAR(DBToLinear(6), 1.99526f, 1e-5);
    // Levels above 140 dB are held there: 10^(140 / 20) = 1e7.
    EXPECT_EQ(DBToLinear(200), DBToLinear(140));
    EXPECT_EQ(DBToLinear(140), 1e7f);
}

TEST(ComplexHelpers, PhaseQuadrantRule)
{
    // The phase is atan(Im / Re), plus 180 when Re is negative, so {-1, -1} gives 45 + 180 = 225
    // and not -135. With Re = 0 it is 0, not 90 or -90.
    EXPECT_NEAR(CFase({1, -1}), -45, 1e-9);
    EXPECT_NEAR(CFase({-1, 0}), 180, 1e-9);
    EXPECT_NEAR(CFase({-1, -1}), 225, 1e-9);
    EXPECT_NEAR(CFase({-1, 1}), 135, 1e-9);
    EXPECT_EQ(CFase({0, 5}), 0);
    EXPECT_EQ(CFase({0, -5}), 0);
}

TEST(ComplexHelpers, DivisionGuard)
{
    // A zero divisor gives zero instead of infinity or NaN.
    EXPECT_EQ(CDivisione({3, 4}, {0, 0}), (Complesso{0, 0}));
    EXPECT_NEAR(CParallelo({1e7, 0}, {8, 0}).Re, 7.9999936, 1e-7);
    EXPECT_EQ(CParallelo({0, 0}, {8, 3}), (Complesso{0, 0}));
    // (1 + 2i)(3 + 4i) / 25 = (-5 + 10i) / 25.
    const Complesso q = CDivisione({1, 2}, {3, -4});
    EXPECT_NEAR(q.Re, -0.2, 1e-7);
    EXPECT_NEAR(q.Im, 0.4, 1e-7);
}

TEST(ComplexHelpers, ArithmeticAndPolar)
{
    EXPECT_EQ(CSomma({1, 2}, {3, 4}), (Complesso{4, 6}));
    EXPECT_EQ(CSerie({1, 2}, {3, 4}), (Complesso{4, 6}));
    EXPECT_EQ(CProdotto({1, 2}, {3, 4}), (Complesso{-5, 10}));
    EXPECT_DOUBLE_EQ(CModulo({3, 4}), 5);
    const Complesso p = CPolare(2, 90);
    EXPECT_NEAR(p.Re, 0, 1e-12);
    EXPECT_NEAR(p.Im, 2, 1e-12);
}

TEST(AngleHelpers, ArcSineAndConversions)
{
    EXPECT_NEAR(ArcoSeno(0.5), 0.5235988, 1e-7);
    // Inputs close to 1 snap to a right angle, and those outside -1 to 1 are held at the limit.
    EXPECT_EQ(ArcoSeno(0.999), ArcoSeno(1));
    EXPECT_NEAR(ArcoSeno(-2), -1.5707964, 1e-7);
    EXPECT_NEAR(ArcoSeno(1e9), 1.5707964, 1e-7);
    EXPECT_NEAR(ArcoSeno(-1e300), -1.5707964, 1e-7);
    // A negative angle gets one full turn added, and only one: -30 becomes 330, but -400 becomes
    // -40.
    EXPECT_EQ(GradiRadianti(-30), GradiRadianti(330));
    EXPECT_EQ(GradiRadianti(-400), -40 * 0.01745329238474369);
    // The factor is not exactly pi / 180, so the round trip holds only while both functions use
    // the same one.
    EXPECT_DOUBLE_EQ(RadiantiGradi(GradiRadianti(45)), 45);
}

} // namespace
