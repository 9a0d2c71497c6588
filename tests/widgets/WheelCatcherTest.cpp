/*
 * Sends made-up activation and wheel events to a small window and checks what its WheelCatcher
 * reports through MouseScroll. WheelWindow gathers each signal in a list, so a test activates the
 * window, turns the wheel and then reads that list.
 */
#include "support/Patience.h"
#include "widgets/WheelCatcher.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

struct Report
{
    int keys;
    int direction;
    QWidget* under;
};

// A window with two boxes, its wheel catcher and the reports it raised.
struct WheelWindow
{
    WheelWindow()
    {
        window.resize(200, 100);
        left->setGeometry(10, 10, 80, 24);
        right->setGeometry(110, 10, 80, 24);
        QObject::connect(&catcher, &WheelCatcher::MouseScroll,
                         [this](int keys, int direction, int, int, QWidget* under) {
                             reports.push_back({keys, direction, under});
                         });
        // Turn sends to windowHandle(), which is null until the native window exists, so the
        // window has to be shown first.
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, kPatienceMs));
    }
    void Activate(bool active)
    {
        QEvent event(active ? QEvent::WindowActivate : QEvent::WindowDeactivate);
        QApplication::sendEvent(&window, &event);
    }
    void Turn(QWidget* over, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The boxes are direct children of the window, so their geometry is already in window
        // coordinates.
        const QPointF local = over->geometry().center();
        QWheelEvent wheel(local, window.mapToGlobal(local.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window.windowHandle(), &wheel);
    }

    QWidget window;
    QLineEdit* left = new QLineEdit(&window);
    QLineEdit* right = new QLineEdit(&window);
    // Declared after the window it is given, so it is built later and destroyed first.
    WheelCatcher catcher{window};
    std::vector<Report> reports;
};

TEST(WheelCatcher, DirectionFollowsTheSignAndTheWidgetIsTheOneUnderThePointer)
{
    WheelWindow w;
    w.Activate(true);
    w.left->setFocus();
    w.Turn(w.right, 120);
    // A delta of -240 still gives one report with direction -1: the sign counts, not the size.
    w.Turn(w.right, -240, Qt::ControlModifier | Qt::ShiftModifier);
    w.Turn(w.left, 0);
    ASSERT_EQ(w.reports.size(), 3u);
    EXPECT_EQ(w.reports[0].direction, 1);
    EXPECT_EQ(w.reports[0].under, w.right) << "not the focused box";
    EXPECT_EQ(w.reports[1].direction, -1);
    EXPECT_EQ(w.reports[1].keys, WheelCatcher::Shift | WheelCatcher::Control);
    EXPECT_EQ(w.reports[2].direction, 1) << "no turn counts as away from the user";
    EXPECT_EQ(w.reports[2].under, w.left);
}

TEST(WheelCatcher, ReportsNothingBeforeActivationOrAfterDeactivation)
{
    WheelWindow w;
    // Showing the window may already have activated it, so the test starts by deactivating it.
    w.Activate(false);
    w.Turn(w.left, 120);
    w.Activate(true);
    // A repeated activation must not double the reports: of the three turns only the middle one,
    // made while active, counts.
    w.Activate(true);
    w.Turn(w.left, 120);
    w.Activate(false);
    EXPECT_FALSE(w.catcher.Hooked());
    w.Turn(w.left, 120);
    EXPECT_EQ(w.reports.size(), 1u);
}

} // namespace
