// Where a graph's menu pops up: at the pointer when the mouse opens it (a click on the toolbox's
// menu button, a right press on the plot), and just under the menu button when a key does, since
// the pointer may rest anywhere then.
#include "graphs/bode/BodeGraph.h"
#include "graphs/common/painting/ToolboxStrip.h"
#include "graphs/polar/PolarGraph.h"
#include "support/FakeGraphHost.h"
#include "support/FakeLanguageTexts.h"
#include "support/Patience.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

template <class Store, class Graph>
struct GraphOnFakes
{
    FakeLanguageTexts texts;
    FakeGraphHost host;
    Store store{texts};
    Graph graph{store, texts};

    GraphOnFakes()
    {
        graph.SetHost(host.Host());
        graph.move(40, 30);
        graph.resize(800, 480);
        graph.show();
    }
};

template <class Store, class Graph>
void ExpectTheMenuAtThePointerOrUnderItsButton()
{
    GraphOnFakes<Store, Graph> g;
    ScriptedModalPresenter& menus = g.host.modal;
    ToolboxStrip& toolbox = g.graph.Toolbox();
    const QRect button = toolbox.ButtonRect(GraphToolbox::MenuButton);

    QApplication::setActiveWindow(&g.graph);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g.graph, kPatienceMs));
    // The window gave the keyboard to its first control as it came forward; Shift+Tab comes in at
    // the menu button, the last.
    toolbox.clearFocus();
    toolbox.setFocus(Qt::BacktabFocusReason);
    ASSERT_EQ(toolbox.KeyButton(), GraphToolbox::MenuButton);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        QTest::keyClick(&toolbox, key);
        EXPECT_EQ(menus.shownAt, toolbox.mapToGlobal(QPoint(button.left(), button.bottom() + 1))) << key;
    }

    QTest::mouseClick(&toolbox, Qt::LeftButton, {}, button.center() + QPoint(2, 1));
    EXPECT_EQ(menus.shownAt, toolbox.mapToGlobal(button.center() + QPoint(2, 1)));
    const QPoint onThePlot(310, 270);
    QTest::mousePress(&g.graph, Qt::RightButton, {}, onThePlot);
    EXPECT_EQ(menus.shownAt, g.graph.mapToGlobal(onThePlot));
    EXPECT_EQ(menus.menusShown, 4);
}

TEST(GraphMenuPlace, TheResponseGraphsMenuShowsAtThePointerOrUnderItsButton)
{
    ExpectTheMenuAtThePointerOrUnderItsButton<BodeCurveStore, BodeGraph>();
}

TEST(GraphMenuPlace, ThePolarDiagramsMenuShowsAtThePointerOrUnderItsButton)
{
    ExpectTheMenuAtThePointerOrUnderItsButton<PolarCurveStore, PolarGraph>();
}

} // namespace
