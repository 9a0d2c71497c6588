#include "widgets/MarkRoom.h"

#include "widgets/FocusMark.h"

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* kMarkRoomProperty = "tarvoMarkRoom";

} // namespace

int MarkRoomOf(const QWidget& control) { return control.property(kMarkRoomProperty).toInt(); }

void PlaceWithMarkRoom(QWidget& toggle, const QRect& box, const QColor& ground)
{
    toggle.setProperty(kMarkRoomProperty, kFocusFrameWidth);
    toggle.setGeometry(box.adjusted(-kFocusFrameWidth, -kFocusFrameWidth, kFocusFrameWidth, kFocusFrameWidth));
    QPalette palette = toggle.palette();
    palette.setColor(QPalette::Window, ground);
    toggle.setPalette(palette);
}

QRect BoxPlace(const QWidget& control)
{
    const int room = MarkRoomOf(control);
    return control.geometry().adjusted(room, room, -room, -room);
}

void MoveBox(QWidget& control, const QPoint& topLeft)
{
    const int room = MarkRoomOf(control);
    control.move(topLeft - QPoint(room, room));
}
