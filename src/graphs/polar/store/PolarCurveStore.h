#pragma once
#include "base/FileErrorHandler.h"
#include "base/Variant.h"
#include "graphs/common/FadingHistory.h"
#include "graphs/common/StoredProperties.h"
#include "graphs/polar/store/PolarCurve.h"
#include "graphs/polar/store/PolarGraphPainter.h"
#include "graphs/polar/store/PolarGraphSettings.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>

class LanguageTexts;

// The data side of a polar graph: four curves of one value per whole degree, the ring of
// earlier curve states, the settings and every member the engine and the host call. The engine
// writes the curves here without any widget; the PolarGraph widget is handed a store and paints it.
//
// Members that take a curve index or an angle refuse a bad one by throwing std::out_of_range,
// before anything is read or stored. Notifications are Qt signals: PropertyAnnounced with the
// name of a property the host should persist, HistoryCleared after ClearHistory.
class PolarCurveStore : public QObject
{
    Q_OBJECT

public:
    static constexpr int NumberOfCurves = 4;
    static constexpr int HistorySize = 20;
    // Pi rounded to single precision, and the degree factor pi / 180 in single precision; every
    // angle conversion of the graph uses these.
    static constexpr float Pi = 3.14159265358979323846f;
    static constexpr float DegreeFactor = static_cast<float>(static_cast<double>(Pi) / 180.0);

    explicit PolarCurveStore(const LanguageTexts& texts, QObject* parent = nullptr);
    // The settings and curves of a newly created control, with the curve captions of the language
    // in force (the window that shows the store calls it when it is created).
    void InitDefaults();

    void SetPainter(PolarGraphPainter* painter) { m_painter = painter; }

    // ---- Curves ----
    // Values by whole angle -360..360 (negative angles at angle + 360). Storing never repaints;
    // the writer sets CurvesChanged once it has written a set.
    float Curves(int curveIndex, int tAngle) const;
    void SetCurves(int curveIndex, int tAngle, float value);
    // True marks new data and repaints, which stores the permanent curves in the history and
    // finds the automatic reference while it is 0; false does nothing.
    void SetCurvesChanged(bool changed);

    bool CurveEnabled(int curveIndex) const { return Curve(curveIndex).Enabled; }
    void SetCurveEnabled(int curveIndex, bool enabled) { Curve(curveIndex).Enabled = enabled; }
    bool CurveVisible(int curveIndex) const { return Curve(curveIndex).Visible; }
    void SetCurveVisible(int curveIndex, bool visible) { Curve(curveIndex).Visible = visible; }
    bool CurvePermanent(int curveIndex) const { return Curve(curveIndex).Permanent; }
    void SetCurvePermanent(int curveIndex, bool permanent) { Curve(curveIndex).Permanent = permanent; }
    GraphColour CurveColor(int curveIndex) const { return Curve(curveIndex).Color; }
    void SetCurveColor(int curveIndex, GraphColour color) { Curve(curveIndex).Color = color; }
    std::int16_t CurveStyle(int curveIndex) const { return Curve(curveIndex).Style; }
    void SetCurveStyle(int curveIndex, std::int16_t style) { Curve(curveIndex).Style = style; }
    std::int16_t CurveWidth(int curveIndex) const { return Curve(curveIndex).Width; }
    void SetCurveWidth(int curveIndex, std::int16_t width) { Curve(curveIndex).Width = width; }
    QString CurveCaption(int curveIndex) const { return Curve(curveIndex).Caption; }
    void SetCurveCaption(int curveIndex, const QString& caption) { Curve(curveIndex).Caption = caption; }
    bool EnableCurveScale(int curveIndex) const { return Curve(curveIndex).EnableScale; }
    void SetEnableCurveScale(int curveIndex, bool enable) { Curve(curveIndex).EnableScale = enable; }

    int Points() const { return PolarCurve::LastAngle; }                          // highest element index
    Variant CurveCount() const { return Variant::Integer16(NumberOfCurves - 1); } // highest curve index

    // ---- Reference ----
    // Reading gives the automatic reference; writing sets the level it is drawn at, limited to
    // RMin..RMax. The two address different values.
    float Reference() const { return m_settings.AutoReference; }
    void SetReference(float level);
    std::int16_t ReferenceCurve() const { return m_settings.ReferenceCurve; }
    void SetReferenceCurve(int curveIndex); // clamped to 0..3

    // ---- Repaint and history ----
    void GraphPaint();
    void ClearHistory();
    int HistoryPosition() const { return m_history.Position(); } // newest slot, -1 when empty
    int FadeStep() const { return m_history.Fade(); }
    const PolarCurve& HistorySlot(int slot) const { return m_history.Entry(slot); }

    // ---- Appearance ----
    std::int16_t GridStyle() const { return m_settings.GridStyle; }
    void SetGridStyle(int style); // 0..3 only
    GraphColour GridColor() const { return m_settings.GridColor; }
    void SetGridColor(GraphColour color);
    GraphColour BackColor() const { return m_settings.BackColor; }
    void SetBackColor(GraphColour color);
    GraphColour GraphBackColor() const { return m_settings.GraphBackColor; }
    void SetGraphBackColor(GraphColour color);
    bool GradientBackground() const { return m_settings.GradientBackground; }
    void SetGradientBackground(bool gradient);
    GraphColour TitleColor() const { return m_settings.TitleColor; }
    void SetTitleColor(GraphColour color);
    std::int32_t AngleMin() const { return m_settings.AngleMin; }
    void SetAngleMin(std::int32_t angle); // -90, 0, 90, 180, 270, below AngleMax
    std::int32_t AngleMax() const;        // rounded, halves to even
    std::int32_t AngleRange() const { return m_settings.AngleRange; }
    void SetAngleRange(std::int32_t range); // 90, 180, 270, 360
    float RRange() const { return m_settings.RRange; }
    void SetRRange(float range);
    bool ScaleVisible() const { return m_settings.ScaleVisible; }
    void SetScaleVisible(bool visible);
    GraphColour GridFineColor() const { return m_settings.GridFineColor; }
    void SetGridFineColor(GraphColour color);
    bool TitleVisible() const { return m_settings.TitleVisible; }
    void SetTitleVisible(bool visible);
    std::int32_t CenterX() const; // plot centre of the last repaint, rounded
    std::int32_t CenterY() const;

    QString Title() const { return m_settings.Title; }
    void SetTitle(const QString& title);
    QString PrintTitle() const { return m_settings.PrintTitle; }
    void SetPrintTitle(const QString& title) { m_settings.PrintTitle = title; }
    QString UDM() const { return m_settings.UDM; }
    void SetUDM(const QString& udm);
    GraphColour CursorColor() const { return m_settings.CursorColor; }
    void SetCursorColor(GraphColour color);
    float RMin() const { return m_settings.RMin; }
    void SetRMin(float level);
    float RMax() const { return m_settings.RMax; }
    bool AngleVariable() const { return m_settings.AngleVariable; }
    void SetAngleVariable(bool variable);
    QString PropertiesFile() const { return m_settings.PropertiesFile; }
    void SetPropertiesFile(const QString& path); // announces, then loads the file
    bool Transparent() const { return m_settings.Transparent; }
    // Stores, announces "Transparent", drops the background picture, announces "Picture".
    void SetTransparent(bool transparent);
    // The host set a background picture: announces "Picture", then Transparent becomes false.
    void BackgroundPictureSet();

    // ---- Cursor and mouse ----
    std::int32_t CursorR() const { return 0; }
    std::int32_t CursorAngle() const; // rounded, halves to even
    std::int32_t MouseX() const { return m_settings.MouseX; }
    std::int32_t MouseY() const { return m_settings.MouseY; }

    // ---- Switches of the properties dialog and the popup menu ----
    bool EnableCursor() const { return m_settings.EnableCursor; }
    void SetEnableCursor(bool enable);
    bool EnableCurvesPermanent() const { return m_settings.EnableCurvesPermanent; }
    void SetEnableCurvesPermanent(bool enable) { m_settings.EnableCurvesPermanent = enable; }
    bool EnableGradient() const { return m_settings.EnableGradient; }
    void SetEnableGradient(bool enable) { m_settings.EnableGradient = enable; }
    bool EnableScaleChange() const { return m_settings.EnableScaleChange; }
    void SetEnableScaleChange(bool enable) { m_settings.EnableScaleChange = enable; }
    bool EnableColorsChange() const { return m_settings.EnableColorsChange; }
    void SetEnableColorsChange(bool enable) { m_settings.EnableColorsChange = enable; }
    bool EnableCurvesColorChange() const { return m_settings.EnableCurvesColorChange; }
    void SetEnableCurvesColorChange(bool enable) { m_settings.EnableCurvesColorChange = enable; }
    bool EnableTitleChange() const { return m_settings.EnableTitleChange; }
    void SetEnableTitleChange(bool enable) { m_settings.EnableTitleChange = enable; }
    bool EnableCurvesCaptionChange() const { return m_settings.EnableCurvesCaptionChange; }
    void SetEnableCurvesCaptionChange(bool enable) { m_settings.EnableCurvesCaptionChange = enable; }
    Variant EnableCurvesCopy() const { return Variant::Boolean(m_settings.EnableCurvesCopy); }
    // A value with no Boolean reading throws std::invalid_argument and changes nothing.
    void SetEnableCurvesCopy(const Variant& enable);

    GraphColour RangeColor() const { return m_rangeColor; }
    void SetRangeColor(GraphColour color) { m_rangeColor = color; }
    bool RangeEnabled() const { return m_rangeEnabled; }
    void SetRangeEnabled(bool enabled) { m_rangeEnabled = enabled; }

    // ---- Host load and save ----
    // Reads the host's stored properties for this instance, in their fixed order, as they are
    // (no checks beyond AngleMax <= 360), derives AngleMax and RMax, then loads the settings file
    // they name. Does not repaint.
    void ReadStoredProperties(const StoredPropertyReader& stored, const QString& instanceName);
    // Writes the stored properties, each against the default its reader uses.
    void WriteStoredProperties(StoredPropertyWriter& stored, const QString& instanceName) const;

    // ---- Settings file: PropertiesFile followed by ".prs" ----
    // Writes it through a temporary file, so a failed save leaves the previous one whole; only the
    // settings changed since the file was read go into it as it now stands, so another running
    // copy's changes stay (SaveGraphSettingsFile). Nothing happens with an empty PropertiesFile.
    // False, with onFileError told the cause and path, when the file could not be written.
    bool SaveProperties(const FileErrorHandler& onFileError = {}) const;
    // Reads the file and applies it: the look, and curve records that are disabled and hold no
    // values. A line that gives nothing (not of its type) costs only its own setting,
    // which keeps what it had, and so does an angle span or level span the graph cannot show. A
    // missing file changes nothing, nor does one that ends early or whose values moved off their
    // lines. No repaint.
    void LoadProperties();
    // The last load found a line of the file that gave nothing, a value kept back, or something in
    // the file's place that could not be read: the host tells the user.
    bool SettingsFileDamaged() const { return m_settingsFileDamaged; }
    // The last load left every setting the file holds as it was: no file, one that could not be
    // read or gave nothing, or one whose values were the graph's own.
    bool SettingsFileGaveNothing() const { return m_settingsFileGaveNothing; }
    // A setting the file holds differs from what the last load left: a failed save loses a change.
    bool SettingsChangedSinceLoad() const;

    // ---- State shared with painting, printing and the settings file ----
    PolarGraphSettings& Settings() { return m_settings; }
    const PolarGraphSettings& Settings() const { return m_settings; }
    PolarCurve& Curve(int curveIndex) { return m_curves[CheckedCurve(curveIndex)]; }
    const PolarCurve& Curve(int curveIndex) const { return m_curves[CheckedCurve(curveIndex)]; }
    // The value of a curve record at a whole angle -360..360.
    static float ValueAt(const PolarCurve& curve, int tAngle);

signals:
    void PropertyAnnounced(const QString& name);
    void HistoryCleared();
    void BackgroundPictureRemoved();

private:
    static std::size_t CheckedCurve(int curveIndex);
    static std::size_t CheckedElement(int tAngle);
    void Announce(const char* name) { emit PropertyAnnounced(QString::fromLatin1(name)); }
    // Stores a setting and tells the host its name, repainting before or after as the property does.
    enum class After { AnnounceOnly, AnnounceThenRepaint, RepaintThenAnnounce };
    template <class T>
    void Change(T& field, const T& value, const char* name, After after);
    void FindAutoReference();
    void CaptureHistory();
    void LimitAngleMax();

    const LanguageTexts& m_texts;
    PolarGraphPainter* m_painter = nullptr;
    PolarGraphSettings m_settings;
    std::array<PolarCurve, NumberOfCurves> m_curves;
    FadingHistory<PolarCurve> m_history{HistorySize, FadingHistory<PolarCurve>::FadeAtZero::RestartAtTwenty};
    GraphColour m_rangeColor = 0;
    bool m_rangeEnabled = false;
    bool m_settingsFileDamaged = false;
    bool m_settingsFileGaveNothing = true;
    // The settings file's written form as the last load left the graph.
    QByteArray m_settingsAsLoaded;
};
