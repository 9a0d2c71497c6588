/*
 * Turns amplitudes into decibels and back, does complex arithmetic on values passed by copy, and
 * converts angles. Small constants added to logarithms and divisors keep zero input from giving
 * infinities, at the price of a slight bias near zero.
 */
#include "engine/NumericHelpers.h"

#include "base/RoundEven.h"

#include <cmath>

namespace {

constexpr double kPiComplex = 3.14159265358979;

const double kPiArcSine = static_cast<double>(3.1415927f);
const double kLn10 = static_cast<double>(2.3025851f);
constexpr double kLevelFloor = 0.000001;
constexpr float kLevelCeiling = 140.0f;
constexpr double kDivisionGuard = 0.000001;

} // namespace

// The floor keeps the logarithm finite: an amplitude of 0 gives about -120 dB.
double LinearToDB(double amplitude) { return 20.0 * std::log(amplitude + kLevelFloor) / kLn10; }

float DBToLinear(float level)
{
    if (level > kLevelCeiling)
        level = kLevelCeiling;
    const float exponent = level / 20.0f;
    return static_cast<float>(std::pow(10.0, static_cast<double>(exponent)));
}

double CModulo(Complesso a) { return std::sqrt(a.Re * a.Re + a.Im * a.Im); }

double CFase(Complesso a)
{
    if (a.Re > 0)
        return std::atan(a.Im / a.Re) / kDegToRadDouble;
    if (a.Re < 0)
        return (std::atan(a.Im / a.Re) + kPiComplex) / kDegToRadDouble;
    return 0.0;
}

Complesso CPolare(double modulus, double degrees)
{
    const double t = degrees * kDegToRadDouble;
    return {modulus * std::cos(t), modulus * std::sin(t)};
}

Complesso CSomma(Complesso a, Complesso b) { return {a.Re + b.Re, a.Im + b.Im}; }

Complesso CSerie(Complesso a, Complesso b) { return CSomma(a, b); }

Complesso CProdotto(Complesso a, Complesso b) { return {a.Re * b.Re - a.Im * b.Im, a.Im * b.Re + a.Re * b.Im}; }

// The guard also weakens quotients by tiny divisors: 1 / 0.001 gives 500, because |b|^2 is itself
// 0.000001.
Complesso CDivisione(Complesso a, Complesso b)
{
    const double d = b.Re * b.Re + b.Im * b.Im + kDivisionGuard;
    return {(a.Re * b.Re + a.Im * b.Im) / d, (a.Im * b.Re - a.Re * b.Im) / d};
}

Complesso CParallelo(Complesso a, Complesso b) { return CDivisione(CProdotto(a, b), CSomma(a, b)); }

double ArcoSeno(double x)
{
    // Rounding comes before the range tests, so 0.996 becomes 1 and takes the pi/2 branch instead
    // of reaching the square root.
    const double b = RoundHalfEven(x * 100.0) / 100.0;
    if (b <= -1.0 || std::isnan(b))
        return std::isnan(b) ? 0.0 : -kPiArcSine / 2.0;
    if (b >= 1.0)
        return kPiArcSine / 2.0;
    return std::atan(b / std::sqrt(1.0 - b * b));
}

double GradiRadianti(double degrees)
{
    // A single turn is added, so -2.5 becomes 357.5; sines and cosines are unaffected, but
    // converting back with RadiantiGradi gives 357.5, not -2.5.
    if (degrees < 0)
        degrees += 360.0;
    return degrees * static_cast<double>(kDegToRadSingle);
}

double RadiantiGradi(double radians) { return radians / static_cast<double>(kDegToRadSingle); }
