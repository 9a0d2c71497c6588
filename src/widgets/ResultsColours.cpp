#include "widgets/ResultsColours.h"

#include "base/RoundEven.h"
#include "widgets/FieldMark.h"
#include "widgets/NumberBox.h"

#include <QVariant>
#include <QWidget>

#include <cmath>

namespace {
// The texts that read on a coloured ground.
constexpr GraphColour kWhiteText = RgbColour(255, 255, 255);
constexpr GraphColour kBlackText = 0;
// The field's own record of the mark.
constexpr char kMarkedInvalid[] = "markedInvalid";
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

GraphColour TextColourOn(std::int32_t colour) { return LuminositaColore(colour) >= 128 ? kBlackText : kWhiteText; }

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
