// Every dialog opened by keys shows where the keyboard is from its opening: the real program on X
// (under xvfb-run at the screen size the test is registered with), under a window manager
// (openbox) and with none. At its opening the control that holds the keyboard draws its mark (the
// dialog on the screen then is what it is after Tab and Shift+Tab), a group of options has it on
// the chosen option, and a stray Space, then Esc, changes nothing saved; once the dialog has
// closed, the main window has the X keyboard and its active window is outlined, before any key.
#include "journeys/KeyboardJourneyOnX.h"
#include "journeys/ScreenChecks.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"
#include "shell/mdiMainForm.h"
#include "support/Patience.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <vector>

namespace {

constexpr uint32_t kBackTab = 0xfe20;

class DialogFocusOnX;

// A dialog and the keys that open it from the main window.
struct DialogRow
{
    const char* name;
    const char* dialog; // by object name, or class
    std::function<std::vector<Stage>(DialogFocusOnX&)> opening;
};

class DialogFocusOnX : public KeyboardJourneyOnX
{
public:
    // Its key pressed in the main window.
    std::vector<Stage> ByKey(Keystroke key)
    {
        return {{QStringLiteral("the main window"), [this]() -> QWidget* { return &Running().MainWindow(); },
                 [this, key](QWidget&) { return Press({key}); }}};
    }

    // Its item of a menu of the menu bar, by Alt and the menu's letter, Down and Enter.
    std::vector<Stage> ByMenu(int menu, QAction* MainMenus::*item)
    {
        return MenuStages(menu, [item](const MainMenus& menus) { return menus.*item; });
    }

    // Graph ▸ Properties ▸ the response graph.
    std::vector<Stage> GraphProperties()
    {
        QMenu* properties = Running().Strip().Menus().mnuGraficoProprietàIndex;
        std::vector<Stage> stages = MenuStages(3, [properties](const MainMenus&) { return properties->menuAction(); });
        QAction* item = MainMenus::GraphItem(properties, 0);
        stages.push_back({QStringLiteral("the Properties submenu"),
                          [properties]() -> QWidget* {
                              return QApplication::activePopupWidget() == properties ? properties : nullptr;
                          },
                          [this, properties, item](QWidget&) { return DownAndEnter(*properties, item); }});
        return stages;
    }

    // At the dialog's opening: its focus marked and on a chosen option; a stray Space, and Esc
    // until it has closed. The faults.
    QString AtOpening(QWidget& dialog)
    {
        // A window manager hands the keyboard over in its own time.
        if (!QTest::qWaitFor(
                [&] {
                    QWidget* focus = QApplication::focusWidget();
                    return focus && focus->window() == &dialog && PixelsUnlikeAFreshDrawing(dialog) == 0;
                },
                kPatienceMs))
            return QStringLiteral("no control of it holds the keyboard, or the screen is not what it draws");
        QStringList faults;
        QWidget* focus = QApplication::focusWidget();
        if (auto* option = qobject_cast<QRadioButton*>(focus); option && !option->isChecked())
            faults << QStringLiteral("the keyboard is on an option not chosen: ") + option->text();
        const QImage opened = ShownOnScreen(dialog);
        // Tab, then Shift+Tab: the key X gives for Tab with Shift.
        faults << Press({kTab, {kBackTab}});
        faults.removeAll(QString());
        static_cast<void>(QTest::qWaitFor(
            [&] { return QApplication::focusWidget() == focus && PixelsUnlikeAFreshDrawing(dialog) == 0; },
            kPatienceMs));
        if (QApplication::focusWidget() != focus)
            faults << QStringLiteral("Tab and Shift+Tab did not bring the keyboard back");
        else if (const qsizetype changed = PixelsChangedWithin(opened, ShownOnScreen(dialog), dialog.rect()))
            faults << QStringLiteral("%1 pixels differ from the opening after Tab and Shift+Tab").arg(changed);
        faults << Press({kSpace});
        for (int esc = 0; esc < 3 && dialog.isVisible(); ++esc) {
            faults << Press({kEsc});
            static_cast<void>(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 300));
        }
        faults.removeAll(QString());
        return faults.join(QStringLiteral("; "));
    }
};

TEST_P(DialogFocusOnX, EveryDialogOpensWithItsFocusMarkedAndAStraySpaceChangesNothingSaved)
{
    StartInTheLanguage(SavedProject());
    ASSERT_FALSE(HasFatalFailure());
    using Held = KeysThroughX::Held;
    const std::vector<DialogRow> rows = {
        {"drivers table", "frmLoudspeakers", [](DialogFocusOnX& j) { return j.ByKey({XKey::F1 + 1}); }},
        {"crossover design", "frmCalcoloCrossover2", [](DialogFocusOnX& j) { return j.ByKey({XKey::F1 + 2}); }},
        {"listening geometry", "frmSistema", [](DialogFocusOnX& j) { return j.ByKey({XKey::F4}); }},
        {"compensation view", "frmReteCompensazione", [](DialogFocusOnX& j) { return j.ByKey({XKey::F1 + 4}); }},
        {"project properties", "frmProprieta", [](DialogFocusOnX& j) { return j.ByKey({XKey::F1 + 6}); }},
        {"print", "frmStampa",
         [](DialogFocusOnX& j) {
             return j.ByKey({XKey::LetterP, Held::Ctrl});
         }},
        {"preferences", "frmPreferenze", [](DialogFocusOnX& j) { return j.ByMenu(0, &MainMenus::mnuFilePreferenze); }},
        {"graph properties", "frmBodeGraphPreferences", [](DialogFocusOnX& j) { return j.GraphProperties(); }},
    };
    mdiMainForm& main = Running().MainWindow();
    for (const DialogRow& row : rows) {
        SCOPED_TRACE(row.name);
        const SavedState before = AsSaved();
        std::vector<Stage> stages = row.opening(*this);
        const char* name = row.dialog;
        stages.push_back({QString::fromLatin1(name), [name] { return OpenDialog(name); },
                          [this](QWidget& dialog) { return AtOpening(dialog); }});
        EXPECT_EQ(Run(stages), QStringList());
        EXPECT_EQ(ChangesSaved(before), QStringList());
        // Before any key the main window has the X keyboard back, and its active window is outlined.
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_keys.HoldsTheFocus(main); }, kPatienceMs))
            << "the main window has not the X keyboard after the dialog closed";
        const auto outlined = [&main] {
            QMdiSubWindow* active = main.mdiArea()->activeSubWindow();
            const QWidget* outline = active ? active->findChild<QWidget*>(QStringLiteral("activeWindowOutline"))
                                            : nullptr;
            const QWidget* focus = QApplication::focusWidget();
            return outline && outline->isVisible() && focus && active->isAncestorOf(focus);
        };
        EXPECT_TRUE(QTest::qWaitFor(outlined, kPatienceMs)) << "no window outlined with the keyboard in it";
    }
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Openbox, DialogFocusOnX, testing::Combine(testing::Values(true), testing::Values(0)),
                         LanguageName);
INSTANTIATE_TEST_SUITE_P(NoWindowManager, DialogFocusOnX, testing::Combine(testing::Values(false), testing::Values(0)),
                         LanguageName);
