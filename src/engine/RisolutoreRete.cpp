/*
 * Solves one way's ladder filter at one frequency. RisolviRete turns the ladder positions and the
 * driver's impedance into complex values, RiduciRete folds them from the load back to the input,
 * and the results come out as level in dB, phase and input impedance.
 */
#include "engine/RisolutoreRete.h"

#include <cmath>

namespace {

constexpr double kDuePi = 6.28318530717958;
constexpr double kVentiSuLn10 = 8.68588924407959; // 20 / ln 10 held in single precision
constexpr double kAperto = 10000000.0;
constexpr double kPavimentoLivello = 0.000001;

} // namespace

Complesso ImpedenzaCella(const CellaFiltro& cell, float omega)
{
    const double w = omega;
    const double v = cell.Valore;
    switch (cell.Tipo) {
    case CellaAperta:
        return {kAperto, 0.0};
    case CellaInduttore:
        return {0.0, w * v / 1000.0};
    case CellaCondensatore:
        // A capacitor without a positive value counts as open, which also avoids dividing by 0; 10
        // uF at 1000 Hz gives about -15.9 ohm.
        return v > 0 ? Complesso{0.0, -1000000.0 / (w * v)} : Complesso{0.0, kAperto};
    default:
        return {0.0, 0.0};
    }
}

Complesso ImpedenzaPosizione(const DatiVia& via, int position, float omega)
{
    // The resistor lies across Za: an open Za leaves practically R alone, a wire there bypasses
    // it, and an R of 0 leaves only the cells in series.
    Complesso P = CParallelo(ImpedenzaCella(via.Za(position), omega), {via.R(position).Valore, 0.0});
    P = CSerie(P, ImpedenzaCella(via.Z(position), omega));
    if (position % 2 == 0)
        P = CSerie(P, ImpedenzaCella(via.Zb(position), omega));
    return P;
}

void RiduciRete(Complesso Z1, Complesso Z2, Complesso Z3, Complesso Z4, Complesso Z5, Complesso Z6, Complesso Z7,
                Complesso ZL, Complesso& H, Complesso& Zin)
{
    // B, C and D each need the one before, seen from a shunt position towards the load. With Z1
    // and ZL 8 ohm, the other series positions 0 and the shunts open, D is about 8, H 0.5 and Zin
    // 16.
    const Complesso B = CParallelo(Z6, CSerie(Z7, ZL));
    const Complesso C = CParallelo(Z4, CSerie(Z5, B));
    const Complesso D = CParallelo(Z2, CSerie(Z3, C));
    Zin = CSerie(Z1, D);
    H = CProdotto(CProdotto(CDivisione(D, CSomma(Z1, D)), CDivisione(C, CSomma(Z3, C))),
                  CProdotto(CDivisione(B, CSomma(Z5, B)), CDivisione(ZL, CSomma(Z7, ZL))));
}

void RisolviRete(const DatiVia& via, float loadModulus, float loadPhase, float frequency, float& level,
                 float& phase, float& inputModulus, float& inputPhase)
{
    const float omega = static_cast<float>(frequency * kDuePi);
    const Complesso Z7{via.R(7).Valore, 0.0};
    const Complesso ZL = CPolare(loadModulus, loadPhase);
    Complesso H;
    Complesso Zin;
    RiduciRete(ImpedenzaPosizione(via, 1, omega), ImpedenzaPosizione(via, 2, omega), ImpedenzaPosizione(via, 3, omega),
               ImpedenzaPosizione(via, 4, omega), ImpedenzaPosizione(via, 5, omega), ImpedenzaPosizione(via, 6, omega),
               Z7, ZL, H, Zin);
    // The floor keeps the logarithm finite: H = 0 gives -120 dB, H = 0.5 about -6 dB.
    level = static_cast<float>(std::log(CModulo(H) + kPavimentoLivello) * kVentiSuLn10);
    phase = static_cast<float>(CFase(H));
    inputModulus = static_cast<float>(CModulo(Zin));
    inputPhase = static_cast<float>(CFase(Zin));
}
