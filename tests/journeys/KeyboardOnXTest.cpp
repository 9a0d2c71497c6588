// The keyboard as a person uses it on a Linux desktop: the real program on X (under xvfb-run at a
// laptop's 1280 x 800, with QT_QPA_PLATFORM=xcb; skipped on other platforms) with a window
// manager (openbox) that frames the windows and hands out the keyboard focus, every key sent
// through the X server to the window the manager gave the focus. After each layout switch, each
// start in a layout and each dialog closed, F4 and Alt+F must work at once, with no click first,
// and the screen must show what the windows draw afresh.
#include "editors/crossover/frmFiltro.h"
#include "editors/drivers/frmLoudspeaker.h"
#include "editors/drivers/frmSistema.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "journeys/JourneyFixture.h"
#include "journeys/KeysThroughX.h"
#include "journeys/ScreenChecks.h"
#include "journeys/UserInput.h"
#include "journeys/WindowChecks.h"
#include "journeys/WindowManagerOnX.h"
#include "shell/CustomMenu.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"
#include "shell/mdiMainForm.h"
#include "support/Patience.h"
#include "support/WindowPeer.h"

#include <QAction>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

// The size of the main window's inside in these journeys: its frame fits the screen.
const QSize kInside(1100, 680);

class KeyboardOnX : public Journey
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs X";
        m_manager = std::make_unique<WindowManagerOnX>();
        if (!m_manager->Installed())
            GTEST_SKIP() << m_manager->Problem().toStdString();
        ASSERT_EQ(m_manager->Problem(), QString());
        ASSERT_TRUE(m_keys.Connected());
        // A blinking text cursor would make the screen and a drawing differ by a stroke.
        QApplication::setCursorFlashTime(0);
    }

    // The program on the project, its main window at the screen's top left.
    void StartOnTheProject(const QString& project)
    {
        StartProgram({project}, kInside);
        Running().MainWindow().move(0, 0);
        Settle();
    }

    // Whether a window the program opened can take a key from X: shown, and, unless it is a
    // popup menu (which takes the keys of the window under it), given the focus by the manager.
    bool TakesKeys(QWidget& window)
    {
        if (!window.isVisible() || !window.windowHandle() || !window.windowHandle()->isExposed())
            return false;
        return QApplication::activePopupWidget() == &window || m_keys.HoldsTheFocus(window);
    }

    // Presses a key through X that must open a window (found by `opened`), and closes that window
    // again by pressing `close` in it. Empty when both happened; else what went wrong.
    QString KeyOpens(const QString& what, uint32_t key, bool alt, const std::function<QWidget*()>& opened,
                     uint32_t close = XKey::Escape)
    {
        // The manager gives the main window the keyboard back once a window it showed has gone.
        QWidget& main = Running().MainWindow();
        if (!QTest::qWaitFor([&] { return m_keys.HoldsTheFocus(main); }, kPatienceMs))
            return what + QStringLiteral(": the main window never has the X keyboard focus");
        m_answers.Pause();
        bool shown = false;
        QString fault;
        QElapsedTimer waiting;
        QTimer watcher;
        watcher.setInterval(20);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            QWidget* window = opened();
            if (shown || !window)
                return;
            if (!waiting.isValid())
                waiting.start();
            if (!TakesKeys(*window) && waiting.elapsed() < kPatienceMs)
                return;
            shown = true;
            if (!TakesKeys(*window))
                fault = QStringLiteral("what it opened never took the keyboard");
            else if (fault = m_keys.Press(close);
                     fault.isEmpty() && !QTest::qWaitFor([&] { return opened() != window; }, kPatienceMs))
                fault = QStringLiteral("what it opened stayed open after its closing key");
            if (opened() == window)
                window->close(); // the journey goes on
        });
        watcher.start();
        const QString sent = m_keys.Press(key, alt);
        Settle(); // the key's command runs once its delivery is over
        watcher.stop();
        m_answers.Resume();
        if (!sent.isEmpty())
            return what + QStringLiteral(": ") + sent;
        if (!shown)
            return what + QStringLiteral(" opened nothing");
        return fault.isEmpty() ? QString() : what + QStringLiteral(": ") + fault;
    }

    // The dialog open now, when it is the named one (by its object name, or else its class).
    static QWidget* OpenDialog(const char* name)
    {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return nullptr;
        const QString shown = dialog->objectName().isEmpty() ? QString::fromUtf8(dialog->metaObject()->className())
                                                             : dialog->objectName();
        return shown == QLatin1String(name) ? dialog : nullptr;
    }

    QWidget* OpenMenu(int menu)
    {
        QWidget* popup = QApplication::activePopupWidget();
        return popup == Running().Strip().Menus().mnuMenu[static_cast<std::size_t>(menu)] ? popup : nullptr;
    }

    // F4 opens the listening geometry and Alt+F the File menu, each closed again with Esc.
    QStringList DeadKeys()
    {
        QStringList dead;
        for (const QString& fault :
             {KeyOpens(QStringLiteral("F4"), XKey::F4, false, [] { return OpenDialog("frmSistema"); }),
              KeyOpens(QStringLiteral("Alt+F"), XKey::LetterF, true, [this] { return OpenMenu(0); })})
            if (!fault.isEmpty())
                dead << fault;
        return dead;
    }

    // Layout ▸ the layout item, by Alt+L, Down and Enter.
    QString SwitchTheLayoutByKeys()
    {
        bool chosen = false;
        QString fault;
        QTimer chooser;
        chooser.setInterval(20);
        QObject::connect(&chooser, &QTimer::timeout, [&] {
            QWidget* menu = OpenMenu(MainMenus::ViewMenu);
            if (chosen || !menu || !TakesKeys(*menu))
                return;
            chosen = true;
            fault = m_keys.Press(XKey::Down);
            if (fault.isEmpty())
                fault = m_keys.Press(XKey::Return);
        });
        chooser.start();
        const QString sent = m_keys.Press(XKey::LetterL, true);
        Settle();
        chooser.stop();
        if (!sent.isEmpty())
            return QStringLiteral("Alt+L: ") + sent;
        return chosen ? fault : QStringLiteral("Alt+L opened nothing");
    }

    // Layout ▸ the layout item, by clicks on the menu button and the item.
    QString SwitchTheLayoutByMouse()
    {
        CustomMenu& bar = Running().Strip().CustomMenu1();
        QMenu* view = Running().Strip().Menus().mnuMenu[MainMenus::ViewMenu];
        QAction* item = Running().Strip().Menus().mnuVisualizzaFinestre;
        bool clicked = false;
        QTimer chooser;
        chooser.setInterval(20);
        QObject::connect(&chooser, &QTimer::timeout, [&] {
            if (clicked || OpenMenu(MainMenus::ViewMenu) == nullptr || !view->windowHandle()->isExposed())
                return;
            clicked = true;
            ClickOn(view, view->actionGeometry(item).center());
        });
        chooser.start();
        ClickOn(&bar,
                QPoint(bar.ButtonLeft(MainMenus::ViewMenu) + CustomMenu::ButtonWidth() / 2,
                       CustomMenu::ButtonHeight() / 2));
        chooser.stop();
        return clicked ? QString() : QStringLiteral("the Layout menu never showed");
    }

    bool Separate() { return Running().Strip().Menus().mnuVisualizzaFinestre->isChecked(); }

    // What X shows of the main window is what its windows draw afresh.
    qsizetype ScreenFaults()
    {
        mdiMainForm& main = Running().MainWindow();
        static_cast<void>(QTest::qWaitFor([&] { return PixelsUnlikeAFreshDrawing(main) == 0; }, kScreenWaitMs));
        return PixelsUnlikeAFreshDrawing(main);
    }

    std::unique_ptr<WindowManagerOnX> m_manager;
    KeysThroughX m_keys;
};

// First of the suite: the window manager is the first this run of the program meets, as at a
// real first start.
TEST_F(KeyboardOnX, TheFirstStartCentresTheWholeFrameOnTheScreen)
{
    m_window.screen = {}; // the real screen, as the program measures it
    m_window.arguments = {QStringLiteral("/s")};
    m_program = std::make_unique<Program>(m_setup, m_window);
    m_program->Start();
    mdiMainForm& main = Running().MainWindow();
    // Framed once the manager has taken the window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.windowHandle() && !main.windowHandle()->frameMargins().isNull(); },
                                kPatienceMs));
    const QRect screen = main.screen()->availableGeometry();
    const auto frameOf = [&main] { return main.windowHandle()->frameGeometry(); };
    const auto centredInside = [&] {
        const QRect frame = frameOf();
        const QPoint off = frame.center() - screen.center();
        return screen.contains(frame) && std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
    };
    static_cast<void>(QTest::qWaitFor(centredInside, kScreenWaitMs));
    EXPECT_TRUE(screen.contains(frameOf()))
        << "frame " << frameOf().top() << " to " << frameOf().bottom() << " on a screen to " << screen.bottom();
    EXPECT_TRUE(centredInside());
}

TEST_F(KeyboardOnX, AfterEachLayoutSwitchTheKeysWorkAtOnce)
{
    const QString project = SavedProject();
    ConfirmTheCrossoverDesignWithOk();
    StartOnTheProject(project);
    // The Layout menu comes with a design.
    EXPECT_EQ(
        KeyOpens(
            QStringLiteral("F3"), XKey::F1 + 2, false, [] { return OpenDialog("frmCalcoloCrossover2"); }, XKey::Return)
            .toStdString(),
        "");
    EXPECT_EQ(DeadKeys(), QStringList()) << "before any switch";

    for (int use = 1; use <= 4; ++use) {
        const bool byKeys = use <= 2;
        SCOPED_TRACE(QStringLiteral("switch %1 by %2").arg(use).arg(byKeys ? "keys" : "mouse").toStdString());
        EXPECT_EQ((byKeys ? SwitchTheLayoutByKeys() : SwitchTheLayoutByMouse()).toStdString(), "");
        EXPECT_EQ(Separate(), use % 2 == 1);
        EXPECT_EQ(DeadKeys(), QStringList());
        EXPECT_EQ(ScreenFaults(), 0);
    }
}

TEST_F(KeyboardOnX, AfterEachDialogClosesTheKeysWorkAtOnce)
{
    const QString project = SavedProject();
    ConfirmTheCrossoverDesignWithOk();
    StartOnTheProject(project);
    ASSERT_EQ(
        KeyOpens(
            QStringLiteral("F3"), XKey::F1 + 2, false, [] { return OpenDialog("frmCalcoloCrossover2"); }, XKey::Return)
            .toStdString(),
        "");
    ASSERT_EQ(SwitchTheLayoutByMouse().toStdString(), "");
    ASSERT_TRUE(Separate());

    // Each dialog by its key, closed by Esc; the crossover design confirmed by Enter, which makes
    // the filter windows anew.
    struct Case
    {
        const char* key;
        uint32_t symbol;
        const char* dialog;
        uint32_t close;
    };
    for (const Case& c :
         {Case{"F2", XKey::F1 + 1, "frmLoudspeakers", XKey::Escape},
          Case{"F3", XKey::F1 + 2, "frmCalcoloCrossover2", XKey::Return},
          Case{"F4", XKey::F4, "frmSistema", XKey::Escape}, Case{"F7", XKey::F1 + 6, "frmProprieta", XKey::Escape}}) {
        SCOPED_TRACE(c.key);
        const char* dialog = c.dialog;
        EXPECT_EQ(KeyOpens(
                      QString::fromLatin1(c.key), c.symbol, false, [dialog] { return OpenDialog(dialog); }, c.close)
                      .toStdString(),
                  "");
        EXPECT_EQ(DeadKeys(), QStringList());
        EXPECT_EQ(ScreenFaults(), 0);
    }
}

TEST_F(KeyboardOnX, AfterAStartInEachLayoutTheKeysWorkAtOnce)
{
    const QString project = SavedProject();
    for (const int mode : {ModoFinestreSeparate, ModoFiltriASinistra, ModoFiltriInFondo}) {
        SCOPED_TRACE(mode);
        StartOnTheProject(project);
        Running().Core().State.Environment(EnvLayout) = Variant::Integer32(mode);
        ExitProgram(); // the settings keep the layout
        StartOnTheProject(project);
        EXPECT_EQ(Running().Core().State.Environment(EnvLayout).ToInteger(), mode);
        EXPECT_EQ(DeadKeys(), QStringList());
        EXPECT_EQ(ScreenFaults(), 0);
        ExitProgram();
    }
}

TEST_F(KeyboardOnX, TheDriverEditorClosesWithEscAfterAnyNumberOfTabs)
{
    const QString project = SavedProject();
    StartOnTheProject(project);
    for (const int tabs : {0, 1, 14, 15, 16, 17, 40}) {
        SCOPED_TRACE(tabs);
        QStringList faults;
        bool opened = false;
        QTimer typist;
        typist.setInterval(20);
        QObject::connect(&typist, &QTimer::timeout, [&] {
            auto* editor = dynamic_cast<frmLoudspeaker*>(QApplication::activeModalWidget());
            if (opened || !editor || !TakesKeys(*editor))
                return;
            opened = true;
            for (int tab = 1; tab <= tabs; ++tab) {
                if (const QString fault = m_keys.Press(XKey::Tab); !fault.isEmpty())
                    faults << fault;
                const QWidget* focus = QApplication::focusWidget();
                if (!focus || !focus->isVisible() || focus->window() != editor)
                    faults << QStringLiteral("after tab %1 no control of the editor shows the focus").arg(tab);
            }
            if (const QString fault = m_keys.Press(XKey::Escape); !fault.isEmpty())
                faults << fault;
        });
        typist.start();
        m_answers.Pause();
        ClickOn(ControlsOf(Filter(0)).imgSpeakerButton);
        static_cast<void>(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, kScreenWaitMs));
        typist.stop();
        m_answers.Resume();
        EXPECT_TRUE(opened);
        EXPECT_EQ(faults, QStringList());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "Esc left the editor open";
        if (auto* editor = dynamic_cast<frmLoudspeaker*>(QApplication::activeModalWidget()))
            ControlsOf(*editor).cmdCancel->click();
        Settle();
    }
}

} // namespace
