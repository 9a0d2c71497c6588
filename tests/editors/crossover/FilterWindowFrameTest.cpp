/*
 * Checks how a filter window answers activation, keys, dragging by its caption strip and clicks.
 * The tests send Qt events or call the form's handlers, then read the application state, the
 * holder's position or what the fixture's recording shortcuts and order object have noted.
 * Activation and dragging need a holder inside an MDI area; the key and click tests use windows
 * standing alone.
 */
#include "editors/crossover/FilterWindowFixture.h"
#include "engine/EnvironmentIndex.h"
#include "support/WindowPeer.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Unlike the fixture's SendMouse, this one takes the point and the held buttons separately, as a
// drag needs: a move has no button of its own but reports the one held, and a release names its
// button with none held.
void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint at)
{
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

TEST(FilterWindowFrame, ActivationRecordsTheWayAndNoWayCountsAsTheFirst)
{
    // The area is declared before the fixture, so it outlives the window set that was given a
    // pointer to it.
    QMdiArea area;
    area.resize(800, 700);
    area.show();
    FilterWindowFixture f(&area);
    f.ReloadAll();
    for (int way = 0; way < WayCount; ++way)
        f.W(way).Holder()->show();
    area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(f.W(2).Holder()));
    EXPECT_EQ(f.m.state.FinestraFiltroAttiva, 2);
    area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(f.W(1).Holder()));
    EXPECT_EQ(f.m.state.FinestraFiltroAttiva, 1);

    // An empty index leaves the window without a way. The state still holds 1 from above, so the 0
    // below is written by this activation.
    f.windows.SetIndex(2, QString());
    f.W(2).Form_Activate();
    EXPECT_EQ(f.m.state.FinestraFiltroAttiva, 0);
}

TEST(FilterWindowFrame, EveryKeyReachesTheShortcutsBeforeTheFocusedBoxAndOnlyOnce)
{
    FilterWindowFixture f;
    f.ReloadAll();
    frmFiltro& w = f.W(0);
    w.show();
    QLineEdit* box = ControlsOf(w).txtZ[1];
    // setText leaves the cursor at the end, so the 7 typed later is appended and gives 1.57.
    box->setText(QStringLiteral("1.5"));
    f.shortcuts.watchedBox = box;

    // The Ctrl key comes on its own first, as it does from a keyboard.
    QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_7);
    // Ctrl, S and 7 make three records; a key passed on twice, by the box and again by the window,
    // would make more. The assertion also guards the indexing below.
    ASSERT_EQ(f.shortcuts.keys.size(), 3u);
    EXPECT_EQ(f.shortcuts.keys[0].key, Qt::Key_Control);
    EXPECT_EQ(f.shortcuts.keys[1].key, Qt::Key_S);
    EXPECT_EQ(f.shortcuts.keys[1].modifiers, Qt::ControlModifier);
    EXPECT_EQ(f.shortcuts.keys[2].key, Qt::Key_7);
    EXPECT_EQ(f.shortcuts.keys[2].boxText, QStringLiteral("1.5")); // before the box took it
    EXPECT_EQ(box->text(), QStringLiteral("1.57"));

    QTest::keyClick(&w, Qt::Key_F2);
    EXPECT_EQ(f.shortcuts.keys.back().key, Qt::Key_F2);
    EXPECT_EQ(f.shortcuts.keys.size(), 4u);
}

TEST(FilterWindowFrame, TheCaptionStripMovesTheWindowOnlyWithTheLeftButtonInFreeLayout)
{
    struct Case
    {
        int layout;
        Qt::MouseButton button;
        bool moves;
    };
    const Case cases[] = {{2, Qt::LeftButton, true},
                          {3, Qt::LeftButton, false},
                          {4, Qt::LeftButton, false},
                          {5, Qt::LeftButton, false},
                          {2, Qt::RightButton, false}};
    for (const Case& c : cases) {
        // The trace number joins layout and button: 21 is layout 2 with the left button, 22 the
        // same layout with the right one.
        SCOPED_TRACE(c.layout * 10 + (c.button == Qt::LeftButton ? 1 : 2));
        QMdiArea area;
        area.resize(900, 700);
        area.show();
        FilterWindowFixture f(&area);
        f.m.state.Environment(EnvLayout) = Variant::Integer16(static_cast<int16_t>(c.layout));
        f.Reload(0);
        QWidget* holder = f.W(0).Holder();
        holder->move(100, 100);
        holder->show();
        ImageControl* strip = ControlsOf(f.W(0)).imgCaption;

        SendMouse(strip, QEvent::MouseButtonPress, c.button, c.button, QPoint(50, 10));
        // The pointer goes from (50, 10) to (80, 30) in the strip, a shift of (30, 20), which
        // takes the holder from (100, 100) to (130, 120).
        SendMouse(strip, QEvent::MouseMove, Qt::NoButton, c.button, QPoint(80, 30));
        EXPECT_EQ(holder->pos(), c.moves ? QPoint(130, 120) : QPoint(100, 100));
        EXPECT_EQ(strip->cursor().shape(), c.moves ? Qt::SizeAllCursor : Qt::ArrowCursor);
        SendMouse(strip, QEvent::MouseButtonRelease, c.button, Qt::NoButton, QPoint(80, 30));
        // With no button held, a further move must not bring the drag cursor back.
        SendMouse(strip, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(90, 30));
        EXPECT_EQ(strip->cursor().shape(), Qt::ArrowCursor);
    }
}

TEST(FilterWindowFrame, AClickOrdersTheWindowsUnlessTheyAreFreelyPlaced)
{
    FilterWindowFixture f;
    f.ReloadAll();
    f.W(0).Form_Click();
    EXPECT_EQ(f.order.calls, 1);
    // Layout 2 is the free one, so the second click must leave the count at 1.
    f.m.state.Environment(EnvLayout) = Variant::Integer16(2);
    f.W(0).Form_Click();
    EXPECT_EQ(f.order.calls, 1);
}
