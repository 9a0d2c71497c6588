#include "widgets/FocusMark.h"

#include <QPainter>
#include <QPen>
#include <QRect>

void DrawFocusMark(QPainter& painter, const QRect& around)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(around.adjusted(0, 0, -1, -1));
    painter.restore();
}
