#include "widgets/ImageControl.h"

#include "widgets/ClickKey.h"
#include "widgets/FocusMark.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

void ImageControl::setPicture(const QPixmap& picture)
{
    if (picture.cacheKey() == m_picture.cacheKey())
        return;
    m_picture = picture;
    update();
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

void ImageControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), m_picture);
    }
    if (hasFocus())
        DrawPictureButtonMark(painter, rect(), palette().color(QPalette::Highlight));
}

void ImageControl::keyPressEvent(QKeyEvent* event)
{
    if (!IsClickKey(*event) || focusPolicy() == Qt::NoFocus) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (isEnabled() && !event->isAutoRepeat())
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
