#pragma once
#include "results/ResultsGeometry.h"

#include <QRectF>

#include <functional>

// The separate graph windows' geometry, as pure functions of sizes in twips.

// The picture box of a separate graph window of the given inner size: at 120, 480 with a 120-twip
// margin to the right and bottom edges; a window too small for it gives a box of no width or
// height, never a negative one.
TwipsRect SeparateGraphBoxPlace(int innerWidth, int innerHeight);

// The polar window's picture box of the given inner size: the reference frame at the bottom right
// and the microphone frame above it, 60 twips apart and from the edges (partly outside a small
// box); the polar graph over the whole box, or, where the frames would cover its diagram with its
// rim labels or its toolbox, as much lower (else as much narrower) as keeps them clear of the frames
// (diagram: where the diagram stands in a graph of that width and height, empty when none shows;
// toolbox: where the toolbox stands in a graph of that width). Never below 1000 twips a side (the
// box then cuts it off).
using DiagramBoundsAt = std::function<QRectF(int width, int height)>;
using ToolboxAt = std::function<QRectF(int width)>;
PolarBoxPlaces SeparatePolarBoxPlace(int boxWidth, int boxHeight, TwipsSize microphone, TwipsSize reference,
                                     const DiagramBoundsAt& diagram, const ToolboxAt& toolbox);
