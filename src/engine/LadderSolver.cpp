/*
 * Computes a way's voltage transfer and input impedance at one frequency. PreparedLadder copies
 * the cells and combines what does not depend on frequency; Solve turns each position into an
 * impedance and passes all seven, with the load, to RiduciRete. The free functions build a
 * temporary PreparedLadder per call, so both routes give equal results, but a sweep should build
 * one and reuse it.
 */
#include "engine/LadderSolver.h"

#include <cmath>

namespace {

constexpr double kOpen = 10000000.0;
// Keeps the logarithm finite when the transfer is 0: the level then bottoms out at -120 dB.
constexpr double kFloorLevel = 0.000001;

} // namespace

Complesso ImpedenzaCella(const CellaFiltro& cell, float omega)
{
    const double w = omega;
    const double v = cell.Valore;
    switch (cell.Tipo) {
    case CellOpen:
        return {kOpen, 0.0};
    case CellInductor:
        // At omega 6283 (1000 Hz), 1 mH is 6.28 ohm and 10 uF is -15.9 ohm. A capacitor with a
        // positive value needs an omega above 0.
        return {0.0, w * v / 1000.0};
    case CellCapacitor:
        return v > 0 ? Complesso{0.0, -1000000.0 / (w * v)} : Complesso{0.0, kOpen};
    default:
        return {0.0, 0.0};
    }
}

Complesso ImpedenzaPosizione(const DatiVia& via, int position, float omega)
{
    return PreparedLadder(via).Position(position, omega);
}

void RiduciRete(Complesso Z1, Complesso Z2, Complesso Z3, Complesso Z4, Complesso Z5, Complesso Z6, Complesso Z7,
                Complesso ZL, Complesso& H, Complesso& Zin)
{
    // B, C and D are the impedances to ground at the nodes behind Z5, Z3 and Z1, each built on the
    // one before.
    const Complesso B = CParallelo(Z6, CSerie(Z7, ZL));
    const Complesso C = CParallelo(Z4, CSerie(Z5, B));
    const Complesso D = CParallelo(Z2, CSerie(Z3, C));
    Zin = CSerie(Z1, D);
    // H is the product of four voltage dividers, from source to load. With Z1 and the load 8 ohm,
    // the other series parts 0 and the shunts open, D is about 8, H about 0.5 and Zin about 16
    // ohm.
    H = CDivisione(D, CSomma(Z1, D));
    H = CProdotto(H, CDivisione(C, CSomma(Z3, C)));
    H = CProdotto(H, CDivisione(B, CSomma(Z5, B)));
    H = CProdotto(H, CDivisione(ZL, CSomma(Z7, ZL)));
}

void RisolviRete(const DatiVia& via, float loadModulus, float loadPhase, float frequency, float& level, float& phase,
                 float& inputModulus, float& inputPhase)
{
    PreparedLadder(via).Solve(loadModulus, loadPhase, frequency, level, phase, inputModulus, inputPhase);
}

// The cells are copied, so a later change to the way needs a new PreparedLadder.
PreparedLadder::PreparedLadder(const DatiVia& via) : m_z7{via.R(7).Valore, 0.0}
{
    for (int p = 1; p <= 6; ++p) {
        Branch& branch = m_branches[static_cast<size_t>(p - 1)];
        branch.za = via.Za(p);
        branch.z = via.Z(p);
        branch.zb = via.Zb(p); // counted at the shunt positions only
        branch.r = via.R(p).Valore;
        branch.fixedParallel = branch.za.Tipo != CellInductor && branch.za.Tipo != CellCapacitor;
        // Omega 0 is harmless here, as the impedance of a non-reactive kind does not depend on it.
        if (branch.fixedParallel)
            branch.parallel = CParallelo(ImpedenzaCella(branch.za, 0.0f), {branch.r, 0.0});
    }
}

// Positions outside 1 to 6 throw std::out_of_range from the array access; R(7) is held apart in
// m_z7.
Complesso PreparedLadder::Position(int position, float omega) const
{
    const Branch& branch = m_branches.at(static_cast<size_t>(position - 1));
    Complesso P = branch.fixedParallel ? branch.parallel
                                       : CParallelo(ImpedenzaCella(branch.za, omega), {branch.r, 0.0});
    P = CSerie(P, ImpedenzaCella(branch.z, omega));
    if (position % 2 == 0)
        P = CSerie(P, ImpedenzaCella(branch.zb, omega));
    return P;
}

void PreparedLadder::Solve(float loadModulus, float loadPhase, float frequency, float& level, float& phase,
                           float& inputModulus, float& inputPhase) const
{
    // Narrowed to float because the cells take omega in single precision.
    const float omega = static_cast<float>(frequency * kTwoPi);
    const Complesso ZL = CPolare(loadModulus, loadPhase);
    Complesso H;
    Complesso Zin;
    RiduciRete(Position(1, omega), Position(2, omega), Position(3, omega), Position(4, omega), Position(5, omega),
               Position(6, omega), m_z7, ZL, H, Zin);
    level = static_cast<float>(std::log(CModulo(H) + kFloorLevel) * kNepersToDecibels);
    phase = static_cast<float>(CFase(H));
    inputModulus = static_cast<float>(CModulo(Zin));
    inputPhase = static_cast<float>(CFase(Zin));
}
