#pragma once
#include "graphs/bode/store/FrequencyGrid.h"

#include <array>
#include <cstdint>

class BodeCurveStore;

// The size and font of the control a graph is shown in, in twips; a view lays its provisional plot
// rectangle out of it. A view without a control uses an 800 x 480 pixel control.
struct ControlExtent
{
    std::int32_t Width = 12000;
    std::int32_t Height = 7200;
    double DigitsWidth = 360; // text width of "0000", as measured
    double TextHeight = 195;
};

// How often a store's curves were reported (CurvesChanged) and its history cleared, as running
// counts, so that each graph's view tells what came in since its last redraw.
struct BodeChangeCounts
{
    std::uint64_t CurvesReports = 0;
    std::uint64_t HistoryClears = 0; // the fade starts again
};

// What the redraws of one graph keep between them beside the store they show: the plot rectangle
// laid out for the control, the x of the grid points on it, the widening of the pens, the fade
// counter, the reports its last redraw took in, and a capture the graph asks for itself. The graph
// owns one and hands it to each redraw; the store knows nothing of it, so that it stays the model:
// setting a store never touches how a graph last drew it. What a change leaves for a redraw to do
// to the model itself (a capture into the history, an autoscale) stays with the store, and is done
// once whichever graph redraws it.
class BodeView
{
public:
    explicit BodeView(ControlExtent extent = {});

    // The plot rectangle (twips): left, right, top and bottom. Until the first redraw it is
    // provisional, laid out of the control's extent.
    std::int32_t GraphX1() const { return m_x1; }
    std::int32_t GraphX2() const { return m_x2; }
    std::int32_t GraphY1() const { return m_y1; }
    std::int32_t GraphY2() const { return m_y2; }
    // The same edges as a graph's hosts read them.
    std::int32_t XMinCoord() const { return m_x1; }
    std::int32_t XMaxCoord() const { return m_x2; }
    std::int32_t YMinCoord() const { return m_y1; }
    std::int32_t YMaxCoord() const { return m_y2; }
    // Lays the plot rectangle out anew.
    void SetPlotRectangle(std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2);
    // The extent of the control, when the view was made before it: the provisional plot rectangle
    // follows, as though the view had been made with it.
    void AdoptExtent(const ControlExtent& extent);

    using PointTable = std::array<std::int32_t, FrequencyGrid::PointCount>;
    // The x (twips) of every grid point from the store's pen-down point to its pen-up point, on this
    // plot and the store's frequency axis as they now stand.
    const PointTable& PointX(const BodeCurveStore& store) const;
    std::int32_t PointX(const BodeCurveStore& store, int index) const
    {
        return PointX(store).at(static_cast<std::size_t>(index));
    }
    // Where the frequency axis puts a grid point (twips), whether or not it lies in the drawn range.
    std::int32_t AxisX(const BodeCurveStore& store, int index) const;
    // Plot coordinates (twips) of a point or value of a curve, the value on the curve's scale as the
    // last redraw or print fitted it; 0 for a bad curve or point index.
    std::int32_t XCoord(const BodeCurveStore& store, int curveIndex, int xIndex = 0, float tValue = 0) const;
    std::int32_t YCoord(const BodeCurveStore& store, int curveIndex, int xIndex = 0, float tValue = -10000000.0f) const;

    // Pens are widened by this factor: 1 on the screen, more on a printer's finer grid.
    float LineWidthFactor() const { return m_lineWidthFactor; }
    void SetLineWidthFactor(float factor) { m_lineWidthFactor = factor; }

    // The history's fade counter: it falls by one at every redraw, down to 0, and starts again at
    // 21 once the history is cleared; a capture is lightened by five times it.
    int Fade() const { return m_fade; }

    // A CurvesChanged report that came in after the last redraw had captured its curves.
    bool CurvesReportPending(const BodeCurveStore& store) const;
    // The graph asks the next redraw for a capture of its own (a late report, the properties
    // dialog's OK).
    void AskCapture() { m_captureAsked = true; }

    // The steps of a redraw's state step (PrepareRedraw), in its order: the fade falls (from 21
    // when the history was cleared since), the reports so far are taken in, and the graph's own
    // capture ask is taken (true when there was one).
    void StepFade(const BodeCurveStore& store);
    void TakeCurvesReports(const BodeCurveStore& store);
    bool TakeCaptureAsk();

private:
    void ProvisionalPlotRectangle();

    ControlExtent m_extent;
    std::int32_t m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
    float m_lineWidthFactor = 1;
    int m_fade = 0;
    BodeChangeCounts m_seen;
    bool m_captureAsked = false;

    // The point table and what it was computed from; entries outside the drawn range keep what an
    // earlier computation left there.
    struct PointKey
    {
        std::int32_t X1 = 0, X2 = 0;
        float xMin = 0, xRange = 0;
        int PenDownIndex = 0, PenUpIndex = -1;
        bool operator==(const PointKey&) const = default;
    };
    mutable PointKey m_pointKey;
    mutable PointTable m_pointX{};
};
