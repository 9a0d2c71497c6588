#pragma once
#include "engine/Progetto.h"
#include "graphs/common/painting/GraphToolbox.h"
#include "journeys/JourneyOnX.h"
#include "journeys/KeysThroughX.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

class MainMenus;
class QAction;
struct ProgramDialog;
class QMenu;
class QWidget;
class ToolboxStrip;

// A key as X sends it, with a modifier held.
struct Keystroke
{
    uint32_t symbol;
    KeysThroughX::Held held = KeysThroughX::Held::None;
};
using Keystrokes = std::vector<Keystroke>;

// The keys that type a text of digits, small letters, points, minus signs and blanks (their key
// symbols are their character codes).
Keystrokes Typed(const char* text);

Keystrokes operator+(Keystrokes first, const Keystrokes& then);

inline const Keystroke kEnter{XKey::Return};
inline const Keystroke kEsc{XKey::Escape};
inline const Keystroke kTab{XKey::Tab};
inline const Keystroke kDown{XKey::Down};
inline const Keystroke kSpace{XKey::Space};
inline const Keystroke kCtrlEnd{XKey::End, KeysThroughX::Held::Ctrl};
inline constexpr uint32_t kBackTab = 0xfe20; // the key X gives for Tab with Shift

constexpr int kFileMenu = 0;     // the File menu's index in the menu bar
constexpr int kPolarDiagram = 3; // the polar diagram's graph index in the Graph submenus

// A step of a journey: once `ready` gives a window that takes the keys, `act` presses them in it;
// what went wrong, or nothing.
struct Stage
{
    QString what;
    std::function<QWidget*()> ready;
    std::function<QString(QWidget&)> act;
};

// The real program on X driven by the keyboard alone, as a person without a mouse drives it: with
// a window manager or none, and in a language (0 English, 1 Italian).
class KeyboardJourneyOnX : public JourneyOnX, public testing::WithParamInterface<std::tuple<bool, int>>
{
public:
    // The openings of a dialog, as the first stages of a journey.
    // Its key pressed in the main window.
    std::vector<Stage> ByKey(Keystroke key);
    // An item of a Graph submenu (Properties, Save) for a graph (0 response, 1 impedance, 3
    // polar diagram).
    std::vector<Stage> GraphItem(QMenu* MainMenus::*submenu, int graph);
    // The polar diagram's entries of the Graph menu come once its tab has been shown: Ctrl+Tab to
    // the results window, Tab to its tab strip, and Right until the diagram's tab is shown.
    std::vector<Stage> PolarDiagramShownThen(std::vector<Stage> then);
    // File ▸ Open by Ctrl+O, and a project's path typed in the file chooser: with a project open,
    // the program asks what to take of it.
    std::vector<Stage> ImportOf(const QString& project);
    // Its item of a menu of the menu bar, by Alt and the menu's letter, Down and Enter.
    std::vector<Stage> ByMenu(int menu, QAction* MainMenus::*item)
    {
        return MenuStages(menu, [item](const MainMenus& menus) { return menus.*item; });
    }
    // Tab in the main window to the woofer's driver picture, and Space.
    std::vector<Stage> DriverEditorByKeys();
    // File ▸ New Project by Ctrl+N, the question to save first answered No (AnswerNo), and Enter
    // in each of the wizard's steps before `step` (0 the project's properties, 1 the crossover
    // design, 2 the listening geometry).
    std::vector<Stage> WizardStep(int step);
    // The dialog's road of keys from the main window (ProgramDialogs); `project` is the open
    // project, whose path an import types.
    std::vector<Stage> OpeningByKeys(const ProgramDialog& dialog, const QString& project);

protected:
    void SetUp() override { SetUpOnX(std::get<0>(GetParam())); }

    // The question whether to save first, answered No by Tab to its button and Space; the faults.
    virtual QString AnswerNo(QWidget& box);

    // The keys pressed in turn through X; why one could not be sent, or nothing.
    QString Press(const Keystrokes& keys);

    // Tab until the focus is on the control, at most once round any window.
    QString TabTo(QWidget* control);

    // The window of the main window that holds the widget: a filter window, the results window.
    static QWidget* WindowOf(QWidget* widget);

    // Ctrl+Tab pressed until the focus is in the window of the main window that holds the
    // control: each press goes one window further in a fixed order, so once round is enough.
    QString CtrlTabTo(QWidget* control);

    // Ctrl+Tab to the window of the main window that holds the control, Tab to the control, and
    // the keys pressed there.
    QString ReachAndPress(QWidget* control, const Keystrokes& keys);
    // Ctrl+Tab to the window that holds a graph's toolbox, and Tab in the toolbox until the
    // button holds the keyboard.
    QString TabToButton(ToolboxStrip& toolbox, GraphToolbox::ToolboxButton button);

    // Opens the menu by Alt and its access letter, and chooses the item with Down and Enter.
    std::vector<Stage> MenuStages(int menu, const std::function<QAction*(const MainMenus&)>& item);
    // Down in the open menu until the item is lit, and Enter.
    QString DownAndEnter(QMenu& popup, QAction* item);

    // Runs the stages in turn, each from a timer of its own, inside whatever loop runs then (a
    // dialog's, a menu's), and returns once the last is done and nothing it opened is left open.
    // A key that opens a dialog returns only once the dialog has closed, so the next stage starts
    // while the one before is still pressing its key, from inside the loop that key started (a
    // timer does not fire again while its own call runs). A window left open is closed, so the
    // journey goes on. The faults, one line each.
    QStringList Run(const std::vector<Stage>& stages);

    // The program started on the project in the language of the run: in Italian, the language
    // chosen at an earlier run, which the settings keep; in the layout given (0: the one the
    // settings give at a first start), the one an earlier run left. The keys answer every dialog.
    void StartInTheLanguage(const QString& project, int layout = 0);

    // The project as a save writes it and an open reads it back.
    Progetto ProjectAsSaved();

    // What a stray key must leave as it was: the project, the settings and the graphs' settings
    // files, as saved.
    struct SavedState
    {
        Progetto project;
        std::map<QString, QStringList> settings;
    };
    SavedState AsSaved();
    // What differs now from then in what would be saved, one line a field or line of a file.
    QStringList ChangesSaved(const SavedState& before);
};

class Program;

// The settings as their file holds them, one line a slot.
QStringList SettingsAsSaved(Program& program);
// The settings files as the program would write them now: the settings and the graphs'
// settings, one line a slot, by file.
std::map<QString, QStringList> SettingsFilesAsSaved(Program& program);

// "English" or "Italian", the name of a run by its language.
std::string LanguageName(const testing::TestParamInfo<std::tuple<bool, int>>& info);
