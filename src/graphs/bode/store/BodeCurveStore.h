#pragma once
#include "base/FileErrorHandler.h"
#include "base/RoundEven.h"
#include "base/Variant.h"
#include "graphs/bode/store/BodeAxes.h"
#include "graphs/bode/store/BodeCurve.h"
#include "graphs/bode/store/BodeGraphSettings.h"
#include "graphs/bode/store/BodeView.h"
#include "graphs/bode/store/FrequencyGrid.h"
#include "graphs/common/FadingHistory.h"
#include "graphs/common/StoredProperties.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class LanguageTexts;
class TextMeasure;
struct PreparedRedraw;

// The data side of a Bode graph: 20 curves of 501 points on the fixed frequency grid, their
// scales, per-curve reference values, the history ring of earlier curve states and the instance
// settings. The engine writes and reads curves here without any widget; a BodeGraph widget is
// handed the store it shows and draws it, but never owns it. How a graph last drew the store (the
// plot rectangle, the fade, what its redraws have served) is the graph's own, in a BodeView.
//
// Callers change the store through its setters only; the settings record and the curve records
// are read-only from outside; each setting has one way in. Only a redraw's state step
// (PrepareRedraw, with its scale fitting) writes curve and history records in place; what the
// redraw then composes reads the store and changes nothing. What a change leaves for the next
// redraw to do to the model (copy the curves into the history, centre the autoscaling curves) the
// store keeps to itself: it is done once, by whichever graph redraws first.
//
// Members that take a curve, point or scale-slot index refuse a bad one by throwing
// std::out_of_range (nothing is changed), except where noted that they clamp or ignore it.
// Notifications are Qt signals: RedrawRequested wherever the graph must be drawn again (the widget
// connects it to its redraw; a store without a widget simply has nobody listening),
// HistoryCleared after ClearHistory and ForceAutoscale, PropertyAnnounced with the name of a
// property the host should persist.
class BodeCurveStore : public QObject
{
    Q_OBJECT

public:
    static constexpr int NumberOfCurves = 20;
    static constexpr int ScaleSlotCount = 4;
    static constexpr int HistoryCapacity = 1001;

    explicit BodeCurveStore(const LanguageTexts& texts, QObject* parent = nullptr);

    // Frequency grid.
    float Frequency(int index) const; // index clamped to 0..500
    int Points() const { return FrequencyGrid::LastPoint; }
    int FrequencyIndex(std::int32_t tFrequency) const; // first point at or above; -1 above 200 kHz
    int SearchCursorFrequency(float freq) const;       // first point at or above; 501 above 200 kHz
    int SearchCursorCurve(int index, float tCurve) const;

    // Curve values: storing never redraws; the host sets CurvesChanged once it has written a set.
    float Curves(int curveIndex, int xIndex) const;
    void SetCurves(int curveIndex, int xIndex, float value);
    void SetCurvesChanged(bool changed);

    // Curve fields.
    bool CurveEnabled(int curveIndex) const;
    void SetCurveEnabled(int curveIndex, bool enabled);
    bool CurveVisible(int curveIndex) const;
    void SetCurveVisible(int curveIndex, bool visible);
    bool CurvePermanent(int curveIndex) const;
    void SetCurvePermanent(int curveIndex, bool permanent);
    bool CurveAutoscale(int curveIndex) const;
    void SetCurveAutoscale(int curveIndex, bool autoscale); // True also empties the history and redraws
    std::int16_t CurveWidth(int curveIndex) const;
    void SetCurveWidth(int curveIndex, std::int16_t width);
    QString CurveCaption(int curveIndex) const;
    void SetCurveCaption(int curveIndex, const QString& caption);
    std::int32_t CurveStyle(int curveIndex) const;
    void SetCurveStyle(int curveIndex, std::int32_t style); // std::overflow_error beyond 16 bits
    GraphColour CurveColor(int curveIndex) const;
    void SetCurveColor(int curveIndex, GraphColour color);
    QString CurveUDM(int curveIndex) const;
    void SetCurveUDM(int curveIndex, const QString& udm);
    float CurveYMin(int curveIndex) const;
    void SetCurveYMin(int curveIndex, float yMin);
    float CurveYRange(int curveIndex) const;
    void SetCurveYRange(int curveIndex, float yRange);
    bool CurveSmoothing(int curveIndex) const;
    void SetCurveSmoothing(int curveIndex, bool smoothed);

    // Scale slots 0..3 hold a curve index or -1. The setter ignores a bad slot and a curve index
    // outside -1..19, so a redraw never meets a slot naming a missing curve.
    int ScaleCurve(int scaleIndex) const;
    void SetScaleCurve(int scaleIndex, int curveIndex);

    void Clear();
    void Graph_Init();
    void Graph_SetCaption(int count, const QString& caption);
    void CurveSet(int curva, const QString& udm, double yAxis, bool autoscale, float yMin, float yRange, float yMinStep,
                  float yMaxStep, const QString& tCaption = QString(), GraphColour tColor = -1,
                  std::int16_t tStyle = 0);

    // Reference values: a curve index outside 0..19 is ignored.
    void ChangeValue(int curveIndex, float tValue);
    void ChangeDelay(int curveIndex, float tDelay);
    void ResetReference(int curveIndex);
    void CopyCurve(int sourceCurveIndex, int destCurveIndex);
    // Local minima and maxima as point indexes, written from element 0 up; elements after the
    // last one found keep their content. A result that does not fit throws std::out_of_range.
    void SearchMaxMin(int curveIndex, std::span<std::int16_t> tMin, std::span<std::int16_t> tMax) const;

    void ForceAutoscale();
    void ClearHistory();

    // Frequency axis.
    std::int32_t xMin() const;
    void SetxMin(std::int32_t value); // only 2, 20, 200
    std::int32_t xRange() const;
    void SetxRange(std::int32_t value); // only 1, 2, 3
    // The axis as the properties dialog sets it, taken as it is, then the pen range on it as
    // SetPenRange clamps it. Nothing is announced or redrawn.
    void SetFrequencyAxis(float start, float decades, std::int32_t penDown, std::int32_t penUp);

    // The look and the dialog switches together, for the properties dialog to edit whole and for
    // printing to borrow. Setting it only stores it: no announcement, no redraw.
    const BodeAppearance& Appearance() const { return m_settings; }
    void SetAppearance(const BodeAppearance& appearance) { static_cast<BodeAppearance&>(m_settings) = appearance; }

    // ---- Appearance, files and captions: each setter stores, then announces and redraws as noted
    QString Title() const { return m_settings.Title; }
    void SetTitle(const QString& title); // redraw
    bool TitleVisible() const { return m_settings.TitleVisible; }
    void SetTitleVisible(bool visible); // redraw
    GraphColour TitleColor() const { return m_settings.TitleColor; }
    void SetTitleColor(GraphColour color); // announced, redraw
    bool ScaleVisible() const { return m_settings.ScaleVisible; }
    void SetScaleVisible(bool visible); // announced, redraw
    bool GradientBackground() const { return m_settings.GradientBackground; }
    void SetGradientBackground(bool gradient); // announced, redraw
    GraphColour GraphBackColor() const { return m_settings.GraphBackColor; }
    void SetGraphBackColor(GraphColour color); // announced, redraw
    GraphColour BackColor() const { return m_settings.BackColor; }
    void SetBackColor(GraphColour color); // announced, redraw
    GraphColour GridColor() const { return m_settings.GridColor; }
    void SetGridColor(GraphColour color); // announced, redraw
    GraphColour GridFineColor() const { return m_settings.GridFineColor; }
    void SetGridFineColor(GraphColour color); // redraw
    std::int32_t GridStyle() const { return m_settings.GridStyle; }
    void SetGridStyle(std::int32_t style); // 0..3 and a change only: announced, redraw
    QString PropertiesFile() const { return m_settings.PropertiesFile; }
    void SetPropertiesFile(const QString& path); // announced, then the file is loaded
    bool Transparent() const { return m_settings.Transparent; }
    // Announced; the background picture is cleared whatever the value (BackgroundPictureCleared).
    void SetTransparent(bool transparent);
    // A background picture was set on the widget: announced, and Transparent turns off.
    void BackgroundPictureSet();
    QString xAxisCaption() const { return m_settings.xAxisCaption; }
    void SetxAxisCaption(const QString& caption); // announced
    QString PrintTitle() const { return m_settings.PrintTitle; }
    void SetPrintTitle(const QString& title) { m_settings.PrintTitle = title; }
    bool ToolBox() const { return m_settings.ToolBox; }
    void SetToolBox(bool shown)
    {
        m_settings.ToolBox = shown;
        emit ToolBoxShown(shown);
    }

    // Read-outs.
    Variant CurveCount() const { return Variant::Integer16(NumberOfCurves - 1); } // the highest index
    std::int32_t CursorX() const { return RoundEven(m_settings.CursorX); }
    void SetCursorX(int index) { m_settings.CursorX = static_cast<float>(index); } // grid point, stored only
    float CursorFrequency() const { return Frequency(CursorX()); }
    std::int32_t CursorY(int) const { return RoundEven(m_settings.CursorY); }

    // Pen range in whole hertz; setting one end keeps the other and clamps both to the axis.
    std::int32_t PenDown() const { return RoundEven(m_settings.PenDown); }
    void SetPenDown(std::int32_t hertz); // announced, redraw
    std::int32_t PenUp() const { return RoundEven(m_settings.PenUp); }
    void SetPenUp(std::int32_t hertz); // announced, redraw

    // Scale captions replacing the automatic label of a tick: slot 0..3, tick 0..10 can be set;
    // outside them nothing is set and "" is read.
    QString CurveScaleCaption(int slot, int tick) const;
    void SetCurveScaleCaption(int slot, int tick, const QString& text);

    // What the properties dialog offers; setting one only stores it.
    bool EnableSmoothing() const { return m_settings.EnableSmoothing; }
    void SetEnableSmoothing(bool on) { m_settings.EnableSmoothing = on; }
    bool EnableGradient() const { return m_settings.EnableGradient; }
    void SetEnableGradient(bool on) { m_settings.EnableGradient = on; }
    bool EnableCurvesPermanent() const { return m_settings.EnableCurvesPermanent; }
    void SetEnableCurvesPermanent(bool on) { m_settings.EnableCurvesPermanent = on; }
    bool EnableCurvesCaptionChange() const { return m_settings.EnableCurvesCaptionChange; }
    void SetEnableCurvesCaptionChange(bool on) { m_settings.EnableCurvesCaptionChange = on; }
    bool EnableCurvesColorChange() const { return m_settings.EnableCurvesColorChange; }
    void SetEnableCurvesColorChange(bool on) { m_settings.EnableCurvesColorChange = on; }
    bool EnablePenUp() const { return m_settings.EnablePenUp; }
    void SetEnablePenUp(bool on) { m_settings.EnablePenUp = on; }
    bool EnablePenDown() const { return m_settings.EnablePenDown; }
    void SetEnablePenDown(bool on) { m_settings.EnablePenDown = on; }
    bool EnableScaleChange() const { return m_settings.EnableScaleChange; }
    void SetEnableScaleChange(bool on) { m_settings.EnableScaleChange = on; }
    bool EnableColorsChange() const { return m_settings.EnableColorsChange; }
    void SetEnableColorsChange(bool on) { m_settings.EnableColorsChange = on; }
    bool EnableTitleChange() const { return m_settings.EnableTitleChange; }
    void SetEnableTitleChange(bool on) { m_settings.EnableTitleChange = on; }
    // Per curve; EnableCurveScale and EnableCurveSmoothing refuse a bad index (std::out_of_range),
    // the pen switches ignore it (reading False).
    bool EnableCurveScale(int curveIndex) const { return Curve(curveIndex).EnableScale; }
    void SetEnableCurveScale(int curveIndex, bool on) { EditCurve(curveIndex).EnableScale = on; }
    bool EnableCurveSmoothing(int curveIndex) const { return Curve(curveIndex).EnableSmoothing; }
    void SetEnableCurveSmoothing(int curveIndex, bool on) { EditCurve(curveIndex).EnableSmoothing = on; }
    bool EnableCurvePenUp(int curveIndex) const { return ValidCurve(curveIndex) && Curve(curveIndex).EnablePenUp; }
    void SetEnableCurvePenUp(int curveIndex, bool on);
    bool EnableCurvePenDown(int curveIndex) const { return ValidCurve(curveIndex) && Curve(curveIndex).EnablePenDown; }
    void SetEnableCurvePenDown(int curveIndex, bool on);

    // ---- The host's stored properties of this instance ----
    // A new instance without stored properties: its title is its name in the host.
    void InitProperties(const QString& instanceName);
    // Reads every key as it is (no range tests, nothing announced or redrawn), then the settings file.
    void ReadProperties(const StoredPropertyReader& store, const QString& instanceName);
    // Writes every key, each against its default.
    void WriteProperties(StoredPropertyWriter& store, const QString& instanceName) const;

    // ---- The settings file: PropertiesFile followed by ".prs" ----
    // Writes it through a temporary file, so a failed save leaves the previous one whole; only the
    // settings changed since the file was read go into it as it now stands, so another running
    // copy's changes stay (SaveGraphSettingsFile). Nothing happens with an empty PropertiesFile.
    // False, with onFileError told the cause and path, when the file could not be written.
    bool SaveProperties(const FileErrorHandler& onFileError = {}) const;
    // Reads the file and applies it: the look, and curve records that are disabled and hold no
    // values. A line that gives nothing (not of its type) costs only its own setting,
    // which keeps what it had; an axis or grid the graph cannot draw, or a curve scale ending beyond
    // the largest single, keeps the axis or scale it had. A missing file changes nothing, nor does
    // one that ends early (but for the range colour) or whose values moved off their lines. No
    // redraw.
    void LoadProperties();
    // The last load found a line of the file that gave nothing, a value kept back, or something in
    // the file's place that could not be read: the host tells the user.
    bool SettingsFileDamaged() const { return m_settingsFileDamaged; }
    // The last load left every setting the file holds as it was: no file, one that could not be
    // read or gave nothing, or one whose values were the graph's own.
    bool SettingsFileGaveNothing() const { return m_settingsFileGaveNothing; }
    // A setting the file holds differs from what the last load left: a failed save loses a change.
    bool SettingsChangedSinceLoad() const;

    // Stored switches the hosts set; nothing in the graph reads them.
    bool RangeEnabled() const { return m_settings.RangeEnabled; }
    void SetRangeEnabled(bool enabled) { m_settings.RangeEnabled = enabled; }
    GraphColour RangeColor() const { return m_settings.RangeColor; }
    void SetRangeColor(GraphColour color) { m_settings.RangeColor = color; }

    // Smoothing width: only 1, 3 and 6 are taken.
    std::int32_t Smoothing() const { return m_settings.Smoothing; }
    void SetSmoothing(std::int32_t value);
    bool EnableCursor() const { return m_settings.EnableCursor; }
    void SetEnableCursor(bool enable);
    GraphColour CursorColor() const { return m_settings.CursorColor; }
    void SetCursorColor(GraphColour color);
    // The next redraw request draws nothing and clears the flag.
    void SetNoPaint(bool noPaint) { m_noPaint = noPaint; }
    bool NoPaint() const { return m_noPaint; }

    // State read by the axis builder, the redraw and the painters.
    const BodeGraphSettings& Settings() const { return m_settings; }
    const BodeCurve& Curve(int curveIndex) const { return m_curves.at(CheckedCurve(curveIndex)); }
    // Stored only; the properties dialog sets it with the span it picks.
    void SetCurveYMaxStep(int curveIndex, float step) { EditCurve(curveIndex).YMaxStep = step; }
    // How often the curves were reported and the history cleared, for each graph's view to follow.
    const BodeChangeCounts& ChangeCounts() const { return m_counts; }

    // History ring: entries 0..HistoryPosition are drawn, oldest index first.
    int HistoryPosition() const { return m_history.Position(); }
    const BodeCurve& HistoryEntry(int index) const { return m_history.Entry(index); }
    int HistorySource(int index) const { return m_history.Source(index); }
    std::uint64_t HistoryGeneration() const { return m_history.Generation(); }

signals:
    void RedrawRequested();
    void BackgroundPictureCleared();
    void HistoryCleared();
    void PropertyAnnounced(const QString& name);
    // The toolbox is to be shown or hidden (ToolBox set, or read from the host's store).
    void ToolBoxShown(bool shown);

private:
    // The scale fitting writes the scales of the curves and of the history traces in place; the
    // redraw's state step captures curves into the history.
    friend void BodeAxes::AutoscaleCurve(BodeCurveStore& store, int curve);
    friend void BodeAxes::FitScales(BodeCurveStore& store, const BodeView& view);
    friend PreparedRedraw PrepareRedraw(BodeCurveStore& store, BodeView& view, const TextMeasure& measure,
                                        std::int32_t width, std::int32_t height);
    BodeCurve& EditCurve(int curveIndex) { return m_curves.at(CheckedCurve(curveIndex)); }
    BodeCurve& EditHistoryEntry(int index) { return m_history.Entry(index); }
    // Copies a curve into the next ring entry (wrapping after entry 1000), lightened by the fade.
    void CaptureCurve(int curveIndex, int fade) { m_history.Capture(Curve(curveIndex), curveIndex, fade); }

    static std::size_t CheckedCurve(int curveIndex);
    static std::size_t CheckedPoint(int xIndex);
    static bool ValidCurve(int curveIndex) { return curveIndex >= 0 && curveIndex < NumberOfCurves; }
    void ChangeReference(int curveIndex, float newValue, bool asDelay);
    // Sets both ends of the pen range, clamped to the axis, and the grid points drawn.
    void SetPenRange(std::int32_t penDown, std::int32_t penUp);
    // Stores a setting, tells the host its name and asks for a redraw.
    template <class T>
    void ChangeAnnounced(T& field, const T& value, const char* name);
    template <class T>
    void ChangeRedrawn(T& field, const T& value);

    static constexpr int ScaleCaptionCount = 101;

    const LanguageTexts& m_texts;
    BodeGraphSettings m_settings;
    std::array<BodeCurve, NumberOfCurves> m_curves;
    std::array<float, NumberOfCurves> m_referenceValue{};
    FadingHistory<BodeCurve> m_history{HistoryCapacity, FadingHistory<BodeCurve>::FadeAtZero::Stay};
    BodeChangeCounts m_counts;
    bool m_settingsFileDamaged = false;
    bool m_settingsFileGaveNothing = true;
    // The settings file's written form as the last load left the graph.
    QByteArray m_settingsAsLoaded;
    bool m_captureDue = false;      // the next redraw copies the drawn permanent curves into the ring
    bool m_autoscalePending = true; // the next redraw centres the autoscaling curves
    bool m_curvesReported = false;  // until curves are reported, an autoscale stays pending
    bool m_noPaint = false;
    std::array<std::array<QString, ScaleCaptionCount>, ScaleSlotCount> m_scaleCaptions;
};
