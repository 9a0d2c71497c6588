#include "engine/PrepareOpenedProject.h"

#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/DriverCurves.h"
#include "engine/ErrorReporter.h"
#include "engine/GeometryChain.h"
#include "engine/NumericHelpers.h"
#include "engine/ProjectOperations.h"

namespace {

constexpr int16_t kDefaultReferenceFrequency = 3500;

void PrepareDriverCurves(AcousticEngine& engine, const DriverCurveSet& curvesRead, int16_t way)
{
    AppState& state = engine.State;
    DatiAltoparlante& driver = state.ProgettoCorrente.Altoparlante(way);
    if (state.FormatoQMT) {
        if (driver.Definito != RecordFalse && driver.CurveDisponibili == RecordFalse) {
            SintetizzaCurve(state, engine.HiddenGraph, way, &engine.Reporter);
            driver.RispostaPresente = RecordTrue;
            driver.ImpedenzaPresente = RecordTrue;
            engine.CurvesFromFile[way] = false;
        }
        return;
    }
    const bool withCurves = driver.Parametro(ParRe).ToDouble() > 0;
    if (withCurves) {
        state.CurveAltoparlanti(way) = curvesRead(way);
        engine.CurvesFromFile[way] = true;
    }
    driver.CurveDisponibili = RecordBoolean(withCurves);
    driver.RispostaPresente = RecordBoolean(withCurves);
    driver.ImpedenzaPresente = RecordBoolean(withCurves);
}

} // namespace

void PrepareOpenedProject(AcousticEngine& engine, const DriverCurveSet& curvesRead)
{
    const OneRecomputation reports(engine.Reporter);
    Progetto& project = engine.State.ProgettoCorrente;
    for (int16_t way = WayCount - 1; way >= 0; --way) {
        VerificaAltoparlante(engine, way);
        PrepareDriverCurves(engine, curvesRead, way);
    }

    Variant& reference = project.Generale(GenFrequenzaRiferimento);
    if (reference.IsNull() || ReadNumberText(reference.ToText()) == 0)
        reference = Variant::Integer16(kDefaultReferenceFrequency);

    GeometryChain(engine);
    project.Aperto = RecordTrue;
}
