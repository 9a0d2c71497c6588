#pragma once
#include "shell/GraphMenu.h"
#include "shell/ShortcutHandler.h"
#include "shell/StartupCollaborators.h"

// For work without the main window (tests of single windows, benchmarks, tools): no menus whose
// states or captions could change, no shortcuts, no Graph menu.
class WindowlessShell : public MenuStrip, public ShortcutHandler, public GraphMenu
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
    void ShowPolarGraphEntries() override {}
};
