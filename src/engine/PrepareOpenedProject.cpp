#include "engine/PrepareOpenedProject.h"

#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/DriverCurveSource.h"
#include "engine/ErrorReporter.h"
#include "engine/GeometryChain.h"
#include "engine/NumericHelpers.h"
#include "engine/ProjectOperations.h"
#include "engine/StoreChangedSingle.h"

namespace {

constexpr int16_t kDefaultReferenceFrequency = 3500;

// Where the driver's curves come from: a QMT file holds none, so its drivers' curves are made from
// their parameters (a driver the file left alone, as a partial import does, keeps what it had); a
// "2.0" file gives each driver with an Re the curves read with it, kept with its parameters.
void TakeDriverCurves(AcousticEngine& engine, const DriverCurveSet& curvesRead, int16_t way)
{
    AppState& state = engine.State;
    DatiAltoparlante& driver = state.ProgettoCorrente.Altoparlante(way);
    FileDriverCurves& file = engine.FileCurves.at(static_cast<std::size_t>(way));
    if (state.FormatoQMT) {
        if (driver.Definito != RecordFalse && driver.CurveDisponibili == RecordFalse) {
            file = {};
            driver.RispostaPresente = RecordTrue;
            driver.ImpedenzaPresente = RecordTrue;
        }
        return;
    }
    const bool withCurves = driver.Parametro(ParRe).ToDouble() > 0;
    file = {};
    if (withCurves)
        file = {true, CurveMakingParametersOf(driver), curvesRead(way)};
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
        TakeDriverCurves(engine, curvesRead, way);
    }
    MakeDriverCurves(engine);

    Variant& reference = project.Generale(GenFrequenzaRiferimento);
    if (reference.IsNull() || ReadNumberText(reference.ToText()) == 0)
        reference = Variant::Integer16(kDefaultReferenceFrequency);

    GeometryChain(engine);
    // The vertical listening angle is the one the heights give, which the curves are computed for,
    // whatever angle a file stored beside them.
    StoreChangedSingle(project.Sistema.Valore(SisAngoloVerticale),
                       project.Altoparlante(0).Geometria(GeoAngoloVerticale));
    project.Aperto = RecordTrue;
}
