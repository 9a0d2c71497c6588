#include "engine/LadderSolver.h"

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
        return v > 0 ? Complesso{0.0, -1000000.0 / (w * v)} : Complesso{0.0, kAperto};
    default:
        return {0.0, 0.0};
    }
}

Complesso ImpedenzaPosizione(const DatiVia& via, int position, float omega)
{
    return ScalaPreparata(via).Posizione(position, omega);
}

void RiduciRete(Complesso Z1, Complesso Z2, Complesso Z3, Complesso Z4, Complesso Z5, Complesso Z6, Complesso Z7,
                Complesso ZL, Complesso& H, Complesso& Zin)
{
    const Complesso B = CParallelo(Z6, CSerie(Z7, ZL));
    const Complesso C = CParallelo(Z4, CSerie(Z5, B));
    const Complesso D = CParallelo(Z2, CSerie(Z3, C));
    Zin = CSerie(Z1, D);
    H = CDivisione(D, CSomma(Z1, D));
    H = CProdotto(H, CDivisione(C, CSomma(Z3, C)));
    H = CProdotto(H, CDivisione(B, CSomma(Z5, B)));
    H = CProdotto(H, CDivisione(ZL, CSomma(Z7, ZL)));
}

void RisolviRete(const DatiVia& via, float loadModulus, float loadPhase, float frequency, float& level,
                 float& phase, float& inputModulus, float& inputPhase)
{
    ScalaPreparata(via).Risolvi(loadModulus, loadPhase, frequency, level, phase, inputModulus, inputPhase);
}

ScalaPreparata::ScalaPreparata(const DatiVia& via) : z7_{via.R(7).Valore, 0.0}
{
    for (int p = 1; p <= 6; ++p) {
        Ramo& ramo = rami_[static_cast<size_t>(p - 1)];
        ramo.za = via.Za(p);
        ramo.z = via.Z(p);
        ramo.zb = via.Zb(p); // counted at the shunt positions only
        ramo.r = via.R(p).Valore;
        ramo.paralleloFisso = ramo.za.Tipo != CellaInduttore && ramo.za.Tipo != CellaCondensatore;
        if (ramo.paralleloFisso)
            ramo.parallelo = CParallelo(ImpedenzaCella(ramo.za, 0.0f), {ramo.r, 0.0});
    }
}

Complesso ScalaPreparata::Posizione(int position, float omega) const
{
    const Ramo& ramo = rami_.at(static_cast<size_t>(position - 1));
    Complesso P = ramo.paralleloFisso ? ramo.parallelo : CParallelo(ImpedenzaCella(ramo.za, omega), {ramo.r, 0.0});
    P = CSerie(P, ImpedenzaCella(ramo.z, omega));
    if (position % 2 == 0)
        P = CSerie(P, ImpedenzaCella(ramo.zb, omega));
    return P;
}

void ScalaPreparata::Risolvi(float loadModulus, float loadPhase, float frequency, float& level, float& phase,
                             float& inputModulus, float& inputPhase) const
{
    const float omega = static_cast<float>(frequency * kDuePi);
    const Complesso ZL = CPolare(loadModulus, loadPhase);
    Complesso H;
    Complesso Zin;
    RiduciRete(Posizione(1, omega), Posizione(2, omega), Posizione(3, omega), Posizione(4, omega), Posizione(5, omega),
               Posizione(6, omega), z7_, ZL, H, Zin);
    level = static_cast<float>(std::log(CModulo(H) + kPavimentoLivello) * kVentiSuLn10);
    phase = static_cast<float>(CFase(H));
    inputModulus = static_cast<float>(CModulo(Zin));
    inputPhase = static_cast<float>(CFase(Zin));
}
