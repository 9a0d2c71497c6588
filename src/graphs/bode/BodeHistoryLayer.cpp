/*
 * Works out how little of the history drawing a redraw must repeat, and keeps an exact image and a
 * stretched one for it. LayerFor notes the key, size and ratio of the redraw, gets a plan from
 * PlanFor, composes the traces from the planned entry on and paints what the plan asks for. A
 * stretch also leaves a snapshot of the traces, which Settle later draws exactly, using the key,
 * size and ratio of the latest LayerFor. Every layer handed out passes through Given, which keeps
 * the version count.
 */
#include "graphs/bode/BodeHistoryLayer.h"

#include "graphs/bode/BodePainter.h"

std::pair<BodeHistoryLayer::Plan, int> BodeHistoryLayer::PlanFor(const BodeCurveStore& store, const BodeView& view,
                                                                 const PreparedRedraw& prepared)
{
    // A drawing made for another pixel ratio counts as none.
    const bool usable = !m_drawn.isNull() && m_drawn.devicePixelRatio() == m_ratio;
    const int added = usable ? m_key.TracesAddedTo(m_drawnKey) : -1;
    Plan plan = Plan::DrawAll;
    if (added == 0)
        plan = Plan::Keep;
    else if (added > 0)
        plan = Plan::AddNew;
    else if (m_stretched && m_key == m_stretchedKey)
        plan = Plan::KeepStretched;
    else if (usable && m_key.Position >= 0 && m_key.SameTracesResized(m_drawnKey))
        plan = Plan::Stretch;
    // The snapshot is taken when a stretch begins and survives while that picture is kept; the
    // other plans need none and drop it.
    if (plan == Plan::Stretch)
        m_snapshot = SnapshotHistory(store, view, prepared);
    else if (plan != Plan::KeepStretched)
        m_snapshot = HistorySnapshot();
    switch (plan) {
    case Plan::AddNew:
        // With Position 9 and 2 added traces this gives 8, so entries 8 and 9 are traced.
        return {plan, m_key.Position + 1 - added};
    case Plan::DrawAll:
        return {plan, 0};
    default: // traced only if the stretched traces settle
        return {plan, m_key.Position + 1};
    }
}

void BodeHistoryLayer::DrawExactly(const BodePicture& picture, const TwipsScale& twips, bool addToDrawn)
{
    if (!addToDrawn && (m_drawn.size() != m_pixels || m_drawn.devicePixelRatio() != m_ratio)) {
        m_drawn = QImage(m_pixels, QImage::Format_ARGB32_Premultiplied);
        m_drawn.setDevicePixelRatio(m_ratio);
    }
    PaintHistoryLayer(m_drawn, picture, twips, addToDrawn);
    // Key and plot must describe what m_drawn now holds: the next plan is compared with the one,
    // the next stretch takes its source from the other.
    m_drawnKey = m_key;
    m_drawnPlot = PlotPixels(picture, twips);
    m_stretched = false;
}

const QImage* BodeHistoryLayer::Given(const QImage* layer, bool drawn)
{
    // The pointer alone is not enough, as a repainted image keeps its address.
    if (drawn || layer != m_given)
        ++m_version;
    m_given = layer;
    return layer;
}

const QImage* BodeHistoryLayer::LayerFor(const BodeCurveStore& store, const BodeView& view,
                                         const PreparedRedraw& prepared, const TwipsScale& twips, QSize pixels,
                                         qreal ratio)
{
    m_key = MakeHistoryLayerKey(store, view, prepared, pixels.width(), pixels.height());
    m_pixels = pixels;
    m_ratio = ratio;
    const auto [plan, first] = PlanFor(store, view, prepared);
    const BodePicture picture = ComposeHistory(store, view, prepared, first);
    switch (plan) {
    case Plan::Keep:
        // The exact drawing fits again, for instance after a window went back to its old size.
        m_stretched = false;
        return Given(!m_drawn.isNull() && m_key.Position >= 0 ? &m_drawn : nullptr, false);
    case Plan::AddNew:
        DrawExactly(picture, twips, true);
        break;
    case Plan::DrawAll:
        DrawExactly(picture, twips, false);
        break;
    case Plan::KeepStretched:
        return Given(&m_stretchedLayer, false);
    case Plan::Stretch:
        if (m_stretchedLayer.size() != m_pixels || m_stretchedLayer.devicePixelRatio() != m_ratio) {
            m_stretchedLayer = QImage(m_pixels, QImage::Format_ARGB32_Premultiplied);
            m_stretchedLayer.setDevicePixelRatio(m_ratio);
        }
        // The source is the exact drawing, not the last stretched one, so a long drag does not
        // blur the traces step by step.
        PaintStretchedHistoryLayer(m_stretchedLayer, m_drawn, m_drawnPlot, PlotPixels(picture, twips));
        m_stretched = !m_stretchedLayer.isNull();
        m_stretchedKey = m_key;
        return Given(m_stretched ? &m_stretchedLayer : nullptr, true);
    }
    return Given(!m_drawn.isNull() && m_key.Position >= 0 ? &m_drawn : nullptr, true);
}

const QImage& BodeHistoryLayer::Settle(const BodePicture& picture, const TwipsScale& twips)
{
    BodePicture traced = picture;
    traced.History = TraceSnapshot(m_snapshot);
    DrawExactly(traced, twips, false);
    m_snapshot = HistorySnapshot();
    m_stretchedLayer = QImage(); // a drag may leave it at a size never seen again
    Given(&m_drawn, true);
    return m_drawn;
}
