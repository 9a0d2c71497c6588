// A control's mark goes round the part of it that shows: the largest part of it beside whatever
// stands over one of its edges, from its own siblings above it or its parents'.
#include "widgets/UncoveredPart.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char* name;
    QRect cover;     // in the window, (0, 0, 0, 0) for none
    bool coverFirst; // made before the control's parent, so lying under it
    bool inParent;   // a sibling of the control rather than of its parent
    QRect expected;  // in the control
    QRect child;     // a child of the control in its corner (a graph's toolbox), in the control
};

} // namespace

TEST(UncoveredPart, TheMarkGoesRoundThePartThatShows)
{
    // The control stands at 20,20 (100 x 80) in a parent at 10,10 of a window.
    const Case cases[] = {
        {"nothing over it", {}, false, true, {0, 0, 100, 80}},
        {"a strip over its top edge", {0, 0, 300, 33}, false, false, {0, 3, 100, 77}},
        {"a group over its bottom-right corner", {120, 60, 100, 80}, false, true, {0, 0, 90, 80}},
        {"a caption wholly on it", {40, 50, 30, 10}, false, true, {0, 0, 100, 80}},
        {"a strip under it", {0, 0, 300, 33}, true, false, {0, 0, 100, 80}},
        {"a cover of the whole", {0, 0, 300, 300}, false, false, {}},
        {"a toolbox in its corner, nothing over it", {}, false, true, {0, 0, 100, 80}, {60, 0, 38, 20}},
        {"a group over its right edge, the toolbox then across the mark",
         {125, 30, 100, 200},
         false,
         true,
         {0, 20, 95, 60},
         {60, 0, 38, 20}},
    };
    for (const Case& c : cases) {
        QWidget window;
        window.resize(300, 300);
        QWidget* first = c.cover.isNull() || !c.coverFirst ? nullptr : new QWidget(&window);
        auto* parent = new QWidget(&window);
        parent->setGeometry(10, 10, 200, 200);
        auto* control = new QWidget(parent);
        control->setGeometry(20, 20, 100, 80);
        QWidget* cover = first;
        if (!c.cover.isNull() && !cover)
            cover = new QWidget(c.inParent ? parent : &window);
        if (cover)
            cover->setGeometry(c.inParent ? c.cover.translated(-10, -10) : c.cover);
        if (!c.child.isNull())
            (new QWidget(control))->setGeometry(c.child);
        window.show();
        const QRect part = UncoveredPart(*control, control->rect());
        EXPECT_EQ(part.isEmpty() ? QRect() : part, c.expected) << c.name;
    }
}
