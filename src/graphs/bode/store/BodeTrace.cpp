/*
 * Turns one curve's values into runs of inked points, cut off at the plot's top and bottom edges.
 * TracePath narrows the range to the grid, places the first point with Start and feeds the later
 * ones through Step in index order; a smoothed curve passes one row for a whole block. The walker
 * remembers on which side the curve has left the plot, and the pen decides whether a move draws.
 * Each step relies on the position and ink state left by the one before.
 */
#include "graphs/bode/store/BodeTrace.h"

#include "base/RoundEven.h"

#include <algorithm>
#include <cmath>

namespace {
// A pen that inks only while its mode is "copy"; in the other mode it only moves, as a drawing
// surface in no-operation mode does. Inked lines are collected into runs.
class RunPen
{
public:
    void SetPoint(QPoint p)
    {
        m_runs.push_back({p});
        m_open = true;
        m_current = p;
    }
    void Jump(QPoint p)
    {
        m_open = false;
        m_current = p;
    }
    void LineTo(QPoint p)
    {
        if (m_inking) {
            if (!m_open) {
                // The run begins where the pen stood, not at p, which is why uninked moves and
                // jumps must keep m_current up to date.
                m_runs.push_back({m_current});
                m_open = true;
            }
            m_runs.back().push_back(p);
        } else {
            m_open = false;
        }
        m_current = p;
    }
    void SetInking(bool inking) { m_inking = inking; }
    std::vector<TraceRun> Take() { return std::move(m_runs); }

private:
    std::vector<TraceRun> m_runs;
    QPoint m_current;
    bool m_inking = true;
    bool m_open = false;
};

class TraceWalker
{
public:
    TraceWalker(const BodeCurve& curve, const TraceGeometry& g) : m_curve(curve), m_g(g) {}

    std::int32_t Row(float v) const
    {
        // Limiting v to YMin..Top first keeps the row between ScaleOrigin, for the top value, and
        // ScaleOrigin + (Top - YMin) * ScaleFactor.
        const float top = m_curve.Top();
        if (v < m_curve.YMin)
            v = m_curve.YMin;
        if (v > top)
            v = top;
        return RoundEven((top - v) * m_curve.ScaleFactor + m_curve.ScaleOrigin);
    }

    void Start(int index)
    {
        std::int32_t y = Row(m_curve.Values[static_cast<std::size_t>(index)]);
        if (y < m_g.GraphY1)
            y = m_g.GraphY1;
        if (y > m_g.GraphY2)
            y = m_g.GraphY2;
        m_pen.SetPoint({(*m_g.PointX)[static_cast<std::size_t>(index)], y});
    }

    void Step(int index, std::int32_t y)
    {
        const std::int32_t x = (*m_g.PointX)[static_cast<std::size_t>(index)];
        if (y <= m_g.GraphY1) {
            m_above = true;
            y = m_g.GraphY1;
        } else if (m_above) {
            m_above = false;
            y = m_g.GraphY1;
            m_pen.Jump({x, m_g.GraphY1});
        }
        if (y >= m_g.GraphY2) {
            m_below = true;
            y = m_g.GraphY2;
        } else if (m_below) {
            m_below = false;
            y = m_g.GraphY2;
            m_pen.Jump({x, m_g.GraphY2});
        }
        m_pen.LineTo({x, y});
        // Set after the line, so the segment that reaches the edge is still inked and the next one
        // is not. On the way back the move to the edge stays uninked, and the new run starts from
        // there with the following step.
        m_pen.SetInking(!m_above && !m_below);
    }

    std::vector<TraceRun> Take() { return m_pen.Take(); }

private:
    const BodeCurve& m_curve;
    const TraceGeometry& m_g;
    RunPen m_pen;
    bool m_above = false;
    bool m_below = false;
};
}

int SmoothingWindow(std::int32_t smoothing)
{
    if (smoothing <= 0)
        return 0;
    // A width of 100 gives 0.29, which rounds to 0; the lower limit of 1 keeps that from meaning
    // "unsmoothed".
    return std::max(1, RoundEven(500.0 / 17.0 / smoothing));
}

std::vector<TraceRun> TracePath(const BodeCurve& curve, const TraceGeometry& g)
{
    const int first = std::max(0, g.PenDownIndex);
    const int last = std::min(FrequencyGrid::LastPoint, g.PenUpIndex);
    if (first > last)
        return {};
    TraceWalker walker(curve, g);
    walker.Start(first);
    if (!curve.Smoothed || g.SmoothingWindow <= 0) {
        for (int i = first + 1; i <= last; ++i)
            walker.Step(i, walker.Row(curve.Values[static_cast<std::size_t>(i)]));
        return walker.Take();
    }
    for (int blockStart = first + 1; blockStart <= last; blockStart += g.SmoothingWindow) {
        // The last block may be short: with points 0 to 25 and a window of 10 the blocks are 1-10,
        // 11-20 and 21-25, and the last mean divides by 5.
        const int blockEnd = std::min(last, blockStart + g.SmoothingWindow - 1);
        double sumOfSquares = 0;
        for (int i = blockStart; i <= blockEnd; ++i) {
            const double v = curve.Values[static_cast<std::size_t>(i)];
            sumOfSquares += v * v;
        }
        const auto level = static_cast<float>(std::sqrt(sumOfSquares / (blockEnd - blockStart + 1)));
        const std::int32_t y = walker.Row(level);
        for (int i = blockStart; i <= blockEnd; ++i)
            walker.Step(i, y);
    }
    return walker.Take();
}
