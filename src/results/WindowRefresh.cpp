/*
 * Carries the project's state and the user's colour choices into the curve stores, the window's
 * switches and the filter windows. Captions, enabled curves and switches are read from the
 * project. Colours start from the graph the user edited, spread to the other stores and end at the
 * filter windows.
 */
#include "results/WindowRefresh.h"

#include "base/LanguageTexts.h"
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
// AggiornaCurveVia takes kLowPass for an empty type or 0, kBandPass for 1 and kHighPass for 2: a
// way of type 1 gets text 45 on its level and 44 on its phase.
constexpr WayCaptions kLowPass{41, 40};
constexpr WayCaptions kBandPass{45, 44};
constexpr WayCaptions kHighPass{49, 48};

void CopyAllColours(const BodeCurveStore& from, BodeCurveStore& to)
{
    // CurveCount is used as the highest index, so the loop includes it.
    const int last = from.CurveCount().ToInteger();
    for (int k = 0; k <= last; ++k)
        to.SetCurveColor(k, from.CurveColor(k));
    to.SetCurvesChanged(true);
}

} // namespace

void AggiornaCurveVia(frmGrafici& window, int16_t way)
{
    const ResultsWindowServices& s = window.Services();
    const Progetto& project = s.state.ProgettoCorrente;
    BodeCurveStore& response = s.engine.Graphs.Response;
    BodeCurveStore& impedance = s.engine.Graphs.Impedance;

    const Variant type = project.Via(way).Parametro(ViaTipoFiltro);
    // Stays null for a type outside 0 to 2; the way's curves then keep their captions.
    const WayCaptions* captions = nullptr;
    if (type.IsEmpty() || type.ToInteger() == 0)
        captions = &kLowPass;
    else if (type.ToInteger() == 1)
        captions = &kBandPass;
    else if (type.ToInteger() == 2)
        captions = &kHighPass;
    if (captions) {
        const QString level = s.texts.LanguageString(captions->level);
        const QString phase = s.texts.LanguageString(captions->phase);
        response.SetCurveCaption(CurvaGrafico::Level(way), level);
        impedance.SetCurveCaption(CurvaGrafico::ImpedanceModulus(way), level);
        response.SetCurveCaption(CurvaGrafico::Phase(way), phase);
        impedance.SetCurveCaption(CurvaGrafico::ImpedancePhase(way), phase);
    }

    const float reference = project.Generale(GenFrequenzaRiferimento).ToSingle();
    window.ShowReferenceFrequency(reference == 0 ? QString() : FormatDecimals(static_cast<double>(reference), 0));

    for (int w = 0; w < WayCount; ++w) {
        // Compared with RecordFalse, so every other stored value counts as active.
        const bool active = project.Via(w).Attiva != RecordFalse;
        response.SetCurveEnabled(CurvaGrafico::Level(w), active);
        impedance.SetCurveEnabled(CurvaGrafico::ImpedanceModulus(w), active);
    }
}

// Once the branches are done, the response store holds the final level colours, so the filter
// windows are served from it. For graph 2, fine is copied to response, the impedance colours come
// from fine, and the filters then get response's levels.
void SincronizzaColoriCurve(frmGrafici& window, int16_t graph)
{
    const ResultGraphs& graphs = window.Graphs();
    BodeCurveStore& response = graphs.Response;
    BodeCurveStore& impedance = graphs.Impedance;
    BodeCurveStore& fine = graphs.FineResponse;

    // The impedance magnitudes (and the total) follow the levels; the impedance phases keep theirs.
    const auto impedanceFromLevels = [&](const BodeCurveStore& levels) {
        for (int w = 0; w < WayCount; ++w)
            impedance.SetCurveColor(CurvaGrafico::ImpedanceModulus(w), levels.CurveColor(CurvaGrafico::Level(w)));
        impedance.SetCurveColor(CurvaGrafico::TotalImpedanceModulus, levels.CurveColor(CurvaGrafico::TotalLevel));
        impedance.SetCurvesChanged(true);
    };
    if (graph == 0 || graph == 2) {
        const BodeCurveStore& source = graph == 0 ? response : fine;
        CopyAllColours(source, graph == 0 ? fine : response);
        impedanceFromLevels(source);
    } else if (graph == 1) {
        // The response must take the edited colours before it is copied to fine, or fine would get
        // the old ones.
        for (int w = 0; w < WayCount; ++w)
            response.SetCurveColor(CurvaGrafico::Level(w), impedance.CurveColor(CurvaGrafico::ImpedanceModulus(w)));
        response.SetCurveColor(CurvaGrafico::TotalLevel, impedance.CurveColor(CurvaGrafico::TotalImpedanceModulus));
        response.SetCurvesChanged(true);
        CopyAllColours(response, fine);
    }
    for (int w = 0; w < WayCount; ++w)
        ImpostaColoreVia(window.Services().engine.Filters(), static_cast<int16_t>(w),
                         response.CurveColor(CurvaGrafico::Level(w)));
}

// setChecked emits toggled only on a change. The window's CurveFamilySwitch then writes that box's
// state to the project, so each flag is read just before its own box is set.
void AggiornaCheckGrafici(frmGrafici& window)
{
    const DatiSistema& system = window.Services().state.ProgettoCorrente.Sistema;
    window.chkFlagFiltro->setChecked(system.Valore(SisFiltriAttivi).ToBoolean());
    window.chkFlagRisposta->setChecked(system.Valore(SisUsaRisposta).ToBoolean());
    window.chkFlagImpedenza->setChecked(system.Valore(SisUsaImpedenza).ToBoolean());
    window.chkFlagPavimento->setChecked(system.Valore(SisRiflessionePavimento).ToBoolean());
}

void ImpostaColoreVia(FilterWindowsView& filters, int16_t way, std::int32_t colour)
{
    filters.SetWayColour(way, colour);
}
