#pragma once
#include "base/DecimalsText.h"
#include "base/NumberText.h"

#include <QString>

class Variant;

// Number text, levels, complex impedance arithmetic and angles, shared by the whole program.
// All functions are pure. The constants are deliberately the program's own rounded values:
// results are defined with them.

// The program's angle constants, each in the precision its formulas are defined with: degrees to
// radians held in single precision (0.017453292f, used as a float or widened to a double) and in
// double precision; two pi as the program writes it, to full double precision, and in single.
inline constexpr float kDegToRadSingle = 0.017453292f;
inline constexpr double kDegToRadDouble = 0.017453292519943278;
inline constexpr double kTwoPi = 6.28318530717958;
inline constexpr double kTwoPiDouble = 6.283185307179586;
inline constexpr float kTwoPiSingle = 6.2831855f;
// Nepers to decibels, 20 / ln 10, as the program writes it.
inline constexpr double kNepersToDecibels = 8.68588924407959;

// A complex value; the transfer table reuses it as (level dB, phase degrees).
struct Complesso
{
    double Re = 0.0;
    double Im = 0.0;
    bool operator==(const Complesso&) const = default;
};

double LinearToDB(double amplitude);
float DBToLinear(float level);

double CModulo(Complesso a);
// Degrees; Re < 0 adds a half turn, so results lie in (-90, 270]; Re = 0 gives 0 whatever Im is.
double CFase(Complesso a);
Complesso CPolare(double modulus, double degrees);
Complesso CSomma(Complesso a, Complesso b);
Complesso CSerie(Complesso a, Complesso b);
Complesso CProdotto(Complesso a, Complesso b);
// a / b with 0.000001 added to |b|^2, so that dividing by zero gives zero.
Complesso CDivisione(Complesso a, Complesso b);
// Two impedances in parallel, with the division guard.
Complesso CParallelo(Complesso a, Complesso b);

// Arcsine of the value rounded to two decimals; beyond +-1 gives +-pi/2.
double ArcoSeno(double x);
double GradiRadianti(double degrees);
double RadiantiGradi(double radians);
