#pragma once
#include "widgets/FocusMark.h"

#include <QColor>
#include <QPainter>
#include <QPalette>

class QPaintEvent;

// A control that draws the plain focus frame over itself, just inside its outline, while it holds
// the focus: black on a light ground, white on a dark one, so that it shows whatever colour the
// control is given (a colour swatch, a caption box on the plot area's colour).
template <class Control>
class FocusMarked : public Control
{
public:
    using Control::Control;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        Control::paintEvent(event);
        if (!this->hasFocus())
            return;
        QPainter painter(this);
        DrawFocusFrame(painter, this->rect().adjusted(1, 1, -1, -1), this->palette().color(this->backgroundRole()));
    }
};
