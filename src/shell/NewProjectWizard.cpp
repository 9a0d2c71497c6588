/*
 * Replaces the model's project with new defaults, runs three modal steps that report a cancel
 * through the shared DialogCancelled flag, then either completes the design or brings the former
 * project back. The open project is put aside before the model is overwritten, because the
 * defaults and the steps work on that same model. Complete() turns the model's design into the
 * open project and brings the menu, plate and windows up to date.
 */
#include "shell/NewProjectWizard.h"

#include "base/LanguageTexts.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/GeometryChain.h"
#include "engine/ProjectOperations.h"
#include "files/MessageBoxService.h"
#include "files/ui/NewProjectFiles.h"
#include "files/ui/ProjectNamePlate.h"
#include "files/ui/ProjectSnapshot.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "results/CurveColours.h"
#include "results/CurveFamilies.h"
#include "results/ResultsWindowOnDemand.h"
#include "shell/MenuDialogs.h"
#include "shell/StartupCollaborators.h"
#include "widgets/WindowsRefresh.h"

#include <optional>

namespace {

constexpr int kSaveModifiedQuestion = 160;

} // namespace

void NewProjectWizard::mnuFileNuovoProgetto_Click()
{
    AcousticEngine& engine = m_s.engine;
    AppState& state = engine.State;
    const bool wasOpen = state.ProgettoCorrente.Aperto != RecordFalse;
    if (wasOpen && state.ProgettoModificato) {
        const auto answer = m_s.messages.Show(m_s.texts.LanguageString(kSaveModifiedQuestion),
                                              MessageBoxService::Icon::Question,
                                              MessageBoxService::Buttons::YesNoCancel);
        if (answer == MessageBoxService::Answer::Yes)
            m_s.files.SalvaCrossover();
        if (answer != MessageBoxService::Answer::No)
            return;
    }
    // Stays empty when no project was open or the last-project file was written; the cancel path
    // chooses its source by this.
    std::optional<ProjectSnapshot> kept;
    if (wasOpen && !m_s.files.WriteLastProject())
        kept = TakeProjectSnapshot(engine);

    NuovoProgetto(engine);
    for (int16_t way = 0; way < WayCount; ++way)
        AltoparlanteIdeale(engine, way);
    state.ProgettoCorrente.Aperto = RecordFalse;
    // While this is set, ShowCrossoverDesign() leaves laying out the windows to the wizard.
    state.NuovoProgettoInCorso = true;

    // A cancel left from an earlier dialog must not count here. Once a step sets the flag, the
    // steps after it are skipped.
    state.DialogCancelled = false;
    m_s.dialogs.ShowProperties();
    if (!state.DialogCancelled)
        m_s.dialogs.ShowCrossoverDesign();
    if (!state.DialogCancelled)
        m_s.dialogs.ShowListeningGeometry();
    if (!state.DialogCancelled) {
        Complete();
        return;
    }

    state.DialogCancelled = false;
    state.NuovoProgettoInCorso = false;
    if (kept)
        m_s.files.Reinstate(*kept);
    else
        m_s.files.CaricaUltimoProgetto();
}

void NewProjectWizard::Complete()
{
    AcousticEngine& engine = m_s.engine;
    AppState& state = engine.State;
    state.NuovoProgettoInCorso = false;
    state.StoriaFineAzzerata = false;
    state.ProgettoCorrente.Aperto = RecordTrue;
    // Save proposes the new project's own title, never the file of the project before it.
    state.FileProgettoCorrente.clear();
    m_s.plate.SetText(state.ProgettoCorrente.Generale(GenTitolo).ToText());
    m_s.menu.AggiornaMenu();
    GeometryChain(engine);
    m_s.refresh.AggiornaFinestre(true, true);
    // The new design is unsaved, so starting another project asks about saving it first.
    state.ProgettoModificato = true;
    if (m_s.results) {
        // Window and holder are tested separately, as either may be null.
        if (frmGrafici* window = m_s.results->Window()) {
            SincronizzaColoriCurve(window->Graphs(), engine.Filters(), 0);
            AggiornaCheckGrafici(*window);
        }
        if (QWidget* holder = m_s.results->Holder())
            holder->show();
    }
    engine.Graphs.FineResponse.ForceAutoscale();
    // What the windows show now is what Esc in a value box goes back to, as after an open.
    TakeUndoSnapshot(engine);
}
