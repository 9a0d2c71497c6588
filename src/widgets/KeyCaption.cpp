#include "widgets/KeyCaption.h"

#include "widgets/ClickKey.h"
#include "widgets/FocusMark.h"

#include <QKeyEvent>
#include <QPainter>

KeyCaption::KeyCaption(QWidget* parent) : QLabel(parent) { setFocusPolicy(Qt::TabFocus); }

void KeyCaption::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    // In the caption's own colour, which stands out from whatever it is written on.
    DrawFocusFrameIn(painter, rect(), palette().color(QPalette::WindowText));
}

void KeyCaption::keyPressEvent(QKeyEvent* event)
{
    if (!IsClickKey(*event)) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    if (isEnabled() && !event->isAutoRepeat())
        emit keyClicked();
}
