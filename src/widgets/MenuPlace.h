#pragma once
#include <QPoint>
#include <QRect>

class QWidget;

// Where a menu opened by keys shows: just under the part of the control that opens it, left edges
// together, as a menu drops from its button. The pointer may rest anywhere then, far from the
// control the person is looking at; a menu opened by the mouse shows at the pointer instead.
QPoint MenuPlaceUnder(const QWidget& control, const QRect& part);

// The same under the whole control.
QPoint MenuPlaceUnder(const QWidget& control);
