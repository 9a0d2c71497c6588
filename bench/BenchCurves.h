#pragma once
#include "graphs/bode/BodeGraph.h"
#include "graphs/bode/store/BodeCurveStore.h"

#include <QImage>

#include <cmath>

// Enables and shows the first `count` curves of a store, each a slow wave across its scale.
inline void FillWavyCurves(BodeCurveStore& store, int count)
{
    for (int c = 0; c < count; ++c) {
        const BodeCurve& curve = store.Curve(c);
        for (int i = 0; i <= 500; ++i)
            store.SetCurves(c, i, curve.YMin + curve.YRange * static_cast<float>(0.5 + 0.45 * std::sin(i / 40.0 + c)));
        store.SetCurveEnabled(c, true);
        store.SetCurveVisible(c, true);
    }
}

// Moves the middle point of a curve up and down by a tenth of its scale, the other way at each
// call. A redraw that changes nothing keeps its last picture; one after a nudge paints anew.
class CurveNudge
{
public:
    explicit CurveNudge(BodeCurveStore& store, int curve = 0)
        : m_store(store),
          m_curve(curve),
          m_middle(store.Curves(curve, 250)),
          m_step(store.Curve(curve).YRange / 10)
    {}
    void operator()()
    {
        m_up = !m_up;
        m_store.SetCurves(m_curve, 250, m_up ? m_middle + m_step : m_middle - m_step);
    }

private:
    BodeCurveStore& m_store;
    int m_curve;
    float m_middle;
    float m_step;
    bool m_up = false;
};

// Whether a redraw after a nudge paints a picture other than the last one.
inline bool NudgedRedrawPaints(BodeGraph& graph, CurveNudge& nudge)
{
    nudge();
    graph.Redraw();
    const QImage before = graph.Picture().copy();
    nudge();
    graph.Redraw();
    return graph.Picture() != before;
}
