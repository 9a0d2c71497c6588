#pragma once
#include "files/WindowPlacementFile.h"
#include "platform/QtOwnTranslations.h"
#include "shell/CommandLine.h"
#include "shell/StartupCollaborators.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>

struct AcousticEngine;
class clsLanguageSupport;
class EnvironmentFile;
class HelpFiles;
class MessageBoxService;
class PointerControl;
class QMdiArea;
class UserFolders;
class WindowsRefresh;
struct AppState;

// What the main window works with: the program's model, language, per-user files, help pages,
// engine and platform services, all built by the composition root.
struct MainWindowServices
{
    AppState& state;
    clsLanguageSupport& language;
    UserFolders& folders;
    EnvironmentFile& settings;
    WindowPlacementFile& placement;
    HelpFiles& help;
    AcousticEngine& engine;
    WindowsRefresh& refresh; // shows the last project at start-up
    MessageBoxService& messages;
    PointerControl& pointer;
};

// What the main window is told from outside the program.
struct MainWindowSetup
{
    QStringList arguments;                     // the command line after the program's own name
    std::function<ScreenTwips()> screen;       // empty: the main window's screen
    std::function<void()> endProgram;          // ends the program once shut-down has saved
    std::function<void(const QString&)> trace; // told each start-up step as it begins
};

// The program's main window: a multiple-document frame holding the filter and results windows.
// Form_Load runs the whole start-up; closing the window runs the shut-down.
class mdiMainForm : public QMainWindow
{
    Q_OBJECT
public:
    mdiMainForm(MainWindowServices services, MainWindowSetup setup, MainWindowCollaborators collaborators,
                QWidget* parent = nullptr);
    ~mdiMainForm() override;

    QMdiArea* mdiArea() const { return m_mdiArea; }
    // Keeps the keyboard on a control of the area's windows.

    // The start-up sequence, from the per-user folders and settings to the start document.
    void Form_Load();
    // A click on flag k (0 English, 1 Italian): only the other flag stays clickable, and the
    // language of flag k is loaded. The start-up sets the start language the same way.
    void picFlag_Click(int k);
    // Loads the language of flag k (0 English, 1 Italian) and sets the captions and help file;
    // with a project open its windows and graphs follow.
    void ImpostaLingua(int k);

    QString PaginaWebIta;
    QString PaginaWebEng;
    const CommandLineOptions& CommandLine() const { return m_commandLine; }
    // The window has been closed: the shut-down has run, or runs now.
    bool Unloaded() const { return m_unloaded; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Unload();
    // The layout a resize asks for, with the yield after it.
    void LayOutAfterResize();
    void InitMainWindow();
    void OpenStartDocument();
    void StorePlacement();
    ScreenTwips ScreenInTwips() const;
    void Trace(const QString& step) const;
    // Runs one step of the start or the shut-down, its failure told through the error reporter.
    void RunStep(const char* name, const std::function<void()>& step);
    void SetHourglass(bool on);
    static void Yield();

    MainWindowServices m_s;
    MainWindowSetup m_setup;
    MainWindowCollaborators m_c;
    QMdiArea* m_mdiArea;
    CommandLineOptions m_commandLine;
    bool m_hourglass = false;
    bool m_unloaded = false;
    QtOwnTranslations m_qtTexts;         // Qt's own dialogs speak the program's language
    bool m_layoutAfterResize = false;    // asked for by a resize, not run yet
    bool m_layingOutAfterResize = false; // the layout a resize asked for is running
    bool m_paintsHeldForLayout = false;  // held by a resize, until the layout of its last size ends
    bool m_centreFrameWhenShown = false; // placed in the screen's centre: its frame goes there once known
};
