#pragma once
#include "results/ResultsGeometry.h"

// The separate graph windows' geometry, as pure functions of sizes in twips.

// The picture box of a separate graph window of the given inner size: at 120, 480 with a 120-twip
// margin to the right and bottom edges; a window too small for it gives a box of no width or
// height, never a negative one.
TwipsRect SeparateGraphBoxPlace(int innerWidth, int innerHeight);

// The polar window's picture box of the given inner size: the polar graph over the whole box but
// never below 1000 twips a side (the box then cuts it off), the reference frame at the bottom right
// and the microphone frame above it, 60 twips apart and from the edges (partly outside a small box).
PolarBoxPlaces SeparatePolarBoxPlace(int boxWidth, int boxHeight, TwipsSize microphone, TwipsSize reference);
