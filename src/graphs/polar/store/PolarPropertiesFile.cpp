#include "graphs/polar/store/PolarPropertiesFile.h"

#include "graphs/common/SettingsLines.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace PolarPropertiesFile {
namespace {
constexpr int ReservedPerCurve = 23;
constexpr int ReservedAtEnd = 14;

// Lines 138-144: the switches of the properties dialog.
constexpr bool PolarGraphSettings::*DialogSwitches[] = {
    &PolarGraphSettings::EnableGradient,
    &PolarGraphSettings::EnableCurvesPermanent,
    &PolarGraphSettings::EnableCurvesCaptionChange,
    &PolarGraphSettings::EnableCurvesColorChange,
    &PolarGraphSettings::EnableScaleChange,
    &PolarGraphSettings::EnableColorsChange,
    &PolarGraphSettings::EnableTitleChange,
};

bool IsOneOf(std::int32_t value, std::initializer_list<std::int32_t> allowed)
{
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}
} // namespace

bool IsShownStartAngle(std::int32_t angle) { return IsOneOf(angle, {-90, 0, 90, 180, 270}); }

bool IsShownAngleSpan(std::int32_t span) { return IsOneOf(span, {90, 180, 270, 360}); }

namespace {
// The file's lines in order, for writing (with a const block) and for reading alike.
template <class Lines, class Settings, class Curves>
void EveryLine(Lines& lines, Settings& s, Curves& curves)
{
    lines.Boolean(s.GradientBackground);
    lines.Long(s.BackColor);
    lines.Long(s.GraphBackColor);
    lines.Long(s.GridColor);
    lines.Long(s.GridFineColor);
    lines.Integer(s.GridStyle);
    lines.Boolean(s.ScaleVisible);
    lines.Text(s.Title);
    lines.Long(s.TitleColor);
    lines.IntegerSwitch(s.TitleVisible);
    lines.Long(s.AngleMin);
    lines.Long(s.AngleRange);
    lines.Boolean(s.AngleVariable);
    lines.Single(s.RRange);
    lines.Text(s.UDM);
    lines.Boolean(s.EnableCursor);
    lines.Long(s.CursorColor);
    for (auto& curve : curves) {
        lines.Long(curve.Color);
        lines.Integer(curve.Style);
        lines.Text(curve.Caption);
        lines.Integer(curve.Width);
        lines.Boolean(curve.Visible);
        lines.Boolean(curve.Permanent);
        lines.Boolean(curve.EnableScale);
        lines.Reserved(ReservedPerCurve);
    }
    for (bool PolarGraphSettings::*const flag : DialogSwitches)
        lines.Boolean(s.*flag);
    lines.Reserved(ReservedAtEnd);
}
} // namespace

SettingsLineWriter Write(const PolarGraphSettings& settings, const CurveRecords& curves)
{
    SettingsLineWriter writer;
    SettingsLinesWriting lines{writer};
    EveryLine(lines, settings, curves);
    return writer;
}

bool Read(SettingsLineReader& reader, PolarGraphSettings& settings, CurveRecords& curves)
{
    const PolarGraphSettings before = settings;
    const CurveRecords curvesBefore = curves;
    SettingsLinesReading lines{reader};
    EveryLine(lines, settings, curves);
    // A file that ends early gives nothing; nor does one whose values no longer stand on their own
    // lines, which would give each setting a neighbour's value.
    if (reader.ShapeFor(LineCount, ReservedAtEnd) != SettingsLineReader::Shape::InPlace) {
        settings = before;
        curves = curvesBefore;
        return false;
    }
    bool whole = reader.Ok();
    // A damaged angle span would carry the drawing past the 361 values of a curve, and a level span
    // that is no finite number would show as such and leave the rim's level undefined: each keeps
    // what it had; each alone, so that a damaged line costs its own setting and not its neighbour's.
    if (!IsShownStartAngle(settings.AngleMin)) {
        settings.AngleMin = before.AngleMin;
        whole = false;
    }
    if (!IsShownAngleSpan(settings.AngleRange)) {
        settings.AngleRange = before.AngleRange;
        whole = false;
    }
    if (!std::isfinite(settings.RRange)) {
        settings.RRange = before.RRange;
        whole = false;
    }
    return whole;
}
}
