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
    DrawPictureButtonMark(painter, rect(), palette().color(QPalette::Highlight));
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
