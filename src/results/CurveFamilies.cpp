/*
 * Brings the results window back in line with the current project, reading the project and writing
 * to the curve stores and the window's controls. One function handles captions, the reference
 * frequency and which curves are enabled; the other handles the family switches. Neither keeps
 * anything between calls, so both can be repeated after any change of the whole project.
 */
#include "results/CurveFamilies.h"

#include "base/LanguageTexts.h"
#include "base/PositionAfter.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/CurvaGrafico.h"
#include "engine/NumericHelpers.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "results/frmGrafici.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

// Language positions of a way's level and phase captions, by filter type.
struct WayCaptions
{
    int level;
    int phase;
};
constexpr WayCaptions kLowPass{41, 40};
constexpr WayCaptions kBandPass{45, 44};
constexpr WayCaptions kHighPass{49, 48};

} // namespace

void AggiornaCurveVia(frmGrafici& window, int16_t way)
{
    const ResultsWindowServices& s = window.Services();
    const Progetto& project = s.state.ProgettoCorrente;
    BodeCurveStore& response = s.engine.Graphs.Response;
    BodeCurveStore& impedance = s.engine.Graphs.Impedance;

    const Variant type = project.Via(way).Parametro(ViaTipoFiltro);
    // Stays null for a filter type outside the three kinds, and the way then keeps the captions it
    // had.
    const WayCaptions* captions = nullptr;
    const int kind = PositionAfter(0, type);
    // A way with no filter type chosen yet is labelled as low pass.
    if (type.IsEmpty() || kind == 0)
        captions = &kLowPass;
    else if (kind == 1)
        captions = &kBandPass;
    else if (kind == 2)
        captions = &kHighPass;
    if (captions) {
        const QString level = s.texts.LanguageString(captions->level);
        const QString phase = s.texts.LanguageString(captions->phase);
        response.SetCurveCaption(CurvaGrafico::Level(way), level);
        // The impedance curves reuse the response's texts, so a way reads the same on both graphs.
        impedance.SetCurveCaption(CurvaGrafico::ImpedanceModulus(way), level);
        response.SetCurveCaption(CurvaGrafico::Phase(way), phase);
        impedance.SetCurveCaption(CurvaGrafico::ImpedancePhase(way), phase);
    }

    const float reference = project.Generale(GenFrequenzaRiferimento).ToSingle();
    window.ShowReferenceFrequency(reference == 0);

    // Covers every way, not just the one passed in, and leaves the phase curves' enabling alone.
    // Anything but RecordFalse counts as active.
    for (int w = 0; w < WayCount; ++w) {
        const bool active = project.Via(w).Attiva != RecordFalse;
        response.SetCurveEnabled(CurvaGrafico::Level(w), active);
        impedance.SetCurveEnabled(CurvaGrafico::ImpedanceModulus(w), active);
    }
}

void AggiornaCheckGrafici(frmGrafici& window)
{
    const DatiSistema& system = window.Services().state.ProgettoCorrente.Sistema;
    // The flags are passed on even when unchanged; the window itself finds out whether a switch
    // moved.
    window.SetSwitch(frmGrafici::Switch::Filters, system.Valore(SisFiltriAttivi).ToBoolean());
    window.SetSwitch(frmGrafici::Switch::Response, system.Valore(SisUsaRisposta).ToBoolean());
    window.SetSwitch(frmGrafici::Switch::Impedance, system.Valore(SisUsaImpedenza).ToBoolean());
    window.SetSwitch(frmGrafici::Switch::Floor, system.Valore(SisRiflessionePavimento).ToBoolean());
}
