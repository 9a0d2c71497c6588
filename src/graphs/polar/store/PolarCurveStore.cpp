/*
 * Holds the polar graph's settings, its four curves and their trace history, and turns changes
 * into repaints and announcements. Painting goes through GraphPaint, which derives RMax, ages the
 * history, captures permanent curves while NewData is set and calls the painter before and after
 * that. Many setters share Change, which fixes whether listeners hear of a value before or after
 * the repaint. Settings also come from the host's stored properties and then from the settings
 * file, which is read last and so overrides them. The bytes serialized at load are the baseline
 * for telling later changes.
 */
#include "graphs/polar/store/PolarCurveStore.h"

#include "base/LanguageTexts.h"
#include "base/RoundEven.h"
#include "graphs/common/GraphSettingsFile.h"
#include "graphs/polar/store/PolarPropertiesFile.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// Also the default colours when stored properties are read and written, so a change here alters
// the meaning of a colour missing from the host's store.
constexpr std::array<GraphColour, PolarCurveStore::NumberOfCurves> kCreationColours{
    RgbColour(0, 0, 128), RgbColour(0, 128, 0), RgbColour(0, 128, 128), RgbColour(128, 0, 0)};

// Whether the value can be read as a switch: numbers, Booleans, dates, the empty value and the
// texts "True", "False" or a number. Null and any other text cannot.
bool HasBooleanReading(const Variant& value)
{
    if (value.IsNull())
        return false;
    // Kinds other than text and Null count as readable without a further look.
    if (value.kind() != Variant::Kind::Text)
        return true;
    const QString text = value.AsText().trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0
        || text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return true;
    bool number = false;
    text.toDouble(&number);
    // The plain form with a decimal point is tried first, then the user's locale, so "1,5" passes
    // where the comma is the decimal sign.
    if (!number)
        QLocale().toDouble(text, &number);
    return number;
}

// Limits instead of wrapping: 40000 becomes 32767, where a bare cast would give a negative number.
std::int16_t ToInteger16(const Variant& value)
{
    const std::int32_t v = value.ToInteger();
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(v, std::numeric_limits<std::int16_t>::min(),
                                                              std::numeric_limits<std::int16_t>::max()));
}

} // namespace

PolarCurveStore::PolarCurveStore(const LanguageTexts& texts, QObject* parent) : QObject(parent), m_texts(texts)
{
    InitDefaults();
}

// Puts settings, history and curves back to their initial state without a repaint or an
// announcement. Replacing the whole curve record also clears its values and flags, so no curve is
// enabled afterwards.
void PolarCurveStore::InitDefaults()
{
    m_settings = PolarGraphSettings{};
    m_history.Reset();
    const QString word = m_texts.LanguageString(200);
    for (int i = 0; i < NumberOfCurves; ++i) {
        PolarCurve& curve = m_curves[static_cast<std::size_t>(i)];
        curve = PolarCurve{};
        curve.Color = kCreationColours[static_cast<std::size_t>(i)];
        curve.Caption = word + QLatin1Char(' ') + QString::number(i) + QLatin1Char(':');
    }
}

std::size_t PolarCurveStore::CheckedCurve(int curveIndex)
{
    // Checked before the cast to an unsigned index, where -1 would turn into a huge number.
    if (curveIndex < 0 || curveIndex >= NumberOfCurves)
        throw std::out_of_range("curve index outside 0..3");
    return static_cast<std::size_t>(curveIndex);
}

std::size_t PolarCurveStore::CheckedElement(int tAngle)
{
    // -90 becomes 270 and -360 becomes 0, while 360 keeps its own element. -361 becomes -1 and is
    // refused by the next test.
    if (tAngle < 0)
        tAngle += 360;
    if (tAngle < 0 || tAngle > PolarCurve::LastAngle)
        throw std::out_of_range("angle outside -360..360");
    return static_cast<std::size_t>(tAngle);
}

float PolarCurveStore::ValueAt(const PolarCurve& curve, int tAngle) { return curve.Values[CheckedElement(tAngle)]; }

// ---- Curves -------------------------------------------------------------------------------

float PolarCurveStore::Curves(int curveIndex, int tAngle) const { return ValueAt(Curve(curveIndex), tAngle); }

// Stores a single value and nothing else: it neither repaints nor enables the curve. After a batch
// of values the caller reports it through SetCurvesChanged(true).
void PolarCurveStore::SetCurves(int curveIndex, int tAngle, float value)
{
    PolarCurve& curve = Curve(curveIndex);
    curve.Values[CheckedElement(tAngle)] = value;
}

void PolarCurveStore::SetCurvesChanged(bool changed)
{
    if (!changed)
        return;
    // Raised before the repaint so that permanent curves leave a trace of the new state;
    // GraphPaint lowers it again.
    m_settings.NewData = true;
    GraphPaint();
}

// ---- Reference ----------------------------------------------------------------------------

void PolarCurveStore::SetReference(float level)
{
    // The level is held inside the scale: with 0..50 shown, 60 is stored as 50. The limits are
    // those in force at the call, and a later change of scale does not move the level here.
    if (level < m_settings.RMin)
        level = m_settings.RMin;
    if (level > m_settings.RMax)
        level = m_settings.RMax;
    m_settings.ReferenceLevel = level;
}

void PolarCurveStore::SetReferenceCurve(int curveIndex)
{
    // Out-of-range indexes go to the nearer end: 7 selects curve 3 and -1 selects curve 0.
    m_settings.ReferenceCurve = static_cast<std::int16_t>(std::clamp(curveIndex, 0, NumberOfCurves - 1));
}

// ---- Repaint and history ------------------------------------------------------------------

void PolarCurveStore::GraphPaint()
{
    // RMax is derived at each repaint, so setters that change RMin or RRange need not touch it.
    m_settings.RMax = m_settings.RRange + m_settings.RMin;
    // The painter is optional. Without one the history still ages, the reference is still found
    // and traces are still captured.
    if (m_painter)
        m_painter->PaintBeneathCurves(*this);
    // Runs before the capture, so a trace taken in this pass is first aged at the next repaint.
    m_history.StepFade();
    FindAutoReference();
    // Capturing before the curves are painted changes nothing they show: a new slot is painted
    // from the next repaint on, beneath its curve.
    if (m_settings.NewData)
        CaptureHistory();
    if (m_painter)
        m_painter->PaintCurves(*this);
    // Lowered only after the capture has seen it; a repaint caused by a colour change, for
    // example, then leaves no new trace.
    m_settings.NewData = false;
}

void PolarCurveStore::FindAutoReference()
{
    // The settings file may hand in any reference curve and start angle; stay inside the arrays.
    const PolarCurve& reference = m_curves[static_cast<std::size_t>(std::clamp<int>(m_settings.ReferenceCurve, 0, 3))];
    // Starting from 0 means that a curve with only negative values gives 0, not its highest value.
    float maximum = 0;
    if (reference.Enabled && reference.Visible) {
        // Keeps the index valid for starts below -360, which ValueAt would answer with an
        // exception.
        const int first = std::max(m_settings.AngleMin, -360);
        // A span of -90..90 reads elements 270 to 359 and then 0 to 90. The second condition stops
        // the loop at 360 even if AngleMax lies further.
        for (int angle = first; angle <= m_settings.AngleMax && angle <= PolarCurve::LastAngle; ++angle)
            maximum = std::max(maximum, ValueAt(reference, angle));
    }
    // Zero stands for "not taken yet": the first maximum above 0 is kept through later repaints
    // until ClearHistory resets it.
    if (m_settings.AutoReference == 0)
        m_settings.AutoReference = maximum;
}

void PolarCurveStore::CaptureHistory()
{
    for (const PolarCurve& curve : m_curves) {
        if (!(curve.Enabled && curve.Visible && curve.Permanent))
            continue;
        // The curve's index is its distance from the start of the array, which holds only because
        // the loop goes by reference; a copied curve would give a meaningless difference.
        m_history.Capture(curve, static_cast<int>(&curve - m_curves.data()));
    }
}

// Resetting AutoReference and raising NewData before the repaint makes that same repaint find a
// new reference and capture the permanent curves again. HistoryCleared follows when this is done.
void PolarCurveStore::ClearHistory()
{
    m_history.Clear();
    m_settings.AutoReference = 0;
    m_settings.NewData = true;
    GraphPaint();
    emit HistoryCleared();
}

// ---- Appearance ---------------------------------------------------------------------------

template <class T>
void PolarCurveStore::Change(T& field, const T& value, const char* name, After after)
{
    // The field is written first, so both the repaint and the listeners find the new value. An
    // unchanged value is not filtered out and is repainted or announced like any other.
    field = value;
    if (after == After::RepaintThenAnnounce)
        GraphPaint();
    Announce(name);
    if (after == After::AnnounceThenRepaint)
        GraphPaint();
}

void PolarCurveStore::SetGridStyle(int style)
{
    if (style >= 0 && style <= 3 && style != m_settings.GridStyle) {
        m_settings.GridStyle = static_cast<std::int16_t>(style);
        GraphPaint();
    }
    // Announced even when the style was out of range or already set; listeners then read the
    // unchanged value.
    Announce("GridStyle");
}

void PolarCurveStore::SetGridColor(GraphColour color)
{
    Change(m_settings.GridColor, color, "GridColor", After::AnnounceThenRepaint);
}

void PolarCurveStore::SetBackColor(GraphColour color)
{
    // The widget gives its toolbox the same background when it paints.
    Change(m_settings.BackColor, color, "BackColor", After::AnnounceThenRepaint);
}

void PolarCurveStore::SetGraphBackColor(GraphColour color)
{
    Change(m_settings.GraphBackColor, color, "GraphBackColor", After::AnnounceThenRepaint);
}

void PolarCurveStore::SetGradientBackground(bool gradient)
{
    Change(m_settings.GradientBackground, gradient, "GradientBackground", After::AnnounceThenRepaint);
}

void PolarCurveStore::SetTitleColor(GraphColour color)
{
    Change(m_settings.TitleColor, color, "TitleColor", After::AnnounceThenRepaint);
}

void PolarCurveStore::LimitAngleMax()
{
    // Added in 64 bits, because start and range can come from a file and their 32-bit sum could
    // overflow. A start of 270 with a range of 180 gives 450, cut to 360.
    const std::int64_t end = std::int64_t{m_settings.AngleMin} + m_settings.AngleRange;
    m_settings.AngleMax = static_cast<float>(std::min<std::int64_t>(end, 360));
}

void PolarCurveStore::SetAngleMin(std::int32_t angle)
{
    // A start at or beyond the present end is ignored without an announcement, and so is one
    // refused by the next test.
    if (!(m_settings.AngleMax > static_cast<float>(angle)))
        return;
    if (!PolarPropertiesFile::IsShownStartAngle(angle))
        return;
    // A full circle is kept at 0..360, whatever start was asked for.
    if (m_settings.AngleRange == 360)
        angle = 0;
    m_settings.AngleMin = angle;
    // The range stays and the end moves: a start of 90 with a range of 180 ends at 270.
    LimitAngleMax();
    GraphPaint();
    Announce("AngleMin");
}

std::int32_t PolarCurveStore::AngleMax() const { return RoundEven(m_settings.AngleMax); }

void PolarCurveStore::SetAngleRange(std::int32_t range)
{
    if (!PolarPropertiesFile::IsShownAngleSpan(range))
        return;
    // A full circle has to begin at 0: from a start of 90 the end would be cut to 360 and only 270
    // degrees would show.
    if (range == 360)
        m_settings.AngleMin = 0;
    m_settings.AngleRange = range;
    LimitAngleMax();
    GraphPaint();
    Announce("AngleRange");
}

// Repainting first lets GraphPaint bring RMax up to date, so a listener told of the new range
// reads a matching upper level.
void PolarCurveStore::SetRRange(float range) { Change(m_settings.RRange, range, "RRange", After::RepaintThenAnnounce); }

void PolarCurveStore::SetScaleVisible(bool visible)
{
    Change(m_settings.ScaleVisible, visible, "ScaleVisible", After::RepaintThenAnnounce);
}

void PolarCurveStore::SetGridFineColor(GraphColour color)
{
    Change(m_settings.GridFineColor, color, "GridFineColor", After::RepaintThenAnnounce);
}

void PolarCurveStore::SetTitleVisible(bool visible)
{
    Change(m_settings.TitleVisible, visible, "TitleVisible", After::RepaintThenAnnounce);
}

std::int32_t PolarCurveStore::CenterX() const { return RoundEven(m_settings.PlotCenterX); }

std::int32_t PolarCurveStore::CenterY() const { return RoundEven(m_settings.PlotCenterY); }

void PolarCurveStore::SetTitle(const QString& title)
{
    Change(m_settings.Title, title, "Title", After::RepaintThenAnnounce);
}

void PolarCurveStore::SetUDM(const QString& udm) { Change(m_settings.UDM, udm, "UDM", After::AnnounceOnly); }

void PolarCurveStore::SetCursorColor(GraphColour color)
{
    // The cursor line always shows this colour; the widget reads it from here.
    Change(m_settings.CursorColor, color, "CursorColor", After::AnnounceOnly);
}

// As with the range, RMax follows in the repaint, before the announcement goes out.
void PolarCurveStore::SetRMin(float level) { Change(m_settings.RMin, level, "RMin", After::RepaintThenAnnounce); }

void PolarCurveStore::SetAngleVariable(bool variable)
{
    Change(m_settings.AngleVariable, variable, "AngleVariable", After::AnnounceOnly);
}

void PolarCurveStore::SetPropertiesFile(const QString& path)
{
    // Listeners hear of the path before the file is read. The load itself neither repaints nor
    // announces the settings it changes.
    Change(m_settings.PropertiesFile, path, "PropertiesFile", After::AnnounceOnly);
    LoadProperties();
}

// The background picture is given up for either value, not only when transparency is switched on.
void PolarCurveStore::SetTransparent(bool transparent)
{
    m_settings.Transparent = transparent;
    Announce("Transparent");
    emit BackgroundPictureRemoved();
    Announce("Picture");
}

void PolarCurveStore::BackgroundPictureSet()
{
    // Sent while Transparent still has its former value; the flag is cleared and announced
    // afterwards.
    Announce("Picture");
    m_settings.Transparent = false;
    Announce("Transparent");
}

std::int32_t PolarCurveStore::CursorAngle() const { return RoundEven(m_settings.CursorAngle); }

void PolarCurveStore::SetEnableCursor(bool enable)
{
    Change(m_settings.EnableCursor, enable, "EnableCursor", After::AnnounceOnly);
}

void PolarCurveStore::SetEnableCurvesCopy(const Variant& enable)
{
    // Tested before the conversion, so a Null or a text such as "abc" throws and leaves the
    // setting as it was.
    if (!HasBooleanReading(enable))
        throw std::invalid_argument("type mismatch: no Boolean reading");
    m_settings.EnableCurvesCopy = enable.ToBoolean();
}

// ---- Host load ----------------------------------------------------------------------------

void PolarCurveStore::ReadStoredProperties(const StoredPropertyReader& stored, const QString& instanceName)
{
    auto read = [&stored](const char* key, const Variant& defaultValue) {
        return stored.ReadProperty(QString::fromLatin1(key), defaultValue);
    };
    auto colour = [](GraphColour c) { return Variant::Integer32(c); };
    PolarGraphSettings& s = m_settings;

    // The key is spelled with a capital G in "Ground", unlike the announced property name.
    // WriteStoredProperties uses the same spelling, and changing only one of them would lose the
    // stored value.
    s.GradientBackground = read("GradientBackGround", Variant::Boolean(false)).ToBoolean();
    s.BackColor = read("BackColor", colour(RgbColour(255, 255, 255))).ToInteger();
    s.GraphBackColor = read("GraphBackColor", colour(RgbColour(136, 136, 136))).ToInteger();
    s.GridStyle = ToInteger16(read("GridStyle", Variant()));
    s.GridColor = read("GridColor", colour(RgbColour(0, 0, 0))).ToInteger();
    s.GridFineColor = read("GridFineColor", colour(RgbColour(170, 170, 170))).ToInteger();
    s.ScaleVisible = read("ScaleVisible", Variant::Boolean(true)).ToBoolean();
    s.Title = read("Title", Variant::Text(instanceName)).ToText();
    s.PrintTitle = read("PrintTitle", Variant::Text(instanceName)).ToText();
    s.TitleColor = read("TitleColor", colour(RgbColour(0, 0, 221))).ToInteger();
    // Read as a number because it is written as -1 or 0; any value other than 0 shows the title.
    s.TitleVisible = ToInteger16(read("TitleVisible", Variant::Boolean(true))) != 0;
    s.AngleRange = read("AngleRange", Variant::Integer32(360)).ToInteger();
    s.AngleMin = read("AngleMin", Variant::Integer32(0)).ToInteger();
    // Needs both AngleMin and AngleRange, so it comes after the two reads; AngleMax itself is not
    // a stored property.
    LimitAngleMax();
    s.AngleVariable = read("AngleVariable", Variant::Boolean(true)).ToBoolean();
    s.RMin = read("RMin", Variant::Single(0)).ToSingle();
    s.RRange = read("RRange", Variant::Single(50)).ToSingle();
    s.RMax = s.RRange + s.RMin;

    s.UDM = read("UDM", Variant::Text(QStringLiteral("dB"))).ToText();
    // One colour for the property and the line, so that what is read back is what shows.
    s.CursorColor = read("CursorColor", colour(204)).ToInteger();
    s.PropertiesFile = read("PropertiesFile", Variant::Text(QString())).ToText();
    s.Transparent = read("Transparent", Variant::Boolean(false)).ToBoolean();
    s.EnableGradient = read("EnableGradient", Variant::Boolean(false)).ToBoolean();
    s.EnableCursor = read("EnableCursor", Variant::Boolean(false)).ToBoolean();
    s.EnableCurvesPermanent = read("EnableCurvesPermanent", Variant::Boolean(false)).ToBoolean();
    s.EnableCurvesCaptionChange = read("EnableCurvesCaptionChange", Variant::Boolean(false)).ToBoolean();
    s.EnableCurvesColorChange = read("EnableCurvesColorChange", Variant::Boolean(false)).ToBoolean();
    s.EnableScaleChange = read("EnableScaleChange", Variant::Boolean(false)).ToBoolean();
    s.EnableColorsChange = read("EnableColorsChange", Variant::Boolean(false)).ToBoolean();
    s.EnableTitleChange = read("EnableTitleChange", Variant::Boolean(false)).ToBoolean();

    // Permanent and Values are not among the stored properties; at this point they keep what the
    // curve already held.
    for (int i = 0; i < NumberOfCurves; ++i) {
        PolarCurve& curve = m_curves[static_cast<std::size_t>(i)];
        const QString digit = QString::number(i);
        // Builds keys such as "CurveColor(2)": the prefix brings the opening bracket, the digit
        // and the closing one are added here.
        auto key = [&digit](const char* prefix) { return QString::fromLatin1(prefix) + digit + QLatin1Char(')'); };
        auto readCurve = [&](const char* prefix, const Variant& defaultValue) {
            return stored.ReadProperty(key(prefix), defaultValue);
        };
        curve.Color = readCurve("CurveColor(", colour(kCreationColours[static_cast<std::size_t>(i)])).ToInteger();
        curve.Style = ToInteger16(readCurve("CurveStyle(", Variant::Integer16(0)));
        curve.Enabled = readCurve("CurveEnabled(", Variant::Boolean(false)).ToBoolean();
        curve.Visible = readCurve("CurveVisible(", Variant::Boolean(false)).ToBoolean();
        // This default differs from the caption InitDefaults gives, but it has to equal the one in
        // WriteStoredProperties.
        curve.Caption = readCurve("CurveCaption(", Variant::Text(QStringLiteral("Curva-") + digit)).ToText();
        curve.Width = ToInteger16(readCurve("CurveWidth(", Variant::Integer16(1)));
        curve.EnableScale = readCurve("EnableScale(", Variant::Boolean(false)).ToBoolean();
    }
    // Runs last because it needs the path read above and because the file's values are to replace
    // the host's.
    LoadProperties();
}

// Each value goes out with its default, so that the writer can tell whether it needs keeping. Keys
// and defaults must match those in ReadStoredProperties; otherwise a value left out as default
// would come back as a different one.
void PolarCurveStore::WriteStoredProperties(StoredPropertyWriter& stored, const QString& instanceName) const
{
    auto write = [&stored](const QString& key, const Variant& value, const Variant& defaultValue) {
        stored.WriteProperty(key, value, defaultValue);
    };
    auto colour = [](GraphColour c) { return Variant::Integer32(c); };
    auto flag = [](bool b) { return Variant::Boolean(b); };
    auto text = [](const QString& t) { return Variant::Text(t); };
    const PolarGraphSettings& s = m_settings;

    write("GradientBackGround", flag(s.GradientBackground), flag(false));
    write("BackColor", colour(s.BackColor), colour(RgbColour(255, 255, 255)));
    write("GraphBackColor", colour(s.GraphBackColor), colour(RgbColour(136, 136, 136)));
    write("GridColor", colour(s.GridColor), colour(0));
    write("GridFineColor", colour(s.GridFineColor), colour(RgbColour(170, 170, 170)));
    write("GridStyle", Variant::Integer16(s.GridStyle), Variant());
    write("ScaleVisible", flag(s.ScaleVisible), flag(true));
    write("Title", text(s.Title), text(instanceName));
    write("PrintTitle", text(s.PrintTitle), text(instanceName));
    write("TitleColor", colour(s.TitleColor), colour(RgbColour(0, 0, 221)));
    // Written as -1 for shown and 0 for hidden, while the default is a Boolean; the reader accepts
    // both forms.
    write("TitleVisible", Variant::Integer16(s.TitleVisible ? -1 : 0), flag(true));
    write("AngleMin", Variant::Integer32(s.AngleMin), Variant::Integer32(0));
    write("AngleRange", Variant::Integer32(s.AngleRange), Variant::Integer32(360));
    write("AngleVariable", flag(s.AngleVariable), flag(true));
    write("RMin", Variant::Single(s.RMin), Variant::Single(0));
    write("RRange", Variant::Single(s.RRange), Variant::Single(50));
    write("UDM", text(s.UDM), text(QStringLiteral("dB")));
    write("CursorColor", colour(s.CursorColor), colour(204));
    write("PropertiesFile", text(s.PropertiesFile), text(QString()));
    // Compared with an empty text, which no Boolean and no picture equals: both are always kept.
    // The graph keeps no background picture of its own; an empty one is the null value.
    write("Transparent", flag(s.Transparent), text(QString()));
    write("Picture", Variant::Null(), text(QString()));
    write("EnableGradient", flag(s.EnableGradient), flag(false));
    write("EnableCursor", flag(s.EnableCursor), flag(false));
    write("EnableCurvesPermanent", flag(s.EnableCurvesPermanent), flag(false));
    write("EnableCurvesCaptionChange", flag(s.EnableCurvesCaptionChange), flag(false));
    write("EnableCurvesColorChange", flag(s.EnableCurvesColorChange), flag(false));
    write("EnableScaleChange", flag(s.EnableScaleChange), flag(false));
    write("EnableColorsChange", flag(s.EnableColorsChange), flag(false));
    write("EnableTitleChange", flag(s.EnableTitleChange), flag(false));

    for (int i = 0; i < NumberOfCurves; ++i) {
        const PolarCurve& curve = m_curves[static_cast<std::size_t>(i)];
        const QString digit = QString::number(i);
        auto key = [&digit](const char* prefix) { return QString::fromLatin1(prefix) + digit + QLatin1Char(')'); };
        write(key("CurveColor("), colour(curve.Color), colour(kCreationColours[static_cast<std::size_t>(i)]));
        write(key("CurveStyle("), Variant::Integer16(curve.Style), Variant::Integer16(0));
        write(key("CurveEnabled("), flag(curve.Enabled), flag(false));
        write(key("CurveVisible("), flag(curve.Visible), flag(false));
        write(key("CurveCaption("), text(curve.Caption), text(QStringLiteral("Curva-") + digit));
        write(key("CurveWidth("), Variant::Integer16(curve.Width), Variant::Integer16(1));
        write(key("EnableScale("), flag(curve.EnableScale), flag(false));
    }
}

// ---- Settings file ------------------------------------------------------------------------

bool PolarCurveStore::SaveProperties(const FileErrorHandler& onFileError) const
{
    // Hands over the bytes recorded at the last load beside the present state, with the writer and
    // reader of the polar layout for the shared saving code to use.
    return SaveGraphSettingsFile(m_settings.PropertiesFile, m_settingsAsLoaded, m_settings, m_curves,
                                 GraphSettingsLayout<PolarGraphSettings, PolarPropertiesFile::CurveRecords>{
                                     PolarPropertiesFile::Write, PolarPropertiesFile::Read},
                                 onFileError);
}

bool PolarCurveStore::SettingsChangedSinceLoad() const
{
    // Compares the serialized form, so a field that Write leaves out does not count as a change.
    return PolarPropertiesFile::Write(m_settings, m_curves).ToBytes() != m_settingsAsLoaded;
}

void PolarCurveStore::LoadProperties()
{
    bool inPlace = false;
    std::optional<SettingsLineReader> reader = SettingsLineReader::FromPropertiesFile(m_settings.PropertiesFile,
                                                                                      &inPlace);
    // A file that is in place but yields no reader counts as damaged; one that is not in place
    // does not.
    m_settingsFileDamaged = inPlace && !reader;
    const QByteArray before = PolarPropertiesFile::Write(m_settings, m_curves).ToBytes();
    // The baseline is set even when nothing can be read, so SettingsChangedSinceLoad then compares
    // with the state at this call.
    m_settingsAsLoaded = before;
    m_settingsFileGaveNothing = true;
    if (!reader)
        return;
    // Reading goes into copies that start from the present settings, so whatever the file does not
    // give stays as it is.
    PolarGraphSettings settings = m_settings;
    // The curves lose their data; each keeps the look it had where the file gives it none.
    PolarPropertiesFile::CurveRecords curves = m_curves;
    for (PolarCurve& curve : curves) {
        const PolarCurve empty;
        curve.Enabled = empty.Enabled;
        curve.Values = empty.Values;
    }
    m_settingsFileDamaged = !PolarPropertiesFile::Read(*reader, settings, curves);
    // The copies are taken over even when Read reports failure; the failure is only recorded in
    // m_settingsFileDamaged.
    m_settings = settings;
    m_curves = curves;
    m_settingsAsLoaded = PolarPropertiesFile::Write(m_settings, m_curves).ToBytes();
    // Also true when the file merely repeats the settings that were already in force.
    m_settingsFileGaveNothing = m_settingsAsLoaded == before;
    // AngleMax and RMax are recomputed from start and range, so they fit the loaded values without
    // waiting for a repaint.
    LimitAngleMax();
    m_settings.RMax = m_settings.RMin + m_settings.RRange;
    // The cursor line shows CursorColor, which the file has just set.
    m_settings.NewData = true;
}
