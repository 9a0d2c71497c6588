#pragma once
#include "graphs/bode/store/BodeRedraw.h"
#include "graphs/common/TwipsScale.h"

class QPainter;

// Paints a composed redraw: clears to the control colour, then the grid with the plot fill or
// gradient, the history traces, the curves and the labels. The painter's font is the label font.
void PaintBodePicture(QPainter& painter, const BodePicture& picture, const TwipsScale& twips);
