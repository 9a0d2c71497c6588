#pragma once
#include <QPoint>

#include <functional>

class QEvent;
class QWidget;

// Dragging a window without a title bar by its drawn caption strip: while dragging is allowed
// (the freely placed layout) and the left button alone is held, the window follows the mouse
// under the four-way pointer; otherwise the strip shows the default pointer.
class CaptionDrag
{
public:
    CaptionDrag(std::function<QWidget*()> window, std::function<bool()> allowed);

    // A mouse press or move over a part of the caption strip.
    void Mouse(QWidget* strip, QEvent* event);

private:
    std::function<QWidget*()> m_window;
    std::function<bool()> m_allowed;
    QPoint m_from;
};
