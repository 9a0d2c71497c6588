#include "editors/crossover/TypedCellValue.h"

#include "base/NumberText.h"
#include "engine/TypedValueLimits.h"

#include <algorithm>
#include <cmath>

namespace {

bool InTypedCellRange(double value)
{
    using namespace TypedValueLimits;
    return std::isfinite(value) && (value == 0 || (value >= kSmallestCellValue && value <= kLargestCellValue));
}

} // namespace

std::optional<float> TypedCellValue(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0.0f;
    // A text without a digit ("NAN", "INF", a stray word) names no value at all.
    if (std::none_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const double value = ReadNumberText(trimmed);
    if (!InTypedCellRange(value))
        return std::nullopt;
    return static_cast<float>(value);
}
