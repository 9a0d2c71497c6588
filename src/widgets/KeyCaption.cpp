#include "widgets/KeyCaption.h"

#include "widgets/ClickKey.h"
#include "widgets/FocusMark.h"
#include "widgets/ShownAtRest.h"

#include <QKeyEvent>
#include <QPainter>

KeyCaption::KeyCaption(QWidget* parent) : QLabel(parent)
{
    setFocusPolicy(Qt::TabFocus);
    // The mark is drawn on the caption's edges: its text keeps clear of them, so the mark never
    // covers a letter (the text is fitted to the room left, whether or not the mark shows).
    const int clear = kFocusFrameWidth + 1;
    setContentsMargins(clear, 0, clear, 0);
}

void KeyCaption::focusInEvent(QFocusEvent* event)
{
    m_under = ShownAtRest(*this, m_seeingUnder); // what lies behind may have changed since the last time
    QLabel::focusInEvent(event);
}

void KeyCaption::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus() || m_seeingUnder)
        return;
    QPainter painter(this);
    // Each pixel of the frame stands out from what shows there at rest: the caption is written on
    // a picture, and its text's own colour may not stand out from every part of it.
    if (m_under.size() == size())
        DrawFocusFrameOver(painter, m_under, rect(), palette().color(QPalette::Window));
    else
        DrawFocusFrame(painter, rect(), palette().color(QPalette::Window));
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
