#include "graphs/bode/store/BodePropertiesFile.h"

#include <cmath>

namespace BodePropertiesFile
{
namespace
{
constexpr int kReservedPerCurve = 14;
constexpr int kReservedAtEnd = 9;
constexpr double kHighestFrequency = 200000.0;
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
    w.Integer(s.TitleVisible ? -1 : 0); // a 16-bit number here, not the Boolean form
    w.Single(s.xMin);
    w.Single(s.xRange);
    w.Text(s.xAxisCaption);
    w.Boolean(s.EnableCursor);
    w.Integer(s.CursorColor);
    for (const BodeCurve& c : curves) {
        w.Integer(c.Color);
        w.Integer(c.Style);
        w.Boolean(c.Autoscale);
        w.Integer(c.ScaleMode);
        w.Single(c.YRange);
        w.Single(c.YMin);
        w.Single(c.YMinStep);
        w.Single(c.YMaxStep);
        w.Text(c.UDM);
        w.Text(c.Caption);
        w.Integer(c.Width);
        w.Boolean(c.Visible);
        w.Boolean(c.Permanent);
        w.Boolean(c.EnableScale);
        w.Boolean(c.EnableSmoothing);
        w.Boolean(c.Smoothed);
        w.Boolean(c.PenUp);
        w.Boolean(c.PenDown);
        w.Boolean(c.EnablePenUp);
        w.Boolean(c.EnablePenDown);
        w.Reserved(kReservedPerCurve);
    }
    w.Boolean(s.EnableSmoothing);
    w.Integer(s.Smoothing);
    w.Boolean(s.EnableGradient);
    w.Boolean(s.EnableCurvesPermanent);
    w.Boolean(s.EnableCurvesCaptionChange);
    w.Boolean(s.EnableCurvesColorChange);
    w.Boolean(s.EnablePenUp);
    w.Boolean(s.EnablePenDown);
    w.Boolean(s.EnableScaleChange);
    w.Boolean(s.EnableColorsChange);
    w.Boolean(s.EnableTitleChange);
    w.Integer(s.RangeColor);
    w.Reserved(kReservedAtEnd);
    return w;
}

bool Read(SettingsLineReader& r, BodeGraphSettings& s, CurveRecords& curves, GraphColour& rangeColor)
{
    s.GradientBackground = r.Boolean();
    s.BackColor = r.Integer32();
    s.GraphBackColor = r.Integer32();
    s.GridColor = r.Integer32();
    s.GridFineColor = r.Integer32();
    s.GridStyle = r.Integer32();
    s.ScaleVisible = r.Boolean();
    s.Title = r.Text();
    s.TitleColor = r.Integer32();
    s.TitleVisible = r.Integer16() != 0;
    s.xMin = r.Single();
    s.xRange = r.Single();
    s.xAxisCaption = r.Text();
    s.EnableCursor = r.Boolean();
    s.CursorColor = r.Integer32();
    // An axis the grid cannot hold would send the axis and tick code outside its tables: such a
    // file is refused like one of the wrong form, before anything of it takes effect.
    if (!r.Ok() || !DrawableAxis(s.xMin, s.xRange, s.GridStyle))
        return false;
    for (BodeCurve& c : curves) {
        c.Color = r.Integer32();
        c.Style = r.Integer16();
        c.Autoscale = r.Boolean();
        c.ScaleMode = r.Integer16();
        c.YRange = r.Single();
        c.YMin = r.Single();
        c.YMinStep = r.Single();
        c.YMaxStep = r.Single();
        c.UDM = r.Text();
        c.Caption = r.Text();
        c.Width = r.Integer16();
        c.Visible = r.Boolean();
        c.Permanent = r.Boolean();
        c.EnableScale = r.Boolean();
        c.EnableSmoothing = r.Boolean();
        c.Smoothed = r.Boolean();
        c.PenUp = r.Boolean();
        c.PenDown = r.Boolean();
        c.EnablePenUp = r.Boolean();
        c.EnablePenDown = r.Boolean();
        r.Skip(kReservedPerCurve);
    }
    s.EnableSmoothing = r.Boolean();
    s.Smoothing = r.Integer32();
    s.EnableGradient = r.Boolean();
    s.EnableCurvesPermanent = r.Boolean();
    s.EnableCurvesCaptionChange = r.Boolean();
    s.EnableCurvesColorChange = r.Boolean();
    s.EnablePenUp = r.Boolean();
    s.EnablePenDown = r.Boolean();
    s.EnableScaleChange = r.Boolean();
    s.EnableColorsChange = r.Boolean();
    s.EnableTitleChange = r.Boolean();
    const GraphColour range = r.Integer32();
    if (!r.Ok())
        return false;
    rangeColor = range; // takes effect even when the reserved lines after it are missing
    r.Skip(kReservedAtEnd);
    return r.Ok();
}
} // namespace BodePropertiesFile
