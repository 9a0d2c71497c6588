/*
 * Shows a line with no paint code of its own: a black background fills a widget sized around it.
 */
#include "widgets/LineControl.h"

#include <QPalette>

#include <algorithm>
#include <cstdlib>

LineControl::LineControl(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
}

void LineControl::setLine(const QLine& line)
{
    m_line = line;
    const int left = std::min(line.x1(), line.x2());
    const int top = std::min(line.y1(), line.y2());
    // Either direction between (10,5) and (10,25) gives a box 2 wide and 22 high at (9,4).
    setGeometry(left - 1, top - 1, std::abs(line.dx()) + 2, std::abs(line.dy()) + 2);
}
