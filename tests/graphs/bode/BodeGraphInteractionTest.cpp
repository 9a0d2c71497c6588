#include "graphs/bode/BodeGraph.h"
#include "graphs/bode/store/FrequencyGrid.h"
#include "graphs/common/painting/CursorLine.h"
#include "graphs/common/painting/GraphCursorPanel.h"
#include "graphs/common/painting/ToolboxStrip.h"
#include "support/CommittedNumberBox.h"
#include "support/FakeGraphHost.h"
#include "support/FakeLanguageTexts.h"
#include "support/LocaleScope.h"
#include "support/Patience.h"
#include "support/WidgetProbes.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

namespace {
class BodeGraphInteraction : public ::testing::Test
{
protected:
    // The read-outs' texts below are written with a point; one test switches to a comma.
    const LocaleScope english{QLocale::c()};
    FakeLanguageTexts texts;
    FakeGraphHost host;
    BodeCurveStore store{texts};
    BodeGraph graph{store, texts};
    QSignalSpy clicks{&graph, &BodeGraph::MouseClick};
    // The vertical line over the plot at the cursor, one of the graph's own widgets (a plain
    // widget class, which findChild cannot tell from the others).
    const CursorLine& CursorLineWidget() const
    {
        for (QObject* child : graph.children())
            if (const auto* line = dynamic_cast<const CursorLine*>(child))
                return *line;
        throw std::logic_error("the graph has no cursor line");
    }

    BodeGraphInteraction()
    {
        graph.SetHost(host.Host());
        for (int c = 0; c < 6; ++c) {
            for (int i = 0; i <= 500; ++i)
                store.SetCurves(c, i, 60.0f + static_cast<float>(c) + i / 100.0f);
            store.SetCurveEnabled(c, true);
            store.SetCurveVisible(c, true);
        }
        graph.resize(800, 480);
        graph.show();
        store.SetCurvesChanged(true);
    }

    // The pixel column at or just right of a grid point.
    int ColumnOf(int point) const { return static_cast<int>(std::ceil(graph.View().PointX(store, point) / 15.0)); }
    int Row() const { return (graph.View().GraphY1() + graph.View().GraphY2()) / 30; }

    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, graph.mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&graph, &event);
    }
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        Send(QEvent::MouseButtonPress, at, button, button);
    }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        Send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    void Move(QPoint at, Qt::MouseButtons held) { Send(QEvent::MouseMove, at, Qt::NoButton, held); }
    int ClickCursor(int k) const { return clicks.at(k).at(2).toInt(); }
};
}

TEST_F(BodeGraphInteraction, AFirstPressOpensThePanelWhereTheCursorWasTheNextMovesIt)
{
    const QPoint at(ColumnOf(300), Row());
    Press(at);
    EXPECT_TRUE(graph.CursorVisible());
    EXPECT_TRUE(graph.CursorActive());
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(ClickCursor(0), 250);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), at.x() * 15);
    EXPECT_EQ(clicks.at(0).at(1).toInt(), at.y() * 15);
    EXPECT_EQ(graph.MouseX(), at.x() * 15);
    Release(at);
    ASSERT_EQ(clicks.size(), 2); // the click reports again
    EXPECT_EQ(ClickCursor(1), 250);

    Press(at);
    EXPECT_EQ(store.CursorX(), 300);
    EXPECT_EQ(ClickCursor(2), 300);
    EXPECT_FALSE(CursorLineWidget().isHidden());
    EXPECT_EQ(graph.CursorPanel().PositionBox().ShownText(), QString("2000.0 Hz"));
    EXPECT_EQ(graph.CursorPanel().ValueText(0), QString("63.00 dB"));
    EXPECT_EQ(graph.CursorPanel().ValueText(2), QString("65.00 ohm"));
}

TEST_F(BodeGraphInteraction, PressesBeyondTheDrawnRangeStopAtItsEnds)
{
    store.SetPenDown(200);
    store.SetPenUp(2000);
    graph.Redraw();
    Press({ColumnOf(200), Row()}); // opens the panel
    Press({graph.View().GraphX1() / 15 + 1, Row()});
    EXPECT_EQ(store.CursorX(), store.Settings().PenDownIndex);
    Press({graph.View().GraphX2() / 15 - 1, Row()});
    EXPECT_EQ(store.CursorX(), store.Settings().PenUpIndex);
    EXPECT_EQ(store.Settings().PenUpIndex, 300);
}

TEST_F(BodeGraphInteraction, ADragReportsEveryMoveAndAMoveWithoutTheButtonNothing)
{
    const QPoint start(ColumnOf(250), Row());
    Press(start);
    clicks.clear();
    Move({ColumnOf(260), Row()}, Qt::LeftButton);
    Move({ColumnOf(270), Row()}, Qt::LeftButton);
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(ClickCursor(0), 260);
    EXPECT_EQ(ClickCursor(1), 270);
    Move({ColumnOf(280), Row()}, Qt::NoButton);
    Move({ColumnOf(280), Row()}, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(clicks.size(), 2);
    EXPECT_EQ(store.CursorX(), 270);
}

TEST_F(BodeGraphInteraction, ARightPressShutsThePanelAtOnceAndOpensTheMenu)
{
    graph.ShowCursorPanel();
    HeightRecorder recorder;
    graph.CursorPanel().installEventFilter(&recorder);
    Press({ColumnOf(300), Row()}, Qt::RightButton);
    EXPECT_TRUE(recorder.heights.empty()); // no roll-up
    EXPECT_FALSE(graph.CursorVisible());
    EXPECT_TRUE(CursorLineWidget().isHidden());
    EXPECT_EQ(host.modal.menusShown, 1);
    EXPECT_EQ(host.modal.menuTexts, QStringList({"LS201", "LS202 LS203 LS246", "LS3...", "LS205..."}));
    EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(BodeGraphInteraction, ADismissedMenuSwallowsTheNextPressUntilTheMouseMoves)
{
    Press({ColumnOf(300), Row()}, Qt::RightButton);
    Release({ColumnOf(300), Row()}, Qt::RightButton);
    Press({ColumnOf(300), Row()});
    EXPECT_FALSE(graph.CursorVisible());
    Move({ColumnOf(310), Row()}, Qt::NoButton);
    Press({ColumnOf(300), Row()});
    EXPECT_TRUE(graph.CursorVisible());

    // A chosen entry frees the presses at once: clear the history.
    QSignalSpy cleared(&graph, &BodeGraph::HistoryCleared);
    host.modal.chooseEntry = 0;
    Press({ColumnOf(300), Row()}, Qt::RightButton);
    EXPECT_EQ(cleared.size(), 1);
    EXPECT_FALSE(graph.PopupMenuOpen());
}

TEST_F(BodeGraphInteraction, ArrowsStepWithinTheDrawnRangeOnlyWhileThePanelIsOpen)
{
    QTest::keyClick(&graph, Qt::Key_Right);
    EXPECT_EQ(store.CursorX(), 250);
    graph.ShowCursorPanel();
    QTest::keyClick(&graph, Qt::Key_Right);
    QTest::keyClick(&graph, Qt::Key_Up);
    EXPECT_EQ(store.CursorX(), 252);
    QTest::keyClick(&graph, Qt::Key_Down);
    EXPECT_EQ(store.CursorX(), 251);

    graph.MoveCursor(400);
    QTest::keyClick(&graph, Qt::Key_Right);
    EXPECT_EQ(store.CursorX(), 400);
    graph.MoveCursor(100);
    QTest::keyClick(&graph, Qt::Key_Left);
    EXPECT_EQ(store.CursorX(), 100);

    // From the frequency box too, which then shows the new point.
    QTest::keyClick(&graph.CursorPanel().PositionBox(), Qt::Key_Right);
    EXPECT_EQ(store.CursorX(), 101);
    EXPECT_EQ(graph.CursorPanel().PositionBox().ShownText(), QString("20.5 Hz"));
}

TEST_F(BodeGraphInteraction, ATypedFrequencyPutsTheCursorOnTheFirstPointAtOrAboveIt)
{
    const LocaleScope english{QLocale(QLocale::English, QLocale::UnitedStates)};
    graph.ShowCursorPanel();
    CursorPositionBox& box = graph.CursorPanel().PositionBox();
    // -1 for a text the box's check does not take: the cursor stays where it was, the box marked,
    // never at the point of the number its first separator would give (3.1 Hz, 12.6 Hz).
    const struct
    {
        const char* typed;
        int point;
    } cases[] = {{"1000 Hz", 270}, {"300000", 500},  {"20,4 Hz", 101},  {" 1000 Hz", 270},
                 {"abc", -1},      {"3,074.16", -1}, {"12,500 Hz", -1}, {"3.074,16", -1}};
    for (const auto& c : cases) {
        graph.MoveCursor(200);
        box.setText(c.typed);
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_EQ(store.CursorX(), c.point < 0 ? 200 : c.point) << c.typed;
        EXPECT_EQ(box.Refused(), c.point < 0) << c.typed;
    }
    box.setText("1000 Hz");
    QTest::keyClick(&box, Qt::Key_Enter);
    EXPECT_EQ(box.ShownText(), QString("1002.4 Hz"));

    {
        const LocaleScope italian(LocaleScope::Italian());
        graph.MoveCursor(270);
    }
    EXPECT_EQ(box.ShownText(), QString("1002,4 Hz"));
}

// Every road a text takes into the cursor's frequency box, every text of the number grammar, in
// both locales, then Enter: the cursor goes to the grid point at or above the number of the text
// (the last one above the grid), or the box is marked and the cursor stays. Up and Down there are
// the graph's keys, which move the cursor: no step of the box to try.
TEST_F(BodeGraphInteraction, EnterPutsTheCursorAtTheNumberOfEveryTextPutInByAnyRoad)
{
    graph.ShowCursorPanel();
    graph.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&graph, kPatienceMs));
    CursorPositionBox& box = graph.CursorPanel().PositionBox();
    const auto open = [&](float) -> NumberBox& {
        graph.MoveCursor(200);
        box.setFocus();
        return box;
    };
    CommittedNumberBox cursor{"cursor frequency",
                              open,
                              PressEnter,
                              [&] { return store.Frequency(store.CursorX()); },
                              FileValueLimits::kFiniteSingle,
                              store.Frequency(200)};
    cursor.taken = [&](float frequency) {
        return store.Frequency(std::min(store.SearchCursorFrequency(frequency), FrequencyGrid::LastPoint));
    };
    cursor.upAndDownInBox = false;
    // "Typing 1000, a blank and any unit, then Enter": the graph reads the number before the blank.
    cursor.readsPastBlank = true;
    cursor.partsTexts = {{"1000 hz", true, 1000}, {"1000 Hz", true, 1000}};
    CheckEveryRoadCommitsInBothLocales(cursor);
}

TEST_F(BodeGraphInteraction, ACursorIndexOffTheGridMovesNothing)
{
    graph.ShowCursorPanel();
    graph.MoveCursor(300);
    const QString value = graph.CursorPanel().ValueText(0);
    const QRect line = CursorLineWidget().geometry();
    graph.MoveCursor(501);
    graph.MoveCursor(-1);
    EXPECT_EQ(store.CursorX(), 300);
    EXPECT_EQ(graph.CursorPanel().ValueText(0), value);
    EXPECT_EQ(CursorLineWidget().geometry(), line);
}

TEST_F(BodeGraphInteraction, ThePanelUnrollsAndRollsUpInStepsOfThirtyTwips)
{
    HeightRecorder recorder;
    graph.CursorPanel().installEventFilter(&recorder);
    graph.ShowCursorPanel();
    const CursorPanelLayout& layout = graph.CursorPanel().Layout();
    ASSERT_EQ(layout.Rows.size(), 6u);
    ASSERT_GE(recorder.heights.size(), 3u);
    for (std::size_t k = 1; k < recorder.heights.size(); ++k)
        EXPECT_EQ(recorder.heights[k] - recorder.heights[k - 1], 2) << k; // 30 twips at 15 a pixel
    EXPECT_EQ(graph.CursorPanel().height() * 15, layout.UnrolledHeight());
    EXPECT_EQ(layout.UnrolledHeight() % 30, 0);
    // It unrolls from the top right corner of the plot.
    EXPECT_EQ(graph.CursorPanel().y(), qRound(graph.View().GraphY1() / 15.0));

    recorder.heights.clear();
    graph.HideCursorPanel();
    ASSERT_FALSE(recorder.heights.empty());
    EXPECT_EQ(recorder.heights.back(), 0);
    EXPECT_TRUE(graph.CursorPanel().isHidden());
}

TEST_F(BodeGraphInteraction, TheToolboxSitsOnThePlotAndItsButtonsAct)
{
    const ToolboxStrip& toolbox = graph.Toolbox();
    EXPECT_EQ(toolbox.x(), qRound((graph.View().GraphX2() - 960 + 15) / 15.0));
    EXPECT_EQ(toolbox.y() + toolbox.height(), qRound(graph.View().GraphY1() / 15.0));

    const QPoint cursorButton = graph.Toolbox().ButtonRect(GraphToolbox::CursorButton).center();
    QTest::mouseClick(&graph.Toolbox(), Qt::LeftButton, {}, cursorButton);
    EXPECT_TRUE(graph.CursorVisible());
    QTest::mouseClick(&graph.Toolbox(), Qt::LeftButton, {}, cursorButton);
    EXPECT_FALSE(graph.CursorVisible());
    store.SetToolBox(false);
    EXPECT_TRUE(toolbox.isHidden());
    store.SetToolBox(true);
    const QPoint menuButton = graph.Toolbox().ButtonRect(GraphToolbox::MenuButton).center();
    QTest::mouseClick(&graph.Toolbox(), Qt::LeftButton, {}, menuButton);
    EXPECT_EQ(host.modal.menusShown, 1);
}

// The keyboard's road to the toolbox: Tab stops on each button from left to right, Space or Enter
// is its click, and while the cursor is open from there the arrows move it and its read-out.
TEST_F(BodeGraphInteraction, TabReachesEachToolboxButtonAndSpaceClicksIt)
{
    ToolboxStrip& toolbox = graph.Toolbox();
    QApplication::setActiveWindow(&graph);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&graph, kPatienceMs));
    toolbox.clearFocus(); // the window gave it to its only control as it came forward
    toolbox.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(toolbox.hasFocus());
    std::vector<GraphToolbox::ToolboxButton> stops{toolbox.KeyButton()};
    for (int tab = 0; tab < 3; ++tab) {
        QTest::keyClick(&toolbox, Qt::Key_Tab);
        stops.push_back(toolbox.KeyButton());
    }
    EXPECT_EQ(stops,
              (std::vector{GraphToolbox::RefreshButton, GraphToolbox::PropertiesButton, GraphToolbox::CursorButton,
                           GraphToolbox::MenuButton}));
    QTest::keyClick(&toolbox, Qt::Key_Backtab);
    ASSERT_EQ(toolbox.KeyButton(), GraphToolbox::CursorButton);

    QTest::keyClick(&toolbox, Qt::Key_Space);
    EXPECT_TRUE(graph.CursorVisible());
    EXPECT_TRUE(toolbox.hasFocus()) << "the keyboard stays on the button that closes the cursor";
    QTest::keyClick(&toolbox, Qt::Key_Right);
    EXPECT_EQ(store.CursorX(), 251);
    EXPECT_EQ(graph.CursorPanel().PositionBox().ShownText(), QString("%1 Hz").arg(store.Frequency(251), 0, 'f', 1));
    QTest::keyClick(&toolbox, Qt::Key_Return);
    EXPECT_FALSE(graph.CursorVisible());

    QTest::keyClick(&toolbox, Qt::Key_Tab);
    QTest::keyClick(&toolbox, Qt::Key_Enter);
    EXPECT_EQ(host.modal.menusShown, 1);
    EXPECT_EQ(clicks.count(), 0) << "keys on the toolbox are no clicks on the graph";
}

TEST_F(BodeGraphInteraction, AResizeClosesThePanelAndIsReported)
{
    QSignalSpy resized(&graph, &BodeGraph::Resize);
    graph.ShowCursorPanel();
    graph.resize(700, 400);
    EXPECT_FALSE(graph.CursorVisible());
    EXPECT_EQ(resized.size(), 1);
}
