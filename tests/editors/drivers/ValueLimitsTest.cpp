/*
 * Pushes driver values from the ends of their accepted ranges through a whole project computation
 * and expects neither a reported error nor an infinite or NaN curve point. Each table row is a set
 * of overrides that a helper lays over plain values in all three drivers; it then prepares the
 * ways one by one and computes the project as a whole. The helper returns a list of strings that
 * is empty on success, so comparing it with an empty text makes a failure name what went wrong.
 */
#include "base/TypedValueLimits.h"
#include "engine/DriverCurves.h"
#include "engine/FilterSynthesis.h"
#include "engine/ListeningPositionCheck.h"
#include "engine/ProjectOperations.h"
#include "engine/Recompute.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A three-way project whose three drivers hold `values` over a plain driver, with its crossover
// designed for them, computed whole. Returns the routines that reported an error.
QStringList RecomputedWithDrivers(TestEngine& m, const std::vector<std::pair<int, float>>& values)
{
    NuovoProgetto(m.engine);
    Progetto& p = m.P();
    p.Aperto = RecordTrue;
    const std::array<int, 3> kinds{FilterHighPass, FilterBandPass, FilterLowPass};
    for (int16_t w = 0; w < WayCount; ++w) {
        VariantArray& params = p.Altoparlante(w).Parametro;
        const std::pair<int, float> plain[] = {{ParD, 120},    {ParRe, 6},      {ParLe, 0.5f}, {ParFs, 50},
                                               {ParQts, 0.4f}, {ParQms, 4},     {ParSpl, 90},  {ParFa, 20000},
                                               {ParQa, 0.7f},  {ParPendenza, 0}};
        for (const auto& [parameter, value] : plain)
            params(parameter) = Variant::Single(value);
        // Written after the plain set so that an override replaces its plain value; a parameter
        // not listed keeps the plain one.
        for (const auto& [parameter, value] : values)
            params(parameter) = Variant::Single(value);
        p.Via(w).Parametro(ViaTipoFiltro) = Variant::Integer16(static_cast<int16_t>(kinds.at(w)));
        SintetizzaCurve(m.state, m.hidden, w, &m.reporter);
        VerificaAltoparlante(m.engine, w);
        ProgettaFiltro(m.state, m.reporter, w);
    }
    m.GeometryChain();
    CalcolaCurve(m.engine, -1, true);
    // A value can overflow without an error being reported, so the points are checked too, the
    // last index included. The first bad curve is returned in place of the reported routines.
    for (int c = 0; c < 20; ++c)
        for (int i = 0; i <= m.response.Points(); ++i)
            if (!std::isfinite(m.response.Curves(c, i)) || !std::isfinite(m.impedance.Curves(c, i)))
                return {QStringLiteral("curve %1 not finite").arg(c)};
    return m.reporter.routines;
}

} // namespace

// Every driver value the editors accept, at the edges of its range, keeps the driver's curves, the
// crossover designed for it and every result finite: the limits are where the computation ends.
TEST(ValueLimits, DriversAtTheEdgesOfTheAcceptedRangesComputeWithoutAnError)
{
    using namespace TypedValueLimits;
    const auto largestD = static_cast<float>(kDiameter.highest);
    const auto largestRe = static_cast<float>(kRe.highest);
    const auto largestLe = static_cast<float>(kLe.highest);
    const auto smallestQ = static_cast<float>(kQ.lowest);
    const auto largestQ = static_cast<float>(kQ.highest);
    const auto smallestFs = static_cast<float>(kDriverFrequency.lowest);
    const auto highestF = static_cast<float>(kDriverFrequency.highest);
    // Qts and Qms are set together with Qms the larger, because Qes = Qts Qms / (Qms - Qts)
    // divides by their difference: Qms = 2 Qts gives Qes = 2 Qts. Where Fs and Fa are both set, Fa
    // stays just above Fs, as in 11.01 over 11.
    const std::vector<std::pair<int, float>> cases[] = {
        {},
        {{ParD, largestD}},
        {{ParD, -largestD}},
        {{ParD, 1e-30f}},
        {{ParRe, largestRe}},
        {{ParRe, 1e-30f}},
        {{ParLe, largestLe}},
        {{ParFs, smallestFs}, {ParQts, smallestQ}, {ParQms, 2 * smallestQ}},
        {{ParFs, highestF - 1}, {ParFa, highestF}, {ParQts, largestQ - 1}, {ParQms, largestQ}},
        {{ParFa, 11.01f}, {ParFs, 11}, {ParQa, smallestQ}},
        {{ParQa, largestQ}},
        {{ParQts, smallestQ}, {ParQms, largestQ}, {ParRe, largestRe}, {ParLe, largestLe}},
        {{ParPendenza, 4}, {ParSpl, 110}, {ParFs, smallestFs}},
        {{ParPendenza, -4}, {ParSpl, 60}, {ParFa, 12}, {ParFs, 11}},
    };
    for (const auto& values : cases) {
        std::string label;
        for (const auto& [parameter, value] : values)
            label += std::to_string(parameter) + "=" + std::to_string(value) + " ";
        // A new engine for each case keeps the errors and curves of one case out of the next.
        TestEngine m;
        EXPECT_EQ(RecomputedWithDrivers(m, values).join(", ").toStdString(), "") << label;
    }
}
