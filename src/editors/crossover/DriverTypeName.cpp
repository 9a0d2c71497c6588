/*
 * Turns a whole type value from 0 to 2 into a language text.
 */
#include "editors/crossover/DriverTypeName.h"

#include "base/LanguageTexts.h"
#include "base/Variant.h"

#include <cmath>

namespace {
constexpr int kTypes = 3;
} // namespace

QString DriverTypeName(const LanguageTexts& texts, const Variant& type)
{
    const double number = type.ToDouble();
    // The negated range test also refuses NaN; 1.5 fails the floor test.
    if (!(number >= 0 && number < kTypes) || number != std::floor(number))
        return QString();
    return texts.LanguageString(kDriverTypeTexts + static_cast<int>(number));
}
