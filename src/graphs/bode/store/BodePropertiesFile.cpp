#include "graphs/bode/store/BodePropertiesFile.h"

#include "graphs/common/SettingsLines.h"

#include <algorithm>
#include <cmath>

namespace BodePropertiesFile {
namespace {
constexpr int kReservedPerCurve = 14;
constexpr int kReservedAtEnd = 9;
constexpr double kHighestFrequency = 200000.0;

// The file's lines in order, in three parts, for writing (with const records) and reading alike.
template <class Lines, class Settings>
void HeaderLines(Lines& lines, Settings& s)
{
    lines.Boolean(s.GradientBackground);
    lines.Long(s.BackColor);
    lines.Long(s.GraphBackColor);
    lines.Long(s.GridColor);
    lines.Long(s.GridFineColor);
    lines.Long(s.GridStyle);
    lines.Boolean(s.ScaleVisible);
    lines.Text(s.Title);
    lines.Long(s.TitleColor);
    lines.IntegerSwitch(s.TitleVisible);
    lines.Single(s.xMin);
    lines.Single(s.xRange);
    lines.Text(s.xAxisCaption);
    lines.Boolean(s.EnableCursor);
    lines.Long(s.CursorColor);
}

template <class Lines, class Curves>
void CurveLines(Lines& lines, Curves& curves)
{
    for (auto& c : curves) {
        lines.Long(c.Color);
        lines.Integer(c.Style);
        lines.Boolean(c.Autoscale);
        lines.Integer(c.ScaleMode);
        lines.Single(c.YRange);
        lines.Single(c.YMin);
        lines.Single(c.YMinStep);
        lines.Single(c.YMaxStep);
        lines.Text(c.UDM);
        lines.Text(c.Caption);
        lines.Integer(c.Width);
        lines.Boolean(c.Visible);
        lines.Boolean(c.Permanent);
        lines.Boolean(c.EnableScale);
        lines.Boolean(c.EnableSmoothing);
        lines.Boolean(c.Smoothed);
        lines.Boolean(c.PenUp);
        lines.Boolean(c.PenDown);
        lines.Boolean(c.EnablePenUp);
        lines.Boolean(c.EnablePenDown);
        lines.Reserved(kReservedPerCurve);
    }
}

// The dialog switches, the smoothing width and the range colour; the reserved lines follow.
template <class Lines, class Settings>
void TrailerLines(Lines& lines, Settings& s)
{
    lines.Boolean(s.EnableSmoothing);
    lines.Long(s.Smoothing);
    lines.Boolean(s.EnableGradient);
    lines.Boolean(s.EnableCurvesPermanent);
    lines.Boolean(s.EnableCurvesCaptionChange);
    lines.Boolean(s.EnableCurvesColorChange);
    lines.Boolean(s.EnablePenUp);
    lines.Boolean(s.EnablePenDown);
    lines.Boolean(s.EnableScaleChange);
    lines.Boolean(s.EnableColorsChange);
    lines.Boolean(s.EnableTitleChange);
    lines.Long(s.RangeColor);
}
// Each value of the file is a finite number (the reader takes no other), but the top of a curve's
// scale is the sum of two: one beyond the largest single would leave the scale without a span and
// the grid without a place.
bool ShownScale(const BodeCurve& curve) { return std::isfinite(curve.Top()); }

// Brings back the fewest of `fields` from `before` that make `record` pass `check`: one at a time in
// the order given, then all. False when any came back.
template <class Record, class Check, class... Members>
bool KeepFewestOf(Record& record, const Record& before, const Check& check, Members... fields)
{
    if (check(record))
        return true;
    bool mended = false;
    const auto tryOne = [&](auto field) {
        if (mended)
            return;
        const auto read = record.*field;
        record.*field = before.*field;
        mended = check(record);
        if (!mended)
            record.*field = read;
    };
    (tryOne(fields), ...);
    if (!mended)
        ((record.*fields = before.*fields), ...);
    return false;
}
} // namespace

bool DrawableAxis(float xMin, float xRange, std::int32_t gridStyle)
{
    if (xMin != 2 && xMin != 20 && xMin != 200)
        return false;
    if (!(xRange >= 1))
        return false;
    // The properties dialog may set up to five decades from 2 Hz; allow the last digit of a single.
    if (xMin * std::pow(10.0, static_cast<double>(xRange)) > kHighestFrequency * (1 + 1e-6))
        return false;
    return gridStyle >= 0 && gridStyle <= 3;
}

SettingsLineWriter Write(const BodeGraphSettings& s, const CurveRecords& curves)
{
    SettingsLineWriter writer;
    SettingsLinesWriting lines{writer};
    HeaderLines(lines, s);
    CurveLines(lines, curves);
    TrailerLines(lines, s);
    lines.Reserved(kReservedAtEnd);
    return writer;
}

bool Read(SettingsLineReader& reader, BodeGraphSettings& s, CurveRecords& curves)
{
    const BodeGraphSettings before = s;
    const CurveRecords curvesBefore = curves;
    SettingsLinesReading lines{reader};
    HeaderLines(lines, s);
    CurveLines(lines, curves);
    TrailerLines(lines, s);
    const bool readThroughRangeColour = reader.Ok();
    lines.Reserved(kReservedAtEnd);
    switch (reader.ShapeFor(LineCount, kReservedAtEnd)) {
    case SettingsLineReader::Shape::InPlace:
        break;
    case SettingsLineReader::Shape::EndsEarly: {
        // A file that ends early gives nothing, but the range colour when every line up to it gave
        // its value: the graph takes that colour the moment it reads it.
        const GraphColour rangeColour = s.RangeColor;
        s = before;
        curves = curvesBefore;
        if (readThroughRangeColour)
            s.RangeColor = rangeColour;
        return false;
    }
    case SettingsLineReader::Shape::LinesMoved:
        // The values no longer stand on their own lines: taking them would give each setting a
        // neighbour's value, so none is taken, as for a value of the wrong form.
        s = before;
        curves = curvesBefore;
        return false;
    }
    bool whole = reader.Ok();
    // An axis the grid cannot hold would send the axis and tick code outside its tables, and a
    // curve scale whose top is beyond the largest single would leave the grid without a place. The
    // settings that make it so keep what they had: the fewest of them, so that a damaged line costs
    // its own setting and not its neighbours'.
    const auto axisDrawable = [](const BodeGraphSettings& a) { return DrawableAxis(a.xMin, a.xRange, a.GridStyle); };
    whole = KeepFewestOf(s, before, axisDrawable, &BodeGraphSettings::GridStyle, &BodeGraphSettings::xMin,
                         &BodeGraphSettings::xRange)
        && whole;
    for (size_t c = 0; c < curves.size(); ++c)
        whole = KeepFewestOf(curves[c], curvesBefore[c], ShownScale, &BodeCurve::YMin, &BodeCurve::YRange) && whole;
    return whole;
}
} // namespace BodePropertiesFile
