/*
 * Builds the acoustic curves of the ways, their complex sum and the parallel impedance, one grid
 * point at a time, in the graph stores of the engine. The way routine writes level and phase
 * curves that the total then reads back, so the ways have to be computed before the total, and the
 * path tables in engine.Paths have to be filled by then. The impedance total depends only on the
 * ways' impedance curves. Points run as separate steps: a failure is reported and the loop goes
 * on, with the unwritten values left as they were.
 */
#include "engine/SystemResponses.h"

#include "base/RoundEven.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/CurvaGrafico.h"
#include "engine/FiniteCurveValue.h"
#include "engine/NumericHelpers.h"
#include "engine/RunStep.h"
#include "graphs/bode/store/BodeCurveStore.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr float kLevelWithoutResponse = 90.0f;  // a driver without a response curve counts as flat 90 dB
constexpr double kFloorReal = 0.000001;         // keeps the arctangent of the total phase defined
constexpr double kAbsentResistance = 1000000.0; // what the total impedance is with no way in it

// Both switches have to be on: the project-wide one and the driver's own record of having a
// response.
bool UsesDriverResponse(const Progetto& project, int way)
{
    return project.Sistema.Valore(SisUsaRisposta).ToBoolean()
        && project.Altoparlante(way).RispostaPresente != RecordFalse;
}

} // namespace

// Rounding comes before the reduction, so 359.6 becomes 360 and then 0. Likewise 725.5 goes to the
// even 726 and then to 6, and -450 gives -90.
float WayPhase(double degrees)
{
    // fmod keeps the sign of the dividend; adding 0 turns a -0 into 0.
    return static_cast<float>(std::fmod(RoundHalfEven(degrees), 360.0) + 0.0);
}

bool WayInSums(const BodeCurveStore& graph, int curva, const DatiVia& via)
{
    return graph.CurveEnabled(curva) && via.Attiva != RecordFalse;
}

void CalcolaRispostaAcusticaSingolaVia(AcousticEngine& engine, int16_t way)
{
    AppState& state = engine.State;
    const Progetto& project = state.ProgettoCorrente;
    RoutineErrors errors(state, engine.Reporter, QStringLiteral("CalcolaRispostaAcusticaSingolaVia"));
    bool skip = false;
    RunStep(errors, [&] {
        const DatiAltoparlante& driver = project.Altoparlante(way);
        skip = driver.CurveDisponibili == RecordFalse || driver.Definito == RecordFalse
            || project.Via(way).Attiva == RecordFalse;
    });
    // A lookup that failed has left skip at false, so the error record is tested as well;
    // otherwise the loop would run on a driver that could not be read.
    if (skip || errors.Failed())
        return;

    const DatiAltoparlante& driver = project.Altoparlante(way);
    const double polarity = PolarityInverted(driver.Polarita) ? 180.0 : 0.0;
    const bool usesResponse = UsesDriverResponse(project, way);
    const bool filters = project.Sistema.Valore(SisFiltriAttivi).ToBoolean()
        && project.Via(way).FiltroUsato != RecordFalse;
    const CurveVia& curve = state.CurveAltoparlanti(way);
    BodeCurveStore& response = engine.Graphs.Response;
    const int levelCurve = CurvaGrafico::Level(way);

    for (int i = 0; i <= response.Points(); ++i) {
        RunStep(errors, [&] {
            // The transfer is already in dB and degrees, so filter and driver combine by addition:
            // -3 dB on a 92 dB driver gives 89 dB, and -90 degrees of filter, 30 of driver and 180
            // of polarity give 120.
            const Complesso filter = filters ? state.TrasferimentoFiltro(way, i) : Complesso{};
            const float level = static_cast<float>(filter.Re)
                + (usesResponse ? curve.Valore(0)(i) : kLevelWithoutResponse);
            const double phase = filter.Im + (usesResponse ? curve.Valore(1)(i) : 0.0f) + polarity;
            response.SetCurves(levelCurve, i, FiniteCurveValue(level));
            response.SetCurves(levelCurve + 1, i, FiniteCurveValue(WayPhase(phase)));
        });
    }
    // The enabled level curve is also what WayInSums tests, so this step lets the way into the
    // sums. It runs even if single points failed.
    RunStep(errors, [&] {
        response.SetCurveEnabled(levelCurve, true);
        response.SetCurveEnabled(levelCurve + 1, false);
    });
}

void WayLevelAndPhase(const AcousticEngine& engine, int way, int i, float& level, float& phase)
{
    const Progetto& project = engine.State.ProgettoCorrente;
    // These values are read back from the graph, so they are only as fresh as the last run of
    // CalcolaRispostaAcusticaSingolaVia for this way.
    if (UsesDriverResponse(project, way)) {
        level = engine.Graphs.Response.Curves(CurvaGrafico::Level(way), i);
        phase = engine.Graphs.Response.Curves(CurvaGrafico::Phase(way), i);
        return;
    }
    // Worked out directly, so this phase is neither rounded to whole degrees nor reduced modulo
    // 360 as the stored curve is; the cosine and sine in the sum need neither.
    const Complesso& filter = engine.State.TrasferimentoFiltro(way, i);
    level = static_cast<float>(filter.Re + kLevelWithoutResponse);
    phase = static_cast<float>(filter.Im + (PolarityInverted(project.Altoparlante(way).Polarita) ? 180.0 : 0.0));
}

void CalcolaRispostaComplessiva(AcousticEngine& engine, bool withReflection)
{
    const Progetto& project = engine.State.ProgettoCorrente;
    RoutineErrors errors(engine.State, engine.Reporter, QStringLiteral("CalcolaRispostaComplessiva"));
    BodeCurveStore& response = engine.Graphs.Response;
    BodeCurveStore& fine = engine.Graphs.FineResponse;
    const PathLevelsAndPhases& paths = engine.Paths;

    // Points() is the last index, not a count, hence the inclusive end.
    for (int i = 0; i <= response.Points(); ++i) {
        // S: direct sound and reflections; Sd: direct sound only. Parts in single precision.
        float sRe = 0, sIm = 0, dRe = 0, dIm = 0;
        for (int w = 0; w < WayCount; ++w) {
            RunStep(errors, [&] {
                if (!WayInSums(response, CurvaGrafico::Level(w), project.Via(w)))
                    return;
                float L = 0, phi = 0;
                WayLevelAndPhase(engine, w, i, L, phi);
                // Path attenuation is added in dB before the conversion to amplitude: 90 dB with
                // -6 dB of path enters the sum as 84 dB.
                const double a = DBToLinear(L + paths.AttenuazioneDiretta(w, i));
                const double theta = (phi + paths.SfasamentoDiretto(w, i)) * kDegToRadDouble;
                const double re = a * std::cos(theta);
                const double im = a * std::sin(theta);
                // Each addition is narrowed to single precision at once, so regrouping the terms
                // or changing their order can alter the last digits. The direct part enters both
                // sums before the reflection is read; a failure there loses the reflection only.
                sRe = static_cast<float>(sRe + re);
                sIm = static_cast<float>(sIm + im);
                dRe = static_cast<float>(dRe + re);
                dIm = static_cast<float>(dIm + im);
                const double ar = DBToLinear(response.Curves(CurvaGrafico::Level(w), i)
                                             + paths.AttenuazioneRiflessa(w, i));
                const double thetaR = (response.Curves(CurvaGrafico::Phase(w), i) - paths.SfasamentoRiflesso(w, i))
                    * kDegToRadDouble;
                sRe = static_cast<float>(sRe + ar * std::cos(thetaR));
                sIm = static_cast<float>(sIm + ar * std::sin(thetaR));
            });
        }
        RunStep(errors, [&] {
            const float re = withReflection ? sRe : dRe;
            const float im = withReflection ? sIm : dIm;
            // With re at 0 and im at 1 the ratio is a million and the phase just under 90 degrees,
            // instead of a division by zero. Only the ratio counts, so a sum of -1 + 0j reads as 0
            // degrees, not 180.
            const double denominator = re + kFloorReal;
            if (denominator == 0.0)
                throw std::domain_error("Division by zero");
            // Level and phase are both worked out before anything is stored, so a failed
            // calculation leaves the point untouched in both graphs. The squares are taken in
            // double because those of large singles would overflow.
            const float level = FiniteCurveValue(
                LinearToDB(std::sqrt(static_cast<double>(re) * re + static_cast<double>(im) * im)));
            const float phase = FiniteCurveValue(std::atan(im / denominator) / kDegToRadDouble);
            response.SetCurves(CurvaGrafico::TotalLevel, i, level);
            response.SetCurves(CurvaGrafico::TotalPhase, i, phase);
            fine.SetCurves(CurvaGrafico::TotalLevel, i, level);
            fine.SetCurves(CurvaGrafico::TotalPhase, i, phase);
        });
    }
    RunStep(errors, [&] {
        response.SetCurveEnabled(CurvaGrafico::TotalLevel, true);
        response.SetCurveEnabled(CurvaGrafico::TotalPhase, false);
        fine.SetCurveEnabled(CurvaGrafico::TotalLevel, true);
        fine.SetCurveEnabled(CurvaGrafico::TotalPhase, false);
    });
}

void CalcolaImpedenzaTotale(AcousticEngine& engine)
{
    const Progetto& project = engine.State.ProgettoCorrente;
    RoutineErrors errors(engine.State, engine.Reporter, QStringLiteral("CalcolaImpedenzaTotale"));
    BodeCurveStore& impedance = engine.Graphs.Impedance;

    for (int i = 0; i <= impedance.Points(); ++i) {
        // Starting from the large resistance gives the parallel formula a first operand: two ways
        // of 8 ohm come to 3.99998 ohm, and with no way in the sum the curve shows 1000000 ohm.
        Complesso Zt{kAbsentResistance, 0.0};
        for (int w = 0; w < WayCount; ++w) {
            RunStep(errors, [&] {
                if (!WayInSums(impedance, CurvaGrafico::ImpedanceModulus(w), project.Via(w)))
                    return;
                // Modulus and phase have to become real and imaginary parts before they can be
                // combined: 8 ohm at 60 degrees is 4 + 6.93j.
                const double m = impedance.Curves(CurvaGrafico::ImpedanceModulus(w), i);
                const double t = impedance.Curves(CurvaGrafico::ImpedancePhase(w), i) * kDegToRadDouble;
                // Zt changes only once the new value is complete, so a way that fails leaves the
                // parallel of the ways before it.
                Zt = CParallelo(Zt, {m * std::cos(t), m * std::sin(t)});
            });
        }
        RunStep(errors, [&] {
            const float modulus = FiniteCurveValue(CModulo(Zt));
            const float phase = FiniteCurveValue(CFase(Zt));
            impedance.SetCurves(CurvaGrafico::TotalImpedanceModulus, i, modulus);
            impedance.SetCurves(CurvaGrafico::TotalImpedancePhase, i, phase);
        });
    }
    RunStep(errors, [&] {
        // Unlike the acoustic total, the impedance total has its phase curve switched on too.
        impedance.SetCurveEnabled(CurvaGrafico::TotalImpedanceModulus, true);
        impedance.SetCurveEnabled(CurvaGrafico::TotalImpedancePhase, true);
    });
}
