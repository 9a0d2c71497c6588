#include "graphs/polar/store/PolarPropertiesFile.h"

#include <algorithm>
#include <initializer_list>

namespace PolarPropertiesFile
{
namespace
{
constexpr int ReservedPerCurve = 23;
constexpr int ReservedAtEnd = 14;

bool IsOneOf(std::int32_t value, std::initializer_list<std::int32_t> allowed)
{
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}
} // namespace

bool IsShownStartAngle(std::int32_t angle)
{
    return IsOneOf(angle, {-90, 0, 90, 180, 270});
}

bool IsShownAngleSpan(std::int32_t span)
{
    return IsOneOf(span, {90, 180, 270, 360});
}

SettingsLineWriter Write(const PolarGraphSettings& s, const CurveRecords& curves)
{
    SettingsLineWriter w;
    w.Boolean(s.GradientBackground);
    w.Integer(s.BackColor);
    w.Integer(s.GraphBackColor);
    w.Integer(s.GridColor);
    w.Integer(s.GridFineColor);
    w.Integer(s.GridStyle);
    w.Boolean(s.ScaleVisible);
    w.Text(s.Title);
    w.Integer(s.TitleColor);
    w.Integer(s.TitleVisible ? -1 : 0);
    w.Integer(s.AngleMin);
    w.Integer(s.AngleRange);
    w.Boolean(s.AngleVariable);
    w.Single(s.RRange);
    w.Text(s.UDM);
    w.Boolean(s.EnableCursor);
    w.Integer(s.CursorColor);
    for (const PolarCurve& curve : curves) {
        w.Integer(curve.Color);
        w.Integer(curve.Style);
        w.Text(curve.Caption);
        w.Integer(curve.Width);
        w.Boolean(curve.Visible);
        w.Boolean(curve.Permanent);
        w.Boolean(curve.EnableScale);
        w.Reserved(ReservedPerCurve);
    }
    w.Boolean(s.EnableGradient);
    w.Boolean(s.EnableCurvesPermanent);
    w.Boolean(s.EnableCurvesCaptionChange);
    w.Boolean(s.EnableCurvesColorChange);
    w.Boolean(s.EnableScaleChange);
    w.Boolean(s.EnableColorsChange);
    w.Boolean(s.EnableTitleChange);
    w.Reserved(ReservedAtEnd);
    return w;
}

bool Read(SettingsLineReader& r, PolarGraphSettings& s, CurveRecords& curves)
{
    s.GradientBackground = r.Boolean();
    s.BackColor = r.Integer32();
    s.GraphBackColor = r.Integer32();
    s.GridColor = r.Integer32();
    s.GridFineColor = r.Integer32();
    s.GridStyle = r.Integer16();
    s.ScaleVisible = r.Boolean();
    s.Title = r.Text();
    s.TitleColor = r.Integer32();
    s.TitleVisible = r.Integer16() != 0;
    s.AngleMin = r.Integer32();
    s.AngleRange = r.Integer32();
    s.AngleVariable = r.Boolean();
    s.RRange = r.Single();
    s.UDM = r.Text();
    s.EnableCursor = r.Boolean();
    s.CursorColor = r.Integer32();
    for (PolarCurve& curve : curves) {
        curve.Color = r.Integer32();
        curve.Style = r.Integer16();
        curve.Caption = r.Text();
        curve.Width = r.Integer16();
        curve.Visible = r.Boolean();
        curve.Permanent = r.Boolean();
        curve.EnableScale = r.Boolean();
        r.Skip(ReservedPerCurve);
    }
    s.EnableGradient = r.Boolean();
    s.EnableCurvesPermanent = r.Boolean();
    s.EnableCurvesCaptionChange = r.Boolean();
    s.EnableCurvesColorChange = r.Boolean();
    s.EnableScaleChange = r.Boolean();
    s.EnableColorsChange = r.Boolean();
    s.EnableTitleChange = r.Boolean();
    r.Skip(ReservedAtEnd);
    // A damaged span would carry the drawing past the 361 values of a curve.
    return r.Ok() && IsShownStartAngle(s.AngleMin) && IsShownAngleSpan(s.AngleRange);
}
}
