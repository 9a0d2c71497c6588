#pragma once
#include "app/OnlineStartup.h"
#include "app/WindowsRefreshOwner.h"
#include "app/core/ProgramCore.h"
#include "editors/crossover/FilterWindowSet.h"
#include "editors/drivers/LoudspeakerEditorFactory.h"
#include "files/ImportaSezioni.h"
#include "files/ui/ProjectFileCommands.h"
#include "graphs/common/painting/GraphHost.h"
#include "online/ErrorReportUpload.h"
#include "platform/DocumentOpener.h"
#include "platform/KeyboardBackFromNobodyOnX.h"
#include "platform/LinkOpener.h"
#include "platform/ProgramLauncher.h"
#include "platform/QtClipboard.h"
#include "platform/QtColourPicker.h"
#include "platform/QtFileChooser.h"
#include "platform/QtMessageBoxService.h"
#include "platform/QtModalPresenter.h"
#include "platform/QtPointerControl.h"
#include "platform/QtPrinterCount.h"
#include "platform/QtProgressBox.h"
#include "results/ResultsWindowOnDemand.h"
#include "shell/HelpFiles.h"
#include "shell/MenuCommands.h"
#include "shell/MenuStripPanel.h"
#include "shell/NewProjectWizard.h"
#include "shell/ProgramDialogs.h"
#include "shell/ProjectWindowsLanguage.h"
#include "shell/ProjectWindowsOnScreen.h"
#include "shell/frmPreferenze.h"
#include "shell/frmSplashScreen.h"
#include "shell/mdiMainForm.h"
#include "shell/modLayout.h"
#include "widgets/DialogMenuKeys.h"
#include "widgets/DialogPlacement.h"
#include "widgets/KeyboardOwner.h"
#include "widgets/PlainTextPaste.h"
#include "widgets/SharedPictures.h"
#include "widgets/TextFit.h"
#include "widgets/ToolTipBalloon.h"

#include <memory>
#include <vector>

// The composition root: builds every part of the program once, in order, and hands each window
// its collaborators. The platform adapters come first, then the window-free core (state, language,
// per-user files, curve stores, engine, file services), the help pages, the pictures the main
// window lends, and last the main window itself.
class Program
{
public:
    Program(const ProgramSetup& setup, MainWindowSetup windowSetup);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs the start-up sequence of the main window.
    void Start() { m_mainWindow->Form_Load(); }

    ProgramCore& Core() { return m_core; }
    mdiMainForm& MainWindow() { return *m_mainWindow; }
    HelpFiles& Help() { return m_help; }
    const SharedPictures& Pictures() const { return m_pictures; }
    QtFileChooser& FileChooser() { return m_fileChooser; }
    FilterWindowSet& FilterWindows() { return *m_filterWindows; }
    ResultsWindowOnDemand& ResultsWindow() { return m_results; }
    DriverEditorFactory& DriverEditors() { return *m_driverEditors; }
    ProjectFileCommands& ProjectCommands() { return m_projectCommands; }
    MenuStripPanel& Strip() { return *m_menuStrip; }
    MenuCommands& Commands() { return *m_commands; }
    ProgramDialogs& Dialogs() { return *m_dialogs; }
    // The splash window, which is also the about window (Help menu).
    frmSplashScreen& Splash() { return *m_splash; }
    // The preferences command (File menu).
    void PreferencesCommand();
    // The event loop is turning inside a piece of work, where input waits (tests that inject input
    // wait too).
    bool Yielding() const;
    // A link waits for the desktop to say whether it would show it.
    bool AskingTheDesktop() const { return m_opener.Asking(); }
    // What every graph window of the program is handed (BodeGraph::SetHost): the shared flags, the
    // save dialog, message boxes, clipboard, colour dialog, and Qt's modal loops.
    GraphHost GraphServices()
    {
        return {&m_core.State, &m_fileChooser, &m_messages, &m_clipboard, &m_colours, &m_modal};
    }

private:
    // One turn of the event loop inside a piece of work (a refresh, a layout): windows repaint,
    // input and key commands wait until the work is done.
    void Yield();

    std::vector<int> m_yieldLevels; // the event loop levels of the turns under way inside work

    TextFitKeeper m_textFit; // every window shows its texts whole
    QtMessageBoxService m_messages;
    QtPointerControl m_pointer;
    QtFileChooser m_fileChooser;
    DesktopDocumentOpener m_opener;
    QtClipboard m_clipboard;
    QtColourPicker m_colours;
    QtModalPresenter m_modal;
    QtPrinterCount m_printers;
    ProgramCore m_core;
    HelpFiles m_help;
    LinkOpener m_links; // the web link, the mail link and the notes' links
    SharedPictures m_pictures;
    MenuStripPanel* m_menuStrip;              // owned by the main window once it holds it
    ShortcutRelay m_shortcuts;                // to the menu commands, once they exist
    DialogMenuKeys m_dialogMenuKeys;          // on the application: Alt with a letter types nothing in a dialog
    DialogPlacement m_dialogPlacement;        // on the application: every dialog whole on the screen
    KeyboardOwner m_keyboard;                 // on the application: where the keyboard goes, and its mark shown
    KeyboardBackFromNobodyOnX m_keyboardBack; // X's part of it: the keyboard taken back from nobody
    PlainTextPaste m_plainTextPaste; // on the application: a paste takes text alone, and nothing when there is none
    modLayout m_layout;              // attached once the windows it arranges exist
    WindowsRefreshOwner m_refresh;   // handed to the windows that change the project as a whole
    ResultsWindowOnDemand m_results; // attached to the engine; created on first use
    ToolTipBalloon m_balloon;        // the balloon tips of edit boxes, as tool tips
    DetachedProcessLauncher m_launcher;
    QtProgressBox m_progressBox;
    std::unique_ptr<frmSplashScreen> m_splash; // also the about window
    AutoUpdate m_update;
    NewsPage m_news;
    ErrorReportUpload m_reportUpload;
    OnlineStartup m_onlineStartup;
    ImportChoice m_importChoice;           // the section choice, kept from one open to the next
    ProjectFileCommands m_projectCommands; // attached once the windows it works with exist
    std::unique_ptr<mdiMainForm> m_mainWindow;
    std::unique_ptr<LoudspeakerEditorFactory> m_driverEditors;
    std::unique_ptr<FilterWindowSet> m_filterWindows;         // attached to the engine
    std::unique_ptr<ProjectWindowsOnScreen> m_projectWindows; // what the project commands show a project in
    ProjectWindowsLanguage m_languageFollowers;
    std::unique_ptr<ProgramDialogs> m_dialogs;
    std::unique_ptr<NewProjectWizard> m_wizard;
    std::unique_ptr<MenuCommands> m_commands;
};
