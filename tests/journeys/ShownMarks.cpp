#include "journeys/ShownMarks.h"

#include "graphs/common/painting/ToolboxStrip.h"
#include "support/FocusMarkMeasure.h"
#include "widgets/UncoveredPart.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include <vector>

namespace {

constexpr int kRing = 2;
constexpr int kFarthestInset = 3;
constexpr int kSmallestPlace = 16;

bool IsBlackOrWhite(QRgb pixel)
{
    const QRgb rgb = pixel & 0xffffff;
    return rgb == 0 || rgb == 0xffffff;
}

// Whether the ring at the rectangle's edge is a mark: nine in ten of its pixels black or white,
// and half of them standing out 3:1 or more from the pixel just inside the ring or just outside it
// (what lies inside may be as dark as the frame in places: a table's coloured heading).
bool RingIsMark(const QImage& picture, const QRect& ring)
{
    if (ring.width() < 3 * kRing + 2 || ring.height() < 3 * kRing + 2
        || !picture.rect().contains(ring.adjusted(-1, -1, 1, 1)))
        return false;
    qsizetype pixels = 0;
    qsizetype blackOrWhite = 0;
    qsizetype standingOut = 0;
    const auto weigh = [&](int x, int y) {
        const bool top = y - ring.top() < kRing;
        const bool bottom = ring.bottom() - y < kRing;
        const bool left = x - ring.left() < kRing;
        // The pixels just inside the ring and just outside it, across it.
        const QPoint inside = top ? QPoint(x, ring.top() + kRing)
            : bottom              ? QPoint(x, ring.bottom() - kRing)
            : left                ? QPoint(ring.left() + kRing, y)
                                  : QPoint(ring.right() - kRing, y);
        const QPoint outside = top ? QPoint(x, ring.top() - 1)
            : bottom               ? QPoint(x, ring.bottom() + 1)
            : left                 ? QPoint(ring.left() - 1, y)
                                   : QPoint(ring.right() + 1, y);
        ++pixels;
        const QRgb pixel = picture.pixel(x, y);
        if (!IsBlackOrWhite(pixel))
            return;
        ++blackOrWhite;
        if (ContrastRatio(pixel, picture.pixel(inside)) >= 3.0 || ContrastRatio(pixel, picture.pixel(outside)) >= 3.0)
            ++standingOut;
    };
    // The ring's pixels alone: its top and bottom rows whole, its sides between them.
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
        if (y - ring.top() < kRing || ring.bottom() - y < kRing) {
            for (int x = ring.left(); x <= ring.right(); ++x)
                weigh(x, y);
            continue;
        }
        for (int k = 0; k < kRing; ++k) {
            weigh(ring.left() + k, y);
            weigh(ring.right() - kRing + 1 + k, y);
        }
    }
    return pixels > 0 && blackOrWhite * 10 >= pixels * 9 && standingOut * 2 >= pixels;
}

// Whether the ring is the edge of a fill of one of its colours, black or white (a colour swatch
// outlined by a box): three in five of the pixels just inside it of that colour, as two in five of
// its own. A frame stands out from what it surrounds.
bool RingIsFill(const QImage& picture, const QRect& ring)
{
    const QRect inside = ring.adjusted(kRing, kRing, -kRing, -kRing);
    const QRect within = inside.adjusted(1, 1, -1, -1);
    for (const QRgb colour : {QRgb(0x000000), QRgb(0xffffff)}) {
        // The share of the colour among the pixels of `area` that lie outside `hole`.
        const auto share = [&](const QRect& area, const QRect& hole) {
            qsizetype all = 0;
            qsizetype same = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (hole.contains(x, y))
                        continue;
                    ++all;
                    same += (picture.pixel(x, y) & 0xffffff) == colour ? 1 : 0;
                }
            return all > 0 ? double(same) / double(all) : 0.0;
        };
        if (share(inside, within) >= 0.6 && share(ring, inside) >= 0.4)
            return true;
    }
    return false;
}

// Whether a ring at most kFarthestInset in from the rectangle's edge is a mark; not one round a
// fill, where `fillIsNoMark`.
bool ShowsMark(const QImage& picture, const QRect& around, bool fillIsNoMark)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (int inset = 0; inset <= kFarthestInset; ++inset) {
        const QRect ring = around.adjusted(inset, inset, -inset, -inset);
        if (RingIsMark(rgb, ring) && !(fillIsNoMark && RingIsFill(rgb, ring)))
            return true;
    }
    return false;
}

// Where the control's mark stands: a toolbox's at its button that holds the keyboard, and round the
// part of it that shows where a widget of its window stands over an edge of it.
QRect MarkPlace(QWidget& window, QWidget& control)
{
    const auto* toolbox = qobject_cast<ToolboxStrip*>(&control);
    const QRect inside = toolbox ? toolbox->ButtonRect(toolbox->KeyButton()) : control.rect();
    return UncoveredPart(control, inside).translated(control.mapTo(&window, QPoint(0, 0)));
}

// Whether another child window of the main window lies over part of the control.
bool Covered(QWidget& control, const QRect& place, QWidget& window)
{
    auto* area = window.findChild<QMdiArea*>();
    if (!area)
        return false;
    const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
    bool above = false;
    for (QMdiSubWindow* child : stack) {
        if (above && child->isVisible() && QRect(child->mapTo(&window, QPoint(0, 0)), child->size()).intersects(place))
            return true;
        above = above || child->isAncestorOf(&control);
    }
    return false;
}

QString ControlNamed(const QWidget& control, const QRect& place)
{
    return QStringLiteral("%1 %2 at %3,%4 (%5 x %6)")
        .arg(QString::fromUtf8(control.metaObject()->className()), control.objectName())
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height());
}

} // namespace

bool ShowsFocusFrame(const QImage& picture, const QRect& around) { return ShowsMark(picture, around, false); }

QStringList MarksOtherThanTheOne(QWidget& window, const QImage& picture, QWidget* keyboard, const QImage& atRest)
{
    if (!keyboard || !window.isAncestorOf(keyboard))
        return {QStringLiteral("no control of the window holds the keyboard")};
    QStringList faults;
    const QRect holder = MarkPlace(window, *keyboard);
    const bool canMeasure = atRest.size() == picture.size();
    const bool measured = canMeasure && MeasureFocusMark(atRest, picture, holder).Plain();
    // A control too small for its frame to be read alone, with no picture of it at rest, is not
    // judged: a walk round its ring comes back to it from another control.
    const bool tooSmall = holder.width() < kSmallestPlace || holder.height() < kSmallestPlace;
    if (!measured && !(tooSmall && !canMeasure) && !ShowsFocusFrame(picture, holder))
        faults << QStringLiteral("%1 holds the keyboard and shows no plain mark").arg(ControlNamed(*keyboard, holder));
    // Every place that could show a mark: each control that takes the keyboard, and each cell.
    std::vector<std::pair<QWidget*, QRect>> places;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus || control == keyboard)
            continue;
        places.emplace_back(control, MarkPlace(window, *control));
        if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(root); ++row)
                for (int column = 0; column < view->model()->columnCount(root); ++column) {
                    const QRect cell = view->visualRect(view->model()->index(row, column, root));
                    if (cell.isValid() && view->viewport()->rect().contains(cell))
                        places.emplace_back(control, cell.translated(view->viewport()->mapTo(&window, QPoint(0, 0))));
                }
        }
    }
    const QRect keyboardPlace(keyboard->mapTo(&window, QPoint(0, 0)), keyboard->size());
    for (const auto& [control, place] : places) {
        // A small picture's own outline reads as a frame: a second mark is looked for on places of
        // a cell's size or more.
        if (place.width() < kSmallestPlace || place.height() < kSmallestPlace || place.contains(keyboardPlace)
            || keyboardPlace.contains(place) || Covered(*control, place, window))
            continue;
        if (ShowsMark(picture, place, true))
            faults << QStringLiteral("%1 shows a mark while %2 holds the keyboard")
                          .arg(ControlNamed(*control, place), ControlNamed(*keyboard, holder));
    }
    return faults;
}
