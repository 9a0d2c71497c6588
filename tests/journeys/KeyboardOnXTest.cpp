// The keyboard as a person uses it on a Linux desktop: the real program on X (under xvfb-run at a
// laptop's 1280 x 800, with QT_QPA_PLATFORM=xcb; skipped on other platforms), once with a window
// manager (openbox) that frames the windows and hands out the keyboard focus, once with none, the
// pointer resting in the main window as a hand leaves it; every key sent through the X server to
// the window that takes it. After each layout switch, each start in a layout and each dialog
// closed, F4 and Alt+F must work at once, with no click first, and the screen must show what the
// windows draw afresh. From every kind of control of every window, a key that opens a menu or
// runs a command does that and nothing else.
#include "editors/crossover/ValueBox.h"
#include "editors/crossover/frmCalcoloCrossover2.h"
#include "editors/crossover/frmFiltro.h"
#include "editors/drivers/frmLoudspeaker.h"
#include "editors/drivers/frmLoudspeakers.h"
#include "editors/drivers/frmSistema.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "files/QmtProjectFile.h"
#include "files/ui/frmProprieta.h"
#include "graphs/bode/BodeGraph.h"
#include "journeys/JourneyOnX.h"
#include "journeys/ScreenChecks.h"
#include "journeys/UserInput.h"
#include "journeys/WindowChecks.h"
#include "results/frmGrafici.h"
#include "shell/CustomMenu.h"
#include "shell/MainMenus.h"
#include "shell/MenuCommands.h"
#include "shell/MenuStripPanel.h"
#include "shell/ShortcutKey.h"
#include "shell/mdiMainForm.h"
#include "support/LocaleScope.h"
#include "support/Patience.h"
#include "support/WindowPeer.h"
#include "widgets/NumberBox.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// The keys that open a menu, and a few shortcuts, with what each opens from a window.
struct CommandKeyCase
{
    const char* name;
    uint32_t symbol;
    KeysThroughX::Held held;
    const char* opens;
};
const CommandKeyCase kCommandKeys[] = {
    {"Alt+F", XKey::LetterF, KeysThroughX::Held::Alt, "menu 0"},
    {"Alt+V", XKey::LetterV, KeysThroughX::Held::Alt, "menu 1"},
    {"Alt+L", XKey::LetterL, KeysThroughX::Held::Alt, "menu 2"},
    {"Alt+G", XKey::LetterG, KeysThroughX::Held::Alt, "menu 3"},
    {"Alt+H", XKey::LetterH, KeysThroughX::Held::Alt, "menu 4"},
    {"F9", XKey::F1 + 8, KeysThroughX::Held::None, ""},
    {"F4", XKey::F4, KeysThroughX::Held::None, "frmSistema"},
    {"Ctrl+S", XKey::LetterS, KeysThroughX::Held::Ctrl, "QFileDialog"},
};

// With a window manager (true) or none.
class KeyboardOnX : public JourneyOnX, public testing::WithParamInterface<bool>
{
protected:
    void SetUp() override { SetUpOnX(GetParam()); }

    bool WithManager() const { return GetParam(); }

    // Presses a key through X that must open a window (found by `opened`), and closes that window
    // again by pressing `close` in it. Empty when both happened; else what went wrong.
    QString KeyOpens(const QString& what, uint32_t key, bool alt, const std::function<QWidget*()>& opened,
                     uint32_t close = XKey::Escape)
    {
        // The manager gives the main window the keyboard back once a window it showed has gone.
        QWidget& main = Running().MainWindow();
        if (!QTest::qWaitFor([&] { return m_keys.GetsTheKeys(main); }, kPatienceMs))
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
        const QString sent = m_keys.Press(key, alt ? KeysThroughX::Held::Alt : KeysThroughX::Held::None);
        Settle(); // the key's command runs once its delivery is over
        watcher.stop();
        m_answers.Resume();
        if (!sent.isEmpty())
            return what + QStringLiteral(": ") + sent;
        if (!shown)
            return what + QStringLiteral(" opened nothing");
        return fault.isEmpty() ? QString() : what + QStringLiteral(": ") + fault;
    }

    // Where the focus rests: on a visible control of the active window, where a stray key changes
    // no value (a text box there shows its text unselected). Empty when so.
    QString LandingFault()
    {
        QWidget* focus = QApplication::focusWidget();
        QMdiSubWindow* active = Running().MainWindow().mdiArea()->activeSubWindow();
        if (!focus || !focus->isVisible() || !active || !active->isAncestorOf(focus))
            return QStringLiteral("the focus rests on no visible control of the active window");
        if (const auto* box = qobject_cast<QLineEdit*>(focus); box && box->hasSelectedText())
            return QStringLiteral("the focus rests on a text box with \"%1\" selected").arg(box->selectedText());
        return {};
    }

    // F4 opens the listening geometry and Alt+F the File menu, each closed again with Esc. With a
    // window manager the focus has come to rest first; without one, the program's window is
    // active once the first key has come to it.
    QStringList DeadKeys()
    {
        QStringList dead;
        const auto landing = [&] {
            // The window manager gives the keyboard back to the main window in its own time.
            static_cast<void>(QTest::qWaitFor(
                [&] { return m_keys.GetsTheKeys(Running().MainWindow()) && LandingFault().isEmpty(); }, kPatienceMs));
            if (const QString fault = LandingFault(); !fault.isEmpty())
                dead << fault;
        };
        if (WithManager())
            landing();
        for (const QString& fault :
             {KeyOpens(QStringLiteral("F4"), XKey::F4, false, [] { return OpenDialog("frmSistema"); }),
              KeyOpens(QStringLiteral("Alt+F"), XKey::LetterF, true, [this] { return OpenMenu(0); })})
            if (!fault.isEmpty())
                dead << fault;
        if (!WithManager())
            landing();
        return dead;
    }

    // The program started on a project whose crossover design F3 and Enter have confirmed: the
    // Layout menu comes with a design. Empty when so.
    QString StartOnADesignWithTheLayoutMenu()
    {
        const QString project = SavedProject();
        ConfirmTheCrossoverDesignWithOk();
        StartOnTheProject(project);
        return KeyOpens(
            QStringLiteral("F3"), XKey::F1 + 2, false, [] { return OpenDialog("frmCalcoloCrossover2"); }, XKey::Return);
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
        const QString sent = m_keys.Press(XKey::LetterL, KeysThroughX::Held::Alt);
        Settle();
        chooser.stop();
        if (!sent.isEmpty())
            return QStringLiteral("Alt+L: ") + sent;
        return chosen ? fault : QStringLiteral("Alt+L opened nothing");
    }

    // Layout ▸ the layout item, by clicks on the menu button and the item.
    QString SwitchTheLayoutByMouse()
    {
        return ChooseTheLayoutItemByMouse() ? QString() : QStringLiteral("the Layout menu never showed");
    }

    bool Separate() { return Running().Strip().Menus().mnuVisualizzaFinestre->isChecked(); }

    // What X shows of the main window is what its windows draw afresh.
    qsizetype ScreenFaults()
    {
        mdiMainForm& main = Running().MainWindow();
        static_cast<void>(QTest::qWaitFor([&] { return PixelsUnlikeAFreshDrawing(main) == 0; }, kScreenWaitMs));
        return PixelsUnlikeAFreshDrawing(main);
    }

    // Presses a command key through X with `control` holding the focus, as Tab gives it (a text
    // box then shows its whole text selected), and closes whatever the key opened. What opened:
    // the class of a dialog, "menu N" for menu N of the menu bar, or nothing; a fault otherwise.
    struct Pressed
    {
        QString opened;
        QString fault;
    };
    // Gives the control the focus as Tab does, in its window made active, and waits until that
    // window takes the keys from X. Empty when so.
    QString FocusAsByTab(QWidget* control)
    {
        // Without a window manager the program's window is active once a key has come to it;
        // here the control is given the focus before any key.
        if (QApplication::activeWindow() != control->window())
            QApplication::setActiveWindow(control->window());
        if (auto* sub = HolderOf(control))
            Running().MainWindow().mdiArea()->setActiveSubWindow(sub);
        control->setFocus(Qt::TabFocusReason);
        Settle();
        if (QApplication::focusWidget() != control)
            return QStringLiteral("the control never had the focus");
        QWidget* keep = QApplication::activeModalWidget();
        if (!QTest::qWaitFor([&] { return m_keys.GetsTheKeys(keep ? *keep : *control->window()); }, kPatienceMs))
            return QStringLiteral("its window never takes the X keyboard");
        return {};
    }

    // Presses through X the keys of a text: digits, "." the point's key and "#" the keypad's
    // decimal key. Empty when every key came through.
    QString TypeThroughX(const QString& text)
    {
        for (const QChar c : text) {
            const uint32_t key = c == u'.' ? XKey::Period
                : c == u'#'                ? XKey::KeypadDecimal
                                           : XKey::Digit0 + static_cast<uint32_t>(c.unicode() - u'0');
            if (QString fault = m_keys.Press(key); !fault.isEmpty())
                return fault;
        }
        return {};
    }

    // Opens a dialog by `open` and, once it takes the keys from X, runs `inside` on it, which
    // closes it. The faults, one line each.
    QStringList InDialog(const std::function<void()>& open, const std::function<QStringList(QDialog&)>& inside)
    {
        QStringList faults;
        bool opened = false;
        QTimer typist;
        typist.setInterval(20);
        QObject::connect(&typist, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (opened || !dialog || !TakesKeys(*dialog))
                return;
            opened = true;
            faults << inside(*dialog);
        });
        typist.start();
        m_answers.Pause();
        open();
        // A key that X delivers opens the dialog a moment after it was sent: first it opens, then
        // it closes.
        static_cast<void>(QTest::qWaitFor([&] { return opened || QApplication::activeModalWidget(); }, kScreenWaitMs));
        static_cast<void>(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, kScreenWaitMs));
        typist.stop();
        m_answers.Resume();
        if (!opened)
            faults << QStringLiteral("the dialog never took the keys");
        if (QWidget* left = QApplication::activeModalWidget()) {
            faults << QStringLiteral("the dialog stayed open");
            left->close();
        }
        Settle();
        return faults;
    }

    Pressed PressFrom(QWidget* control, const CommandKeyCase& key)
    {
        if (const QString fault = FocusAsByTab(control); !fault.isEmpty())
            return {{}, fault};
        QWidget* keep = QApplication::activeModalWidget();
        Pressed pressed;
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                const auto& menus = Running().Strip().Menus().mnuMenu;
                const auto menu = std::find(menus.begin(), menus.end(), popup);
                // A list's own drop-down (F4 opens it) is the control's, not a command.
                if (menu != menus.end())
                    pressed.opened = QStringLiteral("menu %1").arg(menu - menus.begin());
                else if (!Within(popup, control))
                    pressed.opened = QStringLiteral("a popup");
                popup->close();
            } else if (QWidget* dialog = QApplication::activeModalWidget(); dialog && dialog != keep) {
                pressed.opened = QString::fromUtf8(dialog->metaObject()->className());
                dialog->close();
            }
        });
        closer.start();
        pressed.fault = m_keys.Press(key.symbol, key.held);
        // The key's command runs once its delivery is over, and may wait for work under way.
        for (int turn = 0; turn < 3; ++turn) {
            QTest::qWait(10);
            Settle();
        }
        closer.stop();
        return pressed;
    }

    static bool Within(QWidget* popup, QWidget* control)
    {
        for (QWidget* w = popup; w; w = w->parentWidget())
            if (w == control)
                return true;
        return false;
    }

    static QMdiSubWindow* HolderOf(QWidget* control)
    {
        for (QWidget* w = control; w; w = w->parentWidget())
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
                return sub;
        return nullptr;
    }

    // What the user sees of every value of every window and open dialog: the texts of the boxes,
    // the states of the check boxes and the choices of the lists.
    static std::map<QWidget*, QString> Values()
    {
        std::map<QWidget*, QString> values;
        for (QWidget* w : QApplication::allWidgets()) {
            if (w->window()->inherits("QFileDialog") || w->window()->inherits("QMenu"))
                continue;
            if (auto* line = qobject_cast<QLineEdit*>(w))
                values[w] = line->text();
            else if (auto* text = qobject_cast<QTextEdit*>(w))
                values[w] = text->toPlainText();
            else if (auto* check = qobject_cast<QCheckBox*>(w))
                values[w] = check->isChecked() ? QStringLiteral("ticked") : QStringLiteral("clear");
            else if (auto* list = qobject_cast<QComboBox*>(w))
                values[w] = list->currentText();
            else if (auto* table = qobject_cast<QTableWidget*>(w))
                for (int row = 0; row < table->rowCount(); ++row)
                    for (int column = 0; column < table->columnCount(); ++column)
                        if (const QTableWidgetItem* item = table->item(row, column))
                            values[w] += item->text() + u'|';
        }
        return values;
    }

    static QStringList Changes(const std::map<QWidget*, QString>& before, const std::map<QWidget*, QString>& after)
    {
        QStringList changes;
        for (const auto& [widget, value] : before) {
            const auto now = after.find(widget);
            if (now != after.end() && now->second != value)
                changes << QStringLiteral("%1 %2 in %3: \"%4\" became \"%5\"")
                               .arg(QString::fromUtf8(widget->metaObject()->className()), widget->objectName(),
                                    QString::fromUtf8(widget->window()->metaObject()->className()), value, now->second);
        }
        return changes;
    }

    QByteArray SavedNow()
    {
        const QString path = m_home.filePath(QStringLiteral("as-it-is-now.qmt"));
        EXPECT_TRUE(SalvaQMT(Running().Core().Files, path, Running().Core().State.ProgettoCorrente));
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Every command key from the control: each opens what it opens from a window (nothing from a
    // dialog, which has no menu and passes no key on) and changes no value of any window, nor
    // the project. The faults, one line each.
    QStringList KeysFrom(QWidget* control, bool inDialog)
    {
        QStringList faults;
        if (!control || !control->isVisible())
            return {QStringLiteral("the control is not shown")};
        const std::map<QWidget*, QString> before = Values();
        const QByteArray project = SavedNow();
        for (const CommandKeyCase& key : kCommandKeys) {
            const Pressed pressed = PressFrom(control, key);
            const QString expected = inDialog ? QString() : QString::fromUtf8(key.opens);
            if (!pressed.fault.isEmpty())
                faults << QString::fromUtf8(key.name) + QStringLiteral(": ") + pressed.fault;
            else if (pressed.opened != expected)
                faults << QStringLiteral("%1 opened \"%2\", not \"%3\"")
                              .arg(QString::fromUtf8(key.name), pressed.opened, expected);
            for (const QString& change : Changes(before, Values()))
                faults << QString::fromUtf8(key.name) + QStringLiteral(": ") + change;
        }
        if (SavedNow() != project)
            faults << QStringLiteral("the saved project differs");
        return faults;
    }
};

// First of the suite: the window manager is the first this run of the program meets, as at a
// real first start.
TEST_P(KeyboardOnX, TheFirstStartCentresTheWholeFrameOnTheScreen)
{
    if (!WithManager())
        GTEST_SKIP() << "a frame comes with a window manager";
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

TEST_P(KeyboardOnX, AfterEachLayoutSwitchTheKeysWorkAtOnce)
{
    ASSERT_EQ(StartOnADesignWithTheLayoutMenu().toStdString(), "");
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

TEST_P(KeyboardOnX, AfterEachDialogClosesTheKeysWorkAtOnce)
{
    ASSERT_EQ(StartOnADesignWithTheLayoutMenu().toStdString(), "");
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

TEST_P(KeyboardOnX, AfterAStartInEachLayoutTheKeysWorkAtOnce)
{
    const QString project = SavedProject();
    for (const int mode : {ModoFinestreSeparate, ModoFiltriASinistra, ModoFiltriInFondo}) {
        SCOPED_TRACE(mode);
        StartOnTheProject(project);
        Running().Core().State.Environment(EnvLayout) = Variant::Integer32(mode);
        ExitProgram(); // the settings keep the layout
        // The separate windows after the splash window, as a person starts the program.
        StartOnTheProject(project, mode == ModoFinestreSeparate);
        EXPECT_EQ(Running().Core().State.Environment(EnvLayout).ToInteger(), mode);
        EXPECT_EQ(DeadKeys(), QStringList());
        EXPECT_EQ(ScreenFaults(), 0);
        ExitProgram();
    }
}

TEST_P(KeyboardOnX, TheDriverEditorClosesWithEscAfterAnyNumberOfTabs)
{
    const QString project = SavedProject();
    StartOnTheProject(project);
    for (const int tabs : {0, 1, 14, 15, 16, 17, 40}) {
        SCOPED_TRACE(tabs);
        // A driver editor Esc left open is "the dialog stayed open".
        EXPECT_EQ(
            InDialog(
                [this] { ClickOn(ControlsOf(Filter(0)).imgSpeakerButton); },
                [this, tabs](QDialog& editor) {
                    QStringList faults;
                    if (!dynamic_cast<frmLoudspeaker*>(&editor))
                        return QStringList{QStringLiteral("the click opened another dialog")};
                    for (int tab = 1; tab <= tabs; ++tab) {
                        if (const QString fault = m_keys.Press(XKey::Tab); !fault.isEmpty())
                            faults << fault;
                        const QWidget* focus = QApplication::focusWidget();
                        if (!focus || !focus->isVisible() || focus->window() != &editor)
                            faults << QStringLiteral("after tab %1 no control of the editor shows the focus").arg(tab);
                    }
                    if (const QString fault = m_keys.Press(XKey::Escape); !fault.isEmpty())
                        faults << fault;
                    return faults;
                }),
            QStringList());
    }
}

TEST_P(KeyboardOnX, ACommandKeyFromAnyControlDoesWhatItSaysAndNothingElse)
{
    const QString project = SavedProject();
    StartOnTheProject(project);
    Running().Core().State.Environment(EnvLayout) = Variant::Integer32(ModoFinestreSeparate);
    ExitProgram(); // the settings keep the layout
    StartOnTheProject(project);
    ASSERT_EQ(Running().Core().State.Environment(EnvLayout).ToInteger(), ModoFinestreSeparate);
    m_answers.Pause(); // what a key opens is closed as it opens

    // One control of each kind in each window.
    struct WindowControl
    {
        const char* name;
        std::function<QWidget*(Program&)> control;
    };
    const auto firstShownValueBox = [](Program& p) -> QWidget* {
        for (ValueBox* box : p.FilterWindows().FinestraFiltro(0)->findChildren<ValueBox*>())
            if (box->isVisible() && box->isEnabled())
                return box;
        return nullptr;
    };
    for (const WindowControl& c : {
             WindowControl{
                 "results window, text box",
                 [](Program& p) -> QWidget* { return ControlsOf(*p.ResultsWindow().Window()).txtDistanza_mic[0]; }},
             WindowControl{
                 "results window, check box",
                 [](Program& p) -> QWidget* { return ControlsOf(*p.ResultsWindow().Window()).chkFlagFiltro; }},
             WindowControl{
                 "polar window, text box",
                 [](Program& p) -> QWidget* { return ControlsOf(*p.ResultsWindow().Window()).txtDistanza_mic[1]; }},
             WindowControl{"polar window, frequency box",
                           [](Program& p) -> QWidget* { return ControlsOf(*p.ResultsWindow().Window()).txtFVert; }},
             WindowControl{"impedance window, graph",
                           [](Program& p) -> QWidget* { return &p.ResultsWindow().Window()->BodeGraph1(1); }},
             WindowControl{"filter window, value box", firstShownValueBox},
             WindowControl{
                 "filter window, check box",
                 [](Program& p) -> QWidget* { return ControlsOf(*p.FilterWindows().FinestraFiltro(0)).chkWayEnabled; }},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeysFrom(c.control(Running()), false), QStringList());
    }

    // One control of each kind in the dialogs, each opened by its command.
    struct DialogControl
    {
        const char* name;
        ShortcutCommand command;
        std::function<QWidget*(QWidget& dialog)> control;
    };
    for (const DialogControl& c : {
             DialogControl{
                 "listening geometry, text box", ShortcutCommand::ListeningGeometry,
                 [](QWidget& d) -> QWidget* { return ControlsOf(static_cast<frmSistema&>(d)).txtAltezza_tw; }},
             DialogControl{"crossover design, list", ShortcutCommand::CrossoverDesign,
                           [](QWidget& d) -> QWidget* {
                               return ControlsOf(static_cast<frmCalcoloCrossover2&>(d)).cmbOrdineFiltro;
                           }},
             DialogControl{"crossover design, check box", ShortcutCommand::CrossoverDesign,
                           [](QWidget& d) -> QWidget* {
                               return ControlsOf(static_cast<frmCalcoloCrossover2&>(d)).chkAggiornaGrafici;
                           }},
             DialogControl{"drivers table, list", ShortcutCommand::DriversTable,
                           [](QWidget& d) -> QWidget* { return static_cast<frmLoudspeakers&>(d).MSFlexGrid1; }},
             DialogControl{"project properties, text box", ShortcutCommand::Properties,
                           [](QWidget& d) -> QWidget* { return static_cast<frmProprietà&>(d).txtNomeProgetto; }},
         }) {
        SCOPED_TRACE(c.name);
        QStringList faults;
        bool done = false;
        QTimer worker;
        worker.setInterval(20);
        QObject::connect(&worker, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (done || !dialog || !TakesKeys(*dialog))
                return;
            done = true;
            faults = KeysFrom(c.control(*dialog), true);
            dialog->close();
        });
        worker.start();
        QTimer::singleShot(0, &Running().Commands(), [this, &c] { Running().Commands().Run(c.command); });
        static_cast<void>(QTest::qWaitFor([&] { return done && !QApplication::activeModalWidget(); }, kPatienceMs));
        worker.stop();
        EXPECT_TRUE(done) << "the dialog never took the keyboard";
        EXPECT_EQ(faults, QStringList());
    }
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Openbox, KeyboardOnX, testing::Values(true));
INSTANTIATE_TEST_SUITE_P(NoWindowManager, KeyboardOnX, testing::Values(false));

// In an Italian locale the point's key and the keypad's decimal key type the decimal point in a
// filter box, the listening geometry's boxes and the driver editor's fields alike, and the saved
// project holds the number typed.
TEST_P(KeyboardOnX, InAnItalianLocaleThePointAndTheKeypadsKeyGiveTheNumberTyped)
{
    const LocaleScope italian{QLocale(QLocale::Italian, QLocale::Italy)};
    const QString project = SavedProject();
    for (const char* typed : {"3074.16", "3074#16"}) {
        SCOPED_TRACE(typed);
        const QString keys = QString::fromLatin1(typed);
        StartOnTheProject(project);
        Progetto& p = Running().Core().State.ProgettoCorrente;

        // A box of the woofer's filter: Tab selects its number, the keys replace it, Enter commits.
        frmFiltro& filter = Filter(0);
        int position = 0;
        for (int q = 1; q <= 6 && position == 0; ++q)
            if (ValueBox* box = ControlsOf(filter).txtZ[static_cast<std::size_t>(q)]; box && box->isVisible())
                position = q;
        ASSERT_GT(position, 0);
        ValueBox* box = ControlsOf(filter).txtZ[static_cast<std::size_t>(position)];
        ASSERT_EQ(FocusAsByTab(box).toStdString(), "");
        ASSERT_EQ(TypeThroughX(keys).toStdString(), "");
        // The point's key types a point, the keypad's key the user's separator.
        EXPECT_EQ(box->ShownText().section(u' ', 0, 0), keys.contains(u'#') ? QStringLiteral("3074,16") : keys);
        ASSERT_EQ(m_keys.Press(XKey::Return).toStdString(), "");
        Settle();
        EXPECT_FLOAT_EQ(p.Via(0).Z(position).Valore, 3074.16f);

        // The room's volume in the listening geometry, F4, then OK.
        // The committed box's window still has the X keyboard when F4 comes.
        EXPECT_EQ(InDialog(
                      [this] {
                          QWidget& main = Running().MainWindow();
                          static_cast<void>(QTest::qWaitFor([&] { return m_keys.GetsTheKeys(main); }, kPatienceMs));
                          static_cast<void>(m_keys.Press(XKey::F4));
                      },
                      [this, &keys](QDialog& dialog) {
                          QStringList faults;
                          auto* geometry = dynamic_cast<frmSistema*>(&dialog);
                          if (!geometry)
                              return QStringList{QStringLiteral("F4 opened another dialog")};
                          NumberBox* volume = ControlsOf(*geometry).txtVolumeAmbiente;
                          faults << FocusAsByTab(volume) << TypeThroughX(keys);
                          ControlsOf(*geometry).cmdOk->click();
                          faults.removeAll(QString());
                          return faults;
                      }),
                  QStringList());
        EXPECT_FLOAT_EQ(p.Sistema.Valore(SisVolumeAmbiente).ToSingle(), 3074.16f);

        // The woofer's Re in its driver editor, then OK.
        EXPECT_EQ(InDialog([this] { ClickOn(ControlsOf(Filter(0)).imgSpeakerButton); },
                           [this, &keys](QDialog& dialog) {
                               QStringList faults;
                               auto* editor = dynamic_cast<frmLoudspeaker*>(&dialog);
                               if (!editor)
                                   return QStringList{QStringLiteral("the click opened another dialog")};
                               faults << FocusAsByTab(editor->Field(ParRe)) << TypeThroughX(keys);
                               ControlsOf(*editor).cmdOk->click();
                               faults.removeAll(QString());
                               return faults;
                           }),
                  QStringList());
        EXPECT_FLOAT_EQ(p.Altoparlante(0).Parametro(ParRe).ToSingle(), 3074.16f);

        const QByteArray saved = SavedNow();
        EXPECT_GE(saved.count("3074.16"), 3) << "the cell, the volume and Re, as written";
    }
}

// After every menu opened and closed by its key, and after every dialog closed by Esc, a number
// box has the focus again with the caret where the user left it, and a digit typed is appended:
// in a filter window, in the results window and in the separate polar window.
TEST_P(KeyboardOnX, ANumberBoxKeepsItsCaretAfterEveryMenuAndDialogClosedByItsKey)
{
    ASSERT_EQ(StartOnADesignWithTheLayoutMenu().toStdString(), "");
    frmGrafici& results = *Running().ResultsWindow().Window();
    const auto filterBox = [this]() -> QLineEdit* {
        for (ValueBox* box : ControlsOf(Filter(0)).txtZ)
            if (box && box->isVisible())
                return box;
        return nullptr;
    };
    struct Opener
    {
        const char* name;
        uint32_t symbol;
        bool alt;
        std::function<QWidget*()> opened;
        uint32_t close = XKey::Escape;
    };
    std::vector<Opener> openers;
    const char* const menuKeys[] = {"Alt+F", "Alt+V", "Alt+L", "Alt+G", "Alt+H"};
    const uint32_t menuSymbols[] = {XKey::LetterF, XKey::LetterV, XKey::LetterL, XKey::LetterG, XKey::LetterH};
    for (int m = 0; m < 5; ++m)
        openers.push_back({menuKeys[m], menuSymbols[m], true, [this, m] { return OpenMenu(m); }});
    openers.push_back({"F2", XKey::F1 + 1, false, [] { return OpenDialog("frmLoudspeakers"); }});
    openers.push_back({"F3", XKey::F1 + 2, false, [] { return OpenDialog("frmCalcoloCrossover2"); }});
    openers.push_back({"F4", XKey::F4, false, [] { return OpenDialog("frmSistema"); }});
    // The compensation view has only its OK.
    openers.push_back({"F5", XKey::F1 + 4, false, [] { return OpenDialog("frmReteCompensazione"); }, XKey::Return});
    openers.push_back({"F7", XKey::F1 + 6, false, [] { return OpenDialog("frmProprieta"); }});

    const auto journey = [&](const char* where, const std::function<QLineEdit*()>& boxOf) {
        SCOPED_TRACE(where);
        for (const Opener& opener : openers) {
            SCOPED_TRACE(opener.name);
            QLineEdit* box = boxOf();
            ASSERT_NE(box, nullptr);
            ASSERT_EQ(FocusAsByTab(box).toStdString(), "");
            ASSERT_EQ(m_keys.Press(XKey::End).toStdString(), "");
            const QString before = box->text();
            const int caret = box->cursorPosition();
            EXPECT_EQ(KeyOpens(QString::fromLatin1(opener.name), opener.symbol, opener.alt, opener.opened, opener.close)
                          .toStdString(),
                      "");
            // What a failed step left open goes, so that the journey goes on.
            if (QWidget* popup = QApplication::activePopupWidget()) {
                ADD_FAILURE() << "a menu stayed open";
                popup->close();
                Settle();
            }
            // The next digit goes where the caret was (End put it at the end of the number, before a
            // unit): nothing replaced. A window manager
            // gives the keyboard back to the box's window in its own time; without one, that key is
            // also the one that makes the window active again.
            if (WithManager())
                static_cast<void>(QTest::qWaitFor([&] { return m_keys.GetsTheKeys(*box->window()); }, kPatienceMs));
            ASSERT_EQ(m_keys.Press(XKey::Digit5).toStdString(), "");
            Settle();
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(box->text(), before.left(caret) + QStringLiteral("5") + before.mid(caret));
            EXPECT_EQ(box->cursorPosition(), caret + 1);
            ASSERT_EQ(m_keys.Press(XKey::BackSpace).toStdString(), "");
            EXPECT_EQ(box->text(), before);
        }
    };
    journey("filter window", filterBox);
    journey("results window", [&results] { return ControlsOf(results).txtDistanza_mic[0]; });
    ASSERT_EQ(SwitchTheLayoutByMouse().toStdString(), "");
    ASSERT_TRUE(Separate());
    journey("separate polar window", [&results] { return ControlsOf(results).txtFVert; });
}
