// The results window by keys alone, in each layout as a person leaves it: Tab reaches the tab
// strip and the arrow keys show every tab, Tab reaches the scale choice and Space or an arrow key
// changes it, each showing the focus mark while it holds the focus, and the Graph menu opened by
// its key offers the polar diagram's properties wherever the diagram is shown.
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/polar/PolarGraph.h"
#include "journeys/JourneyFixture.h"
#include "journeys/UserInput.h"
#include "results/ScaleBadge.h"
#include "results/frmGrafici.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"
#include "shell/mdiMainForm.h"
#include "support/WindowPeer.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <string>

namespace {

struct TabsByKeysCase
{
    int mode;
    QSize mainWindow;
    int tabs; // the tabs the layout shows
};

// Whether the control shows something while it holds the focus that it does not show without it.
bool ShowsAFocusMark(QWidget& control)
{
    const QImage focused = control.grab().toImage();
    control.clearFocus();
    const QImage unfocused = control.grab().toImage();
    control.setFocus(Qt::TabFocusReason);
    return focused != unfocused;
}

class ResultsTabsByKeys : public Journey, public testing::WithParamInterface<TabsByKeysCase>
{
protected:
    frmGrafici& Results() { return *Running().ResultsWindow().Window(); }
    const frmGraficiControls& Controls() { return ControlsOf(Results()); }
    AppState& State() { return Running().Core().State; }

    // The program on a designed project, started again in the case's layout as the last exit left it.
    void StartInTheLayout()
    {
        const TabsByKeysCase c = GetParam();
        const QString project = SavedProjectLeftInLayout(c.mode, c.mainWindow);
        StartProgram({project}, c.mainWindow);
        ASSERT_EQ(State().Environment(EnvLayout).ToInteger(), c.mode);
    }

    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        PressKey(&Running().MainWindow(), key, modifiers);
    }

    // Ctrl+Tab from the focused control, each press one window further in the windows' fixed
    // order, until the results window is the active one.
    bool ActivateTheResultsWindow()
    {
        QMdiArea* area = Running().MainWindow().mdiArea();
        for (int turn = 0; turn < 8; ++turn) {
            if (area->activeSubWindow() == Running().ResultsWindow().Holder()
                && Results().isAncestorOf(QApplication::focusWidget()))
                return true;
            PressKeyIn(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        }
        return false;
    }

    // Tab until the focus rests where `wanted` says; false after more presses than the window has
    // controls.
    bool TabTo(const std::function<bool(const QWidget*)>& wanted)
    {
        for (int press = 0; press < 30; ++press) {
            if (wanted(QApplication::focusWidget()))
                return true;
            Press(Qt::Key_Tab);
        }
        return wanted(QApplication::focusWidget());
    }

    // The tab's picture, the strip's stop for the keyboard while its tab is selected.
    QWidget* TabOf(int tab) { return Controls().imgTab[static_cast<std::size_t>(tab)]; }

    // The graph the tab shows: the response graph on the first, the impedance graph on the second of
    // three, the polar diagram on the last.
    QWidget* GraphOfTab(int tab)
    {
        if (tab == 0)
            return &Results().BodeGraph1(State().ProgettoCorrente.Generale(GenScalaFine).ToBoolean() ? 2 : 0);
        return tab == GetParam().tabs - 1 ? static_cast<QWidget*>(&Results().pgrpVerticale())
                                          : static_cast<QWidget*>(&Results().BodeGraph1(1));
    }

    // Alt+G, then the arrow keys to Properties and on to its polar diagram item, and Enter. Whether
    // the item was found and chosen.
    bool ChooseThePolarPropertiesByKeys()
    {
        QMenu* graphMenu = Running().Strip().Menus().mnuMenu[3];
        QMenu* properties = Running().Strip().Menus().mnuGraficoProprietàIndex;
        QAction* polarItem = MainMenus::GraphItem(properties, 3);
        bool chosen = false;
        bool busy = false;
        QTimer typist;
        typist.setInterval(20);
        QObject::connect(&typist, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (busy || chosen || !menu || !menu->windowHandle() || !menu->windowHandle()->isExposed())
                return;
            busy = true;
            // One walk down the menu, as far as the wanted item: a hidden item is never reached.
            const auto walkTo = [menu](QAction* wanted) {
                for (int press = 0; press <= menu->actions().size() && menu->activeAction() != wanted; ++press)
                    QTest::keyClick(menu, Qt::Key_Down);
                return menu->activeAction() == wanted;
            };
            if (menu == graphMenu) {
                if (walkTo(properties->menuAction()))
                    QTest::keyClick(menu, Qt::Key_Right);
                else
                    QTest::keyClick(menu, Qt::Key_Escape);
            } else if (menu == properties) {
                if (walkTo(polarItem)) {
                    chosen = true;
                    QTest::keyClick(menu, Qt::Key_Return);
                } else {
                    QTest::keyClick(menu, Qt::Key_Escape);
                    QTest::keyClick(graphMenu, Qt::Key_Escape);
                }
            }
            busy = false;
        });
        typist.start();
        Press(Qt::Key_G, Qt::AltModifier);
        Settle();
        typist.stop();
        return chosen;
    }
};

TEST_P(ResultsTabsByKeys, EachTabTheScaleAndThePolarPropertiesAreReachedByKeysAlone)
{
    const TabsByKeysCase c = GetParam();
    StartInTheLayout();
    m_answers.On(QStringLiteral("frmPolarGraphPreferences"),
                 [](QWidget& dialog) { PressKey(&dialog, Qt::Key_Escape); });
    ASSERT_TRUE(ActivateTheResultsWindow());

    if (c.tabs == 0) {
        for (int tab = 0; tab < 3; ++tab)
            EXPECT_FALSE(TabOf(tab)->isVisible()) << tab;
        EXPECT_TRUE(Results().pgrpVerticale().isVisible()); // in its own window
    } else {
        // The tab strip is one stop: the selected tab.
        ASSERT_TRUE(TabTo([&](const QWidget* focus) { return focus == TabOf(0); }))
            << "Tab never reaches the tab strip";
        EXPECT_TRUE(ShowsAFocusMark(*TabOf(0)));
        for (int tab = 1; tab < c.tabs; ++tab) {
            Press(Qt::Key_Right);
            EXPECT_EQ(State().SchedaGraficoCorrente, tab);
            EXPECT_EQ(QApplication::focusWidget(), TabOf(tab));
            EXPECT_TRUE(GraphOfTab(tab)->isVisible()) << tab;
        }
        Press(Qt::Key_Right); // nothing beyond the last tab
        EXPECT_EQ(State().SchedaGraficoCorrente, c.tabs - 1);
        for (int tab = c.tabs - 2; tab >= 0; --tab)
            Press(Qt::Key_Left);
        EXPECT_EQ(State().SchedaGraficoCorrente, 0);
        EXPECT_TRUE(GraphOfTab(0)->isVisible());
        EXPECT_FALSE(Results().pgrpVerticale().isVisible());
    }

    // The scale choice: the badge of the graph not shown.
    ScaleBadge* wide = Controls().lbl50dB;
    ScaleBadge* fine = Controls().lbl5dB;
    ASSERT_TRUE(TabTo([&](const QWidget* focus) { return focus == wide || focus == fine; }))
        << "Tab never reaches the scale choice";
    EXPECT_TRUE(ShowsAFocusMark(*QApplication::focusWidget()));
    const bool fineBefore = State().ProgettoCorrente.Generale(GenScalaFine).ToBoolean();
    Press(Qt::Key_Space);
    EXPECT_EQ(State().ProgettoCorrente.Generale(GenScalaFine).ToBoolean(), !fineBefore);
    EXPECT_EQ(Results().BodeGraph1(2).isVisible(), !fineBefore);
    EXPECT_EQ(QApplication::focusWidget(), fineBefore ? fine : wide); // the other badge, to choose back
    Press(Qt::Key_Left);
    EXPECT_EQ(State().ProgettoCorrente.Generale(GenScalaFine).ToBoolean(), fineBefore);
    EXPECT_EQ(Results().BodeGraph1(0).isVisible(), !fineBefore);

    // The polar diagram's properties from the Graph menu, where the diagram has been shown.
    m_answers.Forget();
    EXPECT_TRUE(ChooseThePolarPropertiesByKeys()) << "the Graph menu offers no polar diagram";
    EXPECT_EQ(m_answers.Seen(), QStringList{QStringLiteral("frmPolarGraphPreferences")});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ResultsTabsByKeys,
                         testing::Values(TabsByKeysCase{ModoFiltriASinistra, {1280, 800}, 2},
                                         TabsByKeysCase{ModoSchermoPiccolo, {1000, 560}, 3},
                                         TabsByKeysCase{ModoFiltriInFondo, {1280, 800}, 2},
                                         TabsByKeysCase{ModoFinestreSeparate, {1280, 800}, 0},
                                         TabsByKeysCase{ModoFinestreSeparate, {1000, 700}, 0}),
                         [](const testing::TestParamInfo<TabsByKeysCase>& info) {
                             return "Mode" + std::to_string(info.param.mode) + "At"
                                 + std::to_string(info.param.mainWindow.width()) + "x"
                                 + std::to_string(info.param.mainWindow.height());
                         });

} // namespace
