/*
 * Colours and captions the results window's controls through their palettes, fonts and sizes,
 * leaving their places to the callers.
 */
#include "results/frmGraficiDesign.h"

#include "widgets/QtColour.h"
#include "widgets/WidgetTwips.h"

#include <QFont>
#include <QLabel>

namespace frmGraficiDesign {

void SetTextColour(QWidget* widget, GraphColour colour)
{
    // Labels draw their text with WindowText and entry fields with Text, so both are set.
    SetPaletteColour(widget, QPalette::WindowText, ToQColor(colour));
    SetPaletteColour(widget, QPalette::Text, ToQColor(colour));
}

void SetBackColour(QWidget* widget, GraphColour colour)
{
    SetPaletteColour(widget, QPalette::Window, ToQColor(colour));
    // Without this a plain child widget would not paint its Window colour.
    widget->setAutoFillBackground(true);
}

void SetAutoSizeCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    label->adjustSize();
}

QFont BoldCaptionFont()
{
    QFont font;
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

} // namespace frmGraficiDesign
