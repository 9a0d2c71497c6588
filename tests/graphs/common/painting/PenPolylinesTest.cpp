/*
 * Compares PaintPolylinesOnClearLayer, pixel for pixel, with a plain drawing of the same strokes
 * by a single painter. WavyLines makes the strokes, OnOnePainter draws the reference, and both
 * layers use the same size, format and clip so that they can be compared directly. The sizes,
 * point spacings and pen widths vary because the result must not depend on how the work is
 * divided.
 */
#include "graphs/common/painting/PenPolylines.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Wavy lines across the layer, as history traces lie over a frequency axis: steep flanks,
// stretches beyond the clip, single dots; thin pens, or every seventh two pixels wide.
std::vector<PenPolylines> WavyLines(QSize size, double step, int lines, bool someWide = false)
{
    std::vector<PenPolylines> strokes;
    for (int k = 0; k < lines; ++k) {
        // Two lines in three are translucent (alpha 140), so where lines cross, the colour depends
        // on the drawing order. Strokes painted out of order, or a piece painted twice, would
        // change pixels.
        QPen pen(QColor::fromHsv((k * 37) % 360, 200, 180, k % 3 == 0 ? 255 : 140), someWide && k % 7 == 0 ? 2 : 1,
                 Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        pen.setCosmetic(true);
        if (strokes.empty() || strokes.back().Pen != pen)
            strokes.push_back({pen, {}});
        QPolygonF line;
        for (double x = 5.5 + k % 5; x < size.width() - 5; x += step) {
            // The wave swings by 0.6 of the height around the middle, so its crests leave the
            // layer by about a tenth of the height above and below.
            const double wave = std::sin(x / 90.0 + k * 0.01) * size.height() * 0.6;
            const double flank = std::fmod(x, 200.0) < 3 ? size.height() * 0.3 : 0;
            // Rounding and adding 0.5 puts each point's y on the centre of a pixel row.
            line << QPointF(x, std::round(size.height() / 2.0 + wave + flank + k * 0.05) + 0.5);
        }
        strokes.back().Lines.push_back(line);
        // A polyline of one point has no segment and is easily lost; the round cap is there to
        // make it a dot. The dots move right by one pixel per line, so those from k = 40 on fall
        // inside a clip starting at x = 60.
        strokes.back().Lines.push_back(QPolygonF{QPointF(20.5 + k, 40.5)});
    }
    return strokes;
}

QImage OnOnePainter(QSize size, QRect clip, const std::vector<PenPolylines>& strokes)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so the reference has to be cleared before it is drawn
    // on.
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setClipRect(clip);
    DrawPenPolylines(painter, strokes);
    return layer;
}
}

// However the layer is shared out, it must come out as one painter draws it.
TEST(PenPolylines, TheLayerIsDrawnAsOnePainterDrawsIt)
{
    struct Case
    {
        QSize size;
        double step;
        bool someWide;
    } cases[] = {
        {{1920, 1080}, 3.6, false}, {{1201, 700}, 2.3, false}, {{700, 500}, 11.0, false}, {{1201, 700}, 2.3, true}};
    for (const Case& c : cases) {
        // The clip is smaller than the layer, so line ends are cut off and the margins must come
        // out transparent, not red.
        const QRect clip(60, 30, c.size.width() - 120, c.size.height() - 80);
        const std::vector<PenPolylines> strokes = WavyLines(c.size, c.step, 400, c.someWide);
        QImage layer(c.size, QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::red); // whatever was drawn there before is cleared
        PaintPolylinesOnClearLayer(layer, clip, strokes);
        EXPECT_TRUE(layer == OnOnePainter(c.size, clip, strokes))
            << c.size.width() << " x " << c.size.height() << (c.someWide ? ", wide pens" : "");
    }
}

TEST(PenPolylines, ALineRunningBackwardsIsDrawnWhole)
{
    const QSize size(1600, 400);
    std::vector<PenPolylines> strokes = WavyLines(size, 4, 100);
    // The other lines run from left to right; this one starts at x = 1500.5 and goes back to 100.5
    // in a single segment. Code that took the first point as the left end would lose part of it.
    strokes.back().Lines.push_back(QPolygonF{QPointF(1500.5, 10.5), QPointF(100.5, 390.5)});
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    PaintPolylinesOnClearLayer(layer, layer.rect(), strokes);
    EXPECT_TRUE(layer == OnOnePainter(size, layer.rect(), strokes));
}
