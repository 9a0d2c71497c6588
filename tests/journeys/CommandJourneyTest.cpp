#include "editors/crossover/FilterWindowSet.h"
#include "editors/crossover/LadderCellText.h"
#include "editors/crossover/ValueBox.h"
#include "editors/crossover/frmFiltro.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "graphs/polar/PolarGraph.h"
#include "journeys/JourneyFixture.h"
#include "journeys/KeysThroughX.h"
#include "journeys/MenuChecks.h"
#include "journeys/ScreenSize.h"
#include "journeys/SeededRun.h"
#include "journeys/ShownValueChecks.h"
#include "journeys/UrlRecorder.h"
#include "journeys/UserInput.h"
#include "journeys/WindowChecks.h"
#include "results/ResultsWindowOnDemand.h"
#include "results/frmGrafici.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"
#include "shell/frmSplashScreen.h"
#include "shell/mdiMainForm.h"
#include "support/Patience.h"
#include "support/WindowPeer.h"
#include "widgets/ImageControl.h"
#include "widgets/NumberBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPrinterInfo>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <utility>
#include <vector>

// A seeded random journey of the user's commands: menu commands and function keys, each dialog
// confirmed or cancelled, the new-project wizard cancelled at each of its steps, the layouts, the
// language, new, open, save and a restart, values typed and committed, stepped, taken back with
// Esc and Undo, and the screen's size changed where the platform lets a test change it. After
// every step each box and read-out that shows a value of the project shows the text the program
// writes for it, every menu of the menu strip shows what the menu table gives for the state the
// program is in, and every window lies whole on the screen. A failure names the seed and the
// steps that led to it; TARVO_JOURNEY_SEEDS (e.g. "7" or "1,2,3") and TARVO_JOURNEY_STEPS replay a
// reported seed or run longer.
// On X (under xvfb-run, with no window manager) the X server's screen changes size under the
// running program; after such a change the active window also takes the server's keys and its
// control with the keyboard shows whole on the screen.

namespace {

constexpr int kStepsPerSeed = 100;
const unsigned kJourneySeeds[] = {1, 2, 3, 4};
// On X, where every window's move is a round trip through the server.
constexpr int kStepsPerSeedOnX = 80;
const unsigned kJourneySeedsOnX[] = {1, 2, 3};

// How long a window's move or a focus change on X may take to come back from the server before the
// journey reports the window where it still is.
constexpr int kWindowSystemAnswerMs = 10 * 1000;

// The polar diagram's index in the Graph submenus (the one before it is no graph's).
constexpr int kPolarGraphItem = 3;

// The screens a laptop and its monitors give.
const QSize kScreens[] = {{1920, 1080}, {1280, 800}, {1024, 600}, {900, 560}};

// The new-project wizard's dialogs, in their order.
const char* const kWizardDialogs[] = {"frmProprieta", "frmCalcoloCrossover2", "frmSistema"};
// The dialogs a command opens, each confirmed with Enter or cancelled with Esc.
const char* const kDialogs[] = {"frmProprieta",
                                "frmCalcoloCrossover2",
                                "frmSistema",
                                "frmLoudspeakers",
                                "frmPreferenze",
                                "frmBodeGraphPreferences",
                                "frmPolarGraphPreferences",
                                "frmSplashScreen"};

// The steps of the seed under way, for a report when the process hangs or dies.
std::mutex g_journeyStepsMutex;
QStringList g_journeySteps;
std::atomic<unsigned> g_journeySeed{0};
std::atomic<long long> g_journeyLastStep{0};

// A dialog answered by a key once it holds the keyboard, as a person answers what they see: on X
// a dialog becomes the active window when the server's focus reaches it, a moment after it shows.
void AnswerWithKey(QWidget& dialog, int key)
{
    static_cast<void>(
        QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }, kWindowSystemAnswerMs));
    PressKey(&dialog, key);
}

void ReportJourneySteps(const char* why)
{
    std::lock_guard lock(g_journeyStepsMutex);
    std::fprintf(stderr, "\nCommand journey %s with seed %u (replay: TARVO_JOURNEY_SEEDS=%u), after the steps:\n", why,
                 g_journeySeed.load(), g_journeySeed.load());
    for (const QString& step : g_journeySteps)
        std::fprintf(stderr, "  %s\n", step.toLocal8Bit().constData());
    std::fflush(stderr);
}

class CommandJourney : public Journey
{
protected:
    frmGrafici& Results() { return *Running().ResultsWindow().Window(); }
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    double Between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }

    // Every dialog of a command answered alike: with Enter, or with Esc.
    void AnswerDialogs(bool confirm)
    {
        for (const char* name : kDialogs)
            m_answers.On(QString::fromLatin1(name), [confirm](QWidget& dialog) {
                AnswerWithKey(dialog, confirm ? Qt::Key_Return : Qt::Key_Escape);
            });
    }

    QString Command()
    {
        struct Command
        {
            const char* name;
            int key;
            Qt::KeyboardModifiers modifiers;
        };
        static const Command commands[] = {
            {"F1 (help)", Qt::Key_F1, Qt::NoModifier},
            {"F2 (drivers table)", Qt::Key_F2, Qt::NoModifier},
            {"F3 (crossover design)", Qt::Key_F3, Qt::NoModifier},
            {"F4 (listening geometry)", Qt::Key_F4, Qt::NoModifier},
            {"F5 (compensation)", Qt::Key_F5, Qt::NoModifier},
            {"F6 (compensation)", Qt::Key_F6, Qt::NoModifier},
            {"F7 (properties)", Qt::Key_F7, Qt::NoModifier},
            {"F9 (clear the curves)", Qt::Key_F9, Qt::NoModifier},
            {"Ctrl+P (print, cancelled)", Qt::Key_P, Qt::ControlModifier},
        };
        const Command& command = commands[Pick(std::size(commands))];
        const bool confirm = Pick(2) == 0;
        AnswerDialogs(confirm);
        m_crossoverConfirmed = command.key == Qt::Key_F3 && confirm;
        Key(command.key, command.modifiers);
        return QStringLiteral("%1, %2").arg(QString::fromLatin1(command.name), confirm ? "Enter" : "Esc");
    }

    QString Preferences()
    {
        const bool confirm = Pick(2) == 0;
        AnswerDialogs(confirm);
        Running().PreferencesCommand();
        return QStringLiteral("File > Preferences, %1").arg(confirm ? "Enter" : "Esc");
    }

    // Graph > Properties of one of the graphs the menu offers, or Help > About.
    QString MenuItem()
    {
        MainMenus& menus = Running().Strip().Menus();
        const int graph = Pick(4);
        QAction* item = graph < 3
            ? MainMenus::GraphItem(menus.mnuGraficoProprietàIndex, graph == 2 ? kPolarGraphItem : graph)
            : menus.mnuAiutoInformazioni;
        if (!item->isVisible() || !item->isEnabled())
            return QStringLiteral("%1 (not offered)").arg(item->text());
        const bool confirm = Pick(2) == 0;
        AnswerDialogs(confirm);
        // The about window is the splash window of the start, which the answers took once already.
        QWidget& about = Running().Splash();
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [&about, &closer, confirm] {
            if (QApplication::activeModalWidget() != &about)
                return;
            closer.stop();
            PressKey(&about, confirm ? Qt::Key_Return : Qt::Key_Escape);
        });
        if (graph == 3)
            closer.start();
        item->trigger();
        return QStringLiteral("%1, %2").arg(graph < 3 ? QStringLiteral("Graph > Properties > %1").arg(item->text())
                                                      : QStringLiteral("Help > About"),
                                            confirm ? "Enter" : "Esc");
    }

    QString NewProject()
    {
        // Cancelled in dialog 0 to 2, or confirmed through all three (3).
        const int cancelledAt = Pick(4);
        for (int step = 0; step < 3; ++step) {
            const bool confirm = step != cancelledAt;
            m_answers.On(QString::fromLatin1(kWizardDialogs[step]), [confirm](QWidget& dialog) {
                AnswerWithKey(dialog, confirm ? Qt::Key_Return : Qt::Key_Escape);
            });
        }
        NewProjectWithTheWizard(); // a question to save first is answered No
        return cancelledAt == 3 ? QStringLiteral("Ctrl+N, the wizard confirmed")
                                : QStringLiteral("Ctrl+N, the wizard cancelled in its dialog %1").arg(cancelledAt + 1);
    }

    QString SeparateWindows()
    {
        QAction* item = Running().Strip().Menus().mnuVisualizzaFinestre;
        if (!item->isEnabled())
            return QStringLiteral("View > Separate graph windows (disabled)");
        item->trigger();
        return QStringLiteral("View > Separate graph windows");
    }

    QString Language()
    {
        const int flag = Pick(2);
        ClickOn(Running().Strip().picFlag(flag));
        return flag == 0 ? QStringLiteral("the English flag") : QStringLiteral("the Italian flag");
    }

    QString Save()
    {
        SaveWithCtrlS(m_saved);
        return QStringLiteral("Ctrl+S as %1").arg(m_saved);
    }

    QString Open()
    {
        if (!QFile::exists(m_saved))
            return Save();
        OpenWithCtrlO(m_saved);
        return QStringLiteral("Ctrl+O of %1").arg(m_saved);
    }

    // The program started with these words on its command line, its main window filling the
    // screen as a person leaves it there.
    virtual void StartOnTheScreen(const QStringList& arguments)
    {
        StartProgram(arguments, m_screen);
        mdiMainForm& main = Running().MainWindow();
        const QMargins frame = main.windowHandle()->frameMargins();
        main.resize(m_screen.shrunkBy(frame));
        main.move(0, 0);
        Settle();
        // What the menus hold from the start: the View menu disabled, the polar graph's items
        // hidden, the Help item enabled once for the help file of the start language. The
        // printers are asked once a start, not at every step.
        m_printerInstalled = !QPrinterInfo::availablePrinterNames().isEmpty();
        m_viewMenuEnabled = false;
        m_polarGraphShown = false;
        m_helpAtStart = QFile::exists(m_setup.programFolder
                                      + (Italian() ? QStringLiteral("/help-it.hta") : QStringLiteral("/help-en.hta")));
    }

    bool Italian() { return Running().Core().Lingua.CurrentLanguage().toLower() == QLatin1String("italiano.lng"); }

    // The state the menus follow after a step: the project's, the layout's, what has shown since
    // the start and what the step confirmed.
    MenuExpectation MenusExpected()
    {
        const AppState& state = Running().Core().State;
        const bool separate = state.Environment(EnvLayout).ToInteger() == ModoFinestreSeparate;
        m_viewMenuEnabled = m_viewMenuEnabled || m_crossoverConfirmed || separate;
        m_polarGraphShown = m_polarGraphShown || Results().pgrpVerticale().isVisible();
        return {.projectOpen = state.ProgettoCorrente.Aperto != RecordFalse,
                .printerInstalled = m_printerInstalled,
                .viewMenuEnabled = m_viewMenuEnabled,
                .separateWindows = separate,
                .helpAtStart = m_helpAtStart,
                .polarGraphShown = m_polarGraphShown,
                .italian = Italian()};
    }

    QString Restart()
    {
        ExitProgram();
        StartOnTheScreen({});
        return QStringLiteral("exit and start again");
    }

    QString Screen()
    {
        const QSize size = kScreens[Pick(std::size(kScreens))];
        m_activeBeforeScreenChange = QApplication::activeWindow() != nullptr;
        if (!ChangeScreenSize(size))
            return QStringLiteral("screen size unchanged (the platform does not let a test change it)");
        m_screen = size;
        m_screenChanged = true;
        return QStringLiteral("the screen becomes %1x%2").arg(size.width()).arg(size.height());
    }

    // A results window box shown and usable, with the text a person would type for a new value.
    struct Typing
    {
        NumberBox* box = nullptr;
        QString text;
        const char* name = "";
    };
    Typing ResultsBox()
    {
        frmGrafici& w = Results();
        auto& c = ControlsOf(w);
        const int which = Pick(5);
        const int tab = which <= 2 ? 0 : 1;
        if (c.imgTab[static_cast<std::size_t>(tab)]->isVisible())
            ClickOn(c.imgTab[static_cast<std::size_t>(tab)]);
        const auto tenths = [](double v) { return QString::number(v, 'f', 1); };
        switch (which) {
        case 0:
            return {c.txtDistanza_mic[0], QString::number(25 + Pick(400)), "listening distance"};
        case 1:
            return {c.txtAngolo_Verticale_mic, tenths(Between(-20, 20)), "vertical angle"};
        case 2:
            return {c.txtAngolo_Orizzontale_mic[0], tenths(Between(-90, 90)), "horizontal angle"};
        case 3:
            return {c.txtDistanza_mic[1], QString::number(25 + Pick(400)), "polar frame distance"};
        default:
            return {c.txtFVert, tenths(Between(20, 20000)), "polar frequency"};
        }
    }

    // A filter window's value box that shows a value, with the text it writes for a new one.
    Typing FilterBox()
    {
        const int way = Pick(WayCount);
        frmFiltro* window = Running().FilterWindows().FinestraFiltro(way);
        if (!window)
            return {};
        std::vector<std::pair<ValueBox*, int32_t>> boxes;
        const DatiVia& via = Running().Core().State.ProgettoCorrente.Via(way);
        auto& c = ControlsOf(*window);
        for (int p = 1; p <= 6; ++p) {
            const CellaFiltro& cell = via.Z(p);
            ValueBox* box = c.txtZ[static_cast<std::size_t>(p)];
            if (box && box->isVisible() && box->isEnabled() && cell.Valore > 0)
                boxes.emplace_back(box, cell.Tipo);
        }
        if (boxes.empty())
            return {};
        const auto& [box, kind] = boxes[static_cast<std::size_t>(Pick(static_cast<int>(boxes.size())))];
        return {box, ReadBackText(static_cast<float>(Between(0.5, 50)), kind), "filter cell"};
    }

    QString TypeAndCommit()
    {
        const Typing t = Pick(3) == 0 ? FilterBox() : ResultsBox();
        if (!t.box || !t.box->isVisible() || !t.box->isEnabled())
            return QStringLiteral("nothing typed (%1 not shown)").arg(QString::fromLatin1(t.name));
        TypeWhole(t.box, t.text);
        const bool escape = Pick(4) == 0;
        PressKeyIn(t.box, escape ? Qt::Key_Escape : Qt::Key_Return);
        return QStringLiteral("'%1' typed into the %2, %3").arg(t.text, t.name, escape ? "Esc" : "Enter");
    }

    QString StepAValue()
    {
        const Typing t = Pick(2) == 0 ? FilterBox() : Typing{ControlsOf(Results()).txtFVert, {}, "polar frequency"};
        if (t.box == ControlsOf(Results()).txtFVert && ControlsOf(Results()).imgTab[1]->isVisible())
            ClickOn(ControlsOf(Results()).imgTab[1]);
        if (!t.box || !t.box->isVisible() || !t.box->isEnabled())
            return QStringLiteral("nothing stepped (%1 not shown)").arg(QString::fromLatin1(t.name));
        const bool up = Pick(2) == 0;
        PressKeyIn(t.box, up ? Qt::Key_Up : Qt::Key_Down);
        return QStringLiteral("%1 in the %2").arg(up ? "Up" : "Down", t.name);
    }

    QString Undo()
    {
        ImageControl* undo = ControlsOf(Results()).imgUndo;
        if (!undo->isVisible() || !undo->isEnabled())
            return QStringLiteral("Undo (dark)");
        ClickOn(undo);
        return QStringLiteral("Undo");
    }

    // One step chosen by its weight.
    QString RandomStep()
    {
        const std::pair<int, QString (CommandJourney::*)()> steps[] = {
            {6, &CommandJourney::Command},
            {2, &CommandJourney::MenuItem},
            {1, &CommandJourney::Preferences},
            {3, &CommandJourney::NewProject},
            {2, &CommandJourney::SeparateWindows},
            {2, &CommandJourney::Language},
            {1, &CommandJourney::Save},
            {1, &CommandJourney::Open},
            {1, &CommandJourney::Restart},
            {2, &CommandJourney::Screen},
            {6, &CommandJourney::TypeAndCommit},
            {2, &CommandJourney::StepAValue},
            {2, &CommandJourney::Undo},
        };
        int total = 0;
        for (const auto& step : steps)
            total += step.first;
        int chosen = Pick(total);
        for (const auto& [weight, step] : steps) {
            if (chosen < weight)
                return (this->*step)();
            chosen -= weight;
        }
        return {};
    }

    // The steps of one seed; the faults after the first step that shows any, with the steps taken.
    QStringList Walk(unsigned seed, int steps)
    {
        m_random.seed(seed);
        // Each seed from a first start with fresh settings, so that a seed replays alone as it ran
        // among others.
        QDir settings(m_home.filePath(QStringLiteral("appdata/Velto/Tarvo")));
        settings.removeRecursively();
        settings.mkpath(QStringLiteral("."));
        m_saved = m_home.filePath(QStringLiteral("journey-%1.qmt").arg(seed));
        QFile::remove(m_saved);
        m_screen = QSize(1280, 800);
        ChangeScreenSize(m_screen);
        StartOnTheScreen({m_project});
        g_journeySeed = seed;
        QStringList taken;
        for (int i = 0; i < steps; ++i) {
            {
                std::lock_guard lock(g_journeyStepsMutex);
                g_journeySteps = taken;
                g_journeySteps << QStringLiteral("%1. (under way)").arg(i + 1);
            }
            g_journeyLastStep = MillisecondsNow();
            m_screenChanged = false;
            m_crossoverConfirmed = false;
            taken << QStringLiteral("%1. %2").arg(i + 1).arg(RandomStep());
            Settle();
            AnswerDialogs(true);
            const QStringList faults = ShownValueFaults(Running())
                + MenuFaults(Running().Strip(), Running().Core().Lingua, MenusExpected()) + OnScreen();
            if (!faults.isEmpty())
                return QStringList{
                           QStringLiteral("seed %1 (replay: TARVO_JOURNEY_SEEDS=%1), after the steps:").arg(seed)}
                + taken + QStringList{QStringLiteral("the screen shows:")} + faults;
        }
        ExitProgram();
        return {};
    }

    // Every window whole on the screen.
    virtual QStringList OnScreen() { return OffScreenFaults(Running()); }

    // The seeds, unless the environment names others, each walked for the steps.
    void WalkSeeds(std::vector<unsigned> seeds, int stepsPerSeed)
    {
        const UrlRecorder desktop; // help pages go nowhere
        // A step the program takes longer than this over has hung it (a hang's limit, not a slow step's).
        ReportFatalSignals(ReportJourneySteps);
        g_journeyLastStep = MillisecondsNow();
        const Watchdog watchdog(g_journeyLastStep, std::chrono::milliseconds(kPatienceMs), ReportJourneySteps);
        const QSize screenBefore = QGuiApplication::primaryScreen()->size();
        const int steps = qEnvironmentVariableIsSet("TARVO_JOURNEY_STEPS")
            ? qEnvironmentVariableIntValue("TARVO_JOURNEY_STEPS")
            : stepsPerSeed;
        m_project = SavedProject();
        for (const unsigned seed : SeedsToRun("TARVO_JOURNEY_SEEDS", std::move(seeds))) {
            QElapsedTimer clock;
            clock.start();
            const QStringList report = Walk(seed, steps);
            EXPECT_EQ(report, QStringList());
            if (!report.isEmpty())
                m_program.reset();
            std::printf("Command journey seed %u: %d steps in %lld ms\n", seed, steps, clock.elapsed());
        }
        ChangeScreenSize(screenBefore);
    }

    std::mt19937 m_random;
    QString m_project;
    QString m_saved;
    QSize m_screen;
    bool m_screenChanged = false; // by the step under way
    bool m_activeBeforeScreenChange = false;
    bool m_crossoverConfirmed = false; // by the step under way, outside the wizard
    bool m_viewMenuEnabled = false;
    bool m_polarGraphShown = false;
    bool m_helpAtStart = false;
    bool m_printerInstalled = false;
};

TEST_F(CommandJourney, AfterEveryStepTheWindowsShowTheProjectAndLieOnTheScreen)
{
    WalkSeeds({std::begin(kJourneySeeds), std::end(kJourneySeeds)}, kStepsPerSeed);
}

// The menus' check holds a menu to the table: after a start on a project every menu is as the
// table says, and an item left disabled after the open is named.
TEST_F(CommandJourney, TheMenuCheckNamesAnItemLeftDisabledAfterAnOpen)
{
    m_screen = QSize(1280, 800);
    StartOnTheScreen({SavedProject()});
    const auto faults = [this] { return MenuFaults(Running().Strip(), Running().Core().Lingua, MenusExpected()); };
    EXPECT_EQ(faults(), QStringList());
    Running().Strip().Menus().mnuVerificaCompensazione->setEnabled(false);
    EXPECT_EQ(faults(),
              QStringList{QStringLiteral("menu Verify, line 4 (mnuVerificaCompensazione): enabled no, the table yes")});
    ExitProgram();
}

// The journey on a virtual X server (started at 1920x1080, the largest of the screens), whose
// screen RandR shrinks and grows under the program. With no window manager: the journey's keys
// and clicks are Qt's own events, not the server's, and under openbox a dialog they open at times
// never became the active window, as the manager saw no input of the person's that would give it
// the keyboard.
class CommandJourneyOnX : public CommandJourney
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs X";
        ASSERT_TRUE(m_keys.Connected());
    }

    // As on any platform, then once the server has placed the main window, the pointer resting in it.
    void StartOnTheScreen(const QStringList& arguments) override
    {
        CommandJourney::StartOnTheScreen(arguments);
        mdiMainForm& main = Running().MainWindow();
        static_cast<void>(QTest::qWaitFor([&] { return QRect(QPoint(0, 0), m_screen).contains(main.frameGeometry()); },
                                          kWindowSystemAnswerMs));
        Settle();
        m_keys.RestThePointerIn(main);
    }

    // The windows' places are the server's answer, which may come a little after the step; after
    // a change of the screen's size also the keyboard's window and control.
    QStringList OnScreen() override
    {
        QStringList faults;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                faults = OffScreenFaults(Running());
                if (m_screenChanged && m_activeBeforeScreenChange)
                    faults += KeyboardFaults();
                return faults.isEmpty();
            },
            kWindowSystemAnswerMs));
        return faults;
    }

    // The part of a control's rectangle on the screen that the windows and panels holding it leave
    // in sight (its own controls drawn over it are its own).
    static QRect ClippedByItsWindows(const QWidget& control, QRect shown)
    {
        for (const QWidget* holder = control.parentWidget(); holder; holder = holder->parentWidget())
            shown &= QRect(holder->mapToGlobal(QPoint(0, 0)), holder->size());
        return shown;
    }

    // The window that was active before the screen changed is still active (or another is), takes
    // the keys the X server delivers, and the control that holds the keyboard in it shows whole on
    // the screen, not clipped by a window or the screen's edge, so its focus mark shows.
    QStringList KeyboardFaults()
    {
        QWidget* active = QApplication::activeWindow();
        if (!active)
            return {QStringLiteral("no window of the program is active")};
        QStringList faults;
        const QString name = QString::fromUtf8(active->metaObject()->className());
        if (!m_keys.GetsTheKeys(*active))
            faults << QStringLiteral("the X server gives the keys to another window than the active %1").arg(name);
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != active)
            return faults << QStringLiteral("no control of the active %1 holds the keyboard").arg(name);
        const QRect shown(focus->mapToGlobal(QPoint(0, 0)), focus->size());
        const QString control = QStringLiteral("%1 '%2' at (%3,%4 %5x%6)")
                                    .arg(QString::fromUtf8(focus->metaObject()->className()), focus->objectName())
                                    .arg(shown.x())
                                    .arg(shown.y())
                                    .arg(shown.width())
                                    .arg(shown.height());
        if (!QGuiApplication::primaryScreen()->geometry().contains(shown))
            faults << QStringLiteral("the control with the keyboard, %1, lies beyond the screen").arg(control);
        else if (!focus->isVisible() || ClippedByItsWindows(*focus, shown) != shown)
            faults << QStringLiteral("the control with the keyboard, %1, shows only in part").arg(control);
        return faults;
    }

    KeysThroughX m_keys;
};

TEST_F(CommandJourneyOnX, AfterEveryStepAndScreenChangeTheWindowsShowTheProjectOnTheScreen)
{
    WalkSeeds({std::begin(kJourneySeedsOnX), std::end(kJourneySeedsOnX)}, kStepsPerSeedOnX);
}

} // namespace
