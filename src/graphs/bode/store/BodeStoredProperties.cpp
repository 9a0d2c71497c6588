// The Bode graph's persistence: the host's stored properties of an instance and the graph's own
// settings file.
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/bode/store/BodePropertiesFile.h"
#include "graphs/common/GraphSettingsFile.h"

#include <cmath>

namespace {
// Defaults of the stored curve colours: entries 0 to 8 of the classic console palette; curve c
// takes entry (c + 1) mod 9.
constexpr std::array<GraphColour, 9> kStoredPalette{
    RgbColour(0, 0, 0),     RgbColour(0, 0, 128),     RgbColour(0, 128, 0),
    RgbColour(0, 128, 128), RgbColour(128, 0, 0),     RgbColour(128, 0, 128),
    RgbColour(128, 128, 0), RgbColour(192, 192, 192), RgbColour(128, 128, 128)};

struct CurveDefaults
{
    const char* Unit;
    float YMin, YRange;
};

// The scale is a start and a span: curves 0 and 4 run from 50 to 100, curves 2 and 6 from 0 to
// 100, and the others from -180 to 0.
CurveDefaults StoredScale(int c)
{
    if (c == 0 || c == 4)
        return {"dB", 50, 50};
    if (c == 2 || c == 6)
        return {"ohm", 0, 100};
    return {"deg", -180, 180};
}

// The prefix brings the opening bracket, so "CurveColor(" and 3 make "CurveColor(3)". The text is
// the name under which the host keeps the value; a changed spelling would no longer find what is
// stored and would read the default.
QString CurveKey(const char* prefix, int c)
{
    return QString::fromLatin1(prefix) + QString::number(c) + QLatin1Char(')');
}

// The store's defaults that depend on other values.
float PenUpDefault(float xMin, float xRange)
{
    // The upper end of the axis, where xRange counts decades: 20 Hz and 3 give 1000 * 20 = 20000.
    return static_cast<float>(std::pow(10.0, static_cast<double>(xRange)) * static_cast<double>(xMin));
}

// Every key of the host's store with its default, listed once for writing (from const records)
// and reading alike. The pen range is listed last, so that its defaults see the axis just read.
template <class Keys, class Settings, class Curves>
void EveryKey(Keys& k, Settings& s, Curves& curves, const QString& name)
{
    const Variant white = Variant::Integer32(RgbColour(255, 255, 255));
    // The keys object decides the direction: WritingKeys passes the field and its default to the
    // host, ReadingKeys assigns to the field. A key added here is therefore both written and read,
    // and needs a field in the settings or the curve.
    k.Flag("GradientBackGround", s.GradientBackground, false);
    k.Long("BackColor", s.BackColor, white);
    k.Long("GraphBackColor", s.GraphBackColor, white);
    k.Long("GridColor", s.GridColor, Variant::Integer32(0));
    k.Long("GridFineColor", s.GridFineColor, Variant::Integer32(RgbColour(170, 170, 170)));
    k.Long("GridStyle", s.GridStyle, Variant()); // no default of its own: an absent key reads 0
    k.Flag("ScaleVisible", s.ScaleVisible, true);
    // The title's default is the instance name, so an instance without a stored title shows its
    // name.
    k.Text("Title", s.Title, name);
    k.Text("PrintTitle", s.PrintTitle, name);
    k.Long("TitleColor", s.TitleColor, Variant::Integer32(RgbColour(0, 0, 221)));
    k.NumberFlag("TitleVisible", s.TitleVisible, true);
    k.Single("xMin", s.xMin, 20);
    k.Single("xRange", s.xRange, 3);
    k.Long("CursorColor", s.CursorColor, Variant::Integer32(RgbColour(204, 0, 0)));
    k.Text("PropertiesFile", s.PropertiesFile, QString());
    // Written against an empty text, which no Boolean equals, so it is always kept; read as False
    // when absent.
    k.FlagAgainstText("Transparent", s.Transparent);
    k.EmptyPicture("Picture"); // the hosts never give one
    k.Text("xAxisCaption", s.xAxisCaption, QStringLiteral("Freq."));
    k.Flag("EnableSmoothing", s.EnableSmoothing, false);
    k.Flag("EnableGradient", s.EnableGradient, false);
    k.Long("Smoothing", s.Smoothing, Variant::Integer32(3));
    k.Flag("EnableCursor", s.EnableCursor, false);
    k.Flag("EnableCurvesPermanent", s.EnableCurvesPermanent, false);
    k.Flag("EnableCurvesCaptionChange", s.EnableCurvesCaptionChange, false);
    k.Flag("EnableCurvesColorChange", s.EnableCurvesColorChange, false);
    k.Flag("EnablePenUp", s.EnablePenUp, false);
    k.Flag("EnablePenDown", s.EnablePenDown, false);
    k.Flag("EnableScaleChange", s.EnableScaleChange, false);
    k.Flag("EnableColorsChange", s.EnableColorsChange, false);
    k.Flag("EnableTitleChange", s.EnableTitleChange, false);
    k.Flag("ToolBox", s.ToolBox, true);
    k.Long("RangeColor", s.RangeColor, Variant::Integer32(RgbColour(0, 255, 0)));
    // The default is worked out when this call is reached. With 200 and 2 just read for the axis
    // and no stored PenUp, it is 100 * 200 = 20000; placed above xMin, it would be worked out from
    // the old axis.
    k.Single("PenUp", s.PenUp, PenUpDefault(s.xMin, s.xRange));
    k.Single("PenDown", s.PenDown, s.xMin);

    for (int c = 0; c < static_cast<int>(curves.size()); ++c) {
        // The record is const when writing and changeable when reading, which is why its type is
        // left to auto&.
        auto& curve = curves[static_cast<std::size_t>(c)];
        const CurveDefaults scale = StoredScale(c);
        // Curve 0 takes entry 1, curve 8 wraps round to entry 0, which is black, and curve 9 has
        // the colour of curve 0 again.
        k.Long(CurveKey("CurveColor(", c), curve.Color,
               Variant::Integer32(kStoredPalette[static_cast<std::size_t>((c + 1) % 9)]));
        k.Short(CurveKey("CurveStyle(", c), curve.Style, Variant::Integer16(c < 10 ? 0 : 2));
        k.Flag(CurveKey("CurveEnabled(", c), curve.Enabled, false);
        k.Flag(CurveKey("CurveAutoscale(", c), curve.Autoscale, false);
        k.Flag(CurveKey("CurveVisible(", c), curve.Visible, false);
        // Curves 0 and 4 have no default of their own: an absent key reads 0.
        k.Short(CurveKey("CurveScaleMode(", c), curve.ScaleMode, c == 0 || c == 4 ? Variant() : Variant::Integer16(0));
        k.Single(CurveKey("CurveYRange(", c), curve.YRange, scale.YRange);
        k.Single(CurveKey("CurveYMin(", c), curve.YMin, scale.YMin);
        k.Text(CurveKey("CurveUDM(", c), curve.UDM, QString::fromLatin1(scale.Unit));
        k.Text(CurveKey("CurveCaption(", c), curve.Caption, QStringLiteral("Curva-") + QString::number(c));
        k.Short(CurveKey("CurveWidth(", c), curve.Width, Variant::Integer16(1));
        k.Flag(CurveKey("EnableScale(", c), curve.EnableScale, false);
        k.Flag(CurveKey("EnableSmoothing(", c), curve.EnableSmoothing, false);
        k.Flag(CurveKey("Smooted(", c), curve.Smoothed, false);
        k.Flag(CurveKey("EnablePenUp(", c), curve.EnablePenUp, false);
        k.Flag(CurveKey("EnablePenDown(", c), curve.EnablePenDown, false);
        // The bracket and number keep these switches apart from the graph's own "PenUp" and
        // "PenDown", which are frequencies.
        k.Flag(CurveKey("PenUp(", c), curve.PenUp, false);
        k.Flag(CurveKey("PenDown(", c), curve.PenDown, false);
    }
}

// Has the same method names as ReadingKeys, which is all EveryKey asks for; a kind of key added to
// one must be added to the other. It refers to the host's store and must not outlive it.
struct WritingKeys
{
    StoredPropertyWriter& store;
    void Flag(const QString& key, bool v, bool d)
    {
        store.WriteProperty(key, Variant::Boolean(v), Variant::Boolean(d));
    }
    // A switch kept as the 16-bit number -1 or 0.
    void NumberFlag(const QString& key, bool v, bool d)
    {
        store.WriteProperty(key, Variant::Integer16(v ? -1 : 0), Variant::Boolean(d));
    }
    void FlagAgainstText(const QString& key, bool v)
    {
        store.WriteProperty(key, Variant::Boolean(v), Variant::Text(QString()));
    }
    void EmptyPicture(const QString& key)
    {
        store.WriteProperty(key, Variant::Text(QString()), Variant::Text(QString()));
    }
    // The default is a Variant and not a number, so that a key can be given an empty one, as
    // GridStyle is.
    void Long(const QString& key, std::int32_t v, const Variant& d)
    {
        store.WriteProperty(key, Variant::Integer32(v), d);
    }
    void Short(const QString& key, std::int16_t v, const Variant& d)
    {
        store.WriteProperty(key, Variant::Integer16(v), d);
    }
    void Single(const QString& key, float v, float d)
    {
        store.WriteProperty(key, Variant::Single(v), Variant::Single(d));
    }
    void Text(const QString& key, const QString& v, const QString& d)
    {
        store.WriteProperty(key, Variant::Text(v), Variant::Text(d));
    }
};

// Values are taken as read, converted to the field's type: no setter's range test applies.
struct ReadingKeys
{
    const StoredPropertyReader& store;
    void Flag(const QString& key, bool& v, bool d) { v = store.ReadProperty(key, Variant::Boolean(d)).ToBoolean(); }
    // Only the writing differs: the stored -1 or 0 goes through the same ToBoolean as any other
    // switch.
    void NumberFlag(const QString& key, bool& v, bool d) { Flag(key, v, d); }
    void FlagAgainstText(const QString& key, bool& v) { Flag(key, v, false); }
    // There is no field for a picture, so the key is written but never read back.
    void EmptyPicture(const QString&) {}
    void Long(const QString& key, std::int32_t& v, const Variant& d) { v = store.ReadProperty(key, d).ToInteger(); }
    void Short(const QString& key, std::int16_t& v, const Variant& d)
    {
        // A stored number too large for 16 bits keeps its low 16 bits: 65537 is read as 1.
        v = static_cast<std::int16_t>(store.ReadProperty(key, d).ToInteger());
    }
    void Single(const QString& key, float& v, float d) { v = store.ReadProperty(key, Variant::Single(d)).ToSingle(); }
    void Text(const QString& key, QString& v, const QString& d)
    {
        v = store.ReadProperty(key, Variant::Text(d)).ToText();
    }
};
} // namespace

// Sets the title alone; PrintTitle and the other settings stay as they are.
void BodeCurveStore::InitProperties(const QString& instanceName) { m_settings.Title = instanceName; }

void BodeCurveStore::WriteProperties(StoredPropertyWriter& store, const QString& name) const
{
    WritingKeys keys{store};
    EveryKey(keys, m_settings, m_curves, name);
}

// The host's values come first because they include the name of the settings file. LoadProperties
// runs last, so what the file gives replaces what the host had stored.
void BodeCurveStore::ReadProperties(const StoredPropertyReader& store, const QString& name)
{
    ReadingKeys keys{store};
    EveryKey(keys, m_settings, m_curves, name);
    emit ToolBoxShown(m_settings.ToolBox);
    // LoadProperties sets the pen range again only when it could open the file. Without one, this
    // call is what puts the stored range into effect.
    SetPenRange(RoundEven(m_settings.PenDown), RoundEven(m_settings.PenUp));
    LoadProperties();
}

bool BodeCurveStore::SaveProperties(const FileErrorHandler& onFileError) const
{
    // The layout hands over this graph's own Write and Read, so the shared saving code needs no
    // knowledge of the lines. The bytes as loaded go along with the current values.
    return SaveGraphSettingsFile(m_settings.PropertiesFile, m_settingsAsLoaded, m_settings, m_curves,
                                 GraphSettingsLayout<BodeGraphSettings, BodePropertiesFile::CurveRecords>{
                                     BodePropertiesFile::Write, BodePropertiesFile::Read},
                                 onFileError);
}

// Compares the lines the file would have, so only what the file holds counts: a new PrintTitle or
// new curve data is no change, and a setting put back to its old value is none either.
bool BodeCurveStore::SettingsChangedSinceLoad() const
{
    return BodePropertiesFile::Write(m_settings, m_curves).ToBytes() != m_settingsAsLoaded;
}

void BodeCurveStore::LoadProperties()
{
    bool inPlace = false;
    std::optional<SettingsLineReader> reader = SettingsLineReader::FromPropertiesFile(m_settings.PropertiesFile,
                                                                                      &inPlace);
    // No reader although inPlace was set means a file that could not be used. When inPlace stays
    // false, nothing is reported as damaged.
    m_settingsFileDamaged = inPlace && !reader;
    // The state before the file serves twice: as the loaded state when there is no file to read,
    // and below to tell whether the file changed anything.
    const QByteArray before = BodePropertiesFile::Write(m_settings, m_curves).ToBytes();
    m_settingsAsLoaded = before;
    m_settingsFileGaveNothing = true;
    if (!reader)
        return;
    // Read works on copies, so the store's own records are replaced only once the whole file has
    // been gone through.
    BodeGraphSettings working = m_settings;
    // The curves lose their data; each keeps the look it had where the file gives it none.
    BodePropertiesFile::CurveRecords curves = m_curves;
    for (BodeCurve& curve : curves) {
        const BodeCurve empty;
        // The Enabled switch ReadProperties took from the host is lost here too, so it counts only
        // when no file could be opened.
        curve.Enabled = empty.Enabled;
        curve.Values = empty.Values;
        curve.ScaleOrigin = empty.ScaleOrigin;
        curve.ScaleFactor = empty.ScaleFactor;
    }
    // A false result does not discard the copies. If one line in the middle of a complete file is
    // unreadable, that value stays as it was, the others are taken over, and the file is still
    // marked damaged.
    m_settingsFileDamaged = !BodePropertiesFile::Read(*reader, working, curves);
    m_settings = working;
    m_curves = curves;
    // Taken from the values now in force and not from the file's bytes, so a line that could not
    // be read does not show up as a change by the user.
    m_settingsAsLoaded = BodePropertiesFile::Write(m_settings, m_curves).ToBytes();
    // Also true for a sound file that holds just the values the graph already had.
    m_settingsFileGaveNothing = m_settingsAsLoaded == before;
    // The pen range is not in the file, but the axis is and may have changed, so the kept range is
    // set once more.
    SetPenRange(RoundEven(m_settings.PenDown), RoundEven(m_settings.PenUp));
    // Makes the next PrepareRedraw run its capture even if the view has not asked for one.
    m_captureDue = true;
}
