#include "editors/crossover/TypedCellValue.h"

#include "base/NumberText.h"
#include "engine/Progetto.h"

#include <algorithm>
#include <cmath>

double LargestTypedCellValue(int32_t kind) { return kind == CellInductor ? 100.0 : 1000.0; }

std::optional<float> TypedCellValue(const QString& text, int32_t kind)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0.0f;
    // A text without a digit ("NAN", "INF", a stray word) names no value at all.
    if (std::none_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const double value = ReadNumberText(trimmed);
    if (!std::isfinite(value) || value < 0 || value > LargestTypedCellValue(kind)
        || (value > 0 && value < kSmallestTypedCellValue))
        return std::nullopt;
    return static_cast<float>(value);
}
