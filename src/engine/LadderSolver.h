#pragma once
#include "engine/NumericHelpers.h"
#include "engine/Progetto.h"

#include <array>

// The ladder network of a way between an ideal voltage source and the driver:
//   source - [1] -+- [3] -+- [5] -+- R(7) -+- load
//                [2]     [4]     [6]       |
//   ground -------+-------+-------+--------+
// Series positions 1, 3, 5 are (Za || R) + Z, shunt positions 2, 4, 6 are (Za || R) + Z + Zb.
// R(p) always counts as a plain resistance of its value, whatever its kind. Every division carries
// the guard of CDivisione, and open cells are a finite 10 Mohm, so the solver never divides by zero.

// Impedance of one cell at angular frequency omega: open 10 Mohm, short 0, inductor (mH), capacitor
// (uF; a value of 0 or less is a reactance of +10 Mohm), any other kind a short.
Complesso ImpedenzaCella(const CellaFiltro& cell, float omega);

// Impedance of ladder position 1 to 6.
Complesso ImpedenzaPosizione(const DatiVia& via, int position, float omega);

// Reduces the ladder from the load back to the source: H is the voltage transfer from the source to
// the load, Zin the impedance the source sees.
void RiduciRete(Complesso Z1, Complesso Z2, Complesso Z3, Complesso Z4, Complesso Z5, Complesso Z6, Complesso Z7,
                Complesso ZL, Complesso& H, Complesso& Zin);

// Solves one way's ladder at one frequency (Hz) with a load of the given modulus (ohm) and phase
// (degrees): transfer level (dB) and phase (degrees), input impedance modulus (ohm) and phase
// (degrees). Phases follow CFase, between -90 and +270 degrees.
void RisolviRete(const DatiVia& via, float loadModulus, float loadPhase, float frequency, float& level, float& phase,
                 float& inputModulus, float& inputPhase);

// A way's ladder made ready for a sweep over many frequencies: the part of each position that does
// not depend on frequency (Za || R, when Za is not reactive) is combined once. Every result equals
// that of RisolviRete and ImpedenzaPosizione on the same way.
class PreparedLadder
{
public:
    explicit PreparedLadder(const DatiVia& via);
    Complesso Position(int position, float omega) const;
    void Solve(float loadModulus, float loadPhase, float frequency, float& level, float& phase, float& inputModulus,
               float& inputPhase) const;

private:
    struct Branch
    {
        CellaFiltro za, z, zb;
        float r = 0;
        bool fixedParallel = false;
        Complesso parallel;
    };
    std::array<Branch, 6> m_branches;
    Complesso m_z7;
};
