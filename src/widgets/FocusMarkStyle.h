#pragma once
#include <QProxyStyle>

// The program's style: the platform's, with a plain mark (FocusMark.h's frame) on the control that
// holds the keyboard where the toolkit's own is faint or missing: a push button, whose look the
// toolkit shares with the default button's, so that Tab onto a dialog's OK changed nothing on the
// screen; a check box, an option, a list box and a tool button, which the toolkit marks with a
// pale rectangle that vanishes on a coloured or translucent ground; a text box, which it marks
// with a one-pixel outline or, written over several lines, with nothing but the caret; a table; a
// tab, which it marks with a pale tint; a number box with arrows; a pane of controls that scrolls,
// which it marks with nothing.
class FocusMarkStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    using QProxyStyle::polish;
    void polish(QWidget* widget) override;

    // The most the toolkit's pixmap cache holds, in kilobytes. The style keeps the pieces it draws
    // (a button's face, a box's frame) there, keyed by the palette of their window; a dialog built
    // afresh at each opening has a palette of its own and leaves a new set of pieces every time
    // (some 20 kB for the listening-geometry dialog), so over a long session the cache filled to
    // the toolkit's default of 10 MB with pieces no window would show again.
    static constexpr int kPixmapCacheKilobytes = 2048;

    // Makes it the application's style, once, with the pixmap cache held to kPixmapCacheKilobytes.
    static void Install();
};
