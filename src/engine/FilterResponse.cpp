/*
 * Computes what a way's filter does to its driver: the transfer goes into the application state
 * and the input impedance into the impedance graph. At each grid point the load is taken from the
 * driver's curves or its Re, then passed through the prepared ladder. The transfer table has to be
 * sized for the response grid first.
 */
#include "engine/FilterResponse.h"

#include "engine/AppState.h"
#include "engine/CurvaGrafico.h"
#include "engine/ErrorReporter.h"
#include "engine/FiniteCurveValue.h"
#include "engine/LadderSolver.h"
#include "engine/RunStep.h"
#include "graphs/bode/store/BodeCurveStore.h"

#include <cmath>
#include <stdexcept>

void DimensionaTrasferimento(AppState& state, const BodeCurveStore& response)
{
    state.TrasferimentoFiltro.Allocate(response.Points());
}

void CalcolaRispostaEImpedenzaFiltro(AppState& state, const BodeCurveStore& response, BodeCurveStore& impedance,
                                     ErrorReporter& reporter, int16_t way)
{
    const Progetto& project = state.ProgettoCorrente;
    const DatiAltoparlante& driver = project.Altoparlante(way);
    const DatiVia& via = project.Via(way);
    if (driver.CurveDisponibili == RecordFalse || driver.Definito == RecordFalse || via.Attiva == RecordFalse)
        return;

    RoutineErrors errors(state, reporter, QStringLiteral("CalcolaRispostaEImpedenzaFiltro"));
    const VariantArray& sistema = project.Sistema.Valore;
    const float re = driver.Parametro(ParRe).ToSingle();
    const bool solve = re > 0 && sistema(SisFiltriAttivi).ToBoolean() && via.FiltroUsato != RecordFalse;
    const bool useCurve = sistema(SisUsaImpedenza).ToBoolean() && driver.ImpedenzaPresente != RecordFalse;
    const CurveVia& curve = state.CurveAltoparlanti(way);
    const PreparedLadder ladder(via);
    const int modulusCurve = CurvaGrafico::ImpedanceModulus(way);
    const int phaseCurve = CurvaGrafico::ImpedancePhase(way);

    // These live outside the loop so that a point whose step fails stores the last good values, or
    // 0 when none exists yet.
    float f = 0, loadModulus = 0, loadPhase = 0;
    float level = 0, phase = 0, inputModulus = 0, inputPhase = 0;
    const int last = response.Points();
    for (int i = 0; i <= last; ++i) {
        RunStep(errors, [&] { f = response.Frequency(i); });
        RunStep(errors, [&] {
            if (useCurve) {
                // Curves 2 and 3 are the impedance modulus and phase, read by index: point i must
                // mean the same frequency here as on the response grid.
                loadModulus = curve.Valore(2)(i);
                loadPhase = curve.Valore(3)(i);
            } else {
                loadModulus = re;
                loadPhase = 0;
            }
        });
        RunStep(errors, [&] {
            // Without a filter to solve, the transfer is neutral and the input is the bare load:
            // with Re 6 and no curve, 6 ohm at 0 degrees everywhere.
            if (!solve) {
                level = 0;
                phase = 0;
                inputModulus = loadModulus;
                inputPhase = loadPhase;
                return;
            }
            // Results go to locals first, so a non-finite one throws before any of the four kept
            // values changes.
            float l, p, m, q;
            ladder.Solve(loadModulus, loadPhase, f, l, p, m, q);
            if (!std::isfinite(l) || !std::isfinite(p) || !std::isfinite(m) || !std::isfinite(q))
                throw std::overflow_error("Overflow");
            level = l;
            phase = p;
            inputModulus = m;
            inputPhase = q;
        });
        RunStep(errors, [&] { state.TrasferimentoFiltro(way, i) = {level, phase}; });
        RunStep(errors, [&] { impedance.SetCurves(modulusCurve, i, FiniteCurveValue(inputModulus)); });
        RunStep(errors, [&] { impedance.SetCurves(phaseCurve, i, FiniteCurveValue(inputPhase)); });
    }
    RunStep(errors, [&] { impedance.SetCurveEnabled(modulusCurve, true); });
    RunStep(errors, [&] { impedance.SetCurveEnabled(phaseCurve, false); });
}
