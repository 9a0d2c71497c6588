#include "results/TabImage.h"

#include "widgets/FocusMark.h"

#include <QKeyEvent>
#include <QPainter>

TabImage::TabImage(QWidget* parent) : ImageControl(parent) {}

void TabImage::paintEvent(QPaintEvent* event)
{
    ImageControl::paintEvent(event);
    if (!hasFocus() || !m_caption)
        return;
    QPainter painter(this);
    DrawFocusMark(painter, m_caption->geometry().translated(-pos()).intersected(rect()));
}

void TabImage::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        event->accept();
        emit StepRequested(event->key() == Qt::Key_Left ? -1 : 1);
        return;
    }
    ImageControl::keyPressEvent(event);
}
