#include "engine/PrepareOpenedProject.h"

#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/DriverCurveSource.h"
#include "engine/ErrorReporter.h"
#include "engine/GeometryChain.h"
#include "engine/ListeningGeometry.h"
#include "engine/NumericHelpers.h"
#include "engine/ProjectOperations.h"
#include "engine/StoreChangedSingle.h"

#include <cmath>

namespace {

constexpr int16_t kDefaultReferenceFrequency = 3500;
constexpr double kHeightHundredth = 0.005; // cm: half the last place of a height written with two decimals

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

// Whether the stored vertical angle puts the listening point at the stored listening height, from
// the tweeter's height and distance, to the hundredth of a centimetre the height is written with.
bool GivesTheListeningHeight(const Progetto& project)
{
    const double tweeter = project.Sistema.Valore(SisAltezzaTweeter).ToSingle();
    const double listening = project.Sistema.Valore(SisAltezzaAscolto).ToSingle();
    const double distance = project.Altoparlante(0).Geometria(GeoDistanza);
    const double angle = project.Sistema.Valore(SisAngoloVerticale).ToSingle();
    return std::fabs(ListeningHeight(tweeter, distance, angle) - listening) <= kHeightHundredth;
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
    // whatever angle a file stored beside them. A stored angle that gives the stored listening
    // height is that angle already, and stays as the user gave it: the angle back from the heights
    // carries the noise of their single precision ("-2.500003" for a typed -2.5).
    if (!GivesTheListeningHeight(project))
        StoreChangedSingle(project.Sistema.Valore(SisAngoloVerticale),
                           project.Altoparlante(0).Geometria(GeoAngoloVerticale));
    project.Aperto = RecordTrue;
}
