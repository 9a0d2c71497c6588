#pragma once
#include "graphs/bode/store/BodeRedraw.h"
#include "graphs/common/TwipsScale.h"

#include <QRect>

class QImage;
class QPainter;

// Paints a composed redraw. On the screen: clears to the control colour, then the grid with the
// plot fill or gradient, the history traces, the curves and the labels. On paper: nothing is
// cleared or filled, the frame is an outline, and the labels lie under the traces and curves.
// The painter's font is the label font.
// A history layer, when given, is drawn in place of the picture's history traces.
enum class BodeSurface { Screen, Paper };
void PaintBodePicture(QPainter& painter, const BodePicture& picture, const TwipsScale& twips,
                      BodeSurface surface = BodeSurface::Screen, const QImage* historyLayer = nullptr);

// Draws the picture's history traces, clipped to its plot, on a layer of the size of the
// picture's surface, for PaintBodePicture to lay under the curves: on a cleared layer, or on top
// of the traces already drawn there when the picture holds only the ones added since.
void PaintHistoryLayer(QImage& layer, const BodePicture& picture, const TwipsScale& twips, bool addToDrawn);

// The plot rectangle of a picture, in the pixels its painting uses.
QRect PlotPixels(const BodePicture& picture, const TwipsScale& twips);

// The history layer `drawn`, whose traces lie in its plot `drawnPlot`, stretched onto the cleared
// layer so that they lie in `plot`: a quick stand-in for the traces drawn anew at another size.
void PaintStretchedHistoryLayer(QImage& layer, const QImage& drawn, QRect drawnPlot, QRect plot);
