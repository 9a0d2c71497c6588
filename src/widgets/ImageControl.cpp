#include "widgets/ImageControl.h"

#include "widgets/ClickKey.h"
#include "widgets/FocusMark.h"
#include "widgets/ShownAtRest.h"
#include "widgets/UncoveredPart.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

void ImageControl::setPicture(const QPixmap& picture)
{
    if (picture.cacheKey() == m_picture.cacheKey())
        return;
    m_picture = picture;
    if (hasFocus())
        SeeWhatLiesUnderTheMark();
    update();
}

void ImageControl::SeeWhatLiesUnderTheMark() { m_under = ShownAtRest(*this, m_seeingUnder); }

void ImageControl::focusInEvent(QFocusEvent* event)
{
    SeeWhatLiesUnderTheMark(); // what lies behind may have changed since the last time
    // In front of whatever is drawn over its edge (a wire ending on a driver) while it holds the
    // keyboard, with what lies wholly on it (its caption) still on it, so that its mark shows whole;
    // every sibling back in its place after.
    m_stacking.clear();
    if (QWidget* parent = parentWidget()) {
        for (QObject* child : parent->children())
            if (child->isWidgetType())
                m_stacking.emplace_back(static_cast<QWidget*>(child));
        raise();
        bool above = false;
        for (const QPointer<QWidget>& sibling : m_stacking) {
            if (sibling && above && geometry().contains(sibling->geometry()))
                sibling->raise();
            above = above || sibling == this;
        }
    }
    QWidget::focusInEvent(event);
}

void ImageControl::focusOutEvent(QFocusEvent* event)
{
    for (const QPointer<QWidget>& sibling : std::exchange(m_stacking, {}))
        if (sibling)
            sibling->raise();
    QWidget::focusOutEvent(event);
}

void ImageControl::SetMouseIcon(const QCursor& icon)
{
    m_icon = icon;
    if (m_pointer == CustomPointer)
        setCursor(m_icon);
}

void ImageControl::SetMousePointer(Pointer pointer)
{
    m_pointer = pointer;
    if (pointer == CustomPointer)
        setCursor(m_icon);
    else
        unsetCursor();
}

void ImageControl::TakeKeys() { setFocusPolicy(Qt::TabFocus); }

void ImageControl::TakeMenuKeys()
{
    TakeKeys();
    m_menuKeys = true;
}

void ImageControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), m_picture);
    }
    if (!hasFocus() || m_seeingUnder)
        return;
    // A pixel in from the edge, where a picture's own outline would hide it, each pixel of it
    // standing out from what shows there at rest: the picture, and what its clear parts let through;
    // round the part that shows, where something stands over an edge (a window's outline).
    const QRect frame = UncoveredPart(*this, rect()).adjusted(1, 1, -1, -1);
    if (m_under.size() == size())
        DrawFocusFrameOver(painter, m_under, frame, palette().color(QPalette::Window));
    else
        DrawFocusFrame(painter, frame, palette().color(QPalette::Window));
}

void ImageControl::keyPressEvent(QKeyEvent* event)
{
    const bool menuKey = m_menuKeys && IsMenuKey(*event);
    if (!(IsClickKey(*event) || menuKey) || focusPolicy() == Qt::NoFocus) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!isEnabled() || event->isAutoRepeat())
        return;
    if (m_menuKeys)
        emit menuKeyPressed();
    else
        emit clicked();
}

void ImageControl::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

void ImageControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_pressed = false;
    event->accept();
}

// A move over the image is the image's own: it does not reach the picture behind it.
void ImageControl::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
