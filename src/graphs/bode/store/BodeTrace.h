#pragma once
#include "graphs/bode/store/BodeCurve.h"

#include <QPoint>

#include <array>
#include <cstdint>
#include <vector>

// The path of one curve or history trace across the plot, in twips: the connected runs that are
// actually inked. Where the curve leaves the plot the run ends on the edge; while it stays
// outside nothing is inked; where it comes back the next run starts on the edge at the first
// point inside. A point exactly on an edge counts as outside.
struct TraceGeometry
{
    const std::array<std::int32_t, FrequencyGrid::PointCount>* PointX = nullptr; // x of every grid point
    int PenDownIndex = 0;
    int PenUpIndex = 0;
    std::int32_t GraphY1 = 0;
    std::int32_t GraphY2 = 0;
    int SmoothingWindow = 0; // points per block of a smoothed curve; 0 draws it unsmoothed
};

using TraceRun = std::vector<QPoint>;

// A smoothed curve is drawn as a staircase: after its first point, blocks of SmoothingWindow
// points each at the root mean square of the block's values.
std::vector<TraceRun> TracePath(const BodeCurve& curve, const TraceGeometry& geometry);

// Points per smoothing block for a smoothing width (1, 3, 6 give 29, 10, 5: about one octave
// divided by the width); 0 for no smoothing, and never less than one point otherwise.
int SmoothingWindow(std::int32_t smoothing);
