#pragma once
#include "graphs/common/TextMeasure.h"
#include "graphs/polar/store/PolarGraphSettings.h"
#include "graphs/polar/store/PolarPlot.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

// A text of the diagram with the top-left corner it is printed at, in twips.
struct PolarLabel
{
    QString Text;
    QPointF TopLeft;
};

// The grid of one repaint, in twips: spokes every 10 degrees from radius 60 to 60 past the rim with
// their angle labels beyond, and rings every unit (fine) and every 6 units (main) with their level
// labels on the first angle and its mirror.
struct PolarGrid
{
    std::vector<QLineF> Spokes;
    std::vector<PolarLabel> AngleLabels;
    std::vector<float> FineRings; // radii
    std::vector<float> MainRings;
    std::vector<PolarLabel> LevelLabels;
};

// Where the spokes and angle labels reach, in twips: the screen's spokes run from 60 to 60 past
// the rim, with their labels beyond; the printer's run from the centre to the rim, with their
// labels one twip beyond.
struct SpokeReach
{
    float Start = 60;    // from the centre to the spoke's inner end
    float LabelGap = 60; // from the rim to the nearest point of a label's circle
};
inline SpokeReach ScreenSpokes() { return {60, 60}; }
inline SpokeReach PrintedSpokes() { return {0, 1}; }

// Without a positive plot radius there is no grid. Without a positive level span there are no
// rings and no level labels: every level would have radius 0.
PolarGrid ComposePolarGrid(const PolarGraphSettings& settings, const TextMeasure& measure,
                           SpokeReach reach = ScreenSpokes());

// The rectangle in twips that the grid of ComposePolarGrid takes, its spokes, rim and labels
// (texts measured by measure); empty when there is no grid.
QRectF PolarGridBounds(const PolarGraphSettings& settings, const TextMeasure& measure);

// The screen's title: drawn from `left` at `top`, it ends at least a gap before `end`, where the
// graph's toolbox stands. A title longer than that room moves left, as far as `leftMost`; one
// longer still is shortened with an ellipsis (nothing of it shows where not even the ellipsis
// fits). A title that fits stands where it is.
PolarLabel PlacePolarTitle(const QString& title, double left, double top, double leftMost, double end,
                           const TextMeasure& measure);

// A level as its label shows it: no trailing zeros, the locale's decimal separator.
QString LevelText(float level);
