// The Bode graph's persistence: the host's stored properties of an instance and the graph's own
// settings file.
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/bode/store/BodePropertiesFile.h"

#include <cmath>

namespace
{
// Defaults of the stored curve colours: entries 0 to 8 of the classic console palette; curve c
// takes entry (c + 1) mod 9.
constexpr std::array<GraphColour, 9> kStoredPalette{
    RgbColour(0, 0, 0),     RgbColour(0, 0, 128),   RgbColour(0, 128, 0),
    RgbColour(0, 128, 128), RgbColour(128, 0, 0),   RgbColour(128, 0, 128),
    RgbColour(128, 128, 0), RgbColour(192, 192, 192), RgbColour(128, 128, 128)};

struct CurveDefaults
{
    const char* Unit;
    float YMin, YRange;
};

CurveDefaults StoredScale(int c)
{
    if (c == 0 || c == 4)
        return {"dB", 50, 50};
    if (c == 2 || c == 6)
        return {"ohm", 0, 100};
    return {"deg", -180, 180};
}

QString CurveKey(const char* prefix, int c)
{
    return QString::fromLatin1(prefix) + QString::number(c) + QLatin1Char(')');
}

Variant Bool(bool b) { return Variant::Boolean(b); }
Variant Int32(std::int32_t v) { return Variant::Integer32(v); }
Variant Int16(std::int16_t v) { return Variant::Integer16(v); }
Variant Single(float v) { return Variant::Single(v); }
Variant Text(const QString& v) { return Variant::Text(v); }

// The store's defaults that depend on other values.
float PenUpDefault(float xMin, float xRange)
{
    return static_cast<float>(std::pow(10.0, static_cast<double>(xRange)) * static_cast<double>(xMin));
}
} // namespace

void BodeCurveStore::InitProperties(const QString& instanceName)
{
    m_settings.Title = instanceName;
}

void BodeCurveStore::WriteProperties(StoredPropertyWriter& store, const QString& name) const
{
    const BodeGraphSettings& s = m_settings;
    store.WriteProperty("GradientBackGround", Bool(s.GradientBackground), Bool(false));
    store.WriteProperty("BackColor", Int32(s.BackColor), Int32(RgbColour(255, 255, 255)));
    store.WriteProperty("GraphBackColor", Int32(s.GraphBackColor), Int32(RgbColour(255, 255, 255)));
    store.WriteProperty("GridColor", Int32(s.GridColor), Int32(0));
    store.WriteProperty("GridFineColor", Int32(s.GridFineColor), Int32(RgbColour(170, 170, 170)));
    store.WriteProperty("GridStyle", Int32(s.GridStyle), Variant());
    store.WriteProperty("ScaleVisible", Bool(s.ScaleVisible), Bool(true));
    store.WriteProperty("Title", Text(s.Title), Text(name));
    store.WriteProperty("PrintTitle", Text(s.PrintTitle), Text(name));
    store.WriteProperty("TitleColor", Int32(s.TitleColor), Int32(RgbColour(0, 0, 221)));
    store.WriteProperty("TitleVisible", Int16(s.TitleVisible ? -1 : 0), Bool(true));
    store.WriteProperty("xMin", Single(s.xMin), Single(20));
    store.WriteProperty("xRange", Single(s.xRange), Single(3));
    store.WriteProperty("CursorColor", Int32(s.CursorColor), Int32(RgbColour(204, 0, 0)));
    store.WriteProperty("PropertiesFile", Text(s.PropertiesFile), Text(QString()));
    store.WriteProperty("Transparent", Bool(s.Transparent), Text(QString()));
    store.WriteProperty("Picture", Text(QString()), Text(QString())); // the hosts never give one
    store.WriteProperty("xAxisCaption", Text(s.xAxisCaption), Text(QStringLiteral("Freq.")));
    store.WriteProperty("EnableSmoothing", Bool(s.EnableSmoothing), Bool(false));
    store.WriteProperty("EnableGradient", Bool(s.EnableGradient), Bool(false));
    store.WriteProperty("Smoothing", Int32(s.Smoothing), Int32(3));
    store.WriteProperty("EnableCursor", Bool(s.EnableCursor), Bool(false));
    store.WriteProperty("EnableCurvesPermanent", Bool(s.EnableCurvesPermanent), Bool(false));
    store.WriteProperty("EnableCurvesCaptionChange", Bool(s.EnableCurvesCaptionChange), Bool(false));
    store.WriteProperty("EnableCurvesColorChange", Bool(s.EnableCurvesColorChange), Bool(false));
    store.WriteProperty("EnablePenUp", Bool(s.EnablePenUp), Bool(false));
    store.WriteProperty("EnablePenDown", Bool(s.EnablePenDown), Bool(false));
    store.WriteProperty("EnableScaleChange", Bool(s.EnableScaleChange), Bool(false));
    store.WriteProperty("EnableColorsChange", Bool(s.EnableColorsChange), Bool(false));
    store.WriteProperty("EnableTitleChange", Bool(s.EnableTitleChange), Bool(false));
    store.WriteProperty("ToolBox", Bool(s.ToolBox), Bool(true));
    store.WriteProperty("RangeColor", Int32(s.RangeColor), Int32(RgbColour(0, 255, 0)));
    store.WriteProperty("PenUp", Single(s.PenUp), Single(PenUpDefault(s.xMin, s.xRange)));
    store.WriteProperty("PenDown", Single(s.PenDown), Single(s.xMin));

    for (int c = 0; c < NumberOfCurves; ++c) {
        const BodeCurve& curve = Curve(c);
        const CurveDefaults scale = StoredScale(c);
        store.WriteProperty(CurveKey("CurveColor(", c), Int32(curve.Color),
                            Int32(kStoredPalette[static_cast<std::size_t>((c + 1) % 9)]));
        store.WriteProperty(CurveKey("CurveStyle(", c), Int16(curve.Style), Int16(c < 10 ? 0 : 2));
        store.WriteProperty(CurveKey("CurveEnabled(", c), Bool(curve.Enabled), Bool(false));
        store.WriteProperty(CurveKey("CurveAutoscale(", c), Bool(curve.Autoscale), Bool(false));
        store.WriteProperty(CurveKey("CurveVisible(", c), Bool(curve.Visible), Bool(false));
        store.WriteProperty(CurveKey("CurveScaleMode(", c), Int16(curve.ScaleMode),
                            c == 0 || c == 4 ? Variant() : Int16(0));
        store.WriteProperty(CurveKey("CurveYRange(", c), Single(curve.YRange), Single(scale.YRange));
        store.WriteProperty(CurveKey("CurveYMin(", c), Single(curve.YMin), Single(scale.YMin));
        store.WriteProperty(CurveKey("CurveUDM(", c), Text(curve.UDM), Text(QString::fromLatin1(scale.Unit)));
        store.WriteProperty(CurveKey("CurveCaption(", c), Text(curve.Caption),
                            Text(QStringLiteral("Curva-") + QString::number(c)));
        store.WriteProperty(CurveKey("CurveWidth(", c), Int16(curve.Width), Int16(1));
        store.WriteProperty(CurveKey("EnableScale(", c), Bool(curve.EnableScale), Bool(false));
        store.WriteProperty(CurveKey("EnableSmoothing(", c), Bool(curve.EnableSmoothing), Bool(false));
        store.WriteProperty(CurveKey("Smooted(", c), Bool(curve.Smoothed), Bool(false));
        store.WriteProperty(CurveKey("EnablePenUp(", c), Bool(curve.EnablePenUp), Bool(false));
        store.WriteProperty(CurveKey("EnablePenDown(", c), Bool(curve.EnablePenDown), Bool(false));
        store.WriteProperty(CurveKey("PenUp(", c), Bool(curve.PenUp), Bool(false));
        store.WriteProperty(CurveKey("PenDown(", c), Bool(curve.PenDown), Bool(false));
    }
}

void BodeCurveStore::ReadProperties(const StoredPropertyReader& store, const QString& name)
{
    BodeGraphSettings& s = m_settings;
    auto read = [&](const char* key, const Variant& defaultValue) { return store.ReadProperty(key, defaultValue); };
    s.GradientBackground = read("GradientBackGround", Bool(false)).ToBoolean();
    s.BackColor = read("BackColor", Int32(RgbColour(255, 255, 255))).ToInteger();
    s.GraphBackColor = read("GraphBackColor", Int32(RgbColour(255, 255, 255))).ToInteger();
    s.GridStyle = read("GridStyle", Variant()).ToInteger();
    s.GridColor = read("GridColor", Int32(0)).ToInteger();
    s.GridFineColor = read("GridFineColor", Int32(RgbColour(170, 170, 170))).ToInteger();
    s.ScaleVisible = read("ScaleVisible", Bool(true)).ToBoolean();
    s.Title = read("Title", Text(name)).ToText();
    s.PrintTitle = read("PrintTitle", Text(name)).ToText();
    s.TitleColor = read("TitleColor", Int32(RgbColour(0, 0, 221))).ToInteger();
    s.TitleVisible = read("TitleVisible", Bool(true)).ToBoolean();
    s.xMin = read("xMin", Single(20)).ToSingle();
    s.xRange = read("xRange", Single(3)).ToSingle();
    s.CursorColor = read("CursorColor", Int32(RgbColour(204, 0, 0))).ToInteger();
    s.PropertiesFile = read("PropertiesFile", Text(QString())).ToText();
    s.Transparent = read("Transparent", Bool(false)).ToBoolean();
    s.xAxisCaption = read("xAxisCaption", Text(QStringLiteral("Freq."))).ToText();
    s.EnableSmoothing = read("EnableSmoothing", Bool(false)).ToBoolean();
    s.EnableGradient = read("EnableGradient", Bool(false)).ToBoolean();
    s.Smoothing = read("Smoothing", Int32(3)).ToInteger();
    s.EnableCursor = read("EnableCursor", Bool(false)).ToBoolean();
    s.EnableCurvesPermanent = read("EnableCurvesPermanent", Bool(false)).ToBoolean();
    s.EnableCurvesCaptionChange = read("EnableCurvesCaptionChange", Bool(false)).ToBoolean();
    s.EnableCurvesColorChange = read("EnableCurvesColorChange", Bool(false)).ToBoolean();
    s.EnablePenUp = read("EnablePenUp", Bool(false)).ToBoolean();
    s.EnablePenDown = read("EnablePenDown", Bool(false)).ToBoolean();
    s.EnableScaleChange = read("EnableScaleChange", Bool(false)).ToBoolean();
    s.EnableColorsChange = read("EnableColorsChange", Bool(false)).ToBoolean();
    s.EnableTitleChange = read("EnableTitleChange", Bool(false)).ToBoolean();
    s.ToolBox = read("ToolBox", Bool(true)).ToBoolean();
    s.RangeColor = read("RangeColor", Int32(RgbColour(0, 255, 0))).ToInteger();
    const float penDown = read("PenDown", Single(s.xMin)).ToSingle();
    const float penUp = read("PenUp", Single(PenUpDefault(s.xMin, s.xRange))).ToSingle();
    SetPenRange(RoundEven(penDown), RoundEven(penUp));

    for (int c = 0; c < NumberOfCurves; ++c) {
        BodeCurve& curve = Curve(c);
        const CurveDefaults scale = StoredScale(c);
        auto readCurve = [&](const char* prefix, const Variant& defaultValue) {
            return store.ReadProperty(CurveKey(prefix, c), defaultValue);
        };
        curve.Color = readCurve("CurveColor(", Int32(kStoredPalette[static_cast<std::size_t>((c + 1) % 9)])).ToInteger();
        curve.Style = static_cast<std::int16_t>(readCurve("CurveStyle(", Int16(c < 10 ? 0 : 2)).ToInteger());
        curve.Enabled = readCurve("CurveEnabled(", Bool(false)).ToBoolean();
        curve.Autoscale = readCurve("CurveAutoscale(", Bool(false)).ToBoolean();
        curve.Visible = readCurve("CurveVisible(", Bool(false)).ToBoolean();
        curve.ScaleMode = static_cast<std::int16_t>(readCurve("CurveScaleMode(", Int16(0)).ToInteger());
        curve.YRange = readCurve("CurveYRange(", Single(scale.YRange)).ToSingle();
        curve.YMin = readCurve("CurveYMin(", Single(scale.YMin)).ToSingle();
        curve.UDM = readCurve("CurveUDM(", Text(QString::fromLatin1(scale.Unit))).ToText();
        curve.Caption = readCurve("CurveCaption(", Text(QStringLiteral("Curva-") + QString::number(c))).ToText();
        curve.Width = static_cast<std::int16_t>(readCurve("CurveWidth(", Int16(1)).ToInteger());
        curve.EnableScale = readCurve("EnableScale(", Bool(false)).ToBoolean();
        curve.EnableSmoothing = readCurve("EnableSmoothing(", Bool(false)).ToBoolean();
        curve.Smoothed = readCurve("Smooted(", Bool(false)).ToBoolean();
        curve.EnablePenUp = readCurve("EnablePenUp(", Bool(false)).ToBoolean();
        curve.EnablePenDown = readCurve("EnablePenDown(", Bool(false)).ToBoolean();
        curve.PenUp = readCurve("PenUp(", Bool(false)).ToBoolean();
        curve.PenDown = readCurve("PenDown(", Bool(false)).ToBoolean();
    }
    LoadProperties();
}

void BodeCurveStore::SaveProperties() const
{
    BodePropertiesFile::Write(m_settings, m_curves).SaveAsPropertiesFile(m_settings.PropertiesFile);
}

void BodeCurveStore::LoadProperties()
{
    std::optional<SettingsLineReader> reader = SettingsLineReader::FromPropertiesFile(m_settings.PropertiesFile);
    if (!reader)
        return;
    BodeGraphSettings working = m_settings;
    BodePropertiesFile::CurveRecords curves{};
    if (!BodePropertiesFile::Read(*reader, working, curves, m_settings.RangeColor))
        return;
    working.RangeColor = m_settings.RangeColor;
    m_settings = working;
    m_curves = curves;
    SetPenRange(RoundEven(m_settings.PenDown), RoundEven(m_settings.PenUp));
    m_settings.CaptureHistory = true;
}
