#pragma once
#include "shell/FilterWindowOrder.h"
#include "shell/GraphMenu.h"
#include "shell/ShortcutHandler.h"
#include "shell/StartupCollaborators.h"

// Stands in for the windows and services that the start-up calls but that do not exist yet:
// every call does nothing, no splash is ever visible, nothing is migrated.
class PlaceholderCollaborators : public SplashWindow,
                                 public OnlineServices,
                                 public SettingsMigration,
                                 public MenuStrip,
                                 public ResultsWindowHost,
                                 public WindowLayout,
                                 public ProjectActions,
                                 public ShortcutHandler,
                                 public FilterWindowOrder,
                                 public GraphMenu
{
public:
    void Show() override {}
    bool IsVisible() const override { return false; }
    void RequestClose() override {}
    void ShowAbout() override {}
    void Update(const QString&, const QString&) override {}
    void ShowNews() override {}
    bool ConvertePreferenze() override { return false; }
    void SetViewMenuEnabled(bool) override {}
    void InizializzaCaptions() override {}
    void InitializeMenuBar() override {}
    void SetMenuBarBackGround(int) override {}
    void SetHelpEnabled(bool) override {}
    void PlaceNamePlateAndFlags() override {}
    void AggiornaMenu() override {}
    void Unload() override {}
    void DisponiFinestre(int, bool) override {}
    void ApriProgetto(const QString&) override {}
    void NewProjectCommand() override {}
    void CaricaUltimoProgetto() override {}
    void FileOpenCommand() override {}
    void SalvaUltimoProgetto() override {}
    void SalvaCrossover() override {}
    // No shortcuts yet; a clicked filter window only comes to the front; no Graph menu whose
    // entries could be shown.
    void GestioneShortcut(int, Qt::KeyboardModifiers) override {}
    void OrdinaFinestreFiltro() override {}
    void ShowPolarGraphEntries() override {}

    // All pieces pointing at this one object.
    MainWindowCollaborators All() { return {this, this, this, this, this, this, this}; }
};
