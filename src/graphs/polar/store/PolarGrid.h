#pragma once
#include "graphs/common/TextMeasure.h"
#include "graphs/polar/store/PolarGraphSettings.h"
#include "graphs/polar/store/PolarPlot.h"

#include <QLineF>
#include <QPointF>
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

// Without a positive plot radius there is no grid. Without a positive level span there are no
// rings and no level labels: every level would have radius 0.
PolarGrid ComposePolarGrid(const PolarGraphSettings& settings, const TextMeasure& measure);

// A level as its label shows it: no trailing zeros, the locale's decimal separator.
QString LevelText(float level);
