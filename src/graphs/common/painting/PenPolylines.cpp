#include "graphs/common/painting/PenPolylines.h"

#include "base/ParallelFor.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {
// Below this many points one painter is quicker than handing bands to threads.
constexpr qsizetype PointsWorthBanding = 20000;
constexpr int NarrowestBand = 100;

// How far from its stretch of lines a band must look, in pixels: twice the widest step between
// two neighbouring points, plus the widest pen, plus a safety margin. 0 when the lines cannot be
// cut into bands: when one runs backwards in x, or a pen is not cosmetic (its width would follow a
// transformation).
int BandReach(const std::vector<PenPolylines>& strokes)
{
    double widestStep = 0;
    double widestPen = 1;
    for (const PenPolylines& stroke : strokes) {
        if (!stroke.Pen.isCosmetic())
            return 0;
        widestPen = std::max(widestPen, stroke.Pen.widthF());
        for (const QPolygonF& line : stroke.Lines)
            for (qsizetype i = 1; i < line.size(); ++i) {
                const double step = line[i].x() - line[i - 1].x();
                if (!(step >= 0))
                    return 0;
                widestStep = std::max(widestStep, step);
            }
    }
    return static_cast<int>(std::ceil(2 * widestStep + widestPen)) + 6;
}

qsizetype PointCount(const std::vector<PenPolylines>& strokes)
{
    qsizetype points = 0;
    for (const PenPolylines& stroke : strokes)
        for (const QPolygonF& line : stroke.Lines)
            points += line.size();
    return points;
}

// The stretch of a line between x = from and x = to, with two more points on either side so that
// every step that crosses into the stretch is whole and is drawn after the same step as in the
// whole line.
QPolygonF Stretch(const QPolygonF& line, double from, double to)
{
    const auto first = std::lower_bound(line.begin(), line.end(), from,
                                        [](const QPointF& p, double x) { return p.x() < x; });
    const auto last = std::upper_bound(first, line.end(), to, [](double x, const QPointF& p) { return x < p.x(); });
    QPolygonF stretch;
    if (first == last)
        return stretch;
    const auto begin = first - std::min<qsizetype>(2, first - line.begin());
    const auto end = last + std::min<qsizetype>(2, line.end() - last);
    stretch.reserve(end - begin);
    for (auto p = begin; p != end; ++p)
        stretch << *p;
    return stretch;
}

void DrawLine(QPainter& painter, const QPolygonF& line)
{
    if (line.size() == 1)
        painter.drawPoint(line.front());
    else if (line.size() > 1)
        painter.drawPolyline(line);
}

// Paints the columns left..right - 1 of the layer: the lines that reach them are drawn on a
// transparent strip `reach` pixels wider on either side, whose middle is then copied in. The strip
// lies in an image of the layer's geometry (only the strip's part of it is ever touched), so that
// every point and every edge where a line is cut keeps the coordinates it has on the layer, and
// every pixel the same address modulo 64: the painter blends unaligned pixels at the start of a
// span one at a time and aligned ones in vector registers, which round differently.
void PaintBand(uchar* layerBits, qsizetype layerStride, QSize layerSize, QRect clip,
               const std::vector<PenPolylines>& strokes, int left, int right, int reach)
{
    constexpr std::uintptr_t Alignment = 64;
    const int stripLeft = std::max(0, left - reach);
    const int stripRight = std::min(layerSize.width(), right + reach);
    // Each thread keeps its buffer: a fresh one would cost a page fault per row, and freeing it
    // interrupts every thread of the program to flush its address translations.
    thread_local std::unique_ptr<uchar[]> buffer;
    thread_local std::size_t bufferSize = 0;
    const auto neededSize = static_cast<std::size_t>(layerStride * layerSize.height()) + Alignment;
    if (bufferSize < neededSize) {
        buffer.reset(new uchar[neededSize]); // touched only where strips lie
        bufferSize = neededSize;
    }
    const auto layerStart = reinterpret_cast<std::uintptr_t>(layerBits);
    const auto bufferStart = reinterpret_cast<std::uintptr_t>(buffer.get());
    uchar* stripBits = buffer.get() + (layerStart - bufferStart) % Alignment;
    const auto stripBytes = static_cast<std::size_t>(stripRight - stripLeft) * 4;
    for (int y = 0; y < layerSize.height(); ++y)
        std::memset(stripBits + y * layerStride + stripLeft * 4, 0, stripBytes);
    {
        QImage strip(stripBits, layerSize.width(), layerSize.height(), layerStride,
                     QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&strip);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setClipRect(clip & QRect(stripLeft, 0, stripRight - stripLeft, layerSize.height()));
        for (const PenPolylines& stroke : strokes) {
            painter.setPen(stroke.Pen);
            for (const QPolygonF& line : stroke.Lines)
                DrawLine(painter, line.size() == 1 ? line : Stretch(line, stripLeft, stripRight));
        }
    }
    const auto bytes = static_cast<std::size_t>(right - left) * 4;
    for (int y = 0; y < layerSize.height(); ++y)
        std::memcpy(layerBits + y * layerStride + left * 4, stripBits + y * layerStride + left * 4, bytes);
}
}

void DrawPenPolylines(QPainter& painter, const std::vector<PenPolylines>& strokes)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const PenPolylines& stroke : strokes) {
        painter.setPen(stroke.Pen);
        for (const QPolygonF& line : stroke.Lines)
            DrawLine(painter, line);
    }
}

void PaintPolylinesOnClearLayer(QImage& layer, QRect clip, const std::vector<PenPolylines>& strokes)
{
    const int width = layer.width();
    // Twice as many bands as threads, so that threads the system starts late leave less to wait for.
    const int bands = std::clamp(width / NarrowestBand, 1, 2 * ParallelParts(width, NarrowestBand));
    const int reach = bands > 1 ? BandReach(strokes) : 0;
    if (bands <= 1 || reach == 0 || layer.devicePixelRatio() != 1.0
        || layer.format() != QImage::Format_ARGB32_Premultiplied || PointCount(strokes) < PointsWorthBanding) {
        layer.fill(Qt::transparent);
        QPainter painter(&layer);
        painter.setClipRect(clip);
        DrawPenPolylines(painter, strokes);
        return;
    }

    // Every band writes only its own columns.
    uchar* bits = layer.bits();
    const qsizetype stride = layer.bytesPerLine();
    const QSize size = layer.size();
    ParallelFor(width, bands,
                [&](int left, int right) { PaintBand(bits, stride, size, clip, strokes, left, right, reach); });
}
