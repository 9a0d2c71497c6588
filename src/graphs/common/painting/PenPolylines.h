#pragma once
#include <QPen>
#include <QPolygonF>
#include <QRect>

#include <vector>

class QImage;
class QPainter;

// Lines drawn with one pen, in painting order; a line of one point is drawn as a dot.
struct PenPolylines
{
    QPen Pen;
    std::vector<QPolygonF> Lines;
};

// Draws the lines antialiased, pen after pen, in order.
void DrawPenPolylines(QPainter& painter, const std::vector<PenPolylines>& strokes);

// Clears the layer (premultiplied ARGB) to transparent and draws the lines on it, clipped to
// `clip`, exactly as DrawPenPolylines on one painter would. Many lines drawn with cosmetic pens
// that run left to right (x never falling, as curves over a frequency axis do) are drawn in
// vertical bands side by side on the thread pool: each band takes only the stretches of the lines
// that can reach it, with a margin of whole steps wide enough that no stroke cut at the margin
// reaches the band. Anything else is drawn by one painter.
void PaintPolylinesOnClearLayer(QImage& layer, QRect clip, const std::vector<PenPolylines>& strokes);
