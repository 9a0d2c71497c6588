/*
 * Sweeps one way's filter over the frequency grid and checks what lands in two places: level and
 * phase in the state's transfer table, and input impedance in curves 6 (modulus) and 7 (phase) of
 * the impedance store. Expected values come from calling the ladder solver directly at chosen
 * points. Each test edits the project held in the state and then calls Run, so earlier results
 * stay in the table and the store until a later run overwrites them.
 */
#include "LadderComparison.h"
#include "engine/AppState.h"
#include "engine/FilterResponse.h"
#include "engine/LadderSolver.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "support/FakeLanguageTexts.h"
#include "support/RecordingErrorReporter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Way 1 with a defined driver of Re 6 whose impedance curve is 8 ohm at -20 degrees, and a series
// 1 mH inductor as its ladder.
class FilterSweep : public testing::Test
{
protected:
    FilterSweep()
    {
        Progetto& p = state.ProgettoCorrente;
        p.Sistema.Valore(SisFiltriAttivi) = Variant::Boolean(true);
        p.Sistema.Valore(SisUsaImpedenza) = Variant::Boolean(true);
        p.Via(1) = [] {
            DatiVia wire = Wire();
            wire.Attiva = RecordTrue;
            wire.FiltroUsato = RecordTrue;
            wire.Z(1) = {CellInductor, 1};
            return wire;
        }();
        DatiAltoparlante& driver = p.Altoparlante(1);
        driver.Definito = RecordTrue;
        driver.CurveDisponibili = RecordTrue;
        driver.ImpedenzaPresente = RecordTrue;
        // Re is 6 where the curve says 8, so a result shows which of the two loads was used.
        driver.Parametro(ParRe) = Variant::Double(6);
        for (int i = 0; i < GridPointCount; ++i) {
            state.CurveAltoparlanti(1).Valore(2)(i) = 8;
            state.CurveAltoparlanti(1).Valore(3)(i) = -20;
        }
        // The sweep does not size the transfer table itself, so this has to come before the first
        // Run.
        DimensionaTrasferimento(state, response);
    }

    void Run() { CalcolaRispostaEImpedenzaFiltro(state, response, impedance, reporter, 1); }

    // The solver's own answer at point i for a load.
    static Complesso Expected(const DatiVia& via, int i, float modulus, float phase, Complesso* input = nullptr)
    {
        // The solver fills level in dB, phase in degrees, then input modulus and phase. The
        // Complesso pairs built here hold those values, so Re and Im are not real and imaginary
        // parts.
        float l, p, m, q;
        RisolviRete(via, modulus, phase, GridFrequency(i), l, p, m, q);
        if (input)
            *input = {m, q};
        return {l, p};
    }

    // Members are built in this order: texts before the two stores that take it, state before the
    // reporter that takes it.
    FakeLanguageTexts texts;
    BodeCurveStore response{texts};
    BodeCurveStore impedance{texts};
    AppState state;
    RecordingErrorReporter reporter{state};
};

TEST_F(FilterSweep, SolvesEveryPointWithTheDriverCurveAsLoad)
{
    Run();
    EXPECT_EQ(state.TrasferimentoFiltro.LastPoint(), 500);
    for (int i : {0, 137, 300, 500}) {
        Complesso input;
        const Complesso transfer = Expected(state.ProgettoCorrente.Via(1), i, 8, -20, &input);
        EXPECT_FLOAT_EQ(state.TrasferimentoFiltro(1, i).Re, transfer.Re) << i;
        EXPECT_FLOAT_EQ(state.TrasferimentoFiltro(1, i).Im, transfer.Im) << i;
        EXPECT_FLOAT_EQ(impedance.Curves(6, i), input.Re) << i;
        EXPECT_FLOAT_EQ(impedance.Curves(7, i), input.Im) << i;
    }
    EXPECT_TRUE(impedance.CurveEnabled(6));
    EXPECT_FALSE(impedance.CurveEnabled(7));
    EXPECT_TRUE(reporter.errors.empty());

    // Without the switch, or without an impedance curve, the load is Re alone.
    for (int variant = 0; variant < 2; ++variant) {
        // Pass 0 turns the switch off and keeps the curve; pass 1 turns it on and drops the curve.
        // Both must give 6 ohm at 0 degrees.
        state.ProgettoCorrente.Sistema.Valore(SisUsaImpedenza) = Variant::Boolean(variant != 0);
        state.ProgettoCorrente.Altoparlante(1).ImpedenzaPresente = variant != 0 ? RecordFalse : RecordTrue;
        Run();
        const Complesso transfer = Expected(state.ProgettoCorrente.Via(1), 250, 6, 0);
        EXPECT_FLOAT_EQ(state.TrasferimentoFiltro(1, 250).Re, transfer.Re) << variant;
    }
}

TEST_F(FilterSweep, WithoutAFilterPassesTheLoadThrough)
{
    const std::vector<std::function<void(Progetto&)>> switches = {
        [](Progetto& p) { p.Sistema.Valore(SisFiltriAttivi) = Variant(); },
        [](Progetto& p) { p.Via(1).FiltroUsato = RecordFalse; },
        [](Progetto& p) { p.Altoparlante(1).Parametro(ParRe) = Variant::Double(-1); },
    };
    for (size_t k = 0; k < switches.size(); ++k) {
        Progetto saved = state.ProgettoCorrente;
        switches[k](state.ProgettoCorrente);
        Run();
        for (int i : {0, 250, 500}) {
            // Level 0 dB and phase 0 mean the signal passes unchanged, while the input impedance
            // is the driver curve, 8 ohm at -20 degrees, even with Re at -1.
            EXPECT_EQ(state.TrasferimentoFiltro(1, i), (Complesso{0, 0})) << k;
            EXPECT_FLOAT_EQ(impedance.Curves(6, i), 8.0f) << k;
            EXPECT_FLOAT_EQ(impedance.Curves(7, i), -20.0f) << k;
        }
        state.ProgettoCorrente = saved;
    }
}

TEST_F(FilterSweep, SkippedWaysChangeNothing)
{
    const std::vector<std::function<void(Progetto&, AppState&)>> skips = {
        [](Progetto& p, AppState&) { p.Via(1).Attiva = RecordFalse; },
        [](Progetto& p, AppState&) { p.Altoparlante(1).Definito = RecordFalse; },
        [](Progetto& p, AppState&) { p.Altoparlante(1).CurveDisponibili = RecordFalse; },
    };
    for (const auto& skip : skips) {
        // The flags set here are the reverse of what a completed sweep leaves, and the values are
        // ones it would not produce, so a write to them would show.
        state.TrasferimentoFiltro(1, 10) = {1, 2};
        impedance.SetCurves(6, 10, 3);
        impedance.SetCurveEnabled(6, false);
        impedance.SetCurveEnabled(7, true);
        Progetto saved = state.ProgettoCorrente;
        skip(state.ProgettoCorrente, state);
        Run();
        EXPECT_EQ(state.TrasferimentoFiltro(1, 10), (Complesso{1, 2}));
        EXPECT_EQ(impedance.Curves(6, 10), 3.0f);
        EXPECT_FALSE(impedance.CurveEnabled(6));
        EXPECT_TRUE(impedance.CurveEnabled(7));
        state.ProgettoCorrente = saved;
    }
}

TEST_F(FilterSweep, FailuresAreReportedOnceAndTheSweepGoesOn)
{
    // A load the solver cannot use at point 200: that point keeps point 199's results.
    state.CurveAltoparlanti(1).Valore(2)(200) = std::numeric_limits<float>::infinity();
    Run();
    ASSERT_EQ(reporter.errors.size(), 1u);
    EXPECT_EQ(reporter.routines.front(), QString("CalcolaRispostaEImpedenzaFiltro"));
    EXPECT_EQ(state.TrasferimentoFiltro(1, 200), state.TrasferimentoFiltro(1, 199));
    EXPECT_EQ(impedance.Curves(6, 200), impedance.Curves(6, 199));
    // Point 201 is solved afresh, so the carried-over values last for the failed point only.
    EXPECT_NE(state.TrasferimentoFiltro(1, 201), state.TrasferimentoFiltro(1, 199));
    for (int i = 0; i <= 500; ++i)
        ASSERT_TRUE(std::isfinite(state.TrasferimentoFiltro(1, i).Re) && std::isfinite(impedance.Curves(6, i))) << i;

    // A transfer table that was never sized: one report, the impedance curves are still written.
    AppState fresh;
    fresh.ProgettoCorrente = state.ProgettoCorrente;
    fresh.CurveAltoparlanti = state.CurveAltoparlanti;
    // Point 200 gets its finite load back, so the one error expected below can only come from the
    // unsized table.
    fresh.CurveAltoparlanti(1).Valore(2)(200) = 8;
    RecordingErrorReporter freshReporter(fresh);
    impedance.SetCurves(6, 400, 0);
    CalcolaRispostaEImpedenzaFiltro(fresh, response, impedance, freshReporter, 1);
    EXPECT_EQ(freshReporter.errors.size(), 1u);
    // Point 400 is 20 kHz, where 1 mH adds about 125.7 ohm of reactance to the load. The modulus
    // is near 123 ohm, so a value above 8 proves that this run replaced the 0.
    EXPECT_GT(impedance.Curves(6, 400), 8.0f);
    EXPECT_TRUE(impedance.CurveEnabled(6));
}

} // namespace
