/*
 * Keeps the data of a Bode graph (curves, reference values, axis and pen range, appearance) and
 * tells listeners through Qt signals when something has to be redrawn or a property has changed.
 * Nothing is drawn here: changes are written to the fields first, then flags such as m_captureDue
 * and m_autoscalePending are raised for later work, and signals go out last, so a directly
 * connected slot reads the new state. Many per-curve setters are silent, so a caller can change a
 * batch and then call SetCurvesChanged once. SetPenRange depends on the axis start and span, which
 * must be stored before it runs.
 */
#include "graphs/bode/store/BodeCurveStore.h"

#include "base/LanguageTexts.h"
#include "base/RoundEven.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {
// Creation colours of the curves: curve i takes entry i mod 13.
constexpr std::array<GraphColour, 13> CurvePalette{
    RgbColour(0, 0, 128),   RgbColour(0, 128, 0),   RgbColour(0, 128, 128),   RgbColour(128, 0, 0),
    RgbColour(128, 0, 128), RgbColour(128, 128, 0), RgbColour(192, 192, 192), RgbColour(128, 128, 128),
    RgbColour(0, 0, 255),   RgbColour(0, 255, 0),   RgbColour(0, 255, 255),   RgbColour(255, 0, 0),
    RgbColour(255, 0, 255)};

// Creation scales of the four curves of each group: level, phase, impedance, impedance phase.
struct DefaultScale
{
    // Latin-1 text; Graph_Init converts it with QString::fromLatin1.
    const char* Unit;
    float YMin, YRange, YMinStep, YMaxStep;
};
// Curve i takes entry i mod 4. Curve 5 gets entry 1: "deg", -180 up to 180, a fine line every 5
// and a major line every 45.
constexpr std::array<DefaultScale, 4> GroupScales{
    {{"dB", 50, 50, 1, 5}, {"deg", -180, 360, 5, 45}, {"ohm", 0, 100, 10, 5}, {"deg", -180, 360, 5, 45}}};
}

BodeCurveStore::BodeCurveStore(const LanguageTexts& texts, QObject* parent) : QObject(parent), m_texts(texts)
{
    Graph_Init();
}

// Turns a curve index into an array subscript, or throws std::out_of_range, so a bad index never
// reaches the array.
std::size_t BodeCurveStore::CheckedCurve(int curveIndex)
{
    if (!ValidCurve(curveIndex))
        throw std::out_of_range("curve index outside 0..19");
    return static_cast<std::size_t>(curveIndex);
}

// The same guard for grid points: 0 to 500 pass, everything else throws.
std::size_t BodeCurveStore::CheckedPoint(int xIndex)
{
    if (xIndex < 0 || xIndex > FrequencyGrid::LastPoint)
        throw std::out_of_range("point index outside 0..500");
    return static_cast<std::size_t>(xIndex);
}

// ---- Frequency grid -----------------------------------------------------------------------

float BodeCurveStore::Frequency(int index) const
{
    // Out-of-range indexes are clamped here, not rejected: -5 reads point 0 and 600 reads point
    // 500.
    if (index < 0)
        index = 0;
    if (index > FrequencyGrid::LastPoint)
        index = FrequencyGrid::LastPoint;
    return FrequencyGrid::Frequencies()[static_cast<std::size_t>(index)];
}

// Finds the first grid point at or above the given frequency. A value below the grid gives 0, one
// above its last point gives -1, which callers must test before using it as an index.
int BodeCurveStore::FrequencyIndex(std::int32_t tFrequency) const
{
    // The decade points have fixed indexes, 100 apart, so they do not depend on how the float
    // table rounds. An entry a hair below 20 would otherwise push the search on to point 101.
    switch (tFrequency) {
    case 2:
        return 0;
    case 20:
        return 100;
    case 200:
        return 200;
    case 2000:
        return 300;
    case 20000:
        return 400;
    case 200000:
        return 500;
    default:
        break;
    }
    const auto& table = FrequencyGrid::Frequencies();
    for (int i = 0; i < FrequencyGrid::PointCount; ++i)
        if (static_cast<double>(table[static_cast<std::size_t>(i)]) >= tFrequency)
            return i;
    return -1;
}

// Linear search for the first point not below freq. Above the whole grid it returns 501, one past
// the last point, so check the result before indexing with it.
int BodeCurveStore::SearchCursorFrequency(float freq) const
{
    const auto& table = FrequencyGrid::Frequencies();
    int i = 0;
    while (i < FrequencyGrid::PointCount && table[static_cast<std::size_t>(i)] < freq)
        ++i;
    return i;
}

// Looks to the right of the cursor for the first rising crossing of tCurve and returns the point
// just before it. With values 1, 2, 4 and tCurve 3 that is the point holding 2. Falling crossings
// do not match.
int BodeCurveStore::SearchCursorCurve(int index, float tCurve) const
{
    const auto& values = Curve(index).Values;
    const int cursor = RoundEven(m_settings.CursorX);
    // Result when the loop never runs, that is when the cursor already stands beyond PenUpIndex.
    int candidate = cursor - 1;
    for (int i = cursor; i <= m_settings.PenUpIndex; ++i) {
        candidate = i;
        // The test looks at the point after i: past point 500 there is none.
        const float here = values.at(CheckedPoint(i));
        const float next = values.at(CheckedPoint(i + 1));
        if (here <= tCurve && tCurve < next)
            break;
    }
    return candidate;
}

// ---- Curve values and fields --------------------------------------------------------------

float BodeCurveStore::Curves(int curveIndex, int xIndex) const
{
    return Curve(curveIndex).Values[CheckedPoint(xIndex)];
}

// Writes one value without a signal or flag; after the last write of a batch call
// SetCurvesChanged(true).
void BodeCurveStore::SetCurves(int curveIndex, int xIndex, float value)
{
    EditCurve(curveIndex).Values[CheckedPoint(xIndex)] = value;
}

void BodeCurveStore::SetCurvesChanged(bool changed)
{
    // False is a no-op and does not take back an earlier report; it leaves m_captureDue and
    // m_curvesReported as they are.
    if (!changed)
        return;
    m_captureDue = true;
    m_curvesReported = true;
    ++m_counts.CurvesReports;
    emit RedrawRequested();
}

// The one-line setters below store the field and emit nothing, so the caller has to ask for the
// redraw.
bool BodeCurveStore::CurveEnabled(int c) const { return Curve(c).Enabled; }
void BodeCurveStore::SetCurveEnabled(int c, bool enabled) { EditCurve(c).Enabled = enabled; }
bool BodeCurveStore::CurveVisible(int c) const { return Curve(c).Visible; }
void BodeCurveStore::SetCurveVisible(int c, bool visible) { EditCurve(c).Visible = visible; }
bool BodeCurveStore::CurvePermanent(int c) const { return Curve(c).Permanent; }
void BodeCurveStore::SetCurvePermanent(int c, bool permanent) { EditCurve(c).Permanent = permanent; }
bool BodeCurveStore::CurveAutoscale(int c) const { return Curve(c).Autoscale; }
std::int16_t BodeCurveStore::CurveWidth(int c) const { return Curve(c).Width; }
void BodeCurveStore::SetCurveWidth(int c, std::int16_t width) { EditCurve(c).Width = width; }
QString BodeCurveStore::CurveCaption(int c) const { return Curve(c).Caption; }
void BodeCurveStore::SetCurveCaption(int c, const QString& caption) { EditCurve(c).Caption = caption; }
std::int32_t BodeCurveStore::CurveStyle(int c) const { return Curve(c).Style; }
GraphColour BodeCurveStore::CurveColor(int c) const { return Curve(c).Color; }
void BodeCurveStore::SetCurveColor(int c, GraphColour color) { EditCurve(c).Color = color; }
QString BodeCurveStore::CurveUDM(int c) const { return Curve(c).UDM; }
void BodeCurveStore::SetCurveUDM(int c, const QString& udm) { EditCurve(c).UDM = udm; }
float BodeCurveStore::CurveYMin(int c) const { return Curve(c).YMin; }
void BodeCurveStore::SetCurveYMin(int c, float yMin) { EditCurve(c).YMin = yMin; }
float BodeCurveStore::CurveYRange(int c) const { return Curve(c).YRange; }
void BodeCurveStore::SetCurveYRange(int c, float yRange) { EditCurve(c).YRange = yRange; }
bool BodeCurveStore::CurveSmoothing(int c) const { return Curve(c).Smoothed; }
void BodeCurveStore::SetCurveSmoothing(int c, bool smoothed) { EditCurve(c).Smoothed = smoothed; }

// Switching off just stores the flag. Switching on also drops the history and asks for a new
// capture and a redraw, even if the flag was already set.
void BodeCurveStore::SetCurveAutoscale(int c, bool autoscale)
{
    EditCurve(c).Autoscale = autoscale;
    if (!autoscale)
        return;
    m_history.Forget();
    m_captureDue = true;
    emit RedrawRequested();
}

void BodeCurveStore::SetCurveStyle(int c, std::int32_t style)
{
    BodeCurve& curve = EditCurve(c);
    // Checked before narrowing, so a style such as 40000 throws and the stored style stays
    // unchanged instead of wrapping to a negative number.
    if (style < std::numeric_limits<std::int16_t>::min() || style > std::numeric_limits<std::int16_t>::max())
        throw std::overflow_error("curve style does not fit 16 bits");
    curve.Style = static_cast<std::int16_t>(style);
}

// Curve shown by a scale slot, or -1 when the slot is free. A bad slot throws here, whereas
// SetScaleCurve ignores it.
int BodeCurveStore::ScaleCurve(int scaleIndex) const
{
    if (scaleIndex < 0 || scaleIndex >= ScaleSlotCount)
        throw std::out_of_range("scale slot outside 0..3");
    return m_settings.ScaleCurve[static_cast<std::size_t>(scaleIndex)];
}

void BodeCurveStore::SetScaleCurve(int scaleIndex, int curveIndex)
{
    // -1 is a legal curve index here and frees the slot.
    if (scaleIndex < 0 || scaleIndex >= ScaleSlotCount || curveIndex < -1 || curveIndex >= NumberOfCurves)
        return;
    m_settings.ScaleCurve[static_cast<std::size_t>(scaleIndex)] = static_cast<std::int16_t>(curveIndex);
}

// ---- Whole-store operations ---------------------------------------------------------------

void BodeCurveStore::Clear()
{
    // Resets values and the Enabled flag; scales, colours, captions, reference values and history
    // stay as they are.
    for (BodeCurve& curve : m_curves) {
        curve.Values.fill(0.0f);
        curve.Enabled = false;
    }
    emit RedrawRequested();
}

// Puts settings and curves back to their creation state. It leaves the curve values alone and
// emits no redraw request itself, so a caller that runs it on a live graph must ask for one.
void BodeCurveStore::Graph_Init()
{
    m_history.Forget();
    m_settings.BorderVisible = true;
    m_settings.ScaleVisible = true;
    m_settings.TitleVisible = true;
    m_settings.GridStyle = 2;
    m_settings.xMin = 20;
    m_settings.xRange = 3;
    m_settings.ScaleCurve = {-1, -1, -1, -1};
    m_settings.TitleColor = RgbColour(170, 170, 170);

    m_settings.BackColor = RgbColour(255, 255, 255);
    m_settings.GraphBackColor = RgbColour(255, 255, 255);
    m_settings.FineGridWidth = 1;
    m_settings.GridWidth = 1;
    m_settings.GridFineColor = RgbColour(170, 170, 170);
    m_settings.GridColor = RgbColour(0, 0, 0);

    for (int i = 0; i < NumberOfCurves; ++i) {
        BodeCurve& curve = m_curves[static_cast<std::size_t>(i)];
        curve.Enabled = false;
        curve.Visible = false;
        curve.Width = 1;
        // Curve 13 starts the palette again at entry 0, and the last curve, 19, takes entry 6.
        curve.Color = CurvePalette[static_cast<std::size_t>(i % 13)];
    }
    // The word is fetched once and built into the captions, so a later change of language does not
    // alter captions already stored.
    const QString curveWord = m_texts.LanguageString(200);
    for (int i = 0; i < NumberOfCurves; ++i) {
        const DefaultScale& scale = GroupScales[static_cast<std::size_t>(i % 4)];
        // Colour -1 tells CurveSet to keep the palette colour set in the loop above; that loop
        // must therefore run first. The captions count from 0.
        CurveSet(i, QString::fromLatin1(scale.Unit), 0, false, scale.YMin, scale.YRange, scale.YMinStep, scale.YMaxStep,
                 curveWord + QLatin1Char(' ') + QString::number(i), -1, 0);
    }
    // Autoscale is off for each curve after CurveSet; this store-wide flag is what makes the next
    // fitting of the scales autoscale them.
    m_autoscalePending = true;
    // Opens the pen range to the full axis: 20 to 20 x 10^3 = 20000. xMin and xRange must already
    // hold their new values, because SetPenRange clamps against them.
    SetPenRange(RoundEven(m_settings.xMin), RoundEven(m_settings.xMin * std::pow(10.0, m_settings.xRange)));
    // The cursor position is a grid index, not a frequency; 250 is the middle of 0 to 500.
    m_settings.CursorX = 250;
}

// Unlike CurveSet, this also stores an empty caption.
void BodeCurveStore::Graph_SetCaption(int count, const QString& caption) { EditCurve(count).Caption = caption; }

// Sets unit, scale and look of a curve in one go. An empty caption or a negative colour means
// "keep the present one"; the other arguments are written as given. No signal is emitted.
void BodeCurveStore::CurveSet(int curva, const QString& udm, double yAxis, bool autoscale, float yMin, float yRange,
                              float yMinStep, float yMaxStep, const QString& tCaption, GraphColour tColor,
                              std::int16_t tStyle)
{
    BodeCurve& curve = EditCurve(curva);
    const double scaleMode = RoundHalfEven(yAxis);
    // Written as a negated range test so that NaN, which fails both comparisons, throws as well.
    // It stands before the first assignment, so a rejected call leaves the curve untouched.
    if (!(scaleMode >= std::numeric_limits<std::int16_t>::min()
          && scaleMode <= std::numeric_limits<std::int16_t>::max()))
        throw std::overflow_error("scale mode does not fit 16 bits");
    curve.UDM = udm;
    curve.ScaleMode = static_cast<std::int16_t>(scaleMode);
    curve.Autoscale = autoscale;
    curve.YMin = yMin;
    curve.YRange = yRange;
    curve.YMinStep = yMinStep;
    curve.YMaxStep = yMaxStep;
    curve.Style = tStyle;
    if (!tCaption.isEmpty())
        curve.Caption = tCaption;
    if (tColor >= 0)
        curve.Color = tColor;
}

// ---- Reference values ---------------------------------------------------------------------

void BodeCurveStore::ChangeReference(int curveIndex, float newValue, bool asDelay)
{
    if (!ValidCurve(curveIndex))
        return;
    float& reference = m_referenceValue[static_cast<std::size_t>(curveIndex)];
    // Just the difference from the last reference is applied. Going from 0 to 3 adds 3, then from
    // 3 to 5 adds 2, and repeating 5 adds nothing.
    const float delta = newValue - reference;
    reference = newValue;
    auto& values = m_curves[static_cast<std::size_t>(curveIndex)].Values;
    const auto& frequencies = FrequencyGrid::Frequencies();
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A delay shifts phase in proportion to frequency: a change of 0.001 s adds -360 degrees
        // at 1000 Hz and -36 at 100 Hz. The result is not wrapped back into a 360-degree span.
        if (asDelay)
            values[i] += (-360.0f * delta) * frequencies[i]; // phase in degrees of a delay change
        else
            values[i] += delta;
    }
}

// ChangeValue and ChangeDelay share one reference per curve. Before switching a curve from one to
// the other call ResetReference, or the difference is taken between an offset and a delay.
void BodeCurveStore::ChangeValue(int curveIndex, float tValue) { ChangeReference(curveIndex, tValue, false); }
void BodeCurveStore::ChangeDelay(int curveIndex, float tDelay) { ChangeReference(curveIndex, tDelay, true); }

// Sets the baseline to 0 without touching the values. Use it when a curve receives fresh data, so
// that the next ChangeValue(c, 3) adds the full 3.
void BodeCurveStore::ResetReference(int curveIndex)
{
    if (ValidCurve(curveIndex))
        m_referenceValue[static_cast<std::size_t>(curveIndex)] = 0;
}

void BodeCurveStore::CopyCurve(int sourceCurveIndex, int destCurveIndex)
{
    if (!ValidCurve(sourceCurveIndex) || !ValidCurve(destCurveIndex))
        return;
    BodeCurve& dest = m_curves[static_cast<std::size_t>(destCurveIndex)];
    // Values alone are copied; the destination keeps its own scale, look and reference. It is
    // enabled even if the source is not, and no redraw is requested.
    dest.Values = m_curves[static_cast<std::size_t>(sourceCurveIndex)].Values;
    dest.Enabled = true;
}

// Walks the curve once and writes the indexes of turning points, maxima to tMax and minima to
// tMin. Values 1, 3, 2, 4 give maximum 1 and minimum 2. The counts are not returned and unused
// entries stay as they were, so the caller must prefill the arrays to recognise the end.
void BodeCurveStore::SearchMaxMin(int curveIndex, std::span<std::int16_t> tMin, std::span<std::int16_t> tMax) const
{
    const auto& values = Curve(curveIndex).Values;
    // Start marks for a new run: after a reset to one of them, the next value within these limits
    // becomes the new extreme.
    constexpr float Low = -100000000.0f;
    constexpr float High = 100000000.0f;
    float runningMax = Low;
    float runningMin = High;
    bool climbing = false;
    bool falling = false;
    std::size_t maxCount = 0;
    std::size_t minCount = 0;
    const auto store = [](std::span<std::int16_t> target, std::size_t& count, int point) {
        // An array that is too small throws; the entries written up to then remain.
        if (count >= target.size())
            throw std::out_of_range("extreme array too small");
        target[count++] = static_cast<std::int16_t>(point);
    };
    for (int i = 0; i < FrequencyGrid::PointCount; ++i) {
        const float v = values[static_cast<std::size_t>(i)];
        if (!falling) {
            // Equality continues the climb, so a flat top is reported at its last point: 1, 3, 3,
            // 2 gives index 2. A climb still running at point 500 is not stored.
            if (v >= runningMax) {
                runningMax = v;
                climbing = true;
            } else if (climbing) {
                // The drop shows one point late, hence i - 1. With climbing now false, the test
                // below takes this same point as the start of the fall.
                store(tMax, maxCount, i - 1);
                runningMax = Low;
                climbing = false;
            }
        }
        if (!climbing) {
            if (v <= runningMin) {
                runningMin = v;
                falling = true;
            } else if (falling) {
                store(tMin, minCount, i - 1);
                runningMin = High;
                falling = false;
            }
        }
    }
}

// ---- History ------------------------------------------------------------------------------

void BodeCurveStore::ForceAutoscale()
{
    // Leaves the autoscaling itself to the next fitting of the scales, which looks at
    // m_autoscalePending. The flags are set before the signals, since a connected slot may act at
    // once.
    m_history.Forget();
    m_captureDue = true;
    m_autoscalePending = true;
    emit RedrawRequested();
    emit HistoryCleared();
}

void BodeCurveStore::ClearHistory()
{
    m_history.Clear();
    ++m_counts.HistoryClears;
    m_captureDue = true;
    // Unlike ForceAutoscale, this cancels a pending autoscale, so the scales stay where they are.
    m_autoscalePending = false;
    emit RedrawRequested();
    emit HistoryCleared();
}

// ---- Frequency axis -----------------------------------------------------------------------

std::int32_t BodeCurveStore::xMin() const { return RoundEven(m_settings.xMin); }
// SetFrequencyAxis can store fractions, so both getters may return a rounded value of what the
// axis really uses.
std::int32_t BodeCurveStore::xRange() const { return RoundEven(m_settings.xRange); }

// Other start values are ignored without a signal. The pen range is clamped again to the moved
// axis: going from 20 to 200 over 3 decades turns a pen range of 20 to 20000 into 200 to 20000.
void BodeCurveStore::SetxMin(std::int32_t value)
{
    if (value != 2 && value != 20 && value != 200)
        return;
    m_settings.xMin = static_cast<float>(value);
    SetPenRange(RoundEven(m_settings.PenDown), RoundEven(m_settings.PenUp));
    emit PropertyAnnounced(QStringLiteral("xMin"));
    emit RedrawRequested();
}

// Narrowing the axis cuts the pen range for good: from 20 with 1 decade, 20 to 20000 becomes 20 to
// 200, and going back to 3 decades leaves it at 200.
void BodeCurveStore::SetxRange(std::int32_t value)
{
    if (value < 1 || value > 3)
        return;
    m_settings.xRange = static_cast<float>(value);
    SetPenRange(RoundEven(m_settings.PenDown), RoundEven(m_settings.PenUp));
    emit PropertyAnnounced(QStringLiteral("xRange"));
    emit RedrawRequested();
}

// Adjusts the requested limits to the axis in a fixed order, lower limit first, then stores them
// with their grid indexes. It emits nothing; the callers do the announcing.
void BodeCurveStore::SetPenRange(std::int32_t a, std::int32_t b)
{
    const double axisStart = m_settings.xMin;
    const double axisEnd = axisStart * std::pow(10.0, static_cast<double>(m_settings.xRange));
    if (axisStart > a)
        a = RoundEven(axisStart);
    if (a > axisEnd)
        a = RoundEven(axisEnd);
    // For limits in the wrong order the upper one wins and the lower is put a decade below it: 500
    // and 300 on an axis from 20 become 30 and 300.
    if (a >= b)
        a = RoundEven(b / 10.0);
    if (b <= axisStart)
        b = RoundEven(axisStart * 10.0);
    if (b > axisEnd)
        b = RoundEven(axisEnd);
    if (b <= a)
        b = a * 10;
    m_settings.PenDown = static_cast<float>(a);
    m_settings.PenUp = static_cast<float>(b);
    const auto& table = FrequencyGrid::Frequencies();
    // The last match in the ascending table stays: PenDownIndex is the last point at or below a,
    // PenUpIndex the last one above a and up to b. An index without a match keeps its former
    // value.
    for (int i = 0; i < FrequencyGrid::PointCount; ++i) {
        const float f = table[static_cast<std::size_t>(i)];
        if (f <= a)
            m_settings.PenDownIndex = i;
        else if (f <= b)
            m_settings.PenUpIndex = i;
    }
}

// Sets the whole axis in one step, without the value checks and signals of SetxMin and SetxRange.
// Start and decades go in before SetPenRange, which reads them.
void BodeCurveStore::SetFrequencyAxis(float start, float decades, std::int32_t penDown, std::int32_t penUp)
{
    m_settings.xMin = start;
    m_settings.xRange = decades;
    SetPenRange(penDown, penUp);
}

// ---- Stored switches ----------------------------------------------------------------------

void BodeCurveStore::SetSmoothing(std::int32_t value)
{
    // Any other value is ignored and the former one stays.
    if (value == 1 || value == 3 || value == 6)
        m_settings.Smoothing = value;
}

void BodeCurveStore::SetEnableCursor(bool enable)
{
    m_settings.EnableCursor = enable;
    emit PropertyAnnounced(QStringLiteral("EnableCursor"));
}

void BodeCurveStore::SetCursorColor(GraphColour color)
{
    m_settings.CursorColor = color;
    emit PropertyAnnounced(QStringLiteral("CursorColor"));
}

// ---- Appearance, files and captions -------------------------------------------------------

template <class T>
void BodeCurveStore::ChangeAnnounced(T& field, const T& value, const char* name)
{
    // Stored first, so slots of either signal read the new value. There is no test for equality:
    // setting the same value again still announces and redraws.
    field = value;
    emit PropertyAnnounced(QString::fromLatin1(name));
    emit RedrawRequested();
}

// For properties that need a redraw but no announcement. T is deduced from both arguments, so the
// setter's parameter must have exactly the field's type.
template <class T>
void BodeCurveStore::ChangeRedrawn(T& field, const T& value)
{
    field = value;
    emit RedrawRequested();
}

void BodeCurveStore::SetTitle(const QString& title) { ChangeRedrawn(m_settings.Title, title); }
void BodeCurveStore::SetTitleVisible(bool visible) { ChangeRedrawn(m_settings.TitleVisible, visible); }
void BodeCurveStore::SetGridFineColor(GraphColour color) { ChangeRedrawn(m_settings.GridFineColor, color); }

void BodeCurveStore::SetTitleColor(GraphColour color) { ChangeAnnounced(m_settings.TitleColor, color, "TitleColor"); }

void BodeCurveStore::SetScaleVisible(bool visible)
{
    ChangeAnnounced(m_settings.ScaleVisible, visible, "ScaleVisible");
}

void BodeCurveStore::SetGradientBackground(bool gradient)
{
    ChangeAnnounced(m_settings.GradientBackground, gradient, "GradientBackground");
}

void BodeCurveStore::SetGraphBackColor(GraphColour color)
{
    ChangeAnnounced(m_settings.GraphBackColor, color, "GraphBackColor");
}

void BodeCurveStore::SetBackColor(GraphColour color) { ChangeAnnounced(m_settings.BackColor, color, "BackColor"); }
void BodeCurveStore::SetGridColor(GraphColour color) { ChangeAnnounced(m_settings.GridColor, color, "GridColor"); }

void BodeCurveStore::SetGridStyle(std::int32_t style)
{
    // Setting the style already in use ends here too, so it causes no announcement or redraw.
    if (style < 0 || style > 3 || style == m_settings.GridStyle)
        return;
    ChangeAnnounced(m_settings.GridStyle, style, "GridStyle");
}

// Stores and announces the path, then loads at once; each call loads, even with an unchanged path.
// The path goes in first because LoadProperties receives no argument.
void BodeCurveStore::SetPropertiesFile(const QString& path)
{
    m_settings.PropertiesFile = path;
    emit PropertyAnnounced(QStringLiteral("PropertiesFile"));
    LoadProperties();
}

// Clears the background picture for either value, so passing false drops it as well.
void BodeCurveStore::SetTransparent(bool transparent)
{
    m_settings.Transparent = transparent;
    emit PropertyAnnounced(QStringLiteral("Transparent"));
    emit BackgroundPictureCleared();
    emit PropertyAnnounced(QStringLiteral("Picture"));
}

void BodeCurveStore::BackgroundPictureSet()
{
    emit PropertyAnnounced(QStringLiteral("Picture"));
    // Written directly, because SetTransparent(false) would emit BackgroundPictureCleared for the
    // picture that has just been set.
    m_settings.Transparent = false;
    emit PropertyAnnounced(QStringLiteral("Transparent"));
}

void BodeCurveStore::SetxAxisCaption(const QString& caption)
{
    m_settings.xAxisCaption = caption;
    emit PropertyAnnounced(QStringLiteral("xAxisCaption"));
}

// The upper limit has priority: with it at 300, asking for 500 gives 30, a tenth of it. Read
// PenDown back instead of assuming the requested value.
void BodeCurveStore::SetPenDown(std::int32_t hertz)
{
    SetPenRange(hertz, PenUp());
    emit PropertyAnnounced(QStringLiteral("PenDown"));
    emit RedrawRequested();
}

// May move the lower limit too: with 500 as the lower one, asking for 300 gives 30 to 300, though
// just PenUp is announced.
void BodeCurveStore::SetPenUp(std::int32_t hertz)
{
    SetPenRange(PenDown(), hertz);
    emit PropertyAnnounced(QStringLiteral("PenUp"));
    emit RedrawRequested();
}

// An index outside the table yields an empty string, which looks the same as a caption that is
// empty.
QString BodeCurveStore::CurveScaleCaption(int slot, int tick) const
{
    if (slot < 0 || slot >= ScaleSlotCount || tick < 0 || tick >= ScaleCaptionCount)
        return {};
    return m_scaleCaptions[static_cast<std::size_t>(slot)][static_cast<std::size_t>(tick)];
}

void BodeCurveStore::SetCurveScaleCaption(int slot, int tick, const QString& text)
{
    // Ticks 0 to 10 are accepted, 11 per slot; other indexes do nothing. No redraw is requested.
    if (slot < 0 || slot >= ScaleSlotCount || tick < 0 || tick > 10)
        return;
    m_scaleCaptions[static_cast<std::size_t>(slot)][static_cast<std::size_t>(tick)] = text;
}

void BodeCurveStore::SetEnableCurvePenUp(int curveIndex, bool on)
{
    // Tested beforehand so that a bad index is silently ignored.
    if (ValidCurve(curveIndex))
        EditCurve(curveIndex).EnablePenUp = on;
}

void BodeCurveStore::SetEnableCurvePenDown(int curveIndex, bool on)
{
    if (ValidCurve(curveIndex))
        EditCurve(curveIndex).EnablePenDown = on;
}
