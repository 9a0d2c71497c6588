#include "journeys/ScreenChecks.h"

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace {
QImage AsRgb(const QPixmap& picture) { return picture.toImage().convertToFormat(QImage::Format_RGB32); }
}

qsizetype PixelsUnlikeAFreshDrawing(QWidget& window)
{
    const QPoint at = window.mapToGlobal(QPoint(0, 0));
    const QImage shown = AsRgb(window.screen()->grabWindow(0, at.x(), at.y(), window.width(), window.height()));
    const QImage drawn = AsRgb(window.grab());
    if (shown.size() != drawn.size())
        return qsizetype(drawn.width()) * drawn.height();
    qsizetype unlike = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x)
            unlike += a[x] != b[x] ? 1 : 0;
    }
    return unlike;
}
