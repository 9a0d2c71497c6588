#pragma once
#include "engine/ProjectOperations.h"
#include "files/ui/MenuItemStates.h"
#include "files/ui/NewProjectFiles.h"
#include "files/ui/ProjectNamePlate.h"
#include "files/ui/ProjectSnapshot.h"
#include "platform/DocumentOpener.h"
#include "platform/PrinterCount.h"
#include "results/ResultsWindowOnDemand.h"
#include "shell/HelpFiles.h"
#include "shell/MainMenus.h"
#include "shell/MenuCommands.h"
#include "shell/MenuDialogs.h"
#include "shell/MenuStripPanel.h"
#include "shell/NewProjectWizard.h"
#include "shell/WindowlessShell.h"
#include "shell/language/clsLanguageSupport.h"
#include "support/FakeGraphHost.h"
#include "support/RecordingOpener.h"
#include "support/RecordingRefresh.h"
#include "support/TemporaryUserFolders.h"
#include "support/TestEngine.h"
#include "widgets/SharedPictures.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

// One log of what the commands asked of the fakes.
struct CallLog
{
    QStringList calls;
    void operator()(const QString& call) { calls << call; }
};

struct FixedPrinters : PrinterCount
{
    int InstalledPrinters() const override { return count; }
    int count = 1;
};

// The dialogs: each call is logged; `work` may answer a dialog by changing the model or setting
// DialogCancelled, as the real one would.
struct RecordingDialogs : MenuDialogs
{
    RecordingDialogs(CallLog& log, AppState& state) : log(log), state(state) {}
    // Logs first and answers second, so a call is recorded even if `work` changes the state or
    // fails an expectation. Without `work` the dialog leaves DialogCancelled untouched, which
    // counts as OK when the caller cleared it beforehand.
    void Run(const QString& name)
    {
        log("Dialog " + name);
        if (work)
            work(name);
    }
    void ShowProperties() override { Run("Properties"); }
    void ShowPrint() override { Run("Print"); }
    void ShowPreferences() override { Run("Preferences"); }
    void ShowDriversTable() override { Run("DriversTable"); }
    void ShowCrossoverDesign() override { Run("CrossoverDesign"); }
    void ShowListeningGeometry() override { Run("ListeningGeometry"); }
    void ShowCompensation() override { Run("Compensation"); }
    // The dialog of that name is cancelled.
    void CancelAt(const QString& dialog)
    {
        // Runs for each dialog and writes false for the others, so the steps before the named one
        // are accepted. It replaces whatever `work` was set, and keeps its own copy of the name
        // because it runs after this method has returned.
        work = [this, dialog](const QString& name) { state.DialogCancelled = name == dialog; };
    }
    CallLog& log;
    AppState& state;
    std::function<void(const QString&)> work;
};

// The File commands: opens and saves are logged and change nothing; the last-project file is
// written unless `lastProjectWritten` is false.
struct RecordingProjectFiles : ProjectActions, NewProjectFiles
{
    explicit RecordingProjectFiles(CallLog& log) : log(log) {}
    bool ApriProgetto(const QString&) override
    {
        log("ApriProgetto");
        return true;
    }
    void NewProjectCommand() override { log("NewProjectCommand"); }
    void CaricaUltimoProgetto() override { log("CaricaUltimoProgetto"); }
    void FileOpenCommand() override { log("FileOpenCommand"); }
    SaveOutcome SalvaUltimoProgetto() override
    {
        log("SalvaUltimoProgetto");
        return SaveOutcome::Written;
    }
    SaveOutcome SalvaCrossover() override
    {
        log("SalvaCrossover");
        // Lets a test do what a written save would do to the state, such as clearing the modified
        // flag, before the caller sees the outcome.
        if (onSave)
            onSave();
        return SaveOutcome::Written;
    }
    // The attempt is logged whether or not it succeeds; only the result follows the flag.
    bool WriteLastProject() override
    {
        log("WriteLastProject");
        return lastProjectWritten;
    }
    // Keeps a copy for the test to inspect and does not put the project back, so the model still
    // shows what the wizard left.
    void Reinstate(const ProjectSnapshot& snapshot) override
    {
        log("Reinstate");
        reinstated = snapshot;
    }
    CallLog& log;
    bool lastProjectWritten = true;
    std::optional<ProjectSnapshot> reinstated;
    std::function<void()> onSave;
};

// Stands in for both the shell and the name plate, so the wizard is given the same object twice.
// Only AggiornaMenu goes to the log; the title is kept in `plate`, and setting it adds no entry.
struct RecordingMenuStrip : WindowlessShell, ProjectNamePlate
{
    explicit RecordingMenuStrip(CallLog& log) : log(log) {}
    void AggiornaMenu() override { log("AggiornaMenu"); }
    void SetText(const QString& title) override { plate = title; }
    CallLog& log;
    QString plate;
};

struct RecordingLayoutCalls : WindowLayout
{
    explicit RecordingLayoutCalls(CallLog& log) : log(log) {}
    void DisponiFinestre(int mode, bool force) override { log(QString("DisponiFinestre %1 %2").arg(mode).arg(force)); }
    CallLog& log;
};

struct RecordingSplash : SplashWindow
{
    RecordingSplash(CallLog& log, AppState& state) : log(log), state(state) {}
    void Show() override {}
    bool IsVisible() const override { return false; }
    void WaitUntilClosed() const override {}
    void RequestClose() override {}
    // Samples the two flags at the moment of the call, since the command may reset them before the
    // test can look.
    void ShowAbout() override
    {
        log(QString("ShowAbout modal=%1 about=%2").arg(state.DialogoModaleAperto).arg(state.ModalitaInformazioni));
    }
    CallLog& log;
    AppState& state;
};

// A language file whose entry n reads "L<n>", beside the test's program folder, and the real
// language support on it.
struct NumberedLanguage
{
    NumberedLanguage()
    {
        // Both files hold the same entry numbers and differ in the prefix: entry 4 is 4,"L4" in
        // English and 4,"I4" in Italian. Each QFile closes at the end of its pass, so the text is
        // on disk before Initialize runs.
        for (const char* name : {"english.lng", "italiano.lng"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            const QString prefix = name[0] == 'e' ? "L" : "I";
            for (int n = 0; n < clsLanguageSupport::MaxEntries; ++n)
                file.write((QString::number(n) + ",\"" + prefix + QString::number(n) + "\"\r\n").toLatin1());
        }
        language.Initialize();
        language.SetLanguage(QStringLiteral("english.lng"));
    }
    // Must stay above `language`, whose initialiser reads the folder's path.
    QTemporaryDir folder;
    clsLanguageSupport language{folder.path(), [] { return QStringLiteral("English"); }};
};

// The menu commands over the test engine, a results window with fake graph services, and
// recording dialogs, files, layout and splash.
struct MenuCommandsFixture : testing::Test, NumberedLanguage, TemporaryUserFolders
{
    MenuCommandsFixture()
    {
        // Starts from a new project marked as open, so tests about a closed project have to set
        // Aperto themselves. The menu bar is handed over here because the Alt letters need it.
        NuovoProgetto(t.engine);
        t.P().Aperto = RecordTrue;
        commands.SetMenuBar(&strip.CustomMenu1());
    }

    // Members are built in this order, and later ones take references to earlier ones: `log` and
    // `t` come before the fakes, and `strip` before `results` and `commands`, which use its menus.
    CallLog log;
    TestEngine t;
    RecordingRefresh refresh;
    SharedPictures pictures;
    FakeFileChooser chooser;
    FakeMessageBoxes messages;
    FakeClipboard clipboard;
    FakeColourPicker colours;
    ScriptedModalPresenter modal;
    RecordingOpener opener;
    FixedPrinters printers;
    HelpFiles help{folder.path(), opener, messages, language};
    RecordingDialogs dialogs{log, t.state};
    RecordingProjectFiles files{log};
    RecordingMenuStrip menu{log};
    RecordingLayoutCalls layout{log};
    RecordingSplash splash{log, t.state};
    LinkOpener links{opener, messages, language};
    MenuStripPanel strip{{t.state, language, printers, links, modal}};
    // A separate shell for the results window, so that an AggiornaMenu entry in the log can come
    // only from the wizard's `menu`.
    WindowlessShell shell;
    ResultsWindowOnDemand results{{t.state, t.engine, refresh, t.language, pictures, folders, shell, layout,
                                   strip.Menus(),
                                   GraphHost{&t.state, &chooser, &messages, &clipboard, &colours, &modal}}};
    // Takes the test engine's language, not the numbered file, so its question reads LS160 and not
    // L160.
    NewProjectWizard wizard{{t.engine, refresh, t.language, messages, files, dialogs, menu, menu, nullptr}};
    // Exit is a callback that only logs, so the test program keeps running.
    MenuCommands commands{{t.engine, language, help, files, dialogs, wizard, results, layout, splash, strip.Menus(),
                           [this] { log("Exit"); }}};
};
