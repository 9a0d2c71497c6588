#include "widgets/ResultsColours.h"

#include "base/RoundEven.h"
#include "widgets/QtColour.h"

#include <QPalette>
#include <QWidget>

#include <cmath>

namespace {
constexpr GraphColour kInvalidBack = RgbColour(204, 0, 0);
constexpr GraphColour kWhite = RgbColour(255, 255, 255);
constexpr GraphColour kBlack = 0;

void SetColours(QWidget* control, GraphColour back, GraphColour text)
{
    QPalette palette = control->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        palette.setColor(role, ToQColor(back));
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(role, ToQColor(text));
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

void EvidenziaCampo(QWidget* control, bool invalid)
{
    if (!control)
        return;
    SetColours(control, invalid ? kInvalidBack : kWhite, invalid ? kWhite : kBlack);
    if (invalid && control->isEnabled())
        control->setFocus();
}
