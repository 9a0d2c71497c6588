#include "widgets/FocusMark.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>

void DrawFocusMark(QPainter& painter, const QRect& around) { DrawFocusMark(painter, around, Qt::black); }

void DrawFocusMark(QPainter& painter, const QRect& around, const QColor& colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 1, Qt::DotLine));
    painter.drawRect(around.adjusted(0, 0, -1, -1));
    painter.restore();
}

void DrawFocusMarkOnGround(QPainter& painter, const QRect& around, const QColor& ground)
{
    DrawFocusMark(painter, around, ground.lightness() >= 128 ? QColor(Qt::black) : QColor(Qt::white));
}
