#include "results/ScaleBadge.h"

#include <QMouseEvent>
#include <QPainter>

ScaleBadge::ScaleBadge(const QColor& colour, QWidget* parent) : QWidget(parent), m_colour(colour) {}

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
}

void ScaleBadge::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
