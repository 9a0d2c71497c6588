#include "widgets/ResultsColours.h"

#include "base/RoundEven.h"
#include "widgets/NumberBox.h"
#include "widgets/QtColour.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace {
constexpr GraphColour kInvalidBack = RgbColour(204, 0, 0);
constexpr GraphColour kWhite = RgbColour(255, 255, 255);
constexpr GraphColour kBlack = 0;
// The field's own record of the mark.
constexpr char kMarkedInvalid[] = "markedInvalid";

// A disabled field in the normal look is greyed: typing into it does nothing, and it must not look
// as if it did. A field marked invalid shows the mark whether or not it can take the focus.
constexpr GraphColour kDisabledBack = RgbColour(240, 240, 240);
constexpr GraphColour kDisabledText = RgbColour(128, 128, 128);

void SetColours(QWidget* control, GraphColour back, GraphColour text, bool greyWhenDisabled)
{
    QPalette palette = control->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool grey = greyWhenDisabled && group == QPalette::Disabled;
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
            palette.setColor(group, role, ToQColor(grey ? kDisabledBack : back));
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            palette.setColor(group, role, ToQColor(grey ? kDisabledText : text));
    }
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}
} // namespace

std::int16_t LuminositaColore(std::int32_t colour)
{
    const auto bits = static_cast<std::uint32_t>(colour) & 0xFFFFFFu;
    const double red = bits & 0xFF;
    const double green = (bits >> 8) & 0xFF;
    const double blue = (bits >> 16) & 0xFF;
    return static_cast<std::int16_t>(
        RoundEven(std::sqrt(0.241 * red * red + 0.691 * green * green + 0.068 * blue * blue)));
}

GraphColour TextColourOn(std::int32_t colour) { return LuminositaColore(colour) >= 128 ? kBlack : kWhite; }

void PaintFieldMark(QWidget* control, bool invalid)
{
    SetColours(control, invalid ? kInvalidBack : kWhite, invalid ? kWhite : kBlack, !invalid);
}

void ShowMark(QWidget* control, bool invalid)
{
    if (!control)
        return;
    // A number box keeps its state as its own member, and may have a look of its own.
    if (auto* box = qobject_cast<NumberBox*>(control)) {
        box->SetRefused(invalid);
        return;
    }
    control->setProperty(kMarkedInvalid, invalid);
    PaintFieldMark(control, invalid);
}

void EvidenziaCampo(QWidget* control, bool invalid)
{
    ShowMark(control, invalid);
    if (control && invalid && control->isEnabled())
        control->setFocus();
}

bool MarkedInvalid(const QWidget& control)
{
    if (const auto* box = qobject_cast<const NumberBox*>(&control))
        return box->Refused();
    return control.property(kMarkedInvalid).toBool();
}
