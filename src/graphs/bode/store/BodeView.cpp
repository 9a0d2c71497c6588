/*
 * Keeps what one graph's redraws need between them and converts grid points and curve values to
 * twips on its plot rectangle. The x values come from a table that is refilled when the rectangle
 * or the store's axis settings differ from those it was computed with. News from the store is
 * noticed by comparing its running counts with the ones last seen, so the store need not know who
 * has read them.
 */
#include "graphs/bode/store/BodeView.h"

#include "base/RoundEven.h"
#include "graphs/bode/store/BodeCurveStore.h"

#include <algorithm>
#include <cmath>

BodeView::BodeView(ControlExtent extent) : m_extent(extent) { ProvisionalPlotRectangle(); }

void BodeView::ProvisionalPlotRectangle()
{
    // A provisional plot rectangle; every redraw lays out its own.
    m_x1 = RoundEven(2 * m_extent.DigitsWidth + 240);
    // With the default extent the rectangle runs from 960 to 11040 across and from 420 to 6975
    // down.
    m_x2 = RoundEven(m_extent.Width - 2 * m_extent.DigitsWidth - 240);
    m_y1 = RoundEven(2 * m_extent.TextHeight + 30);
    m_y2 = RoundEven(m_extent.Height - m_extent.TextHeight - 30);
}

void BodeView::AdoptExtent(const ControlExtent& extent)
{
    // This replaces any rectangle set by SetPlotRectangle, so a layout made earlier has to be set
    // again.
    m_extent = extent;
    ProvisionalPlotRectangle();
}

void BodeView::SetPlotRectangle(std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2)
{
    m_x1 = x1;
    m_x2 = x2;
    m_y1 = y1;
    m_y2 = y2;
}

const BodeView::PointTable& BodeView::PointX(const BodeCurveStore& store) const
{
    const BodeGraphSettings& s = store.Settings();
    const PointKey key{m_x1, m_x2, s.xMin, s.xRange, s.PenDownIndex, s.PenUpIndex};
    // Everything AxisX reads that can vary must be part of the key, or a stale table would be
    // returned.
    if (!(key == m_pointKey)) {
        for (int i = std::max(0, s.PenDownIndex); i <= std::min(FrequencyGrid::LastPoint, s.PenUpIndex); ++i)
            m_pointX[static_cast<std::size_t>(i)] = AxisX(store, i);
        m_pointKey = key;
    }
    return m_pointX;
}

std::int32_t BodeView::AxisX(const BodeCurveStore& store, int index) const
{
    // Axis ends on the grid; an axis reaching past the grid (possible only from stored settings)
    // ends at its last point.
    const BodeGraphSettings& s = store.Settings();
    auto axisPoint = [&store](double frequency) {
        const int point = store.FrequencyIndex(RoundEven(frequency));
        return point < 0 ? FrequencyGrid::LastPoint : point;
    };
    const int i0 = axisPoint(s.xMin);
    const int i1 = axisPoint(s.xMin * std::pow(10.0, static_cast<double>(s.xRange)));
    // Twips per grid point: with x from 960 to 11040 and axis points 100 to 400 the step is 33.6,
    // so point 250 lands on 6000. If both ends fall on one point, the zero step avoids a division
    // by zero and puts every index at m_x1.
    const double step = i1 != i0 ? static_cast<double>(m_x2 - m_x1) / (i1 - i0) : 0.0;
    return RoundEven(static_cast<float>(m_x1 + (index - i0) * step));
}

std::int32_t BodeView::XCoord(const BodeCurveStore& store, int curveIndex, int xIndex, float /*tValue*/) const
{
    if (curveIndex < 0 || curveIndex >= BodeCurveStore::NumberOfCurves || xIndex < 0
        || xIndex > FrequencyGrid::LastPoint)
        return 0;
    return PointX(store)[static_cast<std::size_t>(xIndex)];
}

std::int32_t BodeView::YCoord(const BodeCurveStore& store, int curveIndex, int xIndex, float tValue) const
{
    if (curveIndex < 0 || curveIndex >= BodeCurveStore::NumberOfCurves || xIndex < 0
        || xIndex > FrequencyGrid::LastPoint)
        return 0;
    const BodeCurve& curve = store.Curve(curveIndex);
    // The default argument stands for "use the curve's own value"; a float holds it exactly, so
    // the equality test is reliable.
    float v = tValue == -10000000.0f ? curve.Values[static_cast<std::size_t>(xIndex)] : tValue;
    const float top = curve.Top();
    if (v < curve.YMin)
        v = curve.YMin;
    if (v > top)
        v = top;
    return RoundEven(curve.ScaleOrigin + curve.ScaleFactor * (top - v));
}

bool BodeView::CurvesReportPending(const BodeCurveStore& store) const
{
    return store.ChangeCounts().CurvesReports != m_seen.CurvesReports;
}

void BodeView::StepFade(const BodeCurveStore& store)
{
    // Several clearings between two redraws count as one restart. The decrement below runs in the
    // same call, so the counter reads 20 after it.
    if (store.ChangeCounts().HistoryClears != m_seen.HistoryClears) {
        m_seen.HistoryClears = store.ChangeCounts().HistoryClears;
        m_fade = 21;
    }
    if (m_fade > 0)
        --m_fade;
}

void BodeView::TakeCurvesReports(const BodeCurveStore& store)
{
    m_seen.CurvesReports = store.ChangeCounts().CurvesReports;
}

bool BodeView::TakeCaptureAsk()
{
    // Reading the ask also withdraws it, so several asks before one redraw yield a single true.
    const bool asked = m_captureAsked;
    m_captureAsked = false;
    return asked;
}
