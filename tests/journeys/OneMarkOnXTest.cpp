// Exactly one control shows the keyboard's mark, the one that holds the keyboard: the real program
// on X (under xvfb-run at the screen size the test is registered with), under a window manager
// (openbox) and with none, in both languages, in the column layout and the separate windows. The
// keyboard is moved by every road (Tab and Shift+Tab round each window's ring, Ctrl+Tab and
// Ctrl+Shift+Tab round the windows, the layout switched by keys, a dialog and a menu closing, a
// click) through the main window's windows and the drivers table; after each move the screen, once
// it shows what the windows draw, is read as ShownMarks.h says.
#include "graphs/bode/BodeGraph.h"
#include "journeys/KeyboardJourneyOnX.h"
#include "journeys/ScreenChecks.h"
#include "journeys/ShownMarks.h"
#include "journeys/UserInput.h"
#include "results/frmGrafici.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"
#include "shell/mdiMainForm.h"
#include "support/Patience.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <iostream>

namespace {

class OneMarkOnX : public KeyboardJourneyOnX
{
protected:
    // The screen after the road that moved the keyboard, read once it shows what the window that
    // holds the keyboard draws: one line for each fault, named by the road.
    void Look(const QString& road)
    {
        ++m_looks;
        QWidget* keyboard = nullptr;
        const auto settled = [&] {
            keyboard = QApplication::focusWidget();
            return keyboard && PixelsUnlikeAFreshDrawing(*keyboard->window()) == 0;
        };
        if (!QTest::qWaitFor(settled, kScreenWaitMs) && !keyboard) {
            m_faults << road + QStringLiteral(": nobody holds the keyboard");
            return;
        }
        QWidget& window = *keyboard->window();
        const QImage shown = ShownOnScreen(window);
        // The window as the last look saw it, the keyboard on another of its controls.
        const QImage atRest = m_lastWindow == &window && m_lastKeyboard != keyboard ? m_lastShown : QImage();
        const QStringList faults = MarksOtherThanTheOne(window, shown, keyboard, atRest);
        m_lastWindow = &window;
        m_lastKeyboard = keyboard;
        m_lastShown = shown;
        for (const QString& fault : faults)
            m_faults << road + QStringLiteral(": ") + fault;
        std::cout << "look: " << road.toStdString() << std::endl;
        for (const QString& fault : faults)
            std::cout << "  " << fault.toStdString() << std::endl;
    }

    // The keys pressed, and the screen read after them.
    void PressAndLook(const Keystrokes& keys, const QString& road)
    {
        if (const QString fault = Press(keys); !fault.isEmpty()) {
            m_faults << road + QStringLiteral(": ") + fault;
            return;
        }
        Look(road);
    }

    int ShownChildWindows()
    {
        int shown = 0;
        for (QMdiSubWindow* child : Running().MainWindow().mdiArea()->subWindowList())
            shown += child->isVisible() ? 1 : 0;
        return shown;
    }

    // Ctrl+Tab round the main window's windows and Ctrl+Shift+Tab back; in each window its Tab
    // ring once round and a Shift+Tab back.
    void RoundTheWindows(const QString& layout)
    {
        const int windows = ShownChildWindows();
        for (int step = 0; step < windows; ++step) {
            const QString where = layout + QStringLiteral(", window %1").arg(step);
            PressAndLook({{XKey::Tab, KeysThroughX::Held::Ctrl}}, where + QStringLiteral(", Ctrl+Tab"));
            QWidget* first = QApplication::focusWidget();
            for (int tab = 0; tab < 60; ++tab) {
                PressAndLook({kTab}, where + QStringLiteral(", Tab %1").arg(tab + 1));
                if (QApplication::focusWidget() == first)
                    break;
            }
            PressAndLook({{kBackTab}}, where + QStringLiteral(", Shift+Tab"));
        }
        for (int step = 0; step < windows; ++step)
            PressAndLook({{kBackTab, KeysThroughX::Held::Ctrl}},
                         layout + QStringLiteral(", Ctrl+Shift+Tab %1").arg(step + 1));
    }

    // The layout item of the View menu by Alt and the menu's letter, Down and Enter.
    void SwitchTheLayout(const QString& road)
    {
        const QStringList faults = Run(
            MenuStages(MainMenus::ViewMenu, [](const MainMenus& menus) { return menus.mnuVisualizzaFinestre; }));
        for (const QString& fault : faults)
            m_faults << road + QStringLiteral(": ") + fault;
        Settle();
        Look(road);
    }

    // The drivers table by F2: its Tab ring once round, the screen read at each stop, then Esc.
    void InTheDriversTable()
    {
        std::vector<Stage> stages = ByKey({XKey::F1 + 1});
        stages.push_back({QStringLiteral("the drivers table"), [] { return OpenDialog("frmLoudspeakers"); },
                          [this](QWidget&) {
                              Look(QStringLiteral("drivers table, opened"));
                              QWidget* first = QApplication::focusWidget();
                              for (int tab = 0; tab < 20; ++tab) {
                                  PressAndLook({kTab}, QStringLiteral("drivers table, Tab %1").arg(tab + 1));
                                  if (QApplication::focusWidget() == first)
                                      break;
                              }
                              PressAndLook({{kBackTab}}, QStringLiteral("drivers table, Shift+Tab"));
                              return Press({kEsc});
                          }});
        for (const QString& fault : Run(stages))
            m_faults << QStringLiteral("drivers table: ") + fault;
        Settle();
        Look(QStringLiteral("drivers table closed"));
    }

    // The File menu opened by Alt and its letter, and closed by Esc.
    void AMenuClosing()
    {
        QMenu* file = Running().Strip().Menus().mnuMenu[kFileMenu];
        const QString title = file->title();
        const auto amp = title.indexOf(u'&');
        const uint32_t letter = amp >= 0 && amp + 1 < title.size() ? title.at(amp + 1).toLower().unicode() : 0;
        const std::vector<Stage> stages = {
            {QStringLiteral("the main window"), [this]() -> QWidget* { return &Running().MainWindow(); },
             [this, letter](QWidget&) {
                 return Press({{letter, KeysThroughX::Held::Alt}});
             }},
            {QStringLiteral("the File menu"), [this] { return OpenMenu(kFileMenu); },
             [this](QWidget&) { return Press({kEsc}); }},
        };
        for (const QString& fault : Run(stages))
            m_faults << QStringLiteral("File menu: ") + fault;
        Settle();
        Look(QStringLiteral("File menu closed by Esc"));
    }

    QStringList m_faults;
    int m_looks = 0;
    QPointer<QWidget> m_lastWindow;
    QPointer<QWidget> m_lastKeyboard;
    QImage m_lastShown;
};

TEST_P(OneMarkOnX, EveryRoadOfTheKeyboardLeavesExactlyOneControlMarked)
{
    StartInTheLanguage(SavedProject());
    ASSERT_FALSE(HasFatalFailure());
    // A caret that blinks would keep the screen from ever matching a fresh drawing.
    QApplication::setCursorFlashTime(0);
    Look(QStringLiteral("start"));
    // The View menu comes with a design confirmed: F3, Enter, a dialog closing.
    EXPECT_EQ(Run({{QStringLiteral("the main window"), [this]() -> QWidget* { return &Running().MainWindow(); },
                    [this](QWidget&) { return Press({{XKey::F1 + 2}}); }},
                   {QStringLiteral("the crossover design"), [] { return OpenDialog("frmCalcoloCrossover2"); },
                    [this](QWidget&) { return Press({kEnter}); }}}),
              QStringList());
    Look(QStringLiteral("crossover design closed"));

    RoundTheWindows(QStringLiteral("column layout"));
    InTheDriversTable();
    AMenuClosing();
    SwitchTheLayout(QStringLiteral("to the separate windows"));
    RoundTheWindows(QStringLiteral("separate windows"));
    // A click on the impedance graph, in its own window.
    if (frmGrafici* results = Running().ResultsWindow().Window()) {
        QWidget& impedance = results->BodeGraph1(1);
        if (impedance.isVisible()) {
            ClickOn(&impedance, QPoint(impedance.width() / 2, impedance.height() / 2));
            Look(QStringLiteral("a click on the impedance graph"));
        }
    }
    SwitchTheLayout(QStringLiteral("back to the column layout"));

    std::cout << m_looks << " looks at the screen" << std::endl;
    EXPECT_EQ(m_faults, QStringList());
    EXPECT_GT(m_looks, 40);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Openbox, OneMarkOnX, testing::Combine(testing::Values(true), testing::Values(0, 1)),
                         LanguageName);
INSTANTIATE_TEST_SUITE_P(NoWindowManager, OneMarkOnX, testing::Combine(testing::Values(false), testing::Values(0, 1)),
                         LanguageName);
