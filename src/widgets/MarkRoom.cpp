/*
 * Keeps the room and the ground colour as dynamic properties on the widget itself, so that reading
 * or moving its box later needs only the widget.
 */
#include "widgets/MarkRoom.h"

#include "widgets/FocusMark.h"

#include <QColor>
#include <QRect>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* kMarkRoomProperty = "tarvoMarkRoom";
constexpr const char* kMarkGroundProperty = "tarvoMarkGround";

} // namespace

// A control never given the property yields an invalid QVariant, which converts to 0.
int MarkRoomOf(const QWidget& control) { return control.property(kMarkRoomProperty).toInt(); }

QColor MarkGroundOf(const QWidget& control) { return control.property(kMarkGroundProperty).value<QColor>(); }

void PlaceWithMarkRoom(QWidget& toggle, const QRect& box, const QColor& ground)
{
    toggle.setProperty(kMarkRoomProperty, kFocusFrameWidth);
    // Beside the palette, whose window colour would also shade the box's own outline.
    toggle.setProperty(kMarkGroundProperty, ground);
    toggle.setGeometry(box.adjusted(-kFocusFrameWidth, -kFocusFrameWidth, kFocusFrameWidth, kFocusFrameWidth));
}

QRect BoxPlace(const QWidget& control)
{
    const int room = MarkRoomOf(control);
    // With a room of 2, a 20 by 20 geometry at (8, 8) gives a 16 by 16 box at (10, 10).
    return control.geometry().adjusted(room, room, -room, -room);
}

void MoveBox(QWidget& control, const QPoint& topLeft)
{
    const int room = MarkRoomOf(control);
    control.move(topLeft - QPoint(room, room));
}
