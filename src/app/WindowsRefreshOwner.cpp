#include "app/WindowsRefreshOwner.h"

#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "engine/GeometryChain.h"
#include "engine/NumericHelpers.h"
#include "engine/Recompute.h"
#include "engine/ReloadFilterWindows.h"
#include "results/CurveFamilies.h"
#include "results/WindowLayout.h"
#include "results/frmGrafici.h"

#include <utility>

WindowsRefreshOwner::WindowsRefreshOwner(AcousticEngine& engine, std::function<frmGrafici*()> resultsWindow,
                                         WindowLayout& layout)
    : m_engine(engine),
      m_resultsWindow(std::move(resultsWindow)),
      m_layout(layout)
{}

void WindowsRefreshOwner::AggiornaFinestre(bool recompute, bool clearHistory)
{
    frmGrafici* window = m_resultsWindow();
    if (!window)
        return;
    AppState& state = m_engine.State;
    // The commits that reloading the windows would trigger are suppressed meanwhile.
    state.AggiornamentoInCorso = true;
    ReloadFilterWindows(m_engine, m_engine.Filters());
    window->ShowReferenceFrequency();
    m_layout.DisponiFinestre(LayoutToApply(state.Environment(EnvLayout).ToInteger()), true);
    if (m_engine.Yield)
        m_engine.Yield();
    window->KeepResponseScale();
    if (recompute)
        RicalcolaTutto(m_engine, clearHistory);
    state.AggiornamentoInCorso = false;
}

void WindowsRefreshOwner::ShowRestoredProject()
{
    frmGrafici* window = m_resultsWindow();
    if (!window)
        return;
    AppState& state = m_engine.State;
    const Progetto& project = state.ProgettoCorrente;
    // The switches show the restored flags without recomputing on their own.
    state.AggiornamentoInCorso = true;
    AggiornaCheckGrafici(*window);
    state.AggiornamentoInCorso = false;
    // The listening position as the geometry dialog shows it, and the geometry computed from it,
    // so that the curves are those of the position shown.
    const DatiAltoparlante& tweeter = project.Altoparlante(0);
    window->ShowListeningPosition(tweeter.Geometria(GeoDistanza), project.Sistema.Valore(SisAngoloVerticale).ToSingle(),
                                  project.Sistema.Valore(SisAngoloOrizzontale).ToSingle());
    GeometryChain(m_engine);
    AggiornaFinestre(true, true);
}
