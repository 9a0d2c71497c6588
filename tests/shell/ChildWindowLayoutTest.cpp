/*
 * Drives the child-window layout through its real windows and checks where they land: which tab
 * panel a graph has as parent, how far a window stands from an edge, what is stacked above what. A
 * test sets the size of the main window, asks for a mode with DisponiFinestre or lets the resize
 * bring one on, then reads the mode and the geometry back. A mode asked for is not always the one
 * obtained, since the height, an open modal dialog, the start-up or a minimised window can change
 * or refuse it. Geometry is in pixels and the margins are in twips, 15 to the pixel.
 */
#include "graphs/bode/BodeGraph.h"
#include "graphs/polar/PolarGraph.h"
#include "results/SeparateGraphWindows.h"
#include "shell/LayoutFixture.h"
#include "support/WindowPeer.h"

#include <QLabel>
#include <QMenuBar>

namespace {

// The rectangle is in the parent's coordinates, so places of windows in the same area can be
// compared directly.
QRect Place(QWidget* widget) { return widget->geometry(); }

TEST_F(LayoutTest, A600PixelWindowTakesTwoTabsAndOnePixelLessThree)
{
    ResizeTo(1024, 600);
    EXPECT_EQ(Mode(), 3);
    EXPECT_TRUE(ControlsOf(R()).imgTab[2]->isHidden());
    EXPECT_EQ(ControlsOf(R()).picGraph2->parentWidget(), ControlsOf(R()).picTabPanel[0]);
    // The 120 twips are 8 pixels.
    EXPECT_EQ(Place(Results()).x() * 15, Filter(0)->width() * 15 + 120); // beside the column

    ResizeTo(1024, 599);
    EXPECT_EQ(Mode(), 5);
    EXPECT_FALSE(ControlsOf(R()).imgTab[2]->isHidden());
    EXPECT_EQ(ControlsOf(R()).picGraph2->parentWidget(), ControlsOf(R()).picTabPanel[1]);
    EXPECT_EQ(ControlsOf(R()).picGraph3->parentWidget(), ControlsOf(R()).picTabPanel[2]);
    EXPECT_EQ(ControlsOf(R()).lblTab[1]->text(), "LS67");
    // QRect::right() is the last column inside the rectangle, so the edge itself is one more. The
    // 60 twips left over are a 4-pixel margin.
    EXPECT_EQ((Place(Results()).right() + 1) * 15, ClientWidth() - 60); // right-aligned

    // Going back up by the one pixel must undo it all: the second tab takes its two-tab caption
    // again and the polar graph returns to it.
    ResizeTo(1024, 600);
    EXPECT_EQ(Mode(), 3);
    EXPECT_EQ(ControlsOf(R()).lblTab[1]->text(), "LS107");
    EXPECT_EQ(ControlsOf(R()).picGraph3->parentWidget(), ControlsOf(R()).picTabPanel[1]);
}

TEST_F(LayoutTest, ThreeFilterWindowsInALowAreaOverlapAndEndAGapAboveTheBottom)
{
    ResizeTo(1024, 600);
    const int h = Filter(0)->height() * 15;
    // Holds only while the area is too low for three windows one under the other; in a higher one
    // the overlap computed below would not apply.
    ASSERT_LT(ClientHeight(), 3 * h + 300);
    // One window and a 60-twip margin at top and bottom leave the room that two steps share. The
    // last top is then 60 + 2 * step = ClientHeight() - h - 60, which puts its bottom 60 above the
    // area's. The tolerance of 15 is one pixel of rounding.
    const int step = (ClientHeight() - h - 120) / 2;
    for (int way = 0; way < 3; ++way)
        EXPECT_NEAR(Filter(way)->y() * 15, 60 + way * step, 15) << way;
    EXPECT_NEAR((Filter(2)->geometry().bottom() + 1) * 15, ClientHeight() - 60, 15);
}

TEST_F(LayoutTest, TheSelectedGraphKeepsItsTabBetweenTwoAndThreeTabs)
{
    struct Case
    {
        int fromHeight, toHeight, tab, expected;
    };
    const Case cases[] = {
        {599, 600, 1, 0},                   // impedance: shares tab 0 with the response
        {599, 600, 2, 1},                   // polar
        {599, 600, 0, 0}, {600, 599, 1, 2}, // polar into its own tab
        {600, 599, 0, 0},
    };
    for (const Case& c : cases) {
        // The starting height comes before the click because a tab's number means different graphs
        // in the two modes: tab 1 is the impedance with three tabs and the polar graph with two.
        ResizeTo(1024, c.fromHeight);
        R().imgTab_Click(c.tab);
        ResizeTo(1024, c.toHeight);
        EXPECT_EQ(t.state.SchedaGraficoCorrente, c.expected) << c.fromHeight << " tab " << c.tab;
        EXPECT_FALSE(ControlsOf(R()).picTabPanel[static_cast<std::size_t>(c.expected)]->isHidden());
    }
}

// Windows not shown yet (made anew by an open or a redesign, or at a start in this mode) show;
// the tab stays.
TEST_F(LayoutTest, ModeFiveAgainPlacesAndKeepsTheTabButShowsWindowsNotShownYet)
{
    ResizeTo(1200, 599);
    ASSERT_EQ(Mode(), 5);
    R().imgTab_Click(1);
    Filter(1)->hide();
    Results()->hide();
    // The width alone changes, so the mode is 5 before and after; the results window must still
    // follow the right edge 100 pixels inwards.
    main.resize(1100, main.height());
    QCoreApplication::processEvents();
    layout.DisponiFinestre(5, false);
    EXPECT_EQ(t.state.SchedaGraficoCorrente, 1);
    EXPECT_FALSE(Filter(1)->isHidden());
    EXPECT_FALSE(Results()->isHidden());
    EXPECT_EQ((Place(Results()).right() + 1) * 15, ClientWidth() - 60); // moved all the same
}

TEST_F(LayoutTest, SeparateWindowsHostTheGraphsAndGiveThemBack)
{
    ResizeTo(1200, 800);
    const int filterHeight = Filter(0)->height();
    layout.DisponiFinestre(2, false);
    EXPECT_TRUE(layout.FinestreGraficiSeparate());
    EXPECT_EQ(Mode(), 2);
    SeparateGraphWindows& separate = results.SeparateWindows();
    // Stops the test here if the windows were not made, since the lines below go through their
    // pointers.
    ASSERT_TRUE(separate.Loaded());
    // The graph widgets themselves move to the new parent, so the same objects must be found again
    // in the tab panels once mode 3 returns.
    EXPECT_EQ(R().BodeGraph1(1).parentWidget(), separate.Impedance()->picGraph);
    EXPECT_EQ(R().pgrpVerticale().parentWidget(), separate.Polar()->picGraph);
    EXPECT_EQ(ControlsOf(R()).lblCaption->text(), "LS43");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(ControlsOf(R()).lblTab[static_cast<std::size_t>(i)]->isHidden()) << i;
    EXPECT_EQ(Filter(0)->height(), filterHeight + 4);                 // the dialog frame, 60 twips taller
    EXPECT_NE(Results()->findChild<QWidget*>("resizeGrip"), nullptr); // resizable
    EXPECT_FALSE(separate.Impedance()->Holder()->isHidden());
    EXPECT_FALSE(separate.Polar()->Holder()->isHidden());
    // The polar window under the low filter window.
    EXPECT_EQ(separate.Polar()->Holder()->y(), Filter(2)->geometry().bottom() + 1 + 4);

    layout.DisponiFinestre(3, false);
    EXPECT_FALSE(layout.FinestreGraficiSeparate());
    // The reference stays usable after the windows are gone, but their pointers are not read again
    // once Loaded() is false.
    EXPECT_FALSE(separate.Loaded());
    EXPECT_EQ(R().BodeGraph1(1).parentWidget(), ControlsOf(R()).picGraph2);
    EXPECT_EQ(R().pgrpVerticale().parentWidget(), ControlsOf(R()).picGraph3);
    EXPECT_EQ(ControlsOf(R()).lblCaption->text(), "LS59");
    EXPECT_FALSE(ControlsOf(R()).lblTab[0]->isHidden());
    EXPECT_FALSE(ControlsOf(R()).lblTab[1]->isHidden());
    EXPECT_EQ(Filter(0)->height(), filterHeight);
    EXPECT_EQ(Results()->findChild<QWidget*>("resizeGrip"), nullptr);
    EXPECT_FALSE(Results()->isHidden());
}

TEST_F(LayoutTest, SeparateWindowsTwiceOrGrownChangeNothingAndShrunkComeBackInside)
{
    ResizeTo(1200, 800);
    layout.DisponiFinestre(2, false);
    SeparateGraphWindows& separate = results.SeparateWindows();
    // Reads the windows anew at each call, so it needs the separate windows loaded.
    const auto places = [&] {
        return std::vector<QRect>{Place(Results()), Place(Filter(0)), Place(Filter(2)),
                                  Place(separate.Impedance()->Holder()), Place(separate.Polar()->Holder())};
    };
    const std::vector<QRect> installed = places();
    layout.DisponiFinestre(2, false);
    EXPECT_EQ(places(), installed);
    ResizeTo(1300, 900);
    EXPECT_EQ(places(), installed);
    // Made smaller than the windows reach, the area takes them back inside: none is cut off.
    ResizeTo(1000, 600);
    // Same coordinates as the windows' places, with the origin at the viewport's corner. A window
    // may touch the edge and still count as inside.
    const QRect inside(0, 0, area->viewport()->width(), area->viewport()->height());
    for (const QRect& place : places())
        EXPECT_TRUE(inside.contains(place))
            << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();

    // A project opened meanwhile brings new filter windows, which show.
    for (int w = 0; w < WayCount; ++w)
        filters.Create(w);
    layout.DisponiFinestre(2, true);
    for (int w = 0; w < WayCount; ++w)
        EXPECT_FALSE(Filter(w)->isHidden()) << w;
}

TEST_F(LayoutTest, LeavingSeparateWindowsBelow600PixelsGivesThreeTabs)
{
    ResizeTo(1200, 560);
    layout.DisponiFinestre(2, false);
    // Mode 3 is asked for, but 560 pixels are under the 600 that two tabs need, so mode 5 comes
    // out.
    layout.DisponiFinestre(3, false);
    EXPECT_EQ(Mode(), 5);
    EXPECT_FALSE(ControlsOf(R()).imgTab[2]->isHidden());
}

TEST_F(LayoutTest, FilterRowFitsTheMainWindowToThreeWidthsWithinTheScreen)
{
    ResizeTo(1200, 800);
    t.state.Environment(EnvLayout) = Variant::Integer32(4);
    layout.DisponiFinestre(4, true);
    QCoreApplication::processEvents();
    const int w = Filter(0)->width() * 15;
    EXPECT_EQ(ClientWidth(), 3 * w + 300);
    for (int way = 0; way < 3; ++way)
        EXPECT_EQ((Filter(way)->geometry().bottom() + 1) * 15, ClientHeight() - 60) << way;
    EXPECT_EQ(Place(Results()).top() * 15, 60);

    screen = {Tw(700), Tw(500)};
    // Moved off the corner first, so that ending at 0,0 shows the layout moved it. The frame, not
    // just the client area, must fit the 700 by 500 screen.
    main.move(100, 80);
    layout.DisponiFinestre(4, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(main.frameGeometry(), QRect(0, 0, 700, 500));
}

TEST_F(LayoutTest, AMaximisedMainWindowIsNotFittedToTheRow)
{
    main.showMaximized();
    QCoreApplication::processEvents();
    // Taken after the events have run, when the window has its maximised size.
    const QRect before = main.frameGeometry();
    t.state.Environment(EnvLayout) = Variant::Integer32(4);
    layout.DisponiFinestre(4, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(main.frameGeometry(), before);
}

TEST_F(LayoutTest, AModalDialogKeepsModesThreeToFiveFromRearranging)
{
    ResizeTo(1024, 700);
    const std::vector<QRect> before{Place(Results()), Place(Filter(1))};
    t.state.DialogoModaleAperto = true;
    for (const int mode : {3, 5, 4}) {
        layout.DisponiFinestre(mode, false);
        EXPECT_EQ(Mode(), 3) << mode;
    }
    // Without the dialog this height would bring mode 5.
    ResizeTo(900, 560);
    EXPECT_EQ(Mode(), 3);
    EXPECT_EQ(Place(Filter(1)), before[1]);
    EXPECT_EQ(Place(Results()).topLeft(), before[0].topLeft());
}

// The start-up lays the windows out just before it shows the main window.
TEST_F(LayoutTest, AMainWindowNotShownYetIsMeasuredAsItWillShow)
{
    main.hide();
    main.menuBar()->addMenu(QStringLiteral("File"));
    main.resize(1000, 700);
    layout.DisponiFinestre(3, false);
    main.show();
    QCoreApplication::processEvents();
    // The menu bar must really push the area down, or measuring before the show and after it would
    // give the same result.
    ASSERT_GT(area->y(), 0);
    EXPECT_NEAR(Results()->geometry().bottom() + 1, area->height() - 4, 1);
}

TEST_F(LayoutTest, NothingIsArrangedDuringStartUpOrWhileMinimised)
{
    ResizeTo(1024, 700);
    t.state.AvvioInCorso = true;
    layout.DisponiFinestre(2, false);
    EXPECT_FALSE(layout.FinestreGraficiSeparate());
    // Cleared before minimising, so that the second refusal comes from the minimised window alone.
    t.state.AvvioInCorso = false;
    main.showMinimized();
    layout.DisponiFinestre(2, false);
    EXPECT_FALSE(layout.FinestreGraficiSeparate());
}

TEST_F(LayoutTest, ALayoutAskedForWhileOneRunsFollowsItOnce)
{
    ResizeTo(1024, 700);
    int asked = 0;
    bool ranInside = false;
    onYield = [&] {
        // Only the first yield asks; the layout that follows may yield too and must not ask again.
        if (asked++ == 0) {
            layout.DisponiFinestre(2, false);
            // Read straight after the inner call, while the outer layout is still running: the
            // request must have been put off, not carried out.
            ranInside = layout.FinestreGraficiSeparate();
        }
    };
    layout.DisponiFinestre(3, false);
    // The callback holds references to this test's locals, so it must not outlive them.
    onYield = nullptr;
    EXPECT_FALSE(ranInside);
    EXPECT_TRUE(layout.FinestreGraficiSeparate());
    EXPECT_EQ(Mode(), 2);
}

// The filter windows' holders from the bottom of the stack to the top.
std::vector<QWidget*> Stack(QMdiArea* area, const std::vector<QWidget*>& of)
{
    std::vector<QWidget*> order;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder))
        if (std::find(of.begin(), of.end(), sub) != of.end())
            order.push_back(sub);
    return order;
}

TEST_F(LayoutTest, AClickedFilterWindowRestacksByTheMode)
{
    ResizeTo(1024, 700);
    const std::vector<QWidget*> all{Filter(0), Filter(1), Filter(2), Results()};
    // Raised out of order, so that the stack expected below cannot be there by chance.
    Filter(2)->raise();
    Filter(0)->raise();
    layout.OrdinaFinestreFiltro();
    EXPECT_EQ(Stack(area, all), (std::vector<QWidget*>{Results(), Filter(0), Filter(1), Filter(2)}));

    ResizeTo(1024, 560);
    ASSERT_EQ(Mode(), 5);
    // In mode 5 the active filter window ends highest of the three, with the results window above
    // them all.
    t.state.FinestraFiltroAttiva = 1;
    layout.OrdinaFinestreFiltro();
    EXPECT_EQ(Stack(area, all), (std::vector<QWidget*>{Filter(2), Filter(0), Filter(1), Results()}));
    t.state.FinestraFiltroAttiva = 2;
    layout.OrdinaFinestreFiltro();
    EXPECT_EQ(Stack(area, all), (std::vector<QWidget*>{Filter(0), Filter(1), Filter(2), Results()}));

    ResizeTo(1200, 800);
    layout.DisponiFinestre(4, false);
    // In the row the active window is on top and the others sink with their distance from it: 0
    // active gives 2, 1, 0 from the bottom, and 2 active gives 0, 1, 2.
    area->setActiveSubWindow(static_cast<QMdiSubWindow*>(Filter(0)));
    layout.OrdinaFinestreFiltro();
    const std::vector<QWidget*> filtersOnly{Filter(0), Filter(1), Filter(2)};
    EXPECT_EQ(Stack(area, filtersOnly), (std::vector<QWidget*>{Filter(2), Filter(1), Filter(0)}));
    area->setActiveSubWindow(static_cast<QMdiSubWindow*>(Filter(2)));
    layout.OrdinaFinestreFiltro();
    EXPECT_EQ(Stack(area, filtersOnly), (std::vector<QWidget*>{Filter(0), Filter(1), Filter(2)}));
    EXPECT_EQ(layout.ContaFinestreFiltro(), 3);
}

} // namespace
