#pragma once
#include "editors/crossover/FilterWindowOrder.h"
#include "results/GraphMenu.h"
#include "shell/StartupCollaborators.h"
#include "widgets/ShortcutHandler.h"

// For work without the main window (tests of single windows, benchmarks, tools): every call does
// nothing. No menus whose states or captions could change, no shortcuts, no Graph menu, no splash
// ever visible, nothing online or migrated, no layout, no file commands; a clicked filter window
// only comes to the front.
class WindowlessShell : public MenuStrip,
                        public ShortcutHandler,
                        public GraphMenu,
                        public SplashWindow,
                        public OnlineServices,
                        public SettingsMigration,
                        public ResultsWindowHost,
                        public WindowLayout,
                        public ProjectActions,
                        public FilterWindowOrder
{
public:
    void SetViewMenuEnabled(bool) override {}
    void InizializzaCaptions() override {}
    void InitializeMenuBar() override {}
    void SetMenuBarBackGround(int) override {}
    void SetHelpEnabled(bool) override {}
    void PlaceNamePlateAndFlags() override {}
    void AggiornaMenu() override {}
    void GestioneShortcut(int, Qt::KeyboardModifiers) override {}
    bool CommandKey(int, Qt::KeyboardModifiers) const override { return false; }
    void ShowPolarGraphEntries() override {}
    void Show() override {}
    bool IsVisible() const override { return false; }
    void WaitUntilClosed() const override {}
    void RequestClose() override {}
    void ShowAbout() override {}
    void Update(const QString&, const QString&) override {}
    void ShowNews() override {}
    bool ConvertePreferenze() override { return false; }
    void Unload() override {}
    void DisponiFinestre(int, bool) override {}
    bool ApriProgetto(const QString&) override { return false; }
    void NewProjectCommand() override {}
    void CaricaUltimoProgetto() override {}
    void FileOpenCommand() override {}
    SaveOutcome SalvaUltimoProgetto() override { return SaveOutcome::Declined; }
    SaveOutcome SalvaCrossover() override { return SaveOutcome::Declined; }
    void OrdinaFinestreFiltro() override {}
};
