#include "editors/crossover/ValueBox.h"
#include "editors/crossover/frmFiltro.h"
#include "engine/EnvironmentIndex.h"
#include "files/ui/frmSceltaSezioni.h"
#include "graphs/bode/BodeGraph.h"
#include "journeys/JourneyFixture.h"
#include "journeys/UserInput.h"
#include "journeys/WindowChecks.h"
#include "results/frmGrafici.h"
#include "shell/CustomMenu.h"
#include "shell/MainMenus.h"
#include "shell/mdiMainForm.h"
#include "support/FakeLanguageTexts.h"
#include "support/FileBytes.h"
#include "support/HeldHistoryRest.h"
#include "support/Patience.h"
#include "support/ShownBodeGraphs.h"
#include "support/WindowPeer.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <functional>
#include <string>

namespace {

// Where a person may have left the keyboard focus when pressing a shortcut.
struct FocusPlace
{
    const char* name;
    std::function<QWidget*(Program&)> widget;
};

ValueBox* AValueBoxOf(frmFiltro& window)
{
    for (ValueBox* box : window.findChildren<ValueBox*>())
        if (box->isVisible())
            return box;
    return nullptr;
}

const FocusPlace kFocusPlaces[] = {
    {"the menu bar", [](Program& p) -> QWidget* { return &p.Strip().CustomMenu1(); }},
    {"a value box of the high-pass filter window",
     [](Program& p) -> QWidget* { return AValueBoxOf(*p.FilterWindows().FinestraFiltro(0)); }},
    {"the low-pass filter window", [](Program& p) -> QWidget* { return p.FilterWindows().FinestraFiltro(2); }},
    {"the results window's polar frequency",
     [](Program& p) -> QWidget* { return ControlsOf(*p.ResultsWindow().Window()).txtFVert; }},
    {"the response graph", [](Program& p) -> QWidget* { return &p.ResultsWindow().Window()->BodeGraph1(0); }},
};

// The commands that make the filter windows anew, each with the answers its dialogs get.
struct Remake
{
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
};

const Remake kRemakes[] = {
    {"F3, OK", Qt::Key_F3, Qt::NoModifier},
    {"Ctrl+N through the wizard", Qt::Key_N, Qt::ControlModifier},
    {"Ctrl+O, a project, OK in the section choice", Qt::Key_O, Qt::ControlModifier},
};

} // namespace

// The road of the crash a new user met: a fresh start, a project from the wizard's proposals, a
// click on the low-pass window's empty schematic, F3 and OK in the crossover design.
TEST_F(Journey, F3AndOkAfterAClickOnAFilterWindowsEmptySchematicGivesNewWindowsInTheirPlaces)
{
    StartProgram();
    NewProjectWithTheWizard();
    ASSERT_EQ(m_answers.Seen(), (QStringList{"frmProprieta", "frmCalcoloCrossover2", "frmSistema"}));
    ASSERT_EQ(WindowFaults(Running()), QStringList());

    const QPointer<frmFiltro> before = &Filter(2);
    ClickOn(before, EmptyPointOf(*before));
    ConfirmTheCrossoverDesignWithOk();
    PressKey(&Running().MainWindow(), Qt::Key_F3);

    EXPECT_TRUE(before.isNull()); // replaced, and gone once its click and key were delivered
    EXPECT_EQ(WindowFaults(Running()), QStringList());
    EXPECT_TRUE(Running().Strip().Menus().mnuMenu[MainMenus::ViewMenu]->isEnabled());
}

// Every command that makes the filter windows anew, from every place that can hold the focus.
TEST_F(Journey, CommandsThatRemakeTheFilterWindowsRunFromWhereverTheFocusIs)
{
    const QString project = WizardSavedProject();
    // The journeys that start from the copy of this file see what the wizard gives today.
    EXPECT_EQ(ReadFileBytes(project), ReadFileBytes(QString::fromUtf8(kWizardProjectFixture)))
        << "the wizard's project changed: copy it over " << kWizardProjectFixture;
    AnswerTheOpenDialogWith(m_answers, project);
    ConfirmTheCrossoverDesignWithOk();
    StartProgram({project});
    for (const FocusPlace& place : kFocusPlaces) {
        for (const Remake& remake : kRemakes) {
            SCOPED_TRACE(std::string(remake.name) + " from " + place.name);
            QWidget* focus = place.widget(Running());
            ASSERT_NE(focus, nullptr);
            const QPointer<frmFiltro> before = &Filter(0);
            m_answers.Forget();
            PressKeyIn(focus, remake.key, remake.modifiers);
            EXPECT_TRUE(before.isNull());
            EXPECT_EQ(WindowFaults(Running()), QStringList());
            EXPECT_FALSE(m_answers.Seen().isEmpty());
        }
    }
}

// Each layout mode after a restart in it, after F3 and OK, and after a restart again.
struct LayoutCase
{
    int mode;
    QSize mainWindow;
};

class JourneyInLayout : public Journey, public testing::WithParamInterface<LayoutCase>
{
protected:
    // The listening-position row of the response tab, each control found on top at its own
    // centre; the names of those something else stands over.
    QStringList CoveredListeningRow()
    {
        frmGrafici* results = Running().ResultsWindow().Window();
        QStringList covered;
        const std::pair<const char*, QWidget*> row[] = {
            {"distance label", ControlsOf(*results).lblDistanza[0]},
            {"distance box", ControlsOf(*results).txtDistanza_mic[0]},
            {"vertical-angle label", ControlsOf(*results).lblAngoloVerticale},
            {"vertical-angle box", ControlsOf(*results).txtAngolo_Verticale_mic},
            {"horizontal-angle label", ControlsOf(*results).lblAngoloOrizzontale[0]},
            {"horizontal-angle box", ControlsOf(*results).txtAngolo_Orizzontale_mic[0]}};
        for (const auto& [name, control] : row) {
            const QWidget* top = results->childAt(control->mapTo(results, control->rect().center()));
            if (top != control && !control->isAncestorOf(top))
                covered << QString::fromLatin1(name) + " under a " + (top ? top->metaObject()->className() : "gap");
        }
        return covered;
    }
};

TEST_P(JourneyInLayout, ShowsEveryWindowAfterARestartAndAfterARedesign)
{
    const LayoutCase c = GetParam();
    const QString project = SavedProjectLeftInLayout(c.mode, c.mainWindow);

    for (const char* when : {"after a restart", "after a second restart"}) {
        StartProgram({project}, c.mainWindow);
        EXPECT_EQ(Running().Core().State.Environment(EnvLayout).ToInteger(), c.mode);
        EXPECT_EQ(WindowFaults(Running()), QStringList()) << when;
        EXPECT_EQ(CoveredListeningRow(), QStringList()) << when;
        PressKeyIn(Running().FilterWindows().FinestraFiltro(1), Qt::Key_F3);
        EXPECT_EQ(Running().Core().State.Environment(EnvLayout).ToInteger(), c.mode);
        EXPECT_EQ(WindowFaults(Running()), QStringList()) << when << ", F3, OK";
        ExitProgram();
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, JourneyInLayout,
                         testing::Values(LayoutCase{ModoFiltriASinistra, {1280, 800}},
                                         LayoutCase{ModoSchermoPiccolo, {1000, 560}},
                                         LayoutCase{ModoFiltriInFondo, {1280, 800}},
                                         LayoutCase{ModoFinestreSeparate, {1280, 800}},
                                         LayoutCase{ModoFinestreSeparate, {1000, 700}}),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                             return "Mode" + std::to_string(info.param.mode) + "At"
                                 + std::to_string(info.param.mainWindow.width()) + "x"
                                 + std::to_string(info.param.mainWindow.height());
                         });

// A restart in the separate-windows layout can leave it, and its graph windows take a new size
// from their borders.
TEST_F(Journey, TheSeparateGraphWindowsComeBackResizableAndTheLayoutMenuLeadsBack)
{
    const QString project = SavedProject();
    ConfirmTheCrossoverDesignWithOk();
    StartProgram({project});
    PressKeyIn(&Running().Strip().CustomMenu1(), Qt::Key_F3);
    Running().Strip().Menus().mnuVisualizzaFinestre->trigger();
    Settle();
    ExitProgram();

    StartProgram({project});
    MainMenus& menus = Running().Strip().Menus();
    EXPECT_TRUE(menus.mnuMenu[MainMenus::ViewMenu]->isEnabled());
    EXPECT_TRUE(menus.mnuVisualizzaFinestre->isChecked());
    QWidget* polar = Running().ResultsWindow().SeparateWindows().Polar()->Holder();
    auto* grip = polar->findChild<QWidget*>(QStringLiteral("resizeGrip"));
    ASSERT_NE(grip, nullptr);
    const QSize before = polar->size();
    const QPoint from = grip->rect().center();
    QTest::mousePress(grip, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(grip, from + QPoint(-60, -120));
    QTest::mouseRelease(grip, Qt::LeftButton, Qt::NoModifier, from + QPoint(-60, -120));
    Settle();
    EXPECT_NE(polar->size(), before);
    // Its edges are a sizable border too: the left edge dragged leftwards widens it there.
    QWidget* leftEdge = polar->childAt(1, polar->height() / 2);
    ASSERT_NE(leftEdge, nullptr);
    const QRect place = polar->geometry();
    QTest::mousePress(leftEdge, Qt::LeftButton, Qt::NoModifier, QPoint(1, 5));
    QTest::mouseMove(leftEdge, QPoint(-39, 5));
    QTest::mouseRelease(leftEdge, Qt::LeftButton, Qt::NoModifier, QPoint(-39, 5));
    Settle();
    EXPECT_EQ(polar->geometry(), place.adjusted(-40, 0, 0, 0));

    menus.mnuVisualizzaFinestre->trigger();
    Settle();
    EXPECT_EQ(Running().Core().State.Environment(EnvLayout).ToInteger(), ModoFiltriASinistra);
    EXPECT_FALSE(menus.mnuVisualizzaFinestre->isChecked());
    EXPECT_EQ(WindowFaults(Running()), QStringList());
}

namespace {
// Waits until every shown graph has drawn the traces it showed stretched, then tells which
// pictures differ from a fresh drawing of their graph (empty when none does).
QStringList PicturesUnlikeAFreshDrawingOnceAtRest()
{
    const bool rested = QTest::qWaitFor([] { return !AShownBodeGraphIsStretched(); }, kPatienceMs);
    QStringList unlike;
    if (!rested)
        unlike << "still stretched";
    const FakeLanguageTexts texts;
    for (BodeGraph* graph : ShownBodeGraphs()) {
        BodeGraph fresh(graph->Store(), texts);
        fresh.setFont(graph->font());
        fresh.resize(graph->size());
        fresh.Redraw();
        if (fresh.Picture() != graph->Picture())
            unlike << graph->Store().Title();
    }
    return unlike;
}
}

// A designer who has stepped a part up and down a while, so that every graph holds traces, then
// drags the main window narrower and switches to separate graph windows and back: the traces
// follow each new size at once, and once the windows rest every graph shows exactly what a fresh
// drawing of it shows.
TEST_F(Journey, AfterAResizeOrALayoutSwitchTheGraphsRestOnTheirExactTraces)
{
    const QString project = SavedProject();
    ConfirmTheCrossoverDesignWithOk();
    StartProgram({project});
    PressKeyIn(&Running().Strip().CustomMenu1(), Qt::Key_F3); // the View menu comes with a design
    for (int step = 0; step < 12; ++step)
        PressKeyIn(ControlsOf(Filter(1)).txtZ[1], step < 8 ? Qt::Key_Up : Qt::Key_Down);
    ASSERT_GE(ShownBodeGraphs().size(), 2u);
    // The traces the last step captured show from the next redraw on, as after any repaint.
    for (BodeGraph* graph : ShownBodeGraphs())
        graph->Redraw();
    EXPECT_EQ(PicturesUnlikeAFreshDrawingOnceAtRest(), QStringList()) << "after the steps";

    // While the size changes the traces follow it stretched; the rest is held while each size is
    // looked at, so that however slow the machine, the test sees what the drag showed.
    {
        const HeldHistoryRest held;
        for (int width = 1260; width >= 1200; width -= 20) {
            Running().MainWindow().resize(width, 800);
            Settle();
            EXPECT_TRUE(AShownBodeGraphIsStretched()) << width;
        }
    }
    EXPECT_EQ(PicturesUnlikeAFreshDrawingOnceAtRest(), QStringList()) << "after the drag";

    QAction* separate = Running().Strip().Menus().mnuVisualizzaFinestre;
    for (const char* layout : {"separate windows", "the column again"}) {
        separate->trigger();
        Settle();
        EXPECT_EQ(WindowFaults(Running()), QStringList()) << layout;
        EXPECT_EQ(PicturesUnlikeAFreshDrawingOnceAtRest(), QStringList()) << layout;
    }
}

// The same drag as the window system hands it over: sizes arrive several at a time, each in an
// event of its own. After each turn the windows stand in the area of the last size, the main
// window paints again, and once it rests every graph shows its exact traces.
TEST_F(Journey, ADragFromTheWindowSystemLaysTheWindowsOutForTheLastSizeOfEachTurn)
{
    StartProgram({SavedProject()});
    for (int step = 0; step < 4; ++step)
        PressKeyIn(ControlsOf(Filter(1)).txtZ[1], Qt::Key_Up);
    mdiMainForm& main = Running().MainWindow();
    for (int width = 1240; width >= 1000; width -= 60) {
        for (int k = 0; k < 3; ++k)
            main.windowHandle()->resize(width - 20 * k, 780 - 20 * k);
        Settle();
        EXPECT_EQ(main.size(), QSize(width - 40, 740)) << width;
        EXPECT_TRUE(main.updatesEnabled()) << width;
        EXPECT_EQ(WindowFaults(Running()), QStringList()) << width;
    }
    EXPECT_EQ(PicturesUnlikeAFreshDrawingOnceAtRest(), QStringList());
}
