#pragma once
#include <QString>

// What the main window's start-up and shut-down ask of the rest of the program. Each piece is
// provided by the window or module that owns it; until that exists, PlaceholderCollaborators
// stands in and does nothing.

// The splash window shown while the program starts.
class SplashWindow
{
public:
    virtual ~SplashWindow() = default;
    virtual void Show() = 0;          // shows it without blocking; it closes itself later
    virtual bool IsVisible() const = 0;
    virtual void RequestClose() = 0;  // it fades out and closes itself
};

// The once-per-start services on the network.
class OnlineServices
{
public:
    virtual ~OnlineServices() = default;
    // Offers a newer version; when one is accepted and started the program ends inside the call.
    virtual void Update(const QString& address, const QString& question) = 0;
    virtual void ShowNews() = 0;
};

// The previous version's settings.
class SettingsMigration
{
public:
    virtual ~SettingsMigration() = default;
    // True when the old settings were found and converted into the settings array and the main
    // window's placement record.
    virtual bool ConvertePreferenze() = 0;
};

// The menu strip of the main window and its drawn menu bar.
class MenuStrip
{
public:
    virtual ~MenuStrip() = default;
    virtual void SetViewMenuEnabled(bool enabled) = 0;
    virtual void InizializzaCaptions() = 0;  // the main window's captions in the current language
    virtual void InitializeMenuBar() = 0;    // rebuilds the drawn menu bar from the captions
    virtual void SetMenuBarBackGround(int background) = 0;
    virtual void SetHelpEnabled(bool enabled) = 0;
    virtual void PlaceNamePlateAndFlags() = 0; // after the menu buttons
};

// The results window: created hidden on first use; saves its graphs' settings as it unloads.
class ResultsWindowHost
{
public:
    virtual ~ResultsWindowHost() = default;
    virtual void InizializzaCaptions() = 0;
    virtual void Unload() = 0;
};

// The open project and its windows.
class ProjectActions
{
public:
    virtual ~ProjectActions() = default;
    virtual void NuovoProgetto() = 0;            // the model takes the new-project defaults
    virtual void AggiornaMenu() = 0;             // menu states for the project's state
    virtual void DimensionaTrasferimento() = 0;  // filter-transfer store sized to the frequency grid
    virtual void ApriProgetto(const QString& file) = 0; // opens without dialogs
    virtual void NewProjectCommand() = 0;        // the new-project wizard
    virtual void CaricaUltimoProgetto() = 0;
    virtual void FileOpenCommand() = 0;          // the open dialog
    virtual void RicalcolaTutto(bool clearHistory) = 0;
    virtual void AggiornaFinestre(bool recompute, bool clearHistory) = 0; // reload, lay out, recompute
    virtual void DisponiFinestre(int layoutMode, bool force) = 0;
    virtual void SalvaUltimoProgetto() = 0;      // the automatic last-project file
    virtual void SalvaCrossover() = 0;           // the save dialog of the open project
};

// A question with Yes and No buttons and an empty title.
class QuestionBox
{
public:
    virtual ~QuestionBox() = default;
    virtual bool AskYesNo(const QString& text) = 0;
};

// Everything of the above that the main window is given.
struct MainWindowCollaborators
{
    SplashWindow* splash = nullptr;
    OnlineServices* online = nullptr;
    SettingsMigration* migration = nullptr;
    MenuStrip* menu = nullptr;
    ResultsWindowHost* results = nullptr;
    ProjectActions* project = nullptr;
    QuestionBox* questions = nullptr;
};
