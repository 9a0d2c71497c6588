#pragma once
#include <QProxyStyle>

// The program's style: the platform's, with the focus mark (FocusMark.h) drawn on a push button
// that holds the keyboard. The toolkit's own look gives a focused button the frame it gives the
// default button, so that Tab onto a dialog's OK changed nothing on the screen.
class FocusMarkStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

    // Makes it the application's style, once.
    static void Install();
};
