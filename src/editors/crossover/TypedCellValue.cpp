#include "editors/crossover/TypedCellValue.h"

#include "base/NumberText.h"
#include "engine/TypedValueLimits.h"

#include <algorithm>

std::optional<float> TypedCellValue(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0.0f;
    // A text without a digit ("NAN", "INF", a stray word) names no value at all.
    if (std::none_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const double value = ReadNumberText(trimmed);
    // A value other than 0 too small to be a single is below the range, not 0.
    if (!TypedValueLimits::kCellValue.Holds(value) || (value != 0 && static_cast<float>(value) == 0))
        return std::nullopt;
    return static_cast<float>(value);
}
