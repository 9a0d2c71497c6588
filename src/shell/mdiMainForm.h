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
struct StatoApplicazione;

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
    mdiMainForm(StatoApplicazione& state, MainWindowSetup setup, MainWindowCollaborators collaborators,
                DocumentOpener& opener, QWidget* parent = nullptr);
    ~mdiMainForm() override;

    QMdiArea* mdiArea() const { return mdiArea_; }

    // The start-up sequence, from the per-user folders and settings to the start document.
    void Form_Load();
    // Loads the language of flag k (0 English, 1 Italian) and sets the captions and help file.
    void ImpostaLingua(int k);

    QString PaginaWebIta;
    QString PaginaWebEng;
    const RigaDiComando& CommandLine() const { return rigaDiComando_; }
    UserFolders& Cartelle() { return cartelle_; }
    clsLanguageSupport& Lingua() { return lingua_; }
    HelpFiles& Help() { return help_; }
    EnvironmentFile* Environment() { return environment_.get(); }
    WindowPlacementFile* Placement() { return placement_.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Unload();
    void InitMainWindow();
    void ApriDocumentoIniziale();
    void ConservaPosizione();
    ScreenTwips Schermo() const;
    void Traccia(const QString& passo) const;
    void MostraErroreFile(const QString& errorText, const QString& path);
    static void Yield();

    StatoApplicazione& state_;
    MainWindowSetup setup_;
    MainWindowCollaborators c_;
    QMdiArea* mdiArea_;
    FileErrorHandler onFileError_;
    clsLanguageSupport lingua_;
    UserFolders cartelle_;
    HelpFiles help_;
    std::unique_ptr<EnvironmentFile> environment_;
    std::unique_ptr<WindowPlacementFile> placement_;
    RigaDiComando rigaDiComando_;
    bool hourglass_ = false;
    bool unloaded_ = false;
};
