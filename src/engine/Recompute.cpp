/*
 * Brings the result graphs up to date with the model. CalcolaCurve hands the work to Compute,
 * which goes from the single ways to the totals, the room field and the polar diagram, and then
 * refreshes the graphs. RecomputeRunning keeps a second computation out while one is running.
 * RicalcolaTutto first has the filter windows show their ways under two flags, then takes the same
 * route for all ways.
 */
#include "engine/Recompute.h"

#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/CurvaGrafico.h"
#include "engine/FilterResponse.h"
#include "engine/RoomField.h"
#include "engine/RunStep.h"
#include "engine/SystemResponses.h"
#include "engine/VerticalPolarDiagram.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/polar/store/PolarCurveStore.h"

namespace {

// Sets a flag for a scope and clears it on the way out, however the scope ends.
class ActiveFlag
{
public:
    explicit ActiveFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    // Clears the flag rather than restoring its former value, so a nested use on the same flag
    // would end the outer scope's protection early.
    ~ActiveFlag() { m_flag = false; }
    ActiveFlag(const ActiveFlag&) = delete;
    ActiveFlag& operator=(const ActiveFlag&) = delete;

private:
    bool& m_flag;
};

// One step of the caller covers both calls: if the filter's calculation throws, the way's acoustic
// response is not reached.
void RecomputeWay(AcousticEngine& engine, int16_t way)
{
    CalcolaRispostaEImpedenzaFiltro(engine.State, engine.Graphs.Response, engine.Graphs.Impedance, engine.Reporter,
                                    way);
    CalcolaRispostaAcusticaSingolaVia(engine, way);
}

// Computes every curve; false when the recomputation was dropped because one is running.
bool Compute(AcousticEngine& engine, int16_t way, bool clearHistory)
{
    // Tested before the guard object exists, whose destructor would otherwise clear the flag that
    // the running computation still relies on.
    if (engine.RecomputeRunning)
        return false;
    ActiveFlag running(engine.RecomputeRunning);
    const OneRecomputation reports(engine.Reporter);
    AppState& state = engine.State;
    ResultGraphs& graphs = engine.Graphs;
    RoutineErrors errors(state, engine.Reporter, QStringLiteral("CalcolaCurve"));

    // Stays true until the polar diagram below has been calculated.
    state.PolareDaAggiornare = true;
    if (way == -1) {
        for (int16_t w = 0; w < WayCount; ++w)
            RunStep(errors, [&] { RecomputeWay(engine, w); });
    } else {
        RunStep(errors, [&] { RecomputeWay(engine, way); });
    }
    // Remains false, so without floor reflection, when the stored value cannot be read.
    bool reflection = false;
    RunStep(errors, [&] { reflection = state.ProgettoCorrente.Sistema.Valore(SisRiflessionePavimento).ToBoolean(); });
    // Has to precede the room field, which reads the total level curve.
    CalcolaRispostaComplessiva(engine, reflection);
    CalcolaImpedenzaTotale(engine);
    RunStep(errors, [&] {
        if (graphs.Response.CurveVisible(CurvaGrafico::ReverberantField)
            || graphs.Response.CurveVisible(CurvaGrafico::TotalInRoom)) {
            CalcolaRispostaAmbiente(engine);
        } else {
            // Offered to the user, who can show them; showing them recomputes.
            graphs.Response.SetCurveEnabled(CurvaGrafico::ReverberantField, true);
            graphs.Response.SetCurveEnabled(CurvaGrafico::TotalInRoom, true);
        }
    });
    // Grid point 0 is the fallback when the reference frequency cannot be read or located.
    int16_t point = 0;
    RunStep(errors, [&] {
        const float reference = state.ProgettoCorrente.Generale(GenFrequenzaRiferimento).ToSingle();
        point = static_cast<int16_t>(graphs.Response.SearchCursorFrequency(reference));
    });
    CalcolaDiagrammaPolareVerticale(engine, point);
    state.PolareDaAggiornare = false;

    if (!state.RicalcoloGlobale) {
        RunStep(errors, [&] {
            if (clearHistory) {
                // The recomputation's own order (fine graph before impedance), unlike the user's
                // clear command below.
                graphs.Response.ClearHistory();
                graphs.FineResponse.ClearHistory();
                graphs.Impedance.ClearHistory();
                graphs.VerticalPolar.ClearHistory();
            } else {
                graphs.Response.SetCurvesChanged(true);
                graphs.FineResponse.SetCurvesChanged(true);
                graphs.Impedance.SetCurvesChanged(true);
                graphs.VerticalPolar.SetCurvesChanged(true);
            }
        });
    }
    return true;
}

} // namespace

void CalcolaCurve(AcousticEngine& engine, int16_t way, bool clearHistory)
{
    // A dropped request gives the event loop no turn and leaves the modified mark to the
    // computation already running.
    if (!Compute(engine, way, clearHistory))
        return;
    // The turn of the event loop comes after the guard is released: a recomputation that a
    // handler starts now runs whole.
    if (!engine.State.RicalcoloGlobale && engine.Yield)
        engine.Yield();
    engine.State.ProgettoModificato = true;
}

void RicalcolaTutto(AcousticEngine& engine, bool clearHistory)
{
    AppState& state = engine.State;
    if (state.AvvioInCorso)
        return;
    {
        // Both flags end with this block. Were the global one still set during CalcolaCurve, the
        // graphs would not be refreshed and the event loop would get no turn.
        ActiveFlag refresh(state.AggiornamentoInCorso);
        ActiveFlag global(state.RicalcoloGlobale);
        for (int w = 0; w < WayCount; ++w)
            if (engine.Filters().Exists(w))
                engine.Filters().SetIndex(w, QString::number(w));
    }
    CalcolaCurve(engine, -1, clearHistory);
}

// Clears at once, without Compute's test of RicalcoloGlobale; no curve is recalculated.
void AzzeraMemoriaGrafici(const ResultGraphs& graphs)
{
    graphs.Response.ClearHistory();
    graphs.Impedance.ClearHistory();
    graphs.FineResponse.ClearHistory();
    graphs.VerticalPolar.ClearHistory();
}
