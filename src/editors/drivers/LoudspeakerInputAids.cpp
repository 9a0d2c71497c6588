#include "editors/drivers/LoudspeakerInputAids.h"

#include "engine/NumericHelpers.h"

#include <cmath>

namespace {
double StepFor(float value)
{
    const float size = std::fabs(value);
    if (size < 1)
        return 0.01;
    if (size < 10)
        return 0.1;
    if (size < 200)
        return 1;
    if (size < 1000)
        return 10;
    return 100;
}
} // namespace

std::optional<QString> SteppedValueText(const QString& text, int direction)
{
    if (text.isEmpty() || (direction != 1 && direction != -1))
        return std::nullopt;
    const float value = TextToNumber(text);
    const auto stepped = static_cast<float>(value + direction * StepFor(value));
    return FormatDecimals(stepped, 2);
}

bool AcceptsNumericKey(QChar typed, const QString& fieldText, QChar separator)
{
    if (typed >= u'0' && typed <= u'9')
        return true;
    return typed == separator && !fieldText.contains(separator);
}
