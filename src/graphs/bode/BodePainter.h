#pragma once
#include "graphs/bode/store/BodeRedraw.h"
#include "graphs/common/TwipsScale.h"

class QPainter;

// Paints a composed redraw. On the screen: clears to the control colour, then the grid with the
// plot fill or gradient, the history traces, the curves and the labels. On paper: nothing is
// cleared or filled, the frame is an outline, and the labels lie under the traces and curves.
// The painter's font is the label font.
enum class BodeSurface { Screen, Paper };
void PaintBodePicture(QPainter& painter, const BodePicture& picture, const TwipsScale& twips,
                      BodeSurface surface = BodeSurface::Screen);
