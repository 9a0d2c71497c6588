#pragma once
#include "editors/crossover/DriverEditorFactory.h"
#include "editors/crossover/FilterWindowSet.h"
#include "engine/FilterResponse.h"
#include "engine/FilterSynthesis.h"
#include "engine/ProjectOperations.h"
#include "files/FileFakes.h"
#include "files/FileIO.h"
#include "files/ImportaSezioni.h"
#include "files/QmtProjectFile.h"
#include "files/TarvoProjectFile.h"
#include "files/ui/ProjectFlowServices.h"
#include "files/ui/ProjectNamePlate.h"
#include "platform/DocumentOpener.h"
#include "platform/ModalPresenter.h"
#include "platform/QtClipboard.h"
#include "results/ResultsWindowOnDemand.h"
#include "shell/ProjectWindowsOnScreen.h"
#include "shell/WindowlessShell.h"
#include "support/RecordingOpener.h"
#include "support/RecordingRefresh.h"
#include "support/TemporaryUserFolders.h"
#include "support/TestEngine.h"
#include "widgets/SharedPictures.h"

#include <QDialog>
#include <QPushButton>

#include <functional>

struct RecordingPlate : ProjectNamePlate
{
    void SetText(const QString& title) override { text = title; }
    QString text = QStringLiteral("untouched");
};

struct NoDriverEditors : DriverEditorFactory
{
    std::unique_ptr<DriverEditorWindow> Create() override { return nullptr; }
};

// Presses a dialog's default button (its OK).
inline void PressOk(QDialog& dialog)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->isDefault())
            button->click();
}

// Works each modal dialog with `work` (by default it presses OK) and counts the dialogs.
struct ScriptedModal : ModalPresenter
{
    QAction* PopUp(QMenu&, QPoint) override { return nullptr; }
    int RunModal(QDialog& dialog) override
    {
        ++shown;
        if (work)
            work(dialog);
        return dialog.result();
    }
    std::function<void(QDialog&)> work = PressOk;
    int shown = 0;
};

// The open and save flows over the test engine with real filter windows and a real results
// window (standing alone), fake dialogs and message boxes, and the program's folders in a
// temporary home. The open project is a new one with three designed ways.
struct ProjectFlowFixture : TemporaryUserFolders
{
    ProjectFlowFixture()
    {
        m.engine.AttachFilterWindows(windows);
        m.engine.AttachResultsWindow(results);
        m.engine.AttachUndoImage(results);
        m.engine.Yield = [] {};
        DimensionaTrasferimento(m.state, m.response);
        DesignedProject();
    }
    ~ProjectFlowFixture() { results.Unload(); }

    // A new project with three designed ways, each with an ideal driver.
    void DesignedProject()
    {
        NuovoProgetto(m.engine);
        Progetto& p = m.P();
        const int kinds[3] = {FilterHighPass, FilterBandPass, FilterLowPass};
        for (int16_t w = 0; w < WayCount; ++w) {
            AltoparlanteIdeale(m.engine, w);
            p.Via(w).Parametro(ViaTipoFiltro) = Variant::Integer16(static_cast<int16_t>(kinds[w]));
            p.Via(w).Parametro(ViaAllineamento) = Variant::Text("cpc");
            ProgettaFiltro(m.state, m.reporter, w);
        }
    }
    QString Path(const QString& name) const { return home.filePath(name); }
    QString Documents() const { return folders.ThisProgram().CartellaDocumenti; }

    TestEngine m;
    RecordingRefresh refresh;
    FakeMessageBoxes messages;
    FakePointer pointer;
    FakeFileChooser chooser;
    RecordingPlate plate;
    ScriptedModal modal;
    ImportChoice choice;
    SharedPictures pictures;
    WindowlessShell shell;
    QtClipboard clipboard;
    NoDriverEditors drivers;
    ResultsWindowOnDemand results{
        {m.state, m.engine, refresh, m.language, pictures, folders, shell, shell, shell, GraphHost{}}};
    FilterWindowSet windows{m.state, m.engine, refresh,   m.language, pictures,
                            shell,   shell,    clipboard, drivers,    nullptr};
    ProjectWindowsOnScreen projectWindows{m.engine, windows, results};
    ProjectFlowServices s{{m.state, m.language, messages, pointer},
                          chooser,
                          m.engine,
                          refresh,
                          projectWindows,
                          shell,
                          plate,
                          folders,
                          pictures,
                          modal,
                          nullptr,
                          choice};
};
