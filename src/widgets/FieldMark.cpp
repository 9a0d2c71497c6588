#include "widgets/FieldMark.h"

#include "graphs/common/GraphColour.h"
#include "widgets/QtColour.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace {
constexpr GraphColour kInvalidBack = RgbColour(204, 0, 0);
constexpr GraphColour kWhite = RgbColour(255, 255, 255);
constexpr GraphColour kBlack = 0;

// A disabled field in the normal look is greyed: typing into it does nothing, and it must not look
// as if it did. A field marked invalid shows the mark whether or not it can take the focus.
constexpr GraphColour kDisabledBack = RgbColour(240, 240, 240);
constexpr GraphColour kDisabledText = RgbColour(128, 128, 128);

// The text of a refused field is selected to be typed anew: its selection is a darker red, so
// that a box its text fills still shows red from end to end, not a sliver beside the selection.
constexpr GraphColour kInvalidSelection = RgbColour(128, 0, 0);

void SetColours(QWidget* control, GraphColour back, GraphColour text, bool invalid)
{
    QPalette palette = control->palette();
    const QPalette standard = QApplication::palette(control);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool grey = !invalid && group == QPalette::Disabled;
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
            palette.setColor(group, role, ToQColor(grey ? kDisabledBack : back));
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            palette.setColor(group, role, ToQColor(grey ? kDisabledText : text));
        palette.setColor(group, QPalette::Highlight,
                         invalid ? ToQColor(kInvalidSelection) : standard.color(group, QPalette::Highlight));
        palette.setColor(group, QPalette::HighlightedText,
                         invalid ? ToQColor(kWhite) : standard.color(group, QPalette::HighlightedText));
    }
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}
} // namespace

void PaintFieldMark(QWidget* control, bool invalid)
{
    SetColours(control, invalid ? kInvalidBack : kWhite, invalid ? kWhite : kBlack, invalid);
}
