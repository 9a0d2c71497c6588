/*
 * Catches NaN and the infinities and names them, so that FormatDecimals is handed finite values
 * alone.
 */
#include "editors/crossover/FiniteNumberText.h"

#include "engine/NumericHelpers.h"

#include <cmath>

QString DecimalsOrNonFinite(double value, int decimals)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    return FormatDecimals(value, decimals);
}
