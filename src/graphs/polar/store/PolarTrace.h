#pragma once
#include "graphs/polar/store/PolarCurve.h"
#include "graphs/polar/store/PolarGraphSettings.h"

#include <QLineF>

#include <vector>

// Where a value is drawn: relative to the automatic reference, whose maximum stands at
// ReferenceLevel, held inside RMin..RMax. A point at either end lifts the pen for the segment
// that follows it.
struct PolarLevel
{
    float Level = 0;
    bool BeyondRim = false; // the value was above RMax
    bool LiftsPen = false;  // the level is RMin or RMax
};
PolarLevel DrawnLevel(float value, const PolarGraphSettings& settings);

// How a trace comes back inside after a stretch beyond the rim: a current curve first runs one
// degree along the rim; a history trace leaves it straight from its last rim point.
enum class RimReturn { AlongTheRim, Straight };

// The visible segments of one curve over the shown angles, in twips, from the layout of the
// current repaint. Nothing when the plot radius or the level span is not positive.
std::vector<QLineF> TracePolarCurve(const PolarCurve& curve, const PolarGraphSettings& settings, RimReturn rimReturn);
