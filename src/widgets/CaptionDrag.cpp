/*
 * Turns mouse events on a strip into window moves, asking both callbacks afresh each time and
 * keeping only the last global position.
 */
#include "widgets/CaptionDrag.h"

#include <QMouseEvent>
#include <QWidget>

CaptionDrag::CaptionDrag(std::function<QWidget*()> window, std::function<bool()> allowed)
    : m_window(std::move(window)),
      m_allowed(std::move(allowed))
{}

void CaptionDrag::Mouse(QWidget* strip, QEvent* event)
{
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->globalPosition().toPoint();
    const bool dragging = m_allowed() && mouse->buttons() == Qt::LeftButton;
    if (event->type() == QEvent::MouseButtonPress) {
        m_from = at;
        if (dragging)
            strip->setCursor(Qt::SizeAllCursor);
        return;
    }
    if (dragging) {
        strip->setCursor(Qt::SizeAllCursor);
        QWidget* window = m_window();
        // Steps are relative: from x 100 to 103 the window shifts 3 pixels, and the next step
        // counts from 103.
        window->move(window->pos() + (at - m_from));
        m_from = at;
        return;
    }
    strip->unsetCursor();
}
