// Every control a click acts on has a road for the keyboard that does what the click does, and
// the control that holds the keyboard shows it plainly: the real program on X (under xvfb-run at
// the screen size the test is registered with), with no window manager, in both languages.
//
// The controls a click acts on are the pictures and captions the windows draw for it (the strip's
// flags and globe, the graphs' toolboxes, the results window's undo and refresh, the filter
// windows' update caption, OK, driver and polarity, and their component slots, whose menu the keys
// open as the click does); the toolkit's buttons, boxes and lists take
// the keyboard by their nature. A picture no Tab ring takes in (the strip's) has a menu command.
//
// The mark is measured as FocusMarkMeasure.h says: the pixels of a control that change by 3:1 or
// more in contrast between the screen with the keyboard on the control before it in Tab order and
// the screen with the keyboard on it, at least as many as a ring two pixels wide along its outline.
#include "app/EveryProgramDialog.h"
#include "editors/crossover/ValueBox.h"
#include "editors/crossover/frmFiltro.h"
#include "editors/crossover/frmFiltroControls.h"
#include "engine/AppState.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/common/painting/GraphCursorPanel.h"
#include "graphs/common/painting/ToolboxStrip.h"
#include "graphs/polar/PolarGraph.h"
#include "journeys/FilterWindowKeyRoads.h"
#include "journeys/ScreenChecks.h"
#include "journeys/UrlRecorder.h"
#include "results/frmGrafici.h"
#include "results/frmGraficiControls.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"
#include "shell/mdiMainForm.h"
#include "support/FocusMarkMeasure.h"
#include "support/Patience.h"
#include "support/WindowPeer.h"
#include "widgets/ImageControl.h"
#include "widgets/KeyCaption.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int kHelpMenu = 4;

class KeyRoadsOnX : public FilterWindowKeyRoads
{
protected:
    // The item of the main window's menus by its object name, or null.
    QAction* MenuItem(const char* name)
    {
        for (QMenu* menu : Running().Strip().Menus().mnuMenu)
            for (QAction* item : menu->actions())
                if (item->objectName() == QLatin1String(name))
                    return item;
        return nullptr;
    }

    // The item chosen by Alt, the menu's letter, Down and Enter.
    QString Choose(int menu, QAction* item)
    {
        if (!item)
            return QStringLiteral("no menu command");
        return Run(MenuStages(menu, [item](const MainMenus&) { return item; })).join(QStringLiteral("; "));
    }

    frmGrafici& Results() { return *Running().ResultsWindow().Window(); }

    // The cursor opened from the toolbox by Space, moved by Right (its read-out follows), and
    // closed by Space. `position` reads where the cursor stands.
    template <class Graph>
    QString CursorByKeys(Graph& graph, const std::function<double()>& position)
    {
        if (const QString fault = TabToButton(graph.Toolbox(), GraphToolbox::CursorButton); !fault.isEmpty())
            return fault;
        if (graph.CursorVisible())
            return QStringLiteral("the cursor was open already");
        if (const QString fault = Press({kSpace}); !fault.isEmpty())
            return fault;
        if (!QTest::qWaitFor([&] { return graph.CursorVisible(); }, kPatienceMs))
            return QStringLiteral("Space did not open the cursor");
        const double before = position();
        const QString readOut = graph.CursorPanel().PositionBox().ShownText();
        if (const QString fault = Press({{XKey::Right}}); !fault.isEmpty())
            return fault;
        if (position() == before || graph.CursorPanel().PositionBox().ShownText() == readOut)
            return QStringLiteral("Right did not move the cursor and its read-out");
        if (const QString fault = Press({kSpace}); !fault.isEmpty())
            return fault;
        return QTest::qWaitFor([&] { return !graph.CursorVisible(); }, kPatienceMs)
            ? QString()
            : QStringLiteral("Space did not close the cursor");
    }

    // The polar diagram's tab shown by keys: Ctrl+Tab to the results window, Tab to its tab strip,
    // Right until the diagram shows.
    QString PolarDiagramShown()
    {
        PolarGraph& polar = Results().pgrpVerticale();
        const frmGraficiControls& results = ControlsOf(Results());
        const auto tab = static_cast<std::size_t>(Running().Core().State.SchedaGraficoCorrente);
        if (const QString fault = ReachAndPress(results.imgTab[tab], {}); !fault.isEmpty())
            return fault;
        for (int right = 0; right < 3 && !polar.isVisible(); ++right)
            if (const QString fault = Press({{XKey::Right}}); !fault.isEmpty())
                return fault;
        return polar.isVisible() ? QString() : QStringLiteral("no tab shows the polar diagram");
    }

    // The window's Tab ring walked by keys from the control that holds the keyboard, the mark of
    // each stop measured on the screen; one line for each control whose mark is not plain, or why
    // the walk stopped. Each stop and its mark are kept in `stops` when given.
    QStringList WeakMarksOfTheRing(QWidget& window, std::vector<MarkedStop>* stops = nullptr)
    {
        QStringList faults;
        // A dialog hands its first control the keyboard once it shows.
        static_cast<void>(QTest::qWaitFor(
            [&window] { return QApplication::focusWidget() && window.isAncestorOf(QApplication::focusWidget()); },
            kPatienceMs));
        QImage before = SettledOnScreen(window);
        QWidget* first = QApplication::focusWidget();
        if (!first || !window.isAncestorOf(first))
            return {QStringLiteral("no control of it holds the keyboard")};
        for (int stop = 0; stop < 80; ++stop) {
            QWidget* was = QApplication::focusWidget();
            if (const QString fault = Press({kTab}); !fault.isEmpty())
                return faults << fault;
            QWidget* now = QApplication::focusWidget();
            if (!now || !window.isAncestorOf(now))
                return faults << QStringLiteral("Tab left the window");
            const QImage after = SettledOnScreen(window);
            // A stop inside a control that draws its buttons itself (the toolbox) moves the mark
            // within it: measured at the first of its stops, where it comes in.
            if (now != was) {
                // A toolbox's stop is its button.
                const auto* toolbox = qobject_cast<ToolboxStrip*>(now);
                const QRect inside = toolbox ? toolbox->ButtonRect(toolbox->KeyButton()) : now->rect();
                const QRect place = inside.translated(now->mapTo(&window, QPoint(0, 0)));
                const FocusMarkMeasure mark = MeasureFocusMark(before, after, place);
                if (stops)
                    stops->emplace_back(now, mark);
                if (!mark.Plain())
                    faults << QStringLiteral("%1 %2 at %5,%6 (%7 x %8): a mark of %3 pixels where a ring holds %4")
                                  .arg(QString::fromUtf8(now->metaObject()->className()), now->objectName())
                                  .arg(mark.markPixels)
                                  .arg(mark.ringPixels)
                                  .arg(place.x())
                                  .arg(place.y())
                                  .arg(place.width())
                                  .arg(place.height());
            }
            before = after;
            if (now == first)
                return faults;
        }
        return faults << QStringLiteral("Tab never came round");
    }

    // A dialog opened by keys, its ring's marks measured, and closed by Esc.
    QStringList WeakMarksOfDialog(std::vector<Stage> stages, const char* name)
    {
        QStringList faults;
        stages.push_back({QString::fromLatin1(name), [name] { return OpenDialog(name); },
                          [this, &faults](QWidget& dialog) {
                              faults << WeakMarksOfTheRing(dialog);
                              return Press({kEsc});
                          }});
        faults << Run(stages);
        faults.removeAll(QString());
        return faults;
    }
};

TEST_P(KeyRoadsOnX, EveryControlAClickActsOnHasAKeyRoadThatDoesWhatTheClickDoes)
{
    const UrlRecorder desktop; // the web page goes nowhere
    const QString project = SavedProject();
    StartInTheLanguage(project);
    ASSERT_FALSE(HasFatalFailure());
    MenuStripPanel& strip = Running().Strip();
    const int shown = std::get<1>(GetParam());

    // The strip's pictures: no Tab ring takes in the strip, so a menu command each. The language is
    // switched to the other and back.
    const char* const kLanguageItems[] = {"mnuFileLanguage0", "mnuFileLanguage1"};
    for (const int language : {1 - shown, shown}) {
        SCOPED_TRACE(language == 0 ? "the English flag" : "the Italian flag");
        const QString languageBefore = Running().Core().Lingua.CurrentLanguage();
        EXPECT_EQ(Choose(kFileMenu, MenuItem(kLanguageItems[language])), QString());
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return Running().Core().Lingua.CurrentLanguage() != languageBefore; }, kPatienceMs))
            << "the language was not switched";
        EXPECT_FALSE(strip.picFlag(language)->isEnabled());
        EXPECT_TRUE(strip.picFlag(1 - language)->isEnabled());
    }
    {
        // The web page goes to the desktop, or, where no program shows web pages, a box names it.
        SCOPED_TRACE("the globe");
        QAction* item = MenuItem("mnuHelpWebSite");
        ASSERT_NE(item, nullptr) << "no menu command";
        std::vector<Stage> stages = MenuStages(kHelpMenu, [item](const MainMenus&) { return item; });
        QWidget& main = Running().MainWindow();
        stages.push_back({QStringLiteral("the page"),
                          [&]() -> QWidget* { return desktop.Opened.isEmpty() ? OpenDialog("QMessageBox") : &main; },
                          [&](QWidget& shown) {
                              if (&shown == &main)
                                  return QString();
                              const auto* box = qobject_cast<QMessageBox*>(&shown);
                              const QString fault = box && box->text().contains(QStringLiteral("example.org"))
                                  ? QString()
                                  : QStringLiteral("the box names no page");
                              const QString closed = Press({kEnter});
                              return fault.isEmpty() ? closed : fault;
                          }});
        EXPECT_EQ(Run(stages), QStringList());
    }

    // Every picture of the strip is one of those.
    for (QWidget* picture : strip.findChildren<StripPicture*>())
        EXPECT_TRUE(picture == strip.picFlag(0) || picture == strip.picFlag(1) || picture == strip.imgWebLink())
            << picture->objectName().toStdString() << " has no key road";

    // The results window's undo, after a value stepped in a filter window.
    frmFiltro& filter = Filter(0);
    const auto boxes = filter.findChildren<ValueBox*>();
    ValueBox* box = nullptr;
    for (ValueBox* candidate : boxes)
        if (candidate->isVisible() && candidate->isEnabled())
            box = candidate;
    ASSERT_NE(box, nullptr);
    const Progetto confirmed = Running().Core().State.ProgettoCorrente;
    EXPECT_EQ(ReachAndPress(box, {{XKey::Up}}), QString());
    ImageControl* undo = ControlsOf(Results()).imgUndo;
    EXPECT_TRUE(QTest::qWaitFor([&] { return undo->isEnabled(); }, kPatienceMs)) << "the step did not light Undo";
    EXPECT_NE(Running().Core().State.ProgettoCorrente, confirmed);
    EXPECT_EQ(ReachAndPress(undo, {kSpace}), QString());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Running().Core().State.ProgettoCorrente == confirmed; }, kPatienceMs))
        << "Undo by Space did not bring the confirmed project back";

    // The refresh of the graphs, and each shown Bode graph's toolbox: its refresh, and its cursor.
    BodeGraph& response = Results().BodeGraph1(Results().BodeGraph1(2).isVisible() ? 2 : 0);
    {
        QSignalSpy cleared(&response.Store(), &BodeCurveStore::HistoryCleared);
        EXPECT_EQ(ReachAndPress(ControlsOf(Results()).imgAggiornaGrafici, {kSpace}), QString());
        EXPECT_TRUE(QTest::qWaitFor([&] { return cleared.count() > 0; }, kPatienceMs))
            << "the refresh picture by Space cleared no history";
        EXPECT_EQ(TabToButton(response.Toolbox(), GraphToolbox::RefreshButton), QString());
        const auto before = cleared.count();
        EXPECT_EQ(Press({kSpace}), QString());
        EXPECT_TRUE(QTest::qWaitFor([&] { return cleared.count() > before; }, kPatienceMs))
            << "the toolbox's refresh by Space cleared no history";
    }
    for (BodeGraph* graph : {&response, &Results().BodeGraph1(1)}) {
        if (!graph->isVisible())
            continue;
        SCOPED_TRACE(graph == &response ? "the response graph" : "the impedance graph");
        EXPECT_EQ(CursorByKeys(*graph, [graph] { return graph->Store().CursorX(); }), QString());
    }
    {
        SCOPED_TRACE("the polar diagram");
        ASSERT_EQ(PolarDiagramShown(), QString());
        PolarGraph& polar = Results().pgrpVerticale();
        EXPECT_EQ(CursorByKeys(polar, [&polar] { return polar.Store().CursorAngle(); }), QString());
    }

    // Each filter window's update caption brings its window to the front, as its click does, and
    // changes nothing of the design.
    for (int way = 0; way < 3; ++way) {
        frmFiltro& window = Filter(way);
        if (!window.isVisible())
            continue;
        SCOPED_TRACE(way);
        const Progetto before = Running().Core().State.ProgettoCorrente;
        EXPECT_EQ(ReachAndPress(ControlsOf(window).lblAggiorna, {kSpace}), QString());
        const QList<QMdiSubWindow*> stack = Running().MainWindow().mdiArea()->subWindowList(QMdiArea::StackingOrder);
        EXPECT_TRUE(!stack.isEmpty() && stack.last()->isAncestorOf(&window)) << "the window is not in front";
        EXPECT_EQ(Running().Core().State.ProgettoCorrente, before);
    }

    // Each component slot of each filter window: Tab reaches it, and its menu opened and walked by
    // keys changes the component as the click's menu does.
    for (int way = 0; way < 3; ++way) {
        if (!Filter(way).isVisible())
            continue;
        SCOPED_TRACE(way);
        EXPECT_EQ(SlotCommandsByKeysAsByTheMouse(Filter(way)), QStringList());
    }

    // Every control of the main window drawn to take a click is reached by Tab.
    for (QWidget* control : Running().MainWindow().findChildren<QWidget*>()) {
        const bool clickable = qobject_cast<ToolboxStrip*>(control) || qobject_cast<KeyCaption*>(control);
        if (clickable && control->isVisible() && control->isEnabled()) {
            EXPECT_EQ(control->focusPolicy() & Qt::TabFocus, Qt::TabFocus)
                << control->metaObject()->className() << " " << control->objectName().toStdString();
        }
    }
}

TEST_P(KeyRoadsOnX, TheMarkOfEveryControlThatTakesTheKeyboardIsPlain)
{
    const QString project = SavedProject();
    StartInTheLanguage(project);
    ASSERT_FALSE(HasFatalFailure());
    QWidget& main = Running().MainWindow();
    // The filter windows and the results window, each from its landing.
    for (int way = 0; way < 3; ++way) {
        if (!Filter(way).isVisible())
            continue;
        SCOPED_TRACE(way);
        EXPECT_EQ(CtrlTabTo(&Filter(way)), QString());
        std::vector<MarkedStop> stops;
        EXPECT_EQ(WeakMarksOfTheRing(main, &stops), QStringList());
        EXPECT_EQ(SlotsLeftOutOfTheRing(Filter(way), stops), QStringList());
        // A value box keeps its mark after each key that leaves the keyboard in it.
        EXPECT_EQ(ValueBoxMarksAfterEachRoad(Filter(way), QStringLiteral("way %1").arg(way)), QStringList());
    }
    {
        SCOPED_TRACE("the results window");
        EXPECT_EQ(CtrlTabTo(ControlsOf(Results()).imgTab[0]), QString());
        EXPECT_EQ(WeakMarksOfTheRing(main), QStringList());
    }
    // Its share of the program's dialogs (ProgramDialogs), each opened by its keys.
    const std::vector<QString> walked{"drivers-table", "project-properties", "crossover-design",  "listening-geometry",
                                      "print",         "bode-properties",    "bode-properties-1", "polar-properties",
                                      "section-choice"};
    std::size_t found = 0;
    for (const ProgramDialog& row : DialogsOpenedByKeys(Running())) {
        if (std::find(walked.begin(), walked.end(), row.name) == walked.end())
            continue;
        ++found;
        SCOPED_TRACE(row.name.toStdString());
        EXPECT_EQ(WeakMarksOfDialog(OpeningByKeys(row, project), row.shows.toUtf8().constData()), QStringList());
    }
    EXPECT_EQ(found, walked.size());
}

} // namespace

INSTANTIATE_TEST_SUITE_P(NoWindowManager, KeyRoadsOnX, testing::Combine(testing::Values(false), testing::Values(0, 1)),
                         LanguageName);
