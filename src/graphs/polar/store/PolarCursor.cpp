/*
 * Turns mouse positions into whole degrees within the shown span and formats the cursor's
 * read-outs; nothing is kept between calls.
 */
#include "graphs/polar/store/PolarCursor.h"

#include "base/RoundEven.h"
#include "base/Variant.h"
#include "engine/NumericHelpers.h"
#include "graphs/polar/store/PolarPlot.h"

#include <cmath>

std::int16_t AngleFromMouse(const PolarGraphSettings& s, std::int32_t x, std::int32_t y)
{
    float a = PolarPlot::Of(s).PointToAngle(static_cast<float>(x), static_cast<float>(y), s.AngleMax);
    // Limited before rounding: in a span of 0..90, 91.7 becomes 90.
    if (a < static_cast<float>(s.AngleMin))
        a = static_cast<float>(s.AngleMin);
    if (a > s.AngleMax)
        a = s.AngleMax;
    return static_cast<std::int16_t>(std::floor(a + 0.5f));
}

int ClampCursorAngle(const PolarGraphSettings& s, int angle)
{
    if (angle < s.AngleMin)
        return s.AngleMin;
    // AngleMax is a float, unlike AngleMin, so the limit has to be rounded to whole degrees.
    if (static_cast<float>(angle) > s.AngleMax)
        return RoundEven(s.AngleMax);
    return angle;
}

QString CursorAngleText(int angle) { return QString::number(angle) + QStringLiteral(" deg"); }

QString CursorValueText(float value, const QString& udm)
{
    return FormatDecimals(Variant::Single(value), 2) + QLatin1Char(' ') + udm;
}
