#include "widgets/UncoveredPart.h"

#include <QWidget>

#include <array>

namespace {

// The deepest a mark stands in from the edge of its place, its width included.
constexpr int kMarkDepth = 4;

qint64 Area(const QRect& r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }

// Of the four parts of `part` that lie beside `cover` (left, right, above, below), the largest.
QRect LargestBeside(const QRect& part, const QRect& cover)
{
    const std::array<QRect, 4> beside = {
        QRect(QPoint(part.left(), part.top()), QPoint(cover.left() - 1, part.bottom())),
        QRect(QPoint(cover.right() + 1, part.top()), QPoint(part.right(), part.bottom())),
        QRect(QPoint(part.left(), part.top()), QPoint(part.right(), cover.top() - 1)),
        QRect(QPoint(part.left(), cover.bottom() + 1), QPoint(part.right(), part.bottom())),
    };
    QRect largest;
    for (const QRect& candidate : beside)
        if (Area(candidate) > Area(largest))
            largest = candidate;
    return largest;
}

} // namespace

QRect UncoveredPart(const QWidget& control, const QRect& place)
{
    QRect part = place;
    for (const QWidget* w = &control; w && !w->isWindow() && w->parentWidget() && !part.isEmpty();
         w = w->parentWidget()) {
        bool above = false;
        for (const QObject* child : w->parentWidget()->children()) {
            if (child == w) {
                above = true;
                continue;
            }
            const auto* sibling = qobject_cast<const QWidget*>(child);
            if (!above || !sibling || sibling->isWindow() || sibling->isHidden())
                continue;
            const QRect cover(control.mapFrom(w->parentWidget(), sibling->pos()), sibling->size());
            // What lies wholly on the control (a picture's caption) leaves its edges, and the mark, alone.
            if (cover.intersects(part) && !place.contains(cover))
                part = LargestBeside(part, cover);
        }
    }
    // The control's own children paint over it: one that the cut made to run across an edge of
    // the part (a graph's toolbox in its corner) or into the mark's depth inside it, would hide that stretch of the
    // mark.
    for (const QObject* child : control.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (!widget || widget->isWindow() || widget->isHidden() || part == place)
            continue;
        if (widget->geometry().intersects(part)
            && !part.adjusted(kMarkDepth, kMarkDepth, -kMarkDepth, -kMarkDepth).contains(widget->geometry()))
            part = LargestBeside(part, widget->geometry());
    }
    return part;
}
