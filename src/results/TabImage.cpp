/*
 * Turns plain Left and Right presses into StepRequested; other keys go to ImageControl.
 */
#include "results/TabImage.h"

#include <QKeyEvent>

TabImage::TabImage(QWidget* parent) : ImageControl(parent) {}

void TabImage::keyPressEvent(QKeyEvent* event)
{
    // The keypad flag is masked out, so keypad arrows also step.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        event->accept();
        emit StepRequested(event->key() == Qt::Key_Left ? -1 : 1);
        return;
    }
    ImageControl::keyPressEvent(event);
}
