#pragma once
#include "widgets/TextRoom.h"

#include <vector>

class QWidget;

// Every visible control of the window that does not keep to its own place, by what it paints (a
// transparent caption paints its text, a check or option button without a caption its box, a
// separator line the stretch of it its holder shows, a plain holder nothing):
// - outside: part of it lies outside what its holders show of the window, by more than a pixel;
// - overlaps: it shares more than a row or column of pixels with another control standing on the same ground (the
// nearest
//   holder that paints: a plain holder is seen through), other than by the overlaps the windows'
//   layouts intend:
//   - one stands wholly on the other, drawn above it, as on its ground (a caption on a title
//     bar's picture, a group on a graph, a cell's editor box on its table);
//   - a shadow lies beneath its label (widgets/TextFit.h);
//   - a wire of a schematic (a line control) joins the pictures and wires it meets;
//   - two controls drawn to overlap (kOverlapsNeighboursProperty, neighbouring tabs).
// Since every control lies within its holders, two controls on different grounds meet only where
// their grounds do: the window is free of overlaps when no two controls of one ground are.
std::vector<TextFitFault> FindOverlapFaults(const QWidget& window);
