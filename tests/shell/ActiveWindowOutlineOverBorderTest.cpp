#include "shell/SubWindowFrame.h"
#include "support/Patience.h"
#include "widgets/ActiveWindowOutline.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

// The stacking place of each of a window's pieces named `name`: its index among the window's
// children, which Qt keeps from the lowest to the highest.
std::vector<qsizetype> StackPlaces(const QWidget& window, const QString& name)
{
    std::vector<qsizetype> places;
    const QObjectList& children = window.children();
    for (qsizetype k = 0; k < children.size(); ++k)
        if (children[k]->isWidgetType() && children[k]->objectName() == name)
            places.push_back(k);
    return places;
}

// The active window's outline lies over its resizable border, whose pieces raise themselves as the
// window is resized or shown: the outline is seen whatever happens to the window after it became the
// active one.
TEST(ActiveWindowOutlineOverBorder, StaysOnTopOfAResizableBorder)
{
    using Change = std::function<void(QMdiSubWindow&)>;
    const std::pair<const char*, Change> changes[] = {
        {"made resizable while active", [](QMdiSubWindow&) {}},
        {"resized", [](QMdiSubWindow& w) { w.resize(w.width() - 40, w.height() - 30); }},
        {"hidden and shown",
         [](QMdiSubWindow& w) {
             w.hide();
             w.show();
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        QWidget main;
        auto* area = new QMdiArea(&main);
        main.resize(800, 600);
        area->resize(main.size());
        new ActiveWindowOutline(*area);
        auto* holder = area->addSubWindow(new QWidget, Qt::FramelessWindowHint);
        holder->setGeometry(10, 10, 300, 200);
        main.show();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main, kPatienceMs));
        area->setActiveSubWindow(holder);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !StackPlaces(*holder, "activeWindowOutline").empty(); }, kPatienceMs));
        SetSubWindowFrame(holder, SubWindowFrame::Resizable);
        change(*holder);
        const auto outlineOnTop = [&] {
            const std::vector<qsizetype> outline = StackPlaces(*holder, "activeWindowOutline");
            std::vector<qsizetype> border = StackPlaces(*holder, "resizeBorder");
            const std::vector<qsizetype> grip = StackPlaces(*holder, "resizeGrip");
            border.insert(border.end(), grip.begin(), grip.end());
            return outline.size() == 4 && border.size() == 8
                && *std::min_element(outline.begin(), outline.end()) > *std::max_element(border.begin(), border.end());
        };
        EXPECT_TRUE(QTest::qWaitFor(outlineOnTop, kPatienceMs));
    }
}

} // namespace
