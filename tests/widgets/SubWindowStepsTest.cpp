/*
 * Drives SubWindowSteps with key clicks in a shown QMdiArea and checks which window ends up with
 * the focus. The fixture builds the windows and hands over a callback that gives their order; each
 * test sets the focus or the active window, then calls Step and compares the index it returns. A
 * step starts from the state the previous one left, so the expectations within a test depend on
 * their order.
 */
#include "support/Patience.h"
#include "widgets/SubWindowSteps.h"

#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A main window whose area holds four windows, each with a check box, created in an order other
// than the one the keys go through; the menu bar can hold the focus.
class SubWindowStepping : public testing::Test
{
protected:
    void SetUp() override
    {
        main.resize(800, 600);
        area = new QMdiArea(&main);
        main.setCentralWidget(area);
        main.menuBar()->addMenu(QStringLiteral("&File"));
        main.menuBar()->setFocusPolicy(Qt::StrongFocus);
        for (int k = 0; k < 4; ++k) {
            auto* content = new QWidget;
            auto* layout = new QVBoxLayout(content);
            boxes.push_back(new QCheckBox(QStringLiteral("window %1").arg(k)));
            layout->addWidget(boxes.back());
            windows.push_back(area->addSubWindow(content));
        }
        // The keys' order: 2, 0, 3, 1.
        new SubWindowSteps(*area, [this] {
            // The boxes' parents are the content widgets, not the QMdiSubWindow frames; the null
            // entry must be passed over without costing a step.
            return std::vector<QWidget*>{boxes[2]->parentWidget(), nullptr, boxes[0]->parentWidget(),
                                         boxes[3]->parentWidget(), boxes[1]->parentWidget()};
        });
        main.show();
        QApplication::setActiveWindow(&main);
        // A fatal failure here keeps the test body from running, as focus checks mean nothing in
        // an inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main, kPatienceMs));
    }

    // Ctrl+Tab (or Ctrl+Shift+Tab) where the focus is; the window whose box then has the focus.
    int Step(bool back)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &main, back ? Qt::Key_Backtab : Qt::Key_Tab,
                        back ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        // A result of -2 means a box has the focus but its window is not the active one; -1 means
        // no box has it.
        for (int k = 0; k < 4; ++k)
            if (QApplication::focusWidget() == boxes[k])
                return area->activeSubWindow() == windows[k] ? k : -2;
        return -1;
    }

    QMainWindow main;
    QMdiArea* area = nullptr;
    std::vector<QCheckBox*> boxes;
    std::vector<QMdiSubWindow*> windows;
};

TEST_F(SubWindowStepping, CtrlTabGoesRoundInTheFixedOrderAndCtrlShiftTabBack)
{
    boxes[1]->setFocus();
    std::vector<int> forward;
    for (int k = 0; k < 5; ++k)
        forward.push_back(Step(false));
    EXPECT_EQ(forward, (std::vector<int>{2, 0, 3, 1, 2}));
    std::vector<int> back;
    for (int k = 0; k < 5; ++k)
        back.push_back(Step(true));
    EXPECT_EQ(back, (std::vector<int>{1, 3, 0, 2, 1}));
}

TEST_F(SubWindowStepping, FromTheMenuBarCtrlTabGoesOnFromTheActiveWindow)
{
    area->setActiveSubWindow(windows[0]);
    main.menuBar()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), main.menuBar());
    // Window 0 is active, and 3 follows it in the order 2, 0, 3, 1.
    EXPECT_EQ(Step(false), 3);
    main.menuBar()->setFocus();
    EXPECT_EQ(Step(true), 0);
}

TEST_F(SubWindowStepping, HiddenWindowsArePassedOver)
{
    windows[0]->hide();
    boxes[2]->setFocus();
    EXPECT_EQ(Step(false), 3);
    EXPECT_EQ(Step(true), 2);
    // With 0 hidden the order is 2, 3, 1, so a step back from 2 wraps round to 1.
    EXPECT_EQ(Step(true), 1);
}

} // namespace
