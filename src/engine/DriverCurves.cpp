/*
 * Simulates a driver from its parameters: response level and phase first, then impedance modulus
 * and phase. Both curve routines write point by point into the store they are given, on its own
 * frequency grid, and the synthesis then copies the finished values into the way's entry in the
 * application state. In the hidden graph curves 0 to 3 are scratch space that the next way
 * overwrites, so the copy has to be made before another driver is synthesised.
 */
#include "engine/DriverCurves.h"

#include "base/CheckedInteger.h"
#include "engine/AppState.h"
#include "engine/FiniteCurveValue.h"
#include "engine/NumericHelpers.h"
#include "engine/PistonDirectivity.h"
#include "engine/Progetto.h"
#include "engine/RunStep.h"
#include "graphs/bode/store/BodeCurveStore.h"

#include <cmath>

namespace {

// The program's own rounded constants: results are defined with them.
constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707965f;
constexpr float kSlopeStartWoofer = 200.0f; // Hz

float Sign(float x) { return static_cast<float>((x > 0) - (x < 0)); }

// What the second-order high-pass and low-pass share at f against the corner fc: the squared
// frequency ratio g, the magnitude M of their common denominator and their phase, which goes from
// +180 far below the corner to 0 far above it.
struct Section
{
    float g;
    float M;
    float phase;
};

Section SecondOrder(float fc, float Q, float f)
{
    const float u = f / fc;
    const float g = u * u;
    const float h = g - 1.0f;
    const float v = -u / Q;
    const float M = std::sqrt(v * v + h * h);
    // The arctangent alone covers only half a turn, so below the corner, where h is negative, the
    // next two steps move the angle into 90 to 180. With u = 0.5 and Q = 1, h is -0.75 and the
    // arctangent gives -33.7; subtracting 180 makes -213.7 and adding 360 makes 146.3. At the
    // corner h is 0 and the angle is set to 90 without dividing.
    float phi = h != 0.0f ? static_cast<float>(std::atan(static_cast<double>(-v / h)) * 180.0 / kPi) : Sign(-v) * 90.0f;
    if (h < 0.0f)
        phi += Sign(h) * 180.0f;
    if (std::fabs(phi) >= 180.0f)
        phi -= Sign(phi) * 360.0f;
    return {g, M, phi};
}

} // namespace

void FiltroPA2(float fc, float Q, float f, float& level, float& phase)
{
    const Section s = SecondOrder(fc, Q, f);
    level = static_cast<float>(kNepersToDecibels * std::log(static_cast<double>(s.g / s.M)));
    phase = s.phase;
}

void FiltroPB2(float fc, float Q, float f, float& level, float& phase)
{
    const Section s = SecondOrder(fc, Q, f);
    level = static_cast<float>(kNepersToDecibels * std::log(static_cast<double>(1.0f / s.M)));
    // The shared phase falls from 180 to 0, so the low-pass runs from 0 through -90 at the corner
    // towards -180.
    phase = s.phase - 180.0f;
}

void CurvaRispostaAltoparlante(float D, float Fs, float Qts, float Spl, float Fa, float Qa, float slope, int16_t type,
                               int16_t angle, int16_t levelCurve, int16_t phaseCurve, BodeCurveStore& graph)
{
    const float Dm = D / 1000.0f;
    const float slopeStart = type == DriverWoofer ? kSlopeStartWoofer : 2.5f * Fs;
    const float p1 = static_cast<float>(graph.SearchCursorFrequency(slopeStart));
    const float p2 = static_cast<float>(graph.SearchCursorFrequency(Fa));

    // Points per octave from the grid: 0.3 decades to the octave.
    const int points = graph.Points();
    const float decades = static_cast<float>(std::log(static_cast<double>(graph.Frequency(points) / graph.Frequency(0)))
                                             / std::log(10.0));
    const float perDecade = static_cast<float>(points) / decades;
    // On a grid of 100 points per decade an octave is 30 points, so a slope of 3 dB per octave
    // adds 0.1 dB per point.
    const float perOctave = static_cast<float>(6.0 / 20.0 * perDecade);
    const float slopePerPoint = slope / perOctave;

    // Declared outside the loop because points past p2 reuse the last value computed. If Fa lies
    // below the slope's start, no point qualifies and it stays 0.
    float B = 0.0f;
    for (int x = 0; x <= points; ++x) {
        const float f = graph.Frequency(x);
        float LH = 0.0f, PH = 0.0f, LL = 0.0f, PL = 0.0f;
        if (Fs > 0.0f && Qts > 0.0f)
            FiltroPA2(Fs, Qts, f, LH, PH);
        // The slope holds 0 below its start and the value it reached at Fa above it.
        const float position = static_cast<float>(x);
        if (p1 <= position && position <= p2)
            B = (position - p1) * slopePerPoint;
        if (Fa > 0.0f && Qa > 0.0f)
            FiltroPB2(Fa, Qa, f, LL, PL);
        const float G = static_cast<float>(DirettivitaPistone(Dm, f, angle).Re);
        graph.SetCurves(levelCurve, x, FiniteCurveValue(B + LH + LL + Spl + G));
        graph.SetCurves(phaseCurve, x, FiniteCurveValue(PH + PL));
    }
    graph.SetCurveEnabled(levelCurve, true);
    graph.SetCurveEnabled(phaseCurve, true);
}

void CurvaImpedenzaAltoparlante(float Fs, float Qts, float Qms, float Re, float Le, int16_t type, int16_t modulusCurve,
                                int16_t phaseCurve, BodeCurveStore& graph)
{
    const bool resonance = Fs != 0.0f && Qts != 0.0f && Qms != 0.0f;
    // With Re 6, Qms 4 and Qts 0.4 this is 6 * (10 - 1) = 54 ohm. At the resonance d is 0 and Zm
    // equals Res exactly, so the coil resistance and the peak add up to 60 ohm before the coil
    // loss.
    const float Res = resonance ? Re * (Qms / Qts - 1.0f) : 0.0f; // peak of the motional impedance
    const float coil = kPi * Le;
    const float K = 8.0f * coil * coil / (type == DriverWoofer ? 1000.0f : 100.0f);

    for (int x = 0; x <= graph.Points(); ++x) {
        const float f = graph.Frequency(x);
        float Zm = 0.0f, theta = 0.0f;
        if (resonance) {
            const float u = f / Fs;
            const float w = u / Qms;
            const float d = 1.0f - u * u;
            Zm = w * Res / std::sqrt(w * w + d * d);
            // Positive below the resonance, negative above it.
            if (d != 0.0f) {
                // Subtracting from a quarter turn gives 0 to 90 degrees below the resonance and 90
                // to 180 above it, which the next step shifts to -90 to 0. With Qms 4, u = 0.5
                // gives about 80.5 degrees and u = 2 gives about -80.5. At the resonance itself
                // theta keeps its 0.
                theta = static_cast<float>(kHalfPi - std::atan(static_cast<double>(w / d)));
                if (d < 0.0f)
                    theta -= kPi;
            }
        }
        // The voice-coil loss, an equal resistance and reactance.
        const float a = (std::sqrt(K * f + Re * Re) - Re) / 2.0f;
        const float R = Re + a + Zm * std::cos(theta);
        const float X = a + Zm * std::sin(theta);
        graph.SetCurves(modulusCurve, x, FiniteCurveValue(std::sqrt(R * R + X * X)));
        // A coil of no resistance and no inductance is a short: no impedance, no phase.
        const float phase = R == 0.0f && X == 0.0f
            ? 0.0f
            : static_cast<float>(std::atan(static_cast<double>(X / R)) * 180.0 / kPi);
        graph.SetCurves(phaseCurve, x, FiniteCurveValue(phase));
    }
    graph.SetCurveEnabled(modulusCurve, true);
    graph.SetCurveEnabled(phaseCurve, true);
}

void SintetizzaCurve(AppState& state, BodeCurveStore& hiddenGraph, int16_t way, ErrorReporter* reporter)
{
    DatiAltoparlante& driver = state.ProgettoCorrente.Altoparlante(way);
    // Cleared before anything can fail, so both early returns leave the driver marked as having no
    // curves.
    driver.CurveDisponibili = RecordFalse;
    const auto& params = driver.Parametro;
    if (params(ParRe).ToSingle() <= 0.0f)
        return;
    try {
        const auto type = CheckedInteger<int16_t>(params(ParTipo).ToInteger());
        CurvaRispostaAltoparlante(params(ParD).ToSingle(), params(ParFs).ToSingle(), params(ParQts).ToSingle(),
                                  params(ParSpl).ToSingle(), params(ParFa).ToSingle(), params(ParQa).ToSingle(),
                                  params(ParPendenza).ToSingle(), type, 0, 0, 1, hiddenGraph);
        CurvaImpedenzaAltoparlante(params(ParFs).ToSingle(), params(ParQts).ToSingle(), params(ParQms).ToSingle(),
                                   params(ParRe).ToSingle(), params(ParLe).ToSingle(), type, 2, 3, hiddenGraph);
    } catch (const std::overflow_error& e) {
        if (reporter)
            RoutineErrors(state, *reporter, QStringLiteral("SintetizzaCurve")).Fail(ErrorFromException(e));
        return;
    }
    // Copied only once all four curves are complete: an overflow in the impedance must not leave a
    // new response beside an old impedance. The curve numbers 0 to 3 used above are also the
    // indices of the entry.
    CurveVia& curves = state.CurveAltoparlanti(way);
    for (int c = 0; c <= 3; ++c)
        for (int j = 0; j <= hiddenGraph.Points(); ++j)
            curves.Valore(c)(j) = hiddenGraph.Curves(c, j);
    driver.CurveDisponibili = RecordTrue;
}
