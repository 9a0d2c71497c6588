#pragma once
#include "files/ui/MenuItemStates.h"
#include "results/GraphMenu.h"

#include <QObject>

#include <array>

class LanguageTexts;
class QAction;
class QMenu;
class QWidget;

// The main window's commands as five menus that are never shown as a menu bar of their own:
// 0 File, 1 Verify, 2 View, 3 Graph, 4 Help. The drawn menu bar shows each as a drop-down list;
// the command handlers are connected to the items' triggered signals. The Graph menu's copy, save
// and properties submenus each hold the response, impedance and polar graph items (indices 0, 1,
// 3), the polar one hidden until the results window shows its polar tab.
class MainMenus : public QObject, public MenuItemStates, public GraphMenu
{
    Q_OBJECT
public:
    static constexpr int MenuCount = 5;
    static constexpr int ViewMenu = 2;
    // The graph items of the three Graph submenus, by graph index.
    static constexpr std::array<int, 3> GraphIndices{0, 1, 3};

    explicit MainMenus(QWidget* owner);

    // Captions and key texts from the current language file.
    void InizializzaCaptions(const LanguageTexts& texts);
    void SetViewMenuEnabled(bool enabled);
    void SetHelpEnabled(bool enabled);

    // MenuItemStates
    void SetItemEnabled(ProjectMenuItem item, bool enabled) override;
    // GraphMenu
    void ShowPolarGraphEntries() override;

    QAction* Item(ProjectMenuItem item) const;
    // The item of graph index 0, 1 or 3 of a Graph submenu (null for another index).
    static QAction* GraphItem(const QMenu* submenu, int graphIndex);

    std::array<QMenu*, MenuCount> mnuMenu{};

    QAction* mnuFileNuovoProgetto = nullptr;
    QAction* mnuFileCaricaProgetto = nullptr;
    QAction* mnuFileSalvaProgetto = nullptr;
    QAction* mnuFileProprietà = nullptr;
    QAction* mnuFileStampaProgetto = nullptr;
    QAction* mnuFilePreferenze = nullptr;
    // The languages, as the strip's flags offer them (0 English, 1 Italian): the keyboard's way to
    // the switch that is otherwise a click on a flag, each item enabled as its flag is.
    std::array<QAction*, 2> mnuFileLanguage{};
    QAction* mnuFileEsce = nullptr;
    QAction* mnuVerificaAltoparlanti = nullptr;
    QAction* mnuVerificaCrossover = nullptr;
    QAction* mnuVerificaSistema = nullptr;
    QAction* mnuVerificaCompensazione = nullptr;
    QAction* mnuVisualizzaFinestre = nullptr;
    QAction* mnuGraficoCancellaCurve = nullptr;
    QMenu* mnuGraficoCopiaIndex = nullptr;
    QMenu* mnuGraficoSalvaIndex = nullptr;
    QMenu* mnuGraficoProprietàIndex = nullptr;
    QAction* mnuAiuto = nullptr;
    QAction* mnuAiutoInformazioni = nullptr;
    // The web page the strip's globe opens, for the keyboard.
    QAction* mnuHelpWebSite = nullptr;

signals:
    // A top-level menu was enabled or disabled, or its caption changed: the drawn bar is rebuilt.
    void MenuChanged();
    // An item of a Graph submenu was chosen: the operation's submenu and the graph index.
    void GraphItemChosen(QMenu* submenu, int graphIndex);
};
