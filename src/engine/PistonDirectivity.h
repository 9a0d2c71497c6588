#pragma once
#include "engine/NumericHelpers.h"

#include <array>
#include <cstdint>

// Every driver is a rigid circular piston: off its axis the level follows 2 J1(x) / x with
// x = k a sin(angle). Results of the directivity are (level dB in Re, phase degrees in Im).

// |J1(i / 50)| for i = 0..500, x from 0 to 10 in steps of 0.02.
using BesselTable = std::array<float, 501>;

// Computes the table (from the power series of J1, in double precision).
BesselTable TabellaBessel();
// The table, filled on first use and never changed afterwards.
const BesselTable& ValoriBessel();

// Level and phase (0 or -180) of a piston of diameter D metres at frequency f Hz, angle degrees
// off the axis (any sign; beyond 90 taken as 90). A frequency of 0 or less is read as the on-axis
// value: the wavelength is infinite and the piston radiates equally in all directions. A diameter
// or frequency that is not a number throws std::overflow_error.
Complesso DirettivitaPistone(float D, float f, int16_t angle);
// An angle as the directivity takes it: the nearest whole degree, halves to the even neighbour.
// An angle beyond the 16-bit range (or not a number) throws std::overflow_error.
int16_t WholeDegree(float degrees);
// Product of a vertical and a horizontal factor: levels and phases added.
Complesso DirettivitaCombinata(float D, float f, int16_t angle1, int16_t angle2);

// 20 log10 x, or -10,000,000 for x <= 0.
float DecibelLimitato(float x);
// Phase in whole degrees of a path of d metres at f Hz (speed of sound 344 m/s), strictly
// between -360 and 360; a longer path lags (negative phase).
float FaseCammino(float f, float d);
