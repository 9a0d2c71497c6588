#pragma once
#include "files/EnvironmentFile.h"
#include "base/FileErrorHandler.h"
#include "files/SystemFolders.h"
#include "files/UserFolders.h"
#include "files/WindowPlacementFile.h"
#include "shell/CommandLine.h"
#include "shell/HelpFiles.h"
#include "shell/StartupCollaborators.h"
#include "shell/language/clsLanguageSupport.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>

class DocumentOpener;
class QMdiArea;
struct AppState;

// Where the main window finds what lies outside the program.
struct MainWindowSetup
{
    QString programFolder;  // language and help files
    QString executablePath; // entered in the table of installed programs
    SpecialFolderLookup specialFolders = GetSpecialFolder;
    QStringList arguments;  // the command line after the program's own name
    std::function<QString()> systemLanguageName; // empty: asked of the platform
    std::function<ScreenTwips()> screen;         // empty: the main window's screen
    FileErrorHandler onFileError;                // empty: the file-error box
    std::function<void()> endProgram;            // ends the program once shut-down has saved
    std::function<void(const QString&)> trace;   // told each start-up step as it begins
};

// The program's main window: a multiple-document frame holding the filter and results windows.
// Form_Load runs the whole start-up; closing the window runs the shut-down.
class mdiMainForm : public QMainWindow
{
    Q_OBJECT
public:
    mdiMainForm(AppState& state, MainWindowSetup setup, MainWindowCollaborators collaborators,
                DocumentOpener& opener, QWidget* parent = nullptr);
    ~mdiMainForm() override;

    QMdiArea* mdiArea() const { return m_mdiArea; }

    // The start-up sequence, from the per-user folders and settings to the start document.
    void Form_Load();
    // Loads the language of flag k (0 English, 1 Italian) and sets the captions and help file.
    void ImpostaLingua(int k);

    QString PaginaWebIta;
    QString PaginaWebEng;
    const CommandLineOptions& CommandLine() const { return m_commandLine; }
    UserFolders& Folders() { return m_folders; }
    clsLanguageSupport& Lingua() { return m_language; }
    HelpFiles& Help() { return m_help; }
    EnvironmentFile* Environment() { return m_environment.get(); }
    WindowPlacementFile* Placement() { return m_placement.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Unload();
    void InitMainWindow();
    void OpenStartDocument();
    void StorePlacement();
    ScreenTwips ScreenInTwips() const;
    void Trace(const QString& step) const;
    void ShowFileError(const QString& errorText, const QString& path);
    static void Yield();

    AppState& m_state;
    MainWindowSetup m_setup;
    MainWindowCollaborators m_c;
    QMdiArea* m_mdiArea;
    FileErrorHandler m_onFileError;
    clsLanguageSupport m_language;
    UserFolders m_folders;
    HelpFiles m_help;
    std::unique_ptr<EnvironmentFile> m_environment;
    std::unique_ptr<WindowPlacementFile> m_placement;
    CommandLineOptions m_commandLine;
    bool m_hourglass = false;
    bool m_unloaded = false;
};
