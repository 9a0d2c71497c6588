/*
 * Checks the synthesis of a driver's response and impedance curves against closed formulas and
 * hand-worked points. The second-order sections are tested alone first, then the curve routines
 * that write level and phase, or modulus and phase, into a graph store, and last the routine that
 * fills a project's driver curves from its parameters. The fixture's store is overwritten by each
 * computation, so tests that compare two curves copy the first before making the second. Many
 * cases push Fs or Fa far outside the grid, or set D, Le or Qa to zero, to leave a single effect
 * visible.
 */
#include "engine/AppState.h"
#include "engine/DriverCurves.h"
#include "engine/PistonDirectivity.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "support/FakeLanguageTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace {

struct DriverCurvesFixture : ::testing::Test
{
    // Declared before the graph because members are initialised in declaration order and the
    // graph's initialiser uses it.
    FakeLanguageTexts texts;
    BodeCurveStore graph{texts};

    // Copies a curve out of the store, last point included, so that an index in the vector is the
    // grid point number and the values survive the next computation.
    std::vector<float> Curve(int c) const
    {
        std::vector<float> values;
        for (int j = 0; j <= graph.Points(); ++j)
            values.push_back(graph.Curves(c, j));
        return values;
    }
    // Computes a response at a fixed 90 dB and returns the level, curve 0; the phase stays in the
    // graph as curve 1 until the next call.
    std::vector<float> Level(float D, float Fs, float Qts, float Fa, float Qa, float slope, int16_t type,
                             int16_t angle = 0)
    {
        CurvaRispostaAltoparlante(D, Fs, Qts, 90, Fa, Qa, slope, type, angle, 0, 1, graph);
        return Curve(0);
    }
};

// The textbook driver impedance: Re, the lossy voice coil as equal resistance and reactance, and the
// motional impedance of the resonance.
std::complex<double> TextbookImpedance(double f, double Fs, double Qts, double Qms, double Re, double Le, bool woofer)
{
    const double pi = 3.14159265358979;
    // The divisor makes K ten times larger for a type other than woofer, so such a driver has the
    // same coil loss as a woofer when its Le is smaller by sqrt(10).
    const double K = 8.0 * (pi * Le) * (pi * Le) / (woofer ? 1000.0 : 100.0);
    // With Le = 0 this is 0. For a woofer with Re 6 and Le 1, K is about 0.079, and at 20 kHz a =
    // (sqrt(1579 + 36) - 6) / 2, about 17.1 ohm.
    const double a = (std::sqrt(K * f + Re * Re) - Re) / 2.0;
    const double Res = Re * (Qms / Qts - 1.0);
    // At f = Fs the bracket is 0 and the term is purely Res; for Re 6, Qts 0.4 and Qms 4 that is
    // 54 ohm, so the peak is 60 with Re.
    const std::complex<double> motional = Res / std::complex<double>(1.0, Qms * (f / Fs - Fs / f));
    return Re + std::complex<double>(a, a) + motional;
}

} // namespace

using DriverCurves = DriverCurvesFixture;

TEST(SecondOrderSections, CornerAndAsymptotes)
{
    struct Case
    {
        bool highPass;
        float f;
        float Q;
        float level;
        float phase;
        float levelTolerance;
        float phaseTolerance;
    };
    // The corner is 50 Hz throughout. At the corner the level is 20 log10(Q), and two decades into
    // the stop band a slope of 40 dB per decade gives -80 dB. The phase there is short of 180
    // degrees by about atan(0.01) = 0.57, leading for the high-pass and lagging for the low-pass.
    const Case cases[] = {
        {true, 50, 0.7071f, -3.0103f, 90, 1e-3f, 1e-4f}, {false, 50, 0.7071f, -3.0103f, -90, 1e-3f, 1e-4f},
        {true, 0.5f, 1, -80, 179.43f, 0.01f, 0.01f}, // a hundredth of the corner
        {true, 5000, 1, 0, 0.57f, 0.01f, 0.01f},         {false, 0.5f, 1, 0, -0.57f, 0.01f, 0.01f},
        {false, 5000, 1, -80, -179.43f, 0.01f, 0.01f},
    };
    for (const Case& c : cases) {
        float level = 0, phase = 0;
        (c.highPass ? FiltroPA2 : FiltroPB2)(50, c.Q, c.f, level, phase);
        EXPECT_NEAR(level, c.level, c.levelTolerance) << c.highPass << " " << c.f;
        EXPECT_NEAR(phase, c.phase, c.phaseTolerance) << c.highPass << " " << c.f;
    }
    float level = 0, phase = 0;
    FiltroPA2(50, 1, 0.5f, level, phase);
    // The tolerance above would let 180 itself pass for a looser case; here the lead must stay
    // strictly below it.
    EXPECT_LT(phase, 180.0f);
}

// At the corner g = 1, so both sections take the logarithm of the same single-precision 1 / M.
TEST(SecondOrderSections, BothLevelsAreTheSameAtTheCorner)
{
    for (const float Q : {0.7071f, 0.8f, 0.9f, 1.3f}) {
        float highPass = 0, lowPass = 0, phase = 0;
        FiltroPA2(50, Q, 50, highPass, phase);
        FiltroPB2(50, Q, 50, lowPass, phase);
        EXPECT_EQ(highPass, lowPass) << Q;
        EXPECT_NEAR(lowPass, 20 * std::log10(Q), 1e-5) << Q;
    }
}

TEST_F(DriverCurves, ImpedanceMatchesTheTextbookFormula)
{
    struct Case
    {
        float Fs, Qts, Qms, Re, Le;
        int16_t type;
    };
    const Case cases[] = {
        {35, 0.38f, 3.2f, 5.6f, 1.1f, DriverWoofer},
        {480, 0.6f, 2.1f, 6.2f, 0.3f, DriverMidrange},
        {1100, 0.9f, 1.4f, 4.7f, 0.05f, DriverTweeter},
    };
    for (const Case& c : cases) {
        CurvaImpedenzaAltoparlante(c.Fs, c.Qts, c.Qms, c.Re, c.Le, c.type, 2, 3, graph);
        EXPECT_TRUE(graph.CurveEnabled(2) && graph.CurveEnabled(3));
        for (int j = 0; j <= 500; ++j) {
            const double f = graph.Frequency(j);
            const std::complex<double> expected = TextbookImpedance(f, c.Fs, c.Qts, c.Qms, c.Re, c.Le,
                                                                    c.type == DriverWoofer);
            // Modulus and phase are joined into one complex number, so a single relative error
            // covers both and a phase differing by a full turn would not count as a mismatch.
            const std::complex<double> computed = std::polar<double>(graph.Curves(2, j),
                                                                     graph.Curves(3, j) * M_PI / 180.0);
            ASSERT_LT(std::abs(computed - expected) / std::abs(expected), 1e-4) << "Fs " << c.Fs << " point " << j;
        }
    }
}

TEST_F(DriverCurves, ImpedancePeakAtResonanceAndVoiceCoilAbove)
{
    CurvaImpedenzaAltoparlante(200, 0.4f, 4, 6, 0, DriverWoofer, 2, 3, graph); // point 200 is 200 Hz
    EXPECT_FLOAT_EQ(graph.Curves(2, 200), 60.0f);
    EXPECT_EQ(graph.Curves(3, 200), 0.0f);
    // Far above resonance the motional term has almost vanished, and with Le = 0 there is no coil
    // loss, so only Re is left.
    EXPECT_NEAR(graph.Curves(2, 500), 6.0f, 0.01f);

    // The same coil loss for a woofer with Le and another type with Le / sqrt(10).
    CurvaImpedenzaAltoparlante(200, 0.4f, 4, 6, 1.0f, DriverWoofer, 2, 3, graph);
    // A copy is needed because the next call writes over curve 2.
    const std::vector<float> woofer = Curve(2);
    CurvaImpedenzaAltoparlante(200, 0.4f, 4, 6, static_cast<float>(1.0 / std::sqrt(10.0)), DriverTweeter, 2, 3, graph);
    for (int j = 0; j <= 500; j += 25)
        EXPECT_NEAR(Curve(2)[j], woofer[j], 1e-3f * woofer[j]) << j;
    EXPECT_GT(woofer[500], woofer[400]);
}

TEST_F(DriverCurves, ImpedanceStaysFiniteWithoutAResonance)
{
    // Zero Fs, Qts or Qms leave the motional term out; Qms = Qts makes it vanish.
    struct Case
    {
        float Fs, Qts, Qms;
    };
    const Case cases[] = {{0, 0.4f, 4}, {50, 0, 4}, {50, 0.4f, 0}, {50, 0.4f, 0.4f}};
    for (const Case& c : cases) {
        // With Le = 0 a flat 6 ohm at zero phase must remain. Leaving the term out matters for Qms
        // = 0 as well: the formula would give Res = 6 (0 / 0.4 - 1) = -6 and cancel Re.
        CurvaImpedenzaAltoparlante(c.Fs, c.Qts, c.Qms, 6, 0, DriverWoofer, 2, 3, graph);
        for (int j = 0; j <= 500; ++j) {
            ASSERT_FLOAT_EQ(graph.Curves(2, j), 6.0f) << c.Fs << " " << c.Qts << " " << c.Qms << " point " << j;
            ASSERT_EQ(graph.Curves(3, j), 0.0f);
        }
    }
}

TEST_F(DriverCurves, IdealDriverIsFlatWithinItsBand)
{
    // Fs lies at the bottom and Fa far above the band, and D is a fifth of a millimetre, so
    // neither roll-off nor directivity shows. A Q of 0.8 lifts the high-pass by about 0.21 dB at
    // most, hence the 0.3 dB of headroom.
    for (float level : Level(0.2f, 1, 0.8f, 999999, 1, 0, DriverWoofer)) {
        EXPECT_GE(level, 90.0f);
        EXPECT_LE(level, 90.3f);
    }
    EXPECT_TRUE(graph.CurveEnabled(0) && graph.CurveEnabled(1));
}

TEST_F(DriverCurves, SlopeRunsFromItsStartToTheRollOff)
{
    // The flat curve shares every other argument with the sloped one, so their difference is the
    // slope alone.
    const std::vector<float> flat = Level(0, 1, 0.8f, 999999, 1, 0, DriverWoofer);
    // A woofer's slope starts at 200 Hz (point 200): 3 dB per octave is 0.1 dB per point.
    std::vector<float> sloped = Level(0, 1, 0.8f, 999999, 1, 3, DriverWoofer);
    EXPECT_EQ(sloped[200], flat[200]);
    EXPECT_NEAR(sloped[300] - flat[300], 10.0f, 1e-3f);
    EXPECT_NEAR(sloped[500] - flat[500], 30.0f, 1e-3f);
    // It holds the value it reached at Fa (2 kHz, point 300); Qa 0 leaves the roll-off out.
    const std::vector<float> noRollOff = Level(0, 1, 0.8f, 2000, 0, 0, DriverWoofer);
    sloped = Level(0, 1, 0.8f, 2000, 0, 3, DriverWoofer);
    EXPECT_NEAR(sloped[400] - noRollOff[400], 10.0f, 1e-3f);
    // A tweeter with Fs 1 kHz starts at 2.5 kHz: the first point at or above it is 310.
    const std::vector<float> tweeterFlat = Level(0, 1000, 0.8f, 999999, 1, 0, DriverTweeter);
    // At 6 dB per octave and 30 points per octave, the first step after the start is 0.2 dB.
    const std::vector<float> tweeter = Level(0, 1000, 0.8f, 999999, 1, 6, DriverTweeter);
    EXPECT_EQ(tweeter[310], tweeterFlat[310]);
    EXPECT_NEAR(tweeter[311] - tweeterFlat[311], 0.2f, 1e-4f);
}

TEST_F(DriverCurves, ResponseCarriesResonanceAndDirectivity)
{
    const std::vector<float> onAxis = Level(200, 200, 0.5f, 999999, 1, 0, DriverMidrange);
    // At Fs the high-pass contributes 20 log10(Qts), here -6.02 dB, and leads by 90 degrees.
    EXPECT_NEAR(onAxis[200], 90 + 20 * std::log10(0.5), 1e-3);
    EXPECT_NEAR(graph.Curves(1, 200), 90.0f, 0.02f); // the roll-off far above adds a trace of lag
    // This replaces the phase in curve 1, so the on-axis phase has to be read before it. Resonance
    // and roll-off are the same at both angles and cancel in the difference, which leaves the
    // directivity.
    const std::vector<float> offAxis = Level(200, 200, 0.5f, 999999, 1, 0, DriverMidrange, 30);
    EXPECT_NEAR(offAxis[300] - onAxis[300], -3.886f, 1e-3f); // 2 kHz, 20 cm piston
}

TEST(SintetizzaCurve, FillsTheStoreFromTheParameters)
{
    AppState state;
    FakeLanguageTexts texts;
    BodeCurveStore hidden(texts);
    auto& params = state.ProgettoCorrente.Altoparlante(1).Parametro;
    params(ParTipo) = Variant::Integer16(DriverMidrange);
    params(ParD) = Variant::Integer16(120);
    params(ParFs) = Variant::Single(60);
    params(ParRe) = Variant::Single(5.8f);
    params(ParQts) = Variant::Single(0.45f);
    params(ParQms) = Variant::Single(3.1f);
    params(ParSpl) = Variant::Single(88);
    params(ParLe) = Variant::Single(0.4f);
    params(ParQa) = Variant::Single(0.9f);
    params(ParFa) = Variant::Single(6000);
    params(ParPendenza) = Variant::Single(-1);
    // Kept whole so that the comparison at the end catches a change to any compared field of the
    // project, not just to this driver.
    const Progetto before = state.ProgettoCorrente;

    SintetizzaCurve(state, hidden, 1);
    EXPECT_EQ(state.ProgettoCorrente.Altoparlante(1).CurveDisponibili, RecordTrue);

    BodeCurveStore reference(texts);
    CurvaRispostaAltoparlante(120, 60, 0.45f, 88, 6000, 0.9f, -1, DriverMidrange, 0, 0, 1, reference);
    CurvaImpedenzaAltoparlante(60, 0.45f, 3.1f, 5.8f, 0.4f, DriverMidrange, 2, 3, reference);
    // Equality is exact because the reference comes from the same two routines with the same
    // values: curves 0 and 1 are the response, 2 and 3 the impedance.
    for (int c = 0; c <= 3; ++c)
        for (int j = 0; j <= 500; ++j)
            ASSERT_EQ(state.CurveAltoparlanti(1).Valore(c)(j), reference.Curves(c, j)) << c << " " << j;

    // Only CurveDisponibili changed in the project.
    Progetto after = state.ProgettoCorrente;
    // The one field expected to differ is put back first, so the rest can be compared in one step.
    after.Altoparlante(1).CurveDisponibili = before.Altoparlante(1).CurveDisponibili;
    EXPECT_EQ(after, before);
}

TEST(SintetizzaCurve, DriverWithoutReKeepsItsOldCurves)
{
    AppState state;
    FakeLanguageTexts texts;
    BodeCurveStore hidden(texts);
    // A marker value that would be lost if the curves were cleared or synthesised again.
    state.CurveAltoparlanti(2).Valore(0)(10) = 77;
    // Starts as true so that the false expected below must have been written by the call.
    state.ProgettoCorrente.Altoparlante(2).CurveDisponibili = RecordTrue;
    state.ProgettoCorrente.Altoparlante(2).Parametro(ParFs) = Variant::Single(40);
    const DriverCurveSet before = state.CurveAltoparlanti;
    SintetizzaCurve(state, hidden, 2);
    EXPECT_EQ(state.ProgettoCorrente.Altoparlante(2).CurveDisponibili, RecordFalse);
    EXPECT_EQ(state.CurveAltoparlanti, before);
}
