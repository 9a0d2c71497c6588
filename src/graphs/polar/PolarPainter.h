#pragma once
#include "graphs/common/TwipsScale.h"
#include "graphs/polar/store/PolarCurve.h"
#include "graphs/polar/store/PolarGraphSettings.h"
#include "graphs/polar/store/PolarGrid.h"
#include "graphs/polar/store/PolarTrace.h"

#include <QColor>
#include <QLineF>
#include <QRectF>

#include <utility>
#include <vector>

class QPainter;

// The pens that differ between the screen and the printer: the width of the 6-unit rings and the
// factor on the curves' widths (device pixels), and the colour of the labels (GridColor when
// invalid).
struct PolarPens
{
    int MainRingWidth = 1;
    double CurveWidthFactor = 1;
    QColor LabelColour;
};

// Draws the parts of a polar diagram, laid out in twips, on a painter in device pixels, without
// antialiasing, as the screen drew them. The painter's font is the label font.
class PolarPainter
{
public:
    PolarPainter(QPainter& painter, const TwipsScale& twips, PolarPens pens = {})
        : m_painter(painter),
          m_twips(twips),
          m_pens(std::move(pens))
    {}

    // Clears to BackColor; with a positive radius, fills the plot area with the radial gradient
    // or, unless the span closes the circle, with a pie sector outlined in GridColor.
    void Background(const PolarGraphSettings& settings);
    // The title, placed, in TitleColor unless it is hidden; the rectangle its text takes on the
    // painter (empty when hidden).
    QRect Title(const PolarGraphSettings& settings, const PolarLabel& title);
    // The printed plot area: a sector in GraphBackColor unless the span closes the circle.
    void PrintedBackground(const PolarGraphSettings& settings);
    void Grid(const PolarGraphSettings& settings, const PolarGrid& grid);
    // Every enabled and visible curve, each with its own colour and pen width.
    void Curves(const PolarGraphSettings& settings, const std::vector<const PolarCurve*>& curves, RimReturn rimReturn);

    // Rings of one pixel per screen pixel of radius, from `inner` at the centre to `outer` at the
    // rim, over the shown angles.
    void RadialGradient(int centerX, int centerY, int radius, float plotRadius, GraphColour inner, GraphColour outer,
                        float firstAngle, float lastAngle);

    // A circle, or the arc of the span, with the current pen.
    void Arc(float centerX, float centerY, float radius, float firstAngle, float lastAngle);
    // A text with its top-left corner at the label's place, in the current pen.
    void Text(const PolarLabel& label);

private:
    QPointF Pixels(QPointF twips) const;
    QRectF Box(float centerX, float centerY, float radius) const;
    QColor LabelColour(const PolarGraphSettings& settings) const;

    QPainter& m_painter;
    TwipsScale m_twips;
    PolarPens m_pens;
};
