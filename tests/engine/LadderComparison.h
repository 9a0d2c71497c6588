#pragma once
#include "engine/Progetto.h"

#include <QString>

#include <complex>
#include <functional>
#include <string>

// What the ladder tests share: the grid, a plain-wire ladder, driver-like loads and the point-by-point
// comparison of the solver with ngspice.

inline constexpr double kPi = 3.14159265358979;

float GridFrequency(int point);

// A ladder that is a plain wire: series positions short, shunt positions open, every R 0.
DatiVia Wire();

// A driver-like load: Re + Le in series with the motional parallel R-L-C.
struct DriverLoad
{
    double re, le, res, lm, cm; // ohm, H, ohm, H, F
    QString Netlist() const;    // between "out" and 0
    std::complex<double> operator()(double f) const;
};

struct Ladder
{
    std::string name;
    DatiVia via;
    QString loadNetlist;                              // between "out" and 0
    std::function<std::complex<double>(double)> load; // the same load in closed form
};

Ladder Resistive(const std::string& name, const DatiVia& via, double ohm);

// Solves the ladder at every grid point and expects ngspice's `ac dec 100 2 200k` within 0.01 dB in
// level, 0.1 degree in phase (modulo 360) and 0.1 % in complex input impedance.
void ExpectMatchesNgspice(const Ladder& ladder);
