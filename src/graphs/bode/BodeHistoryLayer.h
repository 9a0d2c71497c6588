#pragma once
#include "graphs/bode/store/BodeRedraw.h"
#include "graphs/common/TwipsScale.h"

#include <QImage>

#include <cstdint>
#include <utility>

// The history traces of the screen picture, kept drawn on a layer of their own: a long history
// takes most of a redraw. The layer stays until a clearing, a scale or a size changes the traces;
// a capture only adds its new traces on top, as they come last in the drawing order.
//
// A change of size alone (a window being dragged larger, a layout placing its windows) leaves the
// traces as they were, only stretched: the layer drawn last is then shown stretched to the new
// plot, and drawn exactly once the size has stopped changing (Settle). Everything else in the
// picture is exact at once, and the settled picture is exactly what a redraw at that size paints.
class BodeHistoryLayer
{
public:
    // The layer for a prepared redraw at `pixels`: the kept traces, with the ones captured since
    // drawn on top, or all of them drawn anew, or the last drawing stretched to the new plot
    // (Stretched() is then true until Settle). Null without traces.
    const QImage* LayerFor(const BodeCurveStore& store, const BodeView& view, const PreparedRedraw& prepared,
                           const TwipsScale& twips, QSize pixels, qreal ratio);
    bool Stretched() const { return m_stretched; }
    // Counts the changes of the layer LayerFor gives: the same count, the same pixels.
    std::uint64_t Version() const { return m_version; }

    // Traces the history of the picture that was shown stretched as its redraw found it, draws it
    // exactly on the layer, and keeps the layer.
    const QImage& Settle(const BodePicture& picture, const TwipsScale& twips);

private:
    enum class Plan { Keep, AddNew, KeepStretched, Stretch, DrawAll };

    void DrawExactly(const BodePicture& picture, const TwipsScale& twips, bool addToDrawn);
    const QImage* Given(const QImage* layer, bool drawn);

    QImage m_drawn; // the traces drawn exactly (null until then), for m_drawnKey, in the plot m_drawnPlot
    HistoryLayerKey m_drawnKey;
    QRect m_drawnPlot;
    QImage m_stretchedLayer; // m_drawn stretched to the plot of m_stretchedKey
    HistoryLayerKey m_stretchedKey;
    HistorySnapshot m_snapshot; // the traces of the stretched picture, to draw once it settles
    bool m_stretched = false;

    std::uint64_t m_version = 0;
    const QImage* m_given = nullptr;

    // The plan for the layer of the redraw of m_key, and the first entry it must trace (past the
    // last one when it traces none).
    std::pair<Plan, int> PlanFor(const BodeCurveStore& store, const BodeView& view, const PreparedRedraw& prepared);

    HistoryLayerKey m_key; // of the redraw being composed
    QSize m_pixels;
    qreal m_ratio = 1;
};
