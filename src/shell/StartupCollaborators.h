#pragma once
#include "editors/crossover/ViewMenu.h"
#include "files/ui/MenuRefresh.h"
#include "files/ui/SaveOutcome.h"
#include "results/WindowLayout.h"

#include <QString>

class ShortcutHandler;

// What the main window's start-up and shut-down ask of the windows and services of the other
// subsystems. Each piece is provided by the window or module that owns it (WindowlessShell does
// nothing in their place where no main window exists). The engine, the settings and the results
// window's view are reached directly (MainWindowServices).

// The splash window shown while the program starts.
class SplashWindow
{
public:
    virtual ~SplashWindow() = default;
    virtual void Show() = 0; // shows it without blocking; it closes itself later
    virtual bool IsVisible() const = 0;
    // Returns once the window has closed, the events running meanwhile (at once when it is not
    // shown): a step that must not cover the splash waits on its close, not on a clock.
    virtual void WaitUntilClosed() const = 0;
    virtual void RequestClose() = 0; // it fades out and closes itself
    // The same window as the about window: modal, with no automatic close; returns once it has
    // faded out and closed.
    virtual void ShowAbout() = 0;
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

// The menu strip of the main window, its drawn menu bar and the states of its commands.
class MenuStrip : public ViewMenu, public MenuRefresh
{
public:
    virtual void InizializzaCaptions() = 0; // the main window's captions in the current language
    virtual void InitializeMenuBar() = 0;   // rebuilds the drawn menu bar from the captions
    virtual void SetMenuBarBackGround(int background) = 0;
    virtual void SetHelpEnabled(bool enabled) = 0;
    virtual void PlaceNamePlateAndFlags() = 0; // after the menu buttons
    // Of the two language flags only the one of the language not shown (1 - shownLanguage) can be
    // clicked.
    virtual void SetLanguageFlags(int shownLanguage) { (void)shownLanguage; }
};

// The open project's windows and graphs, which take a new language after the main window's.
class LanguageFollowers
{
public:
    virtual ~LanguageFollowers() = default;
    virtual void FollowLanguage() = 0;
};

// The results window as the shell brings it up and down: created hidden on first use; saves its
// graphs' settings as it unloads.
class ResultsWindowHost
{
public:
    virtual ~ResultsWindowHost() = default;
    virtual void InizializzaCaptions() = 0;
    virtual void Unload() = 0;
};

// The File commands that open and save the project.
class ProjectActions
{
public:
    virtual ~ProjectActions() = default;
    // Opens without dialogs; whether a project was opened. A file not opened, whatever the reason
    // (refused, missing, unreadable, of another format), has had a message that names it.
    virtual bool ApriProgetto(const QString& file) = 0;
    virtual void NewProjectCommand() = 0; // the new-project wizard
    virtual void CaricaUltimoProgetto() = 0;
    virtual void FileOpenCommand() = 0;            // the open dialog
    virtual SaveOutcome SalvaUltimoProgetto() = 0; // the automatic last-project file
    virtual SaveOutcome SalvaCrossover() = 0;      // the save dialog of the open project
};

// Everything of the above that the main window is given.
struct MainWindowCollaborators
{
    SplashWindow* splash = nullptr;
    OnlineServices* online = nullptr;
    SettingsMigration* migration = nullptr;
    MenuStrip* menu = nullptr;
    ResultsWindowHost* results = nullptr;
    WindowLayout* layout = nullptr;
    ProjectActions* project = nullptr;
    LanguageFollowers* followers = nullptr; // none: nothing follows but the main and results windows
    ShortcutHandler* shortcuts = nullptr;   // none: the main window passes no key on
};
