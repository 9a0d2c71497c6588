/*
 * Turns every visible control that paints something into a flat record, with its rectangles moved
 * into the coordinates of its ground, then tests the records alone and in pairs. The ground is the
 * nearest ancestor that is not seen through, or at the latest the window itself. Two rectangles
 * can be compared only when they share a ground, since otherwise their origins differ. Faults come
 * back in the order the controls were found.
 */
#include "widgets/OverlapCheck.h"

#include "widgets/ImageControl.h"
#include "widgets/LineControl.h"
#include "widgets/ReachCheck.h"
#include "widgets/WidgetTree.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

// The rows or columns of pixels two controls may share along an edge, or a control past its
// holder's: the twips of a design round to pixels one way or the other.
constexpr int kSharedEdge = 1;

// A wire of a schematic joins the pictures and wires it meets.
bool JoinedByAWire(const QWidget& a, const QWidget& b)
{
    const auto piece = [](const QWidget& w) {
        return qobject_cast<const LineControl*>(&w) || qobject_cast<const ImageControl*>(&w);
    };
    // At least one of the two must be a line: two pictures that overlap each other are not excused
    // here.
    return (qobject_cast<const LineControl*>(&a) || qobject_cast<const LineControl*>(&b)) && piece(a) && piece(b);
}

struct PlacedControl
{
    const QWidget* control;
    const QWidget* ground;
    QRect painted; // in the ground's coordinates
    QRect shown;   // what its holders show, in the ground's coordinates
};

bool Intended(const PlacedControl& a, const PlacedControl& b)
{
    const QWidget& x = *a.control;
    const QWidget& y = *b.control;
    // Containment alone is not enough: a large control drawn over a small one would hide it, so
    // the contained one must also be the upper one.
    const bool aOnB = b.painted.contains(a.painted) && DrawnAbove(x, y);
    const bool bOnA = a.painted.contains(b.painted) && DrawnAbove(y, x);
    return aOnB || bOnA || ShadowedLabel(x) == &y || ShadowedLabel(y) == &x || JoinedByAWire(x, y)
        || (x.property(kOverlapsNeighboursProperty).toBool() && y.property(kOverlapsNeighboursProperty).toBool());
}

QString Where(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void AddFault(std::vector<TextFitFault>& faults, const QWidget& window, const PlacedControl& item,
              const QString& problem)
{
    faults.push_back(
        {WidgetName(window), WidgetPath(*item.control, window), TextOf(*item.control),
         QStringLiteral("%1 (painting %2 on %3)").arg(problem, Where(item.painted), WidgetName(*item.ground))});
}

} // namespace

std::vector<TextFitFault> FindOverlapFaults(const QWidget& window)
{
    std::vector<PlacedControl> items;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(&window) || qobject_cast<const QMenu*>(w)
            || qobject_cast<const QMdiSubWindow*>(w) || !LooksInto(*w, window))
            continue;
        const QRect painted = PaintedPart(*w);
        if (painted.isEmpty())
            continue;
        const QWidget* ground = w->parentWidget();
        // The climb ends at the window even if that is seen through, so it never runs past the
        // top.
        while (ground != &window && SeenThrough(*ground))
            ground = ground->parentWidget();
        QRect shown = ground->rect();
        // With the ground as direct parent this loop does not run, and the ground's whole
        // rectangle counts as shown.
        for (const QWidget* p = w->parentWidget(); p != ground; p = p->parentWidget())
            shown &= QRect(p->mapTo(ground, QPoint(0, 0)), p->size());
        items.push_back({w, ground, painted.translated(w->mapTo(ground, QPoint(0, 0))), shown});
    }
    std::vector<TextFitFault> faults;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const PlacedControl& a = items[i];
        // With 0 to 99 shown, a control painting as far as pixel 100 passes and one reaching 101
        // is a fault.
        if (!a.shown.adjusted(-kSharedEdge, -kSharedEdge, kSharedEdge, kSharedEdge).contains(a.painted))
            AddFault(faults, window, a, QStringLiteral("outside what its holders show, %1").arg(Where(a.shown)));
        // Starting after i reports each pair once, under the control found first.
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            const PlacedControl& b = items[j];
            const QRect common = a.painted & b.painted;
            // Spans 0 to 49 and 49 to 99 share one column and pass; 0 to 49 and 48 to 99 share two
            // and go on to Intended.
            if (b.ground != a.ground || common.width() <= kSharedEdge || common.height() <= kSharedEdge
                || Intended(a, b))
                continue;
            AddFault(faults, window, a,
                     QStringLiteral("overlaps %1 \"%2\" painting %3 by %4x%5")
                         .arg(WidgetPath(*b.control, window), TextOf(*b.control), Where(b.painted))
                         .arg(common.width())
                         .arg(common.height()));
        }
    }
    return faults;
}
