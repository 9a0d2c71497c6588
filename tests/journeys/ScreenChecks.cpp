#include "journeys/ScreenChecks.h"

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace {
QImage AsRgb(const QPixmap& picture) { return picture.toImage().convertToFormat(QImage::Format_RGB32); }
}

QImage ShownOnScreen(QWidget& window)
{
    const QPoint at = window.mapToGlobal(QPoint(0, 0));
    return AsRgb(window.screen()->grabWindow(0, at.x(), at.y(), window.width(), window.height()));
}

qsizetype PixelsChangedWithin(const QImage& before, const QImage& after, const QRect& area)
{
    // Line by line, not pixel by pixel: the screen waits compare whole windows while they poll
    // (a full-HD window in about 1 ms instead of 13). Pictures already in this format are shared.
    const QImage was = before.convertToFormat(QImage::Format_RGB32);
    const QImage now = after.convertToFormat(QImage::Format_RGB32);
    const QRect inside = area.intersected(was.rect()).intersected(now.rect());
    qsizetype changed = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(was.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(now.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x)
            changed += a[x] != b[x] ? 1 : 0;
    }
    return changed;
}

qsizetype PixelsUnlikeAFreshDrawing(QWidget& window) { return PixelsUnlikeAFreshDrawing(window, window.rect()); }

qsizetype PixelsUnlikeAFreshDrawing(QWidget& window, const QRect& area)
{
    const QImage shown = ShownOnScreen(window);
    const QImage drawn = AsRgb(window.grab());
    if (shown.size() != drawn.size())
        return qsizetype(area.width()) * area.height();
    return PixelsChangedWithin(shown, drawn, area);
}
