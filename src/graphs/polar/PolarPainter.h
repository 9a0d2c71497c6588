#pragma once
#include "graphs/common/TwipsScale.h"
#include "graphs/polar/store/PolarCurve.h"
#include "graphs/polar/store/PolarGraphSettings.h"
#include "graphs/polar/store/PolarGrid.h"
#include "graphs/polar/store/PolarTrace.h"

#include <QLineF>
#include <vector>

class QPainter;

// Draws the parts of a polar diagram, laid out in twips, on a painter in device pixels, without
// antialiasing, as the screen drew them. The painter's font is the label font.
class PolarPainter
{
public:
    PolarPainter(QPainter& painter, const TwipsScale& twips) : m_painter(painter), m_twips(twips) {}

    // Clears to BackColor; with a positive radius, fills the plot area with the radial gradient
    // or, unless the span closes the circle, with a pie sector outlined in GridColor.
    void Background(const PolarGraphSettings& settings);
    void Title(const PolarGraphSettings& settings);
    void Grid(const PolarGraphSettings& settings, const PolarGrid& grid);
    // Every enabled and visible curve, each with its own colour and pen width.
    void Curves(const PolarGraphSettings& settings, const std::vector<const PolarCurve*>& curves, RimReturn rimReturn);

    // Rings of one pixel per screen pixel of radius, from `inner` at the centre to `outer` at the
    // rim, over the shown angles.
    void RadialGradient(int centerX, int centerY, int radius, float plotRadius, GraphColour inner, GraphColour outer,
                        float firstAngle, float lastAngle);

private:
    QPointF Pixels(QPointF twips) const;
    void Arc(float centerX, float centerY, float radius, float firstAngle, float lastAngle);
    void Text(const PolarLabel& label);

    QPainter& m_painter;
    TwipsScale m_twips;
};
