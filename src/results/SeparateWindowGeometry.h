#pragma once
#include "results/ResultsGeometry.h"

#include <functional>

// The separate graph windows' geometry, as pure functions of sizes in twips.

// The picture box of a separate graph window of the given inner size: at 120, 480 with a 120-twip
// margin to the right and bottom edges; a window too small for it gives a box of no width or
// height, never a negative one.
TwipsRect SeparateGraphBoxPlace(int innerWidth, int innerHeight);

// The polar window's picture box of the given inner size: the reference frame at the bottom right
// and the microphone frame above it, 60 twips apart and from the edges (partly outside a small
// box). The polar graph takes the part of the box the frames leave free, beside them or above
// them, whichever gives the larger diagram (plotRadius: the diagram's radius in a graph of that
// width and height), so that the frames cover none of the diagram's labels. Where neither part
// holds a diagram the graph takes the whole box; it is never below 1000 twips a side (the box then
// cuts it off).
using PlotRadiusAt = std::function<double(int width, int height)>;
PolarBoxPlaces SeparatePolarBoxPlace(int boxWidth, int boxHeight, TwipsSize microphone, TwipsSize reference,
                                     const PlotRadiusAt& plotRadius);
