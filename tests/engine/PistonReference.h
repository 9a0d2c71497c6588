#pragma once
#include <cmath>

// 20 log10 |2 J1(x) / x| of a piston of diameter D metres at f Hz, x = k a sin(angle), with x taken
// on the steps of 0.02 that the directivity table uses.
inline double PistonLevel(double D, double f, double degrees)
{
    const double pi = 3.14159265358979;
    const double exact = pi * D * f / 344.0 * std::sin(degrees * pi / 180.0);
    const double x = std::nearbyint(exact * 50.0) / 50.0;
    return x == 0 ? 0.0 : 20.0 * std::log10(std::fabs(2.0 * std::cyl_bessel_j(1.0, x) / x));
}

// Phase in degrees of a path of d metres at f Hz, wrapped to (-360, 360), a lag negative.
inline double PathPhase(double f, double d) { return std::fmod(std::nearbyint(f * -360.0 * d / 344.0), 360.0); }
