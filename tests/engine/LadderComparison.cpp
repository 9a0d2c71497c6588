/*
 * Builds test ladders and loads, and checks the ladder solver against an ngspice AC sweep. Each
 * load exists twice, as netlist lines and as a function of frequency: the first goes to ngspice
 * behind the ladder's netlist, the second gives the modulus and phase handed to the solver. The
 * two must describe the same circuit, or the comparison means nothing.
 */
#include "LadderComparison.h"

#include "engine/FilterSynthesis.h"
#include "engine/LadderCells.h"
#include "engine/LadderSolver.h"
#include "graphs/bode/store/FrequencyGrid.h"
#include "support/NgspiceRunner.h"

#include <gtest/gtest.h>

#include <cmath>

float GridFrequency(int point) { return FrequencyGrid::Frequencies().at(static_cast<size_t>(point)); }

DatiVia Wire()
{
    Progetto p;
    AzzeraCelle(p, 0);
    return p.Via(0);
}

QString DriverLoad::Netlist() const
{
    // 17 significant digits carry a double exactly, so ngspice gets the same parts as the formula
    // below.
    return QStringLiteral("rload out d1 %1\nlload d1 d2 %2\nrm d2 0 %3\nlm d2 0 %4\ncm d2 0 %5\n")
        .arg(re, 0, 'g', 17)
        .arg(le, 0, 'g', 17)
        .arg(res, 0, 'g', 17)
        .arg(lm, 0, 'g', 17)
        .arg(cm, 0, 'g', 17);
}

std::complex<double> DriverLoad::operator()(double f) const
{
    const std::complex<double> jw(0, 2 * kPi * f);
    // f must not be 0, since jw * lm is a divisor.
    return re + jw * le + 1.0 / (1.0 / res + 1.0 / (jw * lm) + jw * cm);
}

Ladder Resistive(const std::string& name, const DatiVia& via, double ohm)
{
    return {name, via, QStringLiteral("rload out 0 %1\n").arg(ohm, 0, 'g', 17), [ohm](double) { return ohm; }};
}

void ExpectMatchesNgspice(const Ladder& ladder)
{
    SCOPED_TRACE(ladder.name);
    const AcSweep sweep = RunAcSweep(LadderNetlist(ladder.via) + ladder.loadNetlist);
    ASSERT_TRUE(sweep.error.isEmpty()) << sweep.error.toStdString();
    ASSERT_EQ(sweep.points.size(), 501u);
    // Five bad points end the loop, so a wrong ladder does not fill the log with 501 messages.
    int failures = 0;
    for (int i = 0; i < 501 && failures < 5; ++i) {
        const AcPoint& ref = sweep.points[i];
        const float f = GridFrequency(i);
        ASSERT_NEAR(ref.frequency, f, f * 1e-6) << "point " << i;
        const std::complex<double> zl = ladder.load(f);
        float level = 0, phase = 0, modulus = 0, impedancePhase = 0;
        RisolviRete(ladder.via, static_cast<float>(std::abs(zl)), static_cast<float>(std::arg(zl) * 180 / kPi), f,
                    level, phase, modulus, impedancePhase);
        // The added 1e-6 keeps the logarithm finite: a transfer of 0 reads as -120 dB.
        const double refLevel = 20 * std::log10(std::abs(ref.transfer) + 0.000001);
        const double refPhase = std::arg(ref.transfer) * 180 / kPi;
        // Wraps the difference into -180 to 180, so 179 against -179 counts as 2 degrees, not 358.
        const double phaseError = std::remainder(phase - refPhase, 360.0);
        const std::complex<double> zin = std::polar<double>(modulus, impedancePhase * kPi / 180);
        const bool ok = std::abs(level - refLevel) <= 0.01 && std::abs(phaseError) <= 0.1
            && std::abs(zin - ref.inputImpedance) <= 0.001 * std::abs(ref.inputImpedance);
        if (!ok) {
            ++failures;
            ADD_FAILURE() << "point " << i << " at " << f << " Hz: level " << level << " / " << refLevel << ", phase "
                          << phase << " / " << refPhase << ", input " << zin << " / " << ref.inputImpedance;
        }
    }
}
