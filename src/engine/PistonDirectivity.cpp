#include "engine/PistonDirectivity.h"

#include "base/CheckedInteger.h"
#include "base/RoundEven.h"
#include "engine/NumericHelpers.h"
#include "engine/SpeedOfSound.h"

#include <cmath>
#include <cstdlib>

namespace {

// The program's own rounded constants: results are defined with them.
constexpr double kRatioFloor = 0.000001;
constexpr float kLevelOfNothing = -10000000.0f;

// J1 by its power series; for x <= 10 the largest term is below 600, so double precision keeps
// the sum far inside single precision.
double BesselJ1(double x)
{
    const double half = x / 2.0;
    double term = half; // k = 0: (x/2)^1 / (0! 1!)
    double sum = term;
    for (int k = 1; k < 60; ++k) {
        term *= -(half * half) / (static_cast<double>(k) * (k + 1));
        sum += term;
        if (std::fabs(term) < 1e-18)
            break;
    }
    return sum;
}

} // namespace

BesselTable TabellaBessel()
{
    BesselTable table{};
    for (int i = 0; i < static_cast<int>(table.size()); ++i)
        table[i] = static_cast<float>(std::fabs(BesselJ1(i / 50.0)));
    return table;
}

const BesselTable& ValoriBessel()
{
    static const BesselTable table = TabellaBessel();
    return table;
}

Complesso DirettivitaPistone(float D, float f, int16_t angle)
{
    const BesselTable& bessel = ValoriBessel();
    int a = std::abs(static_cast<int>(angle));
    if (a > 90)
        a = 90;

    float ka = 0.0f;
    if (f > 0.0f) {
        const float wavelength = kSpeedOfSound / f;
        const float radius = D / 2.0f;
        ka = radius * kTwoPiSingle / wavelength;
    }
    const float radians = static_cast<float>(a) * kDegToRadSingle;
    const double n = RoundHalfEven(std::fabs(static_cast<double>(ka * 50.0f) * std::sin(static_cast<double>(radians))));
    float m = static_cast<float>(n);
    float r = m / 5.0f;
    if (m > 500.0f) {
        r = m * m / 5.0f;
        m = 500.0f;
    }
    const double level = kNepersToDecibels
        * std::log((2.0 * static_cast<double>(bessel[CheckedInteger<std::size_t>(m)]) + kRatioFloor)
                   / (static_cast<double>(r / 10.0f) + kRatioFloor));
    // The sign of J1 flips near 191.6 and 350.8; the program's thresholds are 195 and 355.
    const double phase = (m <= 195.0f || m >= 355.0f) ? -180.0 : 0.0;
    return {level, phase};
}

int16_t WholeDegree(float degrees) { return CheckedInteger<int16_t>(RoundHalfEven(degrees)); }

Complesso DirettivitaCombinata(float D, float f, int16_t angle1, int16_t angle2)
{
    const Complesso r1 = DirettivitaPistone(D, f, angle1);
    const Complesso r2 = DirettivitaPistone(D, f, angle2);
    return {r1.Re + r2.Re, r1.Im + r2.Im};
}

float DecibelLimitato(float x)
{
    if (x > 0.0f)
        return static_cast<float>(kNepersToDecibels * std::log(static_cast<double>(x)));
    return kLevelOfNothing;
}

float FaseCammino(float f, float d)
{
    const float v = f * -360.0f * d / kSpeedOfSound;
    const double q = RoundHalfEven(static_cast<double>(v));
    // fmod keeps the sign of q; adding 0 turns a -0 into 0.
    return static_cast<float>(std::fmod(q, 360.0) + 0.0);
}
