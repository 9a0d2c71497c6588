#include "results/ScaleBadge.h"

#include "widgets/FocusMark.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ScaleBadge::ScaleBadge(const QColor& colour, QWidget* parent) : QWidget(parent), m_colour(colour)
{
    // Tab alone gives it the focus: a click chooses the scale and leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

void ScaleBadge::SetCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void ScaleBadge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_colour, 1));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    p.setPen(isEnabled() ? m_colour : QColor(150, 150, 150));
    p.drawText(rect(), Qt::AlignCenter, m_caption);
    if (hasFocus())
        DrawFocusFrame(p, rect().adjusted(1, 1, -1, -1), palette().color(backgroundRole()));
}

void ScaleBadge::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ScaleBadge::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // One choice per press: a held key does not flick the scales back and forth.
        if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
            event->accept();
            emit clicked();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}
