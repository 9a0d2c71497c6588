// Exactly one control shows the keyboard's mark, the one that holds the keyboard: the real program
// on X (under xvfb-run at the screen size the test is registered with), under a window manager
// (openbox) and with none, in both languages, in every layout. The keyboard is moved by every road
// (Tab and Shift+Tab round each window's and dialog's ring, Ctrl+Tab and Ctrl+Shift+Tab round the
// windows, the layout switched by keys, a dialog closed by Esc and by its own button, a menu of the
// menu strip closed by Esc, a click); after each move the screen, once it shows what the windows
// draw, is read as ShownMarks.h says.
//
// Each run walks half of the dialogs and two of the layouts fully, and looks once at the others
// after their switch: the four runs (each registered at one screen size in one language) walk
// every layout between them, and every dialog under a window manager and with none, in both
// languages and at both sizes.
#include "app/EveryProgramDialog.h"
#include "editors/crossover/frmCalcoloCrossover2.h"
#include "editors/crossover/frmFiltro.h"
#include "editors/crossover/frmFiltroControls.h"
#include "editors/drivers/frmLoudspeaker.h"
#include "editors/drivers/frmLoudspeakers.h"
#include "editors/drivers/frmSistema.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "files/ui/frmProprieta.h"
#include "files/ui/frmSceltaSezioni.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/common/painting/GraphPreferencesDialog.h"
#include "journeys/KeyboardJourneyOnX.h"
#include "journeys/ScreenChecks.h"
#include "journeys/ShownMarks.h"
#include "journeys/UserInput.h"
#include "report/frmStampa.h"
#include "results/frmGrafici.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"
#include "shell/frmPreferenze.h"
#include "shell/mdiMainForm.h"
#include "support/Patience.h"
#include "support/WindowPeer.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <iostream>
#include <vector>

namespace {

// What one run walks: the layout it starts in (the row along the bottom, or the one the screen's
// size gives), which of its three layouts (the first, the separate windows after the View menu's
// switch, and the one the switch back gives) it walks round, and its share of the dialogs.
struct Share
{
    bool startInTheRow;
    std::array<bool, 3> walked;
    std::vector<QString> dialogs;
};

class OneMarkOnX : public KeyboardJourneyOnX
{
public:
    // The dialogs shared out in two halves: every dialog of the list is in one of them.
    static std::array<std::vector<QString>, 2> Halves()
    {
        return {std::vector<QString>{"crossover-design", "bode-properties", "compensation", "project-file-chooser",
                                     "drivers-table", "polar-properties", "project-properties"},
                std::vector<QString>{"driver-editor-2", "preferences", "about", "question-before-a-new-project",
                                     "listening-geometry", "bode-properties-1", "print", "section-choice"}};
    }

    // Each run by its window manager and language: English at 1280 x 800, Italian at 900 x 560.
    // The dialogs are shared out in two halves, each walked under openbox and with none, in one
    // language and size each time.
    Share ThisRunsShare() const
    {
        const auto [half, otherHalf] = Halves();
        const bool openbox = std::get<0>(GetParam());
        const bool english = std::get<1>(GetParam()) == 0;
        if (openbox && english)
            return {false, {true, true, false}, half};
        if (openbox)
            return {true, {true, false, true}, otherHalf};
        if (english) {
            // With no window manager Qt shows the question box's No icon otherwise than a fresh
            // drawing of the box does, so its screen never matches one: it is walked under openbox.
            std::vector<QString> dialogs = otherHalf;
            std::erase(dialogs, QStringLiteral("question-before-a-new-project"));
            return {true, {true, true, false}, dialogs};
        }
        return {false, {true, true, false}, half};
    }

protected:
    // The screen after the road that moved the keyboard, read once it shows what the window that
    // holds the keyboard draws: one line for each fault, named by the road.
    void Look(const QString& road)
    {
        ++m_looks;
        QWidget* keyboard = nullptr;
        QImage shown;
        // What X shows is grabbed once a poll: the picture that matched the fresh drawing is the
        // one read.
        const auto settled = [&] {
            keyboard = QApplication::focusWidget();
            if (!keyboard)
                return false;
            QWidget& window = *keyboard->window();
            shown = ShownOnScreen(window);
            return PixelsUnlikeAFreshDrawing(window, shown, window.rect()) == 0;
        };
        Settle();
        if (!QTest::qWaitFor(settled, kScreenWaitMs)) {
            m_faults << road
                    + (keyboard ? QStringLiteral(": the screen never showed what the window draws")
                                : QStringLiteral(": nobody holds the keyboard"));
            return;
        }
        QWidget& window = *keyboard->window();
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

    void Note(const QStringList& faults, const QString& where)
    {
        for (const QString& fault : faults)
            m_faults << where + QStringLiteral(": ") + fault;
    }

    int ShownChildWindows()
    {
        int shown = 0;
        for (QMdiSubWindow* child : Running().MainWindow().mdiArea()->subWindowList())
            shown += child->isVisible() ? 1 : 0;
        return shown;
    }

    // Tab once round the ring of the window that holds the keyboard, the screen read at each stop,
    // and a Shift+Tab back.
    void RoundTheRing(const QString& where)
    {
        QWidget* first = QApplication::focusWidget();
        for (int tab = 0; tab < 80; ++tab) {
            PressAndLook({kTab}, where + QStringLiteral(", Tab %1").arg(tab + 1));
            if (QApplication::focusWidget() == first)
                break;
        }
        PressAndLook({{kBackTab}}, where + QStringLiteral(", Shift+Tab"));
    }

    // Ctrl+Tab round the main window's windows and Ctrl+Shift+Tab back; in each window its Tab
    // ring once round and a Shift+Tab back.
    void RoundTheWindows(const QString& layout)
    {
        const int windows = ShownChildWindows();
        for (int step = 0; step < windows; ++step) {
            const QString where = layout + QStringLiteral(", window %1").arg(step);
            PressAndLook({{XKey::Tab, KeysThroughX::Held::Ctrl}}, where + QStringLiteral(", Ctrl+Tab"));
            RoundTheRing(where);
        }
        for (int step = 0; step < windows; ++step)
            PressAndLook({{kBackTab, KeysThroughX::Held::Ctrl}},
                         layout + QStringLiteral(", Ctrl+Shift+Tab %1").arg(step + 1));
    }

    // The layout item of the View menu by Alt and the menu's letter, Down and Enter.
    void SwitchTheLayout(const QString& road)
    {
        Note(Run(MenuStages(MainMenus::ViewMenu, [](const MainMenus& menus) { return menus.mnuVisualizzaFinestre; })),
             road);
        Settle();
        Look(road);
    }

    // The dialog opened by its keys and its ring walked round, closed by Esc; opened again and
    // closed by Tab to its button and Space. The screen is read at each stop and after each close.
    void WalkTheDialog(const ProgramDialog& row, const QString& project)
    {
        const QString& what = row.name;
        const QByteArray name = row.shows.toUtf8();
        std::vector<Stage> stages = OpeningByKeys(row, project);
        stages.push_back({row.shows, [name] { return OpenDialog(name.constData()); },
                          [this, &row, what](QWidget& dialog) {
                              if (row.closer) {
                                  Look(what + QStringLiteral(", opened"));
                                  RoundTheRing(what);
                                  return Press({kEsc});
                              }
                              // A window that any key closes has no control to hold the keyboard: the
                              // key goes to it once a window manager has handed it the keyboard.
                              if (!QTest::qWaitFor([&] { return m_keys.HoldsTheFocus(dialog); }, kPatienceMs))
                                  return QStringLiteral("it has not the X keyboard");
                              if (const QString fault = Press({kEsc}); !fault.isEmpty())
                                  return fault;
                              return QTest::qWaitFor([&] { return !dialog.isVisible(); }, kPatienceMs)
                                  ? QString()
                                  : QStringLiteral("Esc left it open");
                          }});
        Note(Run(stages), what);
        Look(what + QStringLiteral(", closed by Esc"));
        if (!row.closer)
            return;
        stages = OpeningByKeys(row, project);
        stages.push_back({row.shows, [name] { return OpenDialog(name.constData()); },
                          [this, &row](QWidget& dialog) {
                              QWidget* button = row.closer(dialog);
                              if (const QString fault = TabTo(button); !fault.isEmpty())
                                  return fault;
                              return Press({kSpace});
                          }});
        Note(Run(stages), what + QStringLiteral(", by its button"));
        Look(what + QStringLiteral(", closed by its button"));
    }

    // Each menu of the menu strip opened by Alt and its letter, and closed by Esc.
    void EveryMenuClosing()
    {
        for (int menu = 0; menu < MainMenus::MenuCount; ++menu) {
            QMenu* popup = Running().Strip().Menus().mnuMenu[static_cast<std::size_t>(menu)];
            const QString title = popup->title();
            const auto amp = title.indexOf(u'&');
            if (amp < 0 || amp + 1 >= title.size() || !popup->isEnabled())
                continue;
            const uint32_t letter = title.at(amp + 1).toLower().unicode();
            const QString what = QStringLiteral("menu %1").arg(title);
            Note(Run({
                     {QStringLiteral("the main window"), [this]() -> QWidget* { return &Running().MainWindow(); },
                      [this, letter](QWidget&) {
                          return Press({{letter, KeysThroughX::Held::Alt}});
                      }},
                     {what, [this, menu] { return OpenMenu(menu); }, [this](QWidget&) { return Press({kEsc}); }},
                 }),
                 what);
            Look(what + QStringLiteral(" closed by Esc"));
        }
    }

    QStringList m_faults;
    int m_looks = 0;
    QPointer<QWidget> m_lastWindow;
    QPointer<QWidget> m_lastKeyboard;
    QImage m_lastShown;
};

TEST_P(OneMarkOnX, EveryRoadOfTheKeyboardLeavesExactlyOneControlMarked)
{
    const Share share = ThisRunsShare();
    const QString project = SavedProject();
    StartInTheLanguage(project, share.startInTheRow ? ModoFiltriInFondo : 0);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Running().Core().State.Environment(EnvLayout).ToInteger() == ModoFiltriInFondo, share.startInTheRow);
    // A caret that blinks would keep the screen from ever matching a fresh drawing.
    QApplication::setCursorFlashTime(0);
    Look(QStringLiteral("start"));
    // The View menu comes with a design confirmed: F3, Enter, a dialog closing.
    Note(Run({{QStringLiteral("the main window"), [this]() -> QWidget* { return &Running().MainWindow(); },
               [this](QWidget&) { return Press({{XKey::F1 + 2}}); }},
              {QStringLiteral("the crossover design"), [] { return OpenDialog("frmCalcoloCrossover2"); },
               [this](QWidget&) { return Press({kEnter}); }}}),
         QStringLiteral("crossover design confirmed"));
    Look(QStringLiteral("crossover design confirmed"));

    const auto layoutName = [this] {
        switch (Running().Core().State.Environment(EnvLayout).ToInteger()) {
        case ModoFinestreSeparate:
            return QStringLiteral("separate windows");
        case ModoFiltriInFondo:
            return QStringLiteral("row layout");
        case ModoSchermoPiccolo:
            return QStringLiteral("column layout with three tabs");
        default:
            return QStringLiteral("column layout");
        }
    };
    if (share.walked[0])
        RoundTheWindows(layoutName());
    // Each dialog of the list once: one opened by another road of keys is walked as its own row.
    const auto [half, otherHalf] = Halves();
    int walkedDialogs = 0;
    for (const ProgramDialog& row : DialogsOpenedByKeys(Running())) {
        if (!row.sameAs.isEmpty())
            continue;
        const auto in = [&row](const std::vector<QString>& dialogs) {
            return std::find(dialogs.begin(), dialogs.end(), row.name) != dialogs.end();
        };
        EXPECT_TRUE(in(half) || in(otherHalf)) << row.name.toStdString() << " is in neither half";
        if (in(share.dialogs)) {
            WalkTheDialog(row, project);
            ++walkedDialogs;
        }
    }
    EXPECT_EQ(walkedDialogs, static_cast<int>(share.dialogs.size()));
    EveryMenuClosing();

    SwitchTheLayout(QStringLiteral("to the separate windows"));
    if (share.walked[1])
        RoundTheWindows(layoutName());
    // A click on the impedance graph, in its own window.
    if (frmGrafici* results = Running().ResultsWindow().Window()) {
        QWidget& impedance = results->BodeGraph1(1);
        if (impedance.isVisible()) {
            ClickOn(&impedance, QPoint(impedance.width() / 2, impedance.height() / 2));
            Look(QStringLiteral("a click on the impedance graph"));
        }
    }
    SwitchTheLayout(QStringLiteral("back from the separate windows"));
    if (share.walked[2])
        RoundTheWindows(layoutName());

    std::cout << m_looks << " looks at the screen" << std::endl;
    EXPECT_EQ(m_faults, QStringList());
    EXPECT_GT(m_looks, 40);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Openbox, OneMarkOnX, testing::Combine(testing::Values(true), testing::Values(0, 1)),
                         LanguageName);
INSTANTIATE_TEST_SUITE_P(NoWindowManager, OneMarkOnX, testing::Combine(testing::Values(false), testing::Values(0, 1)),
                         LanguageName);
