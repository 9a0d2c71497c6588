#pragma once
#include "shell/FilterWindowOrder.h"
#include "shell/StartupCollaborators.h"

// Stands in for the windows and services that the start-up calls but that do not exist yet:
// every call does nothing, no splash is ever visible, nothing is migrated.
class PlaceholderCollaborators : public SplashWindow,
                                 public OnlineServices,
                                 public SettingsMigration,
                                 public ResultsWindowHost,
                                 public WindowLayout,
                                 public ProjectActions,
                                 public FilterWindowOrder
{
public:
    void Show() override {}
    bool IsVisible() const override { return false; }
    void RequestClose() override {}
    void ShowAbout() override {}
    void Update(const QString&, const QString&) override {}
    void ShowNews() override {}
    bool ConvertePreferenze() override { return false; }
    void InizializzaCaptions() override {}
    void Unload() override {}
    void DisponiFinestre(int, bool) override {}
    void ApriProgetto(const QString&) override {}
    void NewProjectCommand() override {}
    void CaricaUltimoProgetto() override {}
    void FileOpenCommand() override {}
    void SalvaUltimoProgetto() override {}
    void SalvaCrossover() override {}
    // A clicked filter window only comes to the front.
    void OrdinaFinestreFiltro() override {}

    // All pieces pointing at this one object; the menu strip is the program's own.
    MainWindowCollaborators All() { return {this, this, this, nullptr, this, this, this}; }
};
