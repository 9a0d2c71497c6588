#pragma once
#include "shell/ShortcutKey.h"
#include "widgets/ShortcutHandler.h"

#include <QObject>

#include <functional>

class CustomMenu;
class HelpFiles;
class MainMenus;
class MenuDialogs;
class NewProjectWizard;
class ProjectActions;
class QMenu;
class ResultsWindowOnDemand;
class SplashWindow;
class WindowLayout;
class clsLanguageSupport;
struct AcousticEngine;

// What the menu commands work with.
struct MenuCommandServices
{
    AcousticEngine& engine;
    clsLanguageSupport& language;
    HelpFiles& help;
    ProjectActions& project;
    MenuDialogs& dialogs;
    NewProjectWizard& wizard;
    ResultsWindowOnDemand& results;
    WindowLayout& layout;
    SplashWindow& splash;
    MainMenus& menus;
    std::function<void()> exit; // unloads the main window
};

// The graph a Graph submenu item stands for: item 0 the response graph, or the fine one while the
// fine scale is shown; 1 the impedance graph; 3 the polar graph.
enum class MenuGraph { None, Response, Impedance, FineResponse, Polar };
MenuGraph GraphOfItem(int graphIndex, bool fineScale);

// The handlers of the main window's menu items, connected to their triggered signals, and the
// keyboard handler that runs the same handlers by key, whatever the state of their items.
class MenuCommands : public QObject, public ShortcutHandler
{
    Q_OBJECT
public:
    explicit MenuCommands(MenuCommandServices services, QObject* parent = nullptr);

    // The bar whose menus Alt with an access letter opens.
    void SetMenuBar(CustomMenu* bar) { m_bar = bar; }

    // ShortcutHandler
    void GestioneShortcut(int key, Qt::KeyboardModifiers modifiers) override;
    bool CommandKey(int key, Qt::KeyboardModifiers modifiers) const override;
    void Run(ShortcutCommand command);

    void mnuFileCaricaProgetto_Click();
    void mnuFileSalvaProgetto_Click();
    void mnuFileEsce_Click();
    void mnuVerificaCrossover_Click();
    void mnuVerificaSistema_Click();
    void mnuVisualizzaFinestre_Click();
    void mnuGraficoCancellaCurve_Click();
    void mnuGrafico_Click(QMenu* submenu, int graphIndex);
    void mnuAiuto_Click();
    void mnuAiutoInformazioni_Click();

private:
    MenuCommandServices m_s;
    CustomMenu* m_bar = nullptr;
};
