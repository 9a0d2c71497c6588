#include "graphs/bode/BodePainter.h"

#include "base/ParallelFor.h"
#include "graphs/common/painting/PenPolylines.h"
#include "widgets/QtColour.h"

#include <QPainter>
#include <QRadialGradient>

namespace {
// Whole-pixel positions keep the grid crisp; curves are drawn through pixel centres so that a flat
// stretch covers exactly one row.
class PixelMap
{
public:
    explicit PixelMap(const TwipsScale& twips) : m_twips(twips) {}
    QPoint Pixel(double x, double y) const { return {m_twips.RoundToPixelsX(x), m_twips.RoundToPixelsY(y)}; }
    QPointF Centre(QPoint twips) const { return QPointF(Pixel(twips.x(), twips.y())) + QPointF(0.5, 0.5); }

private:
    TwipsScale m_twips;
};

// The plot shaded from the plot colour at its centre to the control colour on the ellipse
// inscribed in it; the corners keep the control colour.
void DrawRadialGradient(QPainter& painter, QRect plot, GraphColour inner, GraphColour outer)
{
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    const double radius = plot.width() / 2.0;
    const double aspect = static_cast<double>(plot.height()) / plot.width();
    QRadialGradient gradient(QPointF(0, 0), radius);
    gradient.setColorAt(0, ToQColor(inner));
    gradient.setColorAt(1, ToQColor(outer));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(QRectF(plot).center());
    painter.scale(1.0, aspect);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(QPointF(0, 0), radius, radius);
    painter.restore();
}

// Grid lines are always vertical or horizontal: each is filled as a rectangle of its pen width
// centred on the line, which is what a square-ended pen would ink and far quicker to paint.
void FillLine(QPainter& painter, QPoint a, QPoint b, int width, const QColor& colour)
{
    width = std::max(1, width);
    const int before = (width - 1) / 2;
    if (a.x() == b.x()) {
        const int top = std::min(a.y(), b.y());
        painter.fillRect(QRect(a.x() - before, top, width, std::abs(b.y() - a.y()) + 1), colour);
    } else if (a.y() == b.y()) {
        const int left = std::min(a.x(), b.x());
        painter.fillRect(QRect(left, a.y() - before, std::abs(b.x() - a.x()) + 1, width), colour);
    } else {
        painter.setPen(QPen(colour, width));
        painter.drawLine(a, b);
    }
}

void DrawOutline(QPainter& painter, QPoint a, QPoint b, int width, const QColor& colour)
{
    FillLine(painter, a, QPoint(b.x(), a.y()), width, colour);
    FillLine(painter, QPoint(a.x(), b.y()), b, width, colour);
    FillLine(painter, a, QPoint(a.x(), b.y()), width, colour);
    FillLine(painter, QPoint(b.x(), a.y()), b, width, colour);
}

void DrawGrid(QPainter& painter, const BodePicture& picture, const PixelMap& map, BodeSurface surface)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const BodeAxes::GridLine& line : picture.GridLines) {
        const QColor colour = ToQColor(line.Color);
        const QPoint a = map.Pixel(line.X1, line.Y1);
        const QPoint b = map.Pixel(line.X2, line.Y2);
        if (!line.IsFrame) {
            FillLine(painter, a, b, line.Width, colour);
            continue;
        }
        if (surface == BodeSurface::Paper) {
            DrawOutline(painter, a, b, line.Width, colour);
            continue;
        }
        if (picture.GradientBackground) {
            DrawRadialGradient(painter, QRect(a, b), picture.GraphBackColor, picture.BackColor);
            continue;
        }
        painter.fillRect(QRect(a, b), ToQColor(picture.GraphBackColor));
        DrawOutline(painter, a, b, line.Width, colour);
    }
}

PenPolylines Polyline(const BodeStroke& stroke, const PixelMap& map, BodeSurface surface)
{
    QPen pen(ToQColor(stroke.Color), std::max<int>(1, stroke.Width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Widths in device pixels: on the screen with the fast stroker for thin lines; a printer
    // engine scales cosmetic pens its own way, so paper takes plain ones.
    pen.setCosmetic(surface == BodeSurface::Screen);
    PenPolylines polyline{pen, {}};
    polyline.Lines.reserve(stroke.Runs.size());
    for (const TraceRun& run : stroke.Runs) {
        QPolygonF& line = polyline.Lines.emplace_back();
        line.reserve(static_cast<qsizetype>(run.size()));
        for (QPoint p : run)
            line << map.Centre(p);
    }
    return polyline;
}

// The strokes in pixels, many of them converted side by side on the thread pool.
std::vector<PenPolylines> Polylines(const std::vector<BodeStroke>& strokes, const PixelMap& map, BodeSurface surface)
{
    constexpr int StrokesWorthAThread = 50;
    const int count = static_cast<int>(strokes.size());
    std::vector<PenPolylines> polylines(strokes.size());
    ParallelFor(count, ParallelParts(count, StrokesWorthAThread), [&](int begin, int end) {
        for (auto k = static_cast<std::size_t>(begin); k < static_cast<std::size_t>(end); ++k)
            polylines[k] = Polyline(strokes[k], map, surface);
    });
    return polylines;
}

void DrawStrokes(QPainter& painter, const std::vector<BodeStroke>& strokes, const PixelMap& map, BodeSurface surface)
{
    DrawPenPolylines(painter, Polylines(strokes, map, surface));
}

void DrawLabels(QPainter& painter, const BodePicture& picture, const PixelMap& map, BodeSurface surface)
{
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QFont regular = painter.font();
    QFont bold = regular;
    bold.setBold(true);
    for (const BodeAxes::ScaleLabel& label : picture.Labels) {
        QString text = surface == BodeSurface::Paper ? label.Text.trimmed() : label.Text;
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        painter.setFont(label.Bold && surface == BodeSurface::Screen ? bold : regular);
        painter.setPen(ToQColor(label.Color));
        const QPoint topLeft = map.Pixel(label.X, label.Y);
        painter.drawText(QPointF(topLeft.x(), topLeft.y() + painter.fontMetrics().ascent()), text);
    }
    painter.setFont(regular);
}

QRect PlotPixels(const BodePicture& picture, const PixelMap& map)
{
    return QRect(map.Pixel(picture.GraphX1, picture.GraphY1), map.Pixel(picture.GraphX2, picture.GraphY2));
}
}

QRect PlotPixels(const BodePicture& picture, const TwipsScale& twips) { return PlotPixels(picture, PixelMap(twips)); }

void PaintStretchedHistoryLayer(QImage& layer, const QImage& drawn, QRect drawnPlot, QRect plot)
{
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setClipRect(plot);
    // The plots' whole pixels stretched onto each other; the source in the drawing's own pixels.
    const qreal ratio = drawn.devicePixelRatio();
    const QRectF from(drawnPlot.x() * ratio, drawnPlot.y() * ratio, drawnPlot.width() * ratio,
                      drawnPlot.height() * ratio);
    painter.drawImage(QRectF(plot), drawn, from);
}

void PaintHistoryLayer(QImage& layer, const BodePicture& picture, const TwipsScale& twips, bool addToDrawn)
{
    const PixelMap map(twips);
    const QRect plot = PlotPixels(picture, map);
    const std::vector<PenPolylines> traces = Polylines(picture.History, map, BodeSurface::Screen);
    if (!addToDrawn) {
        PaintPolylinesOnClearLayer(layer, plot, traces);
        return;
    }
    QPainter painter(&layer);
    painter.setClipRect(plot);
    DrawPenPolylines(painter, traces);
}

void PaintBodePicture(QPainter& painter, const BodePicture& picture, const TwipsScale& twips, BodeSurface surface,
                      const QImage* historyLayer)
{
    const PixelMap map(twips);
    if (surface == BodeSurface::Screen) {
        const QPoint size = map.Pixel(picture.Width, picture.Height);
        painter.fillRect(QRect(QPoint(0, 0), QSize(size.x(), size.y())), ToQColor(picture.BackColor));
    }
    DrawGrid(painter, picture, map, surface);
    if (surface == BodeSurface::Paper)
        DrawLabels(painter, picture, map, surface);
    // Traces and curves stay inside the plot, whatever the drawn frequency range: a range that
    // reaches past the axis would otherwise run across the scale labels and the margin.
    painter.save();
    painter.setClipRect(PlotPixels(picture, map));
    if (historyLayer)
        painter.drawImage(0, 0, *historyLayer);
    else
        DrawStrokes(painter, picture.History, map, surface);
    DrawStrokes(painter, picture.Curves, map, surface);
    painter.restore();
    if (surface == BodeSurface::Screen)
        DrawLabels(painter, picture, map, surface);
}
