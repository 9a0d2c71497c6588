/*
 * Shows the cursor as a child widget of its own, hidden until Place is first called, so moving it
 * leaves the picture beneath unchanged.
 */
#include "graphs/common/painting/CursorLine.h"

#include <QPainter>

#include <algorithm>

CursorLine::CursorLine(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("linCursor"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void CursorLine::SetColour(const QColor& colour)
{
    m_colour = colour;
    update();
}

void CursorLine::Place(int x, int top, int bottom)
{
    // Both end rows count: 10 to 14 gives height 5.
    setGeometry(x, top, 1, std::max(1, bottom - top + 1));
    show();
    raise();
}

void CursorLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Dotted: every other pixel.
    for (int y = 0; y < height(); y += 2)
        painter.fillRect(0, y, 1, 1, m_colour);
}
