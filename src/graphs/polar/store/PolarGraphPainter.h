#pragma once

class PolarCurveStore;

// The drawing half of a repaint. The store runs every repaint itself (GraphPaint) and calls the
// painter at the two points where drawing happens, so that the data side - the automatic
// reference and the history capture - is done in the same order whether or not a widget draws.
class PolarGraphPainter
{
public:
    virtual ~PolarGraphPainter() = default;
    // Layout (writes PlotRadius, PlotCenterX and PlotCenterY), background, title, spokes, rings,
    // labels and the history traces, with the reference as it stands before this repaint.
    virtual void PaintBeneathCurves(PolarCurveStore& store) = 0;
    // The current curves with the reference found by this repaint, then toolbox and cursor.
    virtual void PaintCurves(PolarCurveStore& store) = 0;
};
